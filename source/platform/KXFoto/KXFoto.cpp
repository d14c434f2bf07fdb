#include "KXFoto.h"

#include <QStringList>

bool KXFoto::isVideo() const
{
    static const QStringList videoSuffixes = {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("avi"),
                                              QStringLiteral("mkv"), QStringLiteral("m4v"), QStringLiteral("mts")};
    return videoSuffixes.contains(QFileInfo(myPath).suffix().toLower());
}

bool KXFotoList::isSuitableForVideoInfoWindow() const
{
    for (const KXFoto& foto : *this) {
        if (foto.isVideo())
            return true;
    }
    return false;
}
