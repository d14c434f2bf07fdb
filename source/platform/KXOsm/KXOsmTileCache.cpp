#include "KXOsmTileCache.h"

#include "KXDirectoryConfig.h"
#include "KXNetworkClient.h"
#include "KXOsmTileAddress.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace {
// Tiles above this zoom do not exist.
constexpr int maximumZoom = 19;
}

KXOsmTileCache::KXOsmTileCache()
{
    // About 400 tiles of 256 pixels (cost in KiB).
    myTiles.setMaxCost(100 * 1024);
}

QString KXOsmTileCache::cacheDirectory()
{
    return KXDirectoryConfig::dataHome() + QStringLiteral("/cache/tiles");
}

QString KXOsmTileCache::key(const QString& style, int zoom, int x, int y)
{
    return QStringLiteral("%1/%2/%3/%4").arg(style).arg(zoom).arg(x).arg(y);
}

QString KXOsmTileCache::filePath(const QString& key) const
{
    return cacheDirectory() + QLatin1Char('/') + key + QStringLiteral(".png");
}

void KXOsmTileCache::forgetInMemory()
{
    myTiles.clear();
    myFailed.clear();
}

QImage KXOsmTileCache::tile(const QString& style, int zoom, int x, int y, bool wait, bool* pending)
{
    if (pending)
        *pending = false;
    const int count = 1 << qBound(0, zoom, maximumZoom);
    if (zoom < 0 || zoom > maximumZoom || y < 0 || y >= count)
        return QImage();
    // East of the date line the world begins again.
    x = ((x % count) + count) % count;
    // The style is a file name part: keep it to harmless characters.
    QString safeStyle = style;
    safeStyle.replace(QRegExp(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString tileKey = key(safeStyle, zoom, x, y);
    if (const QImage* kept = myTiles.object(tileKey))
        return *kept;
    QImage fromDisk(filePath(tileKey));
    if (!fromDisk.isNull()) {
        myTiles.insert(tileKey, new QImage(fromDisk), int(fromDisk.sizeInBytes() / 1024) + 1);
        return fromDisk;
    }
    if (myFailed.contains(tileKey) || !KXOsmTileAddress::isConfigured())
        return QImage();
    if (wait || !myPending.contains(tileKey))
        fetch(tileKey, style, zoom, x, y, wait);
    if (const QImage* kept = myTiles.object(tileKey))
        return *kept;
    if (pending)
        *pending = myPending.contains(tileKey);
    return QImage();
}

void KXOsmTileCache::fetch(const QString& key, const QString& style, int zoom, int x, int y, bool wait)
{
    KXNetworkRequest request;
    request.url = KXOsmTileAddress::tileUrl(style, zoom, x, y);
    if (!request.url.isValid())
        return;
    request.method = KXNetworkRequest::Method::Get;
    request.limits = {TILE_CAP_BYTES, TILE_SILENCE_SECONDS};
    if (wait) {
        take(key, KXNetworkClient::forCurrentThread()->send(request));
        return;
    }
    myPending.insert(key);
    KXNetworkClient::forCurrentThread()->start(request, this, [this, key](const KXNetworkAnswer& answer) {
        myPending.remove(key);
        take(key, answer);
    });
}

void KXOsmTileCache::take(const QString& key, const KXNetworkAnswer& answer)
{
    const QByteArray data = answer.isOk() ? answer.body : QByteArray();
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // Only what reads as a picture of tile size is kept: an error page is
    // no tile, and a huge picture is not unpacked.
    const QSize size = reader.size();
    QImage image;
    if (data.isEmpty() || !size.isValid() || size.width() > 1024 || size.height() > 1024 || !reader.read(&image)) {
        // A cancelled wait may be tried again.
        if (answer.outcome != KXNetworkAnswer::Outcome::Cancelled)
            myFailed.insert(key);
    } else {
        myTiles.insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
        const QString path = filePath(key);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG"))
            file.commit();
    }
    emit tileReady();
}
