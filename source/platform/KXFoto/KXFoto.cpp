#include "KXFoto.h"

#include "KXFotoSafeContainer.h"

#include <QDir>
#include "KXFotoAccess.h"

#include <QUrl>

#include <QStringList>

bool KXFoto::isVideo() const
{
    static const QStringList videoSuffixes = {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("avi"),
                                              QStringLiteral("mkv"), QStringLiteral("m4v"), QStringLiteral("mts")};
    return videoSuffixes.contains(QFileInfo(myPath).suffix().toLower());
}

KXFotoList KXFotoList::filterVideos(bool videos) const
{
    KXFotoList result;
    for (const KXFoto& foto : *this) {
        if (foto.isVideo() == videos)
            result << foto;
    }
    return result;
}

bool KXFotoList::isSuitableForVideoInfoWindow() const
{
    for (const KXFoto& foto : *this) {
        if (foto.isVideo())
            return true;
    }
    return false;
}

bool KXFotoList::containsFotos(const QMimeData* mimeData)
{
    if (!mimeData)
        return false;
    if (mimeData->hasFormat(mimeType()))
        return true;
    for (const QUrl& url : mimeData->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

KXFotoList::KXFotoList(const QMimeData* mimeData, const KXFotoSafeContainer* safeContainer)
{
    if (!mimeData)
        return;
    if (mimeData->hasFormat(mimeType())) {
        const QDir base(safeContainer ? safeContainer->folder() : QString());
        const QStringList lines = QString::fromUtf8(mimeData->data(mimeType())).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QString path = line.trimmed();
            if (!path.isEmpty())
                append(KXFoto(QDir::isAbsolutePath(path) || !safeContainer ? path : base.filePath(path)));
        }
        return;
    }
    for (const QUrl& url : mimeData->urls()) {
        if (url.isLocalFile())
            append(KXFoto(url.toLocalFile()));
    }
}

KXFotoList KXFotoList::filterGeoReferenced() const
{
    KXFotoList result;
    for (const KXFoto& foto : *this) {
        if (KXFotoAccess::geoPosition(foto, 0, false).isValid())
            result << foto;
    }
    return result;
}
