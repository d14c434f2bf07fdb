#include "KXFoto.h"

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

KXFotoList KXFotoList::filterGeoReferenced() const
{
    KXFotoList result;
    for (const KXFoto& foto : *this) {
        if (KXFotoAccess::geoPosition(foto, 0, false).isValid())
            result << foto;
    }
    return result;
}
