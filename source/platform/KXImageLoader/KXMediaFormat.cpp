/*
 * Maps file names to media formats and formats back to file names, going by the suffix alone; no
 * file is opened.
 */
#include "KXMediaFormat.h"

#include <QFileInfo>
#include <QStringList>

KXMediaFormat KXMediaFormat::fromFileName(const QString& fileName)
{
    static const QStringList otherVideos = {QStringLiteral("mov"), QStringLiteral("avi"), QStringLiteral("mkv"),
                                            QStringLiteral("m4v"), QStringLiteral("mts")};
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("mp4"))
        return KXMediaFormat(Mp4Video);
    if (otherVideos.contains(suffix))
        return KXMediaFormat(OtherVideo);
    // Any other suffix counts as a still image, even "txt"; KXMediaLoader::canHandle narrows that
    // down.
    return KXMediaFormat(suffix.isEmpty() ? Unknown : StillImage);
}

QString KXMediaFormat::createFilename(const QString& hint, const QString& text) const
{
    QString base = hint.isEmpty() ? QStringLiteral("media") : hint;
    if (!text.isEmpty())
        base += QLatin1Char('_') + text;
    // For a still image, an empty hint with the text "2" gives "media_2.jpg". Every other video
    // container is named ".mov", which fromFileName maps back to OtherVideo.
    switch (myValue) {
    case Mp4Video:
        return base + QStringLiteral(".mp4");
    case OtherVideo:
        return base + QStringLiteral(".mov");
    case StillImage:
        return base + QStringLiteral(".jpg");
    default:
        return base;
    }
}
