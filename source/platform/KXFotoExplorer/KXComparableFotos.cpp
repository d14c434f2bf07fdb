/*
 * Lists a folder's files whose suffix names a format that Qt can read, leaving out those that
 * KXFoto counts as videos.
 */
#include "KXComparableFotos.h"

#include <QDir>
#include <QImageReader>
#include <QSet>

KXFotoList KXComparableFotos::buildListOfComparableFotos(const QString& folder)
{
    // QDir takes an empty path as the current directory, so it must not get that far.
    if (folder.isEmpty())
        return KXFotoList();
    const QDir dir(folder);
    if (!dir.exists())
        return KXFotoList();
    // Built on the first call and then kept; lower case on both sides lets "IMG.JPG" match "jpg".
    static const QSet<QString> readable = [] {
        QSet<QString> suffixes;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            suffixes.insert(QString::fromLatin1(format).toLower());
        return suffixes;
    }();
    KXFotoList result;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const KXFoto foto(file.absoluteFilePath());
        if (!foto.isVideo() && readable.contains(file.suffix().toLower()))
            result << foto;
    }
    return result;
}
