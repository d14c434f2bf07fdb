#pragma once

#include "KXSingleton.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>

struct KXNetworkAnswer;

// Map tiles by style, zoom and number: kept in memory and on disk below
// the data folder's "cache/tiles", fetched over HTTP from the configured
// tile address (KXOsmTileAddress) when neither holds them, through the
// network client (an answer of at most TILE_CAP_BYTES, a silence time-out,
// no redirect). A tile that could not be fetched is not asked for again
// while the program runs.
class KXOsmTileCache : public QObject, public KXSingleton<KXOsmTileCache>
{
    Q_OBJECT
    friend class KXSingleton<KXOsmTileCache>;

public:
    static constexpr qint64 TILE_CAP_BYTES = 2 * 1024 * 1024;
    static constexpr int TILE_SILENCE_SECONDS = 15;

    // The tile, or a null image when it is not (yet) there. Without wait
    // a tile not in memory is read from the disk aside, and one missing
    // there fetched in the background; tileReady() follows;
    // with wait the call returns once the fetch has ended (on the GUI
    // thread the window answers meanwhile, with "Abbrechen" once it
    // lasts). pending tells whether a fetch is still running for the tile.
    QImage tile(const QString& style, int zoom, int x, int y, bool wait, bool* pending = nullptr);
    static QString cacheDirectory();
    // Forgets the tiles held in memory and the failed fetches (the disk
    // cache stays).
    void forgetInMemory();

signals:
    void tileReady();

private:
    KXOsmTileCache();
    static QString key(const QString& style, int zoom, int x, int y);
    QString filePath(const QString& key) const;
    void fetch(const QString& key, const QString& style, int zoom, int x, int y, bool wait);
    // wait: the tile is written to the disk before the call returns.
    void take(const QString& key, const KXNetworkAnswer& answer, bool wait);
    void readAside(const QString& key, const QString& style, int zoom, int x, int y);
    void takeFromDisk(const QString& key, const QImage& image, const QString& style, int zoom, int x, int y);

    QCache<QString, QImage> myTiles;
    QSet<QString> myPending;
    QSet<QString> myFailed;
    // Looked for on the disk and not there.
    QSet<QString> myNotOnDisk;
};
