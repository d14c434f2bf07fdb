#include "KXOsmTileCache.h"

#include "KXDirectoryConfig.h"
#include "KXOsmTileAddress.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace {
// Tiles above this zoom do not exist.
constexpr int maximumZoom = 19;
constexpr int fetchTimeoutMs = 15000;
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
    if (!myPending.contains(tileKey))
        fetch(tileKey, style, zoom, x, y);
    if (wait && myPending.contains(tileKey)) {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &KXOsmTileCache::tileReady, &loop, [this, &loop, tileKey] {
            if (!myPending.contains(tileKey))
                loop.quit();
        });
        timeout.start(fetchTimeoutMs);
        loop.exec();
    }
    if (const QImage* kept = myTiles.object(tileKey))
        return *kept;
    if (pending)
        *pending = myPending.contains(tileKey);
    return QImage();
}

void KXOsmTileCache::fetch(const QString& key, const QString& style, int zoom, int x, int y)
{
    const QUrl url = KXOsmTileAddress::tileUrl(style, zoom, x, y);
    if (!url.isValid())
        return;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(fetchTimeoutMs);
    // Made with the first fetch, not with the canvas at the start (Qt's
    // network access looks at the system's connections when it is made).
    if (!myNetwork)
        myNetwork = new QNetworkAccessManager(this);
    QNetworkReply* reply = myNetwork->get(request);
    myPending.insert(key, reply);
    connect(reply, &QNetworkReply::finished, this, [this, key, reply] { finished(key, reply); });
}

void KXOsmTileCache::finished(const QString& key, QNetworkReply* reply)
{
    reply->deleteLater();
    myPending.remove(key);
    const QByteArray data = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // Only what reads as a picture of tile size is kept: an error page is
    // no tile, and a huge picture is not unpacked.
    const QSize size = reader.size();
    QImage image;
    if (data.isEmpty() || !size.isValid() || size.width() > 1024 || size.height() > 1024 || !reader.read(&image)) {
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
