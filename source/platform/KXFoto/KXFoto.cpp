#include "KXFoto.h"

#include "KXFotoKit.h"
#include "KXFotoSafeContainer.h"

#include <QCryptographicHash>

#include <QDir>
#include "KXFotoAccess.h"

#include <QUrl>

#include <QStringList>

bool KXFoto::isVideo() const
{
    return mediaFormat().isVideo();
}

QString KXFoto::filenameHint() const
{
    const QByteArray digest = QCryptographicHash::hash(myPath.toUtf8(), QCryptographicHash::Md5).toHex().left(8);
    return QFileInfo(myPath).completeBaseName() + QLatin1Char('_') + QString::fromLatin1(digest);
}

KXFotoKit KXFoto::createKit() const
{
    return KXFotoKit::read(*this);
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
