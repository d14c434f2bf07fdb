/*
 * Looks a map tile up in memory, then on disk, then over the network, and keeps what it finds for
 * the next call. A caller that waits gets all steps within tile(). Otherwise tile() returns a null
 * image at once and the work goes on through readAside(), takeFromDisk(), fetch() and take(), with
 * tileReady() telling the caller to ask again. The disk threads only read and write files; their
 * results come back by a queued call, so the cache and the key sets are not touched from those
 * threads.
 */
#include "KXOsmTileCache.h"

#include "KXDirectoryConfig.h"
#include "KXNetworkClient.h"
#include "KXOsmTileAddress.h"
#include "KXOwnThreadPool.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QtConcurrent>

namespace {
// Tiles above this zoom do not exist.
constexpr int maximumZoom = 19;
// No tile is larger than this on any side: an error page is no tile, and
// a huge picture is not unpacked.
constexpr int largestSide = 1024;

// Reads and writes the tiles of the disk cache beside the window.
QThreadPool& diskWork()
{
    static KXOwnThreadPool pool(2);
    return pool;
}

QImage readTile(QImageReader& reader)
{
    // The size comes from the header, before any pixels are decoded, so an oversized picture is
    // refused without allocating it. A format that cannot tell its size is refused too.
    const QSize size = reader.size();
    QImage image;
    if (!size.isValid() || size.width() > largestSide || size.height() > largestSide || !reader.read(&image))
        return QImage();
    return image;
}

QImage readTileFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QImage();
    QImageReader reader(path);
    return readTile(reader);
}

void writeTileFile(const QString& path, const QImage& image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place on commit(). If opening or
    // encoding fails, nothing is committed, and a reader on the other thread does not meet a
    // half-written tile.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG"))
        file.commit();
}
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
    // For example "osm/3/4/2", which filePath() turns into folders and the file 2.png. tile()
    // passes a style without percent signs, so the later arg() calls find no extra place marker in
    // it.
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
    myNotOnDisk.clear();
}

// A null image with pending false means that nothing is under way for this tile: it lies outside
// the map, its fetch failed, or no address is set.
QImage KXOsmTileCache::tile(const QString& style, int zoom, int x, int y, bool wait, bool* pending)
{
    if (pending)
        *pending = false;
    // The zoom is bounded before the shift because the range check comes only afterwards, and
    // shifting by a negative number is undefined. Zoom 3 gives 8 tiles per side, so y runs from 0
    // to 7.
    const int count = 1 << qBound(0, zoom, maximumZoom);
    if (zoom < 0 || zoom > maximumZoom || y < 0 || y >= count)
        return QImage();
    // East of the date line the world begins again.
    x = ((x % count) + count) % count;
    // The style is a file name part: keep it to harmless characters.
    QString safeStyle = style;
    // The cleaned style is used for the key and the file path; the address is still built with the
    // style as given. "a/b" is kept under "a_b".
    safeStyle.replace(QRegExp(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString tileKey = key(safeStyle, zoom, x, y);
    if (const QImage* kept = myTiles.object(tileKey))
        return *kept;
    if (!myNotOnDisk.contains(tileKey)) {
        if (!wait) {
            // The window does not wait for the disk: the tile is read aside.
            if (!myPending.contains(tileKey))
                readAside(tileKey, style, zoom, x, y);
            if (pending)
                *pending = true;
            return QImage();
        }
        const QImage fromDisk = readTileFile(filePath(tileKey));
        if (!fromDisk.isNull()) {
            // The cache owns the new image. The cost is in KiB: 256 by 256 pixels of 4 bytes are
            // 262144 bytes and count as 257; the added 1 keeps a tiny image from costing nothing.
            myTiles.insert(tileKey, new QImage(fromDisk), int(fromDisk.sizeInBytes() / 1024) + 1);
            return fromDisk;
        }
    }
    // Stands after the disk step, so stored tiles are still shown without an address or after a
    // failed fetch.
    if (myFailed.contains(tileKey) || !KXOsmTileAddress::isConfigured())
        return QImage();
    // A waiting caller fetches even if a background fetch is running, because it needs the tile
    // before it returns.
    if (wait || !myPending.contains(tileKey))
        fetch(tileKey, style, zoom, x, y, wait);
    if (const QImage* kept = myTiles.object(tileKey))
        return *kept;
    if (pending)
        *pending = myPending.contains(tileKey);
    return QImage();
}

void KXOsmTileCache::readAside(const QString& key, const QString& style, int zoom, int x, int y)
{
    // Marked before the job starts, so that further paints do not queue the same read again.
    myPending.insert(key);
    const QString path = filePath(key);
    QtConcurrent::run(&diskWork(), [this, key, path, style, zoom, x, y] {
        const QImage image = readTileFile(path);
        QMetaObject::invokeMethod(
            this, [this, key, image, style, zoom, x, y] { takeFromDisk(key, image, style, zoom, x, y); },
            Qt::QueuedConnection);
    });
}

void KXOsmTileCache::takeFromDisk(const QString& key, const QImage& image, const QString& style, int zoom, int x,
                                  int y)
{
    // Has to go before fetch(), which sets the mark again for the network step. If no fetch
    // follows, tileReady() is sent all the same, so the caller can ask again and learn that
    // nothing is pending.
    myPending.remove(key);
    if (!image.isNull()) {
        myTiles.insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
        emit tileReady();
        return;
    }
    myNotOnDisk.insert(key);
    if (!myFailed.contains(key) && KXOsmTileAddress::isConfigured())
        fetch(key, style, zoom, x, y, false);
    else
        emit tileReady();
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
        take(key, KXNetworkClient::forCurrentThread()->send(request), true);
        return;
    }
    myPending.insert(key);
    KXNetworkClient::forCurrentThread()->start(request, this, [this, key](const KXNetworkAnswer& answer) {
        // Removed before take(), because take() sends tileReady() and a listener may call tile()
        // from there; it must not find the finished fetch still pending.
        myPending.remove(key);
        take(key, answer, false);
    });
}

void KXOsmTileCache::take(const QString& key, const KXNetworkAnswer& answer, bool wait)
{
    const QByteArray data = answer.isOk() ? answer.body : QByteArray();
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    const QImage image = data.isEmpty() ? QImage() : readTile(reader);
    if (image.isNull()) {
        // A cancelled wait may be tried again.
        if (answer.outcome != KXNetworkAnswer::Outcome::Cancelled)
            myFailed.insert(key);
    } else {
        myTiles.insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
        // The file is written now, so once the tile drops out of memory it is to be looked for on
        // the disk again.
        myNotOnDisk.remove(key);
        // A rendering writes the tile before it goes on; the window has it
        // written aside.
        const QString path = filePath(key);
        if (wait)
            writeTileFile(path, image);
        else
            QtConcurrent::run(&diskWork(), [path, image] { writeTileFile(path, image); });
    }
    emit tileReady();
}
