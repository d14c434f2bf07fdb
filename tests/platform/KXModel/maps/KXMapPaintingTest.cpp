#include "KXMapFixture.h"

#include "KXHeartbeat.h"
#include "KXNetworkClient.h"
#include "KXOsmMapStitcher.h"
#include "KXOsmTileCache.h"
#include "KXPeakMemory.h"
#include "KXSceneRenderer.h"
#include "KXTestHttpServer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace {
const QColor tileColor(20, 160, 60);
const QColor plainColor(0xf2, 0xef, 0xe9);

QByteArray tilePng()
{
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(tileColor);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return buffer.data();
}

// Colours within a little of each other (a faint grid line, a tile seam).
::testing::AssertionResult near(const QColor& actual, const QColor& expected)
{
    const int distance = qAbs(actual.red() - expected.red()) + qAbs(actual.green() - expected.green()) +
                         qAbs(actual.blue() - expected.blue());
    if (distance <= 30 && actual.alpha() == 255)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name(QColor::HexArgb).toStdString() << " is not "
                                         << expected.name().toStdString();
}

// Tiles of a style no other test uses, so that no cache holds them.
KXOsmMapStyle freshStyle()
{
    return KXOsmMapStyle(QStringLiteral("s") + QUuid::createUuid().toString(QUuid::Id128).left(12));
}
}

class MapPainting : public MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        map->setStyling(freshStyle());
    }
    void TearDown() override
    {
        qunsetenv("TAV_TILE_URL");
        KXOsmTileCache::instance()->forgetInMemory();
    }
    void serveTiles() { qputenv("TAV_TILE_URL", (server.baseUrl().toString() + "tiles/{style}/{z}/{x}/{y}.png").toUtf8()); }
    // The map drawn as a rendering draws it (waiting for its tiles), or as
    // the window does.
    QImage painted(KXSceneRenderer::PhotoLoading loading = KXSceneRenderer::WaitForPhotos, bool* complete = nullptr) const
    {
        QImage image(map->rect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const bool drawn = KXSceneRenderer::paintArea(painter, map, QRectF(QPointF(), map->rect().size()), loading);
        if (complete)
            *complete = drawn;
        return image;
    }
    // The map as the window paints it once all its tiles have come aside
    // (painted again until then, however long a loaded machine takes, up to
    // a minute); a null image if they never all came.
    QImage paintedWhenComplete() const
    {
        QImage image;
        bool complete = false;
        QTest::qWaitFor(
            [&] {
                image = painted(KXSceneRenderer::PhotosInBackground, &complete);
                return complete;
            },
            60000);
        return complete ? image : QImage();
    }
    // The middle of the map's left edge: no track, scale or credit there.
    static QColor sample(const QImage& image) { return image.pixelColor(5, image.height() / 2); }

    KXTestHttpServer server;
};

TEST_F(MapPainting, TilesAreFetchedOnceFromTheTileAddressAndThenComeFromTheDiskCache)
{
    serveTiles();
    // Nothing is served yet: the map is drawn plain, and the failed tiles are noted.
    EXPECT_TRUE(near(sample(painted()), plainColor));
    const QList<KXTestHttpServer::Request> asked = server.requests();
    ASSERT_FALSE(asked.isEmpty());
    for (const KXTestHttpServer::Request& request : asked) {
        EXPECT_TRUE(request.path.startsWith("/tiles/" + map->styling().name().toUtf8() + "/"));
        server.setResponse(request.path, tilePng());
    }
    painted();
    EXPECT_EQ(server.requests().size(), asked.size()) << "a failed tile is not asked for again";

    KXOsmTileCache::instance()->forgetInMemory();
    EXPECT_TRUE(near(sample(painted()), tileColor));
    EXPECT_EQ(server.requests().size(), 2 * asked.size());

    KXOsmTileCache::instance()->forgetInMemory();
    EXPECT_TRUE(near(sample(painted()), tileColor));
    EXPECT_EQ(server.requests().size(), 2 * asked.size());
}

// The window does not wait for the disk: a tile of the disk cache is read
// aside, the map drawn plain meanwhile, and tileReady() asks for the paint
// that shows it. A tile on neither is looked for on the disk once.
TEST_F(MapPainting, TheWindowHasTheTilesOfTheDiskCacheReadAside)
{
    serveTiles();
    painted();
    for (const KXTestHttpServer::Request& request : server.requests())
        server.setResponse(request.path, tilePng());
    KXOsmTileCache::instance()->forgetInMemory();
    EXPECT_TRUE(near(sample(painted()), tileColor));
    const int asked = server.requests().size();
    KXOsmTileCache::instance()->forgetInMemory();

    QSignalSpy ready(KXOsmTileCache::instance(), &KXOsmTileCache::tileReady);
    bool complete = true;
    EXPECT_TRUE(near(sample(painted(KXSceneRenderer::PhotosInBackground, &complete)), plainColor));
    EXPECT_FALSE(complete);
    const QImage fromDisk = paintedWhenComplete();
    ASSERT_FALSE(fromDisk.isNull()) << "the tiles never came from the disk";
    EXPECT_TRUE(near(sample(fromDisk), tileColor));
    EXPECT_FALSE(ready.isEmpty()) << "no tileReady() asked for the paint";
    EXPECT_EQ(server.requests().size(), asked);

    qunsetenv("TAV_TILE_URL");
    map->setStyling(freshStyle());
    painted(KXSceneRenderer::PhotosInBackground, &complete);
    EXPECT_FALSE(complete);
    const int readyBefore = ready.count();
    // Every tile of the map is looked for on the disk, each in its turn:
    // the first tileReady() may come before the last of them is done.
    const QImage plain = paintedWhenComplete();
    ASSERT_FALSE(plain.isNull()) << "the tiles on neither were never given up";
    EXPECT_TRUE(near(sample(plain), plainColor));
    EXPECT_GT(ready.count(), readyBefore);
}

TEST_F(MapPainting, WithoutATileAddressNothingIsAskedForAndTheMapIsDrawnPlainWithItsTracks)
{
    qunsetenv("TAV_TILE_URL");
    const KXGeoPosition west(50.92, 6.85), east(50.92, 7.05);
    map->setTrackSelection(KXGPXTrackSelection(
        KXGPXConfiguredTrackList(KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Weg"), {west, east})))));

    const QImage image = painted();

    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(near(sample(image), plainColor));
    const QPointF onTrack = map->pagePointOf(KXGeoPosition(50.92, 6.95)) - map->rect().topLeft();
    EXPECT_TRUE(near(image.pixelColor(onTrack.toPoint()), KXGPXTrackConfiguration::defaultValue().lineColor()));
}

TEST_F(MapPainting, CroppingFadesTheMapOutsideTheTracks)
{
    qunsetenv("TAV_TILE_URL");
    const KXGeoPosition west(50.92, 6.85), east(50.92, 7.05);
    map->setTrackSelection(KXGPXTrackSelection(
        KXGPXConfiguredTrackList(KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Weg"), {west, east}))), 255));

    const QImage image = painted();

    EXPECT_TRUE(near(sample(image), QColor(Qt::white)));
    const QPointF nearTrack = map->pagePointOf(KXGeoPosition(50.92, 6.95)) - map->rect().topLeft() + QPointF(0, 20);
    EXPECT_TRUE(near(image.pixelColor(nearTrack.toPoint()), plainColor));
}

struct StitchCase
{
    const char* name;
    int zoom;
    QSize size;
};

class Stitching : public MapPainting, public ::testing::WithParamInterface<StitchCase>
{
};

TEST_P(Stitching, GivesANullImageWhenATileIsMissing)
{
    serveTiles();
    const QImage image = KXOsmMapStitcher(map->styling())
                             .stitchProductionImage(KXGeoPosition(50.94, 6.96), GetParam().zoom, GetParam().size, true);
    EXPECT_TRUE(image.isNull());
}

INSTANTIATE_TEST_SUITE_P(Each, Stitching,
                         ::testing::Values(StitchCase{"TileNotFound", 10, QSize(300, 200) },
                                           StitchCase{"ZoomBeyondTheTiles", 25, QSize(300, 200) },
                                           StitchCase{"NoSize", 10, QSize() },
                                           StitchCase{"TooManyTiles", 12, QSize(20000, 20000) }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapPainting, ALegacyMapWithoutTilesShowsItsTracksOverItsSection)
{
    qunsetenv("TAV_TILE_URL");
    auto* legacy = page->addArea<KXAreaLocrMap>(KXAreaTypeLegacyMap);
    legacy->setRect(QRectF(0, 0, 800, 600));
    legacy->setMapConfig(KXLocrMapConfig(cologne(), QSizeF(80, 60), QStringLiteral("q=1")));
    const KXGeoPosition west(50.92, 6.85), east(50.92, 7.05);
    legacy->setTrackSelection(KXGPXTrackSelection(
        KXGPXConfiguredTrackList(KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Weg"), {west, east})))));

    QImage image(800, 600, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    KXSceneRenderer::paintArea(painter, legacy, QRectF(0, 0, 800, 600));
    painter.end();

    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(near(sample(image), plainColor));
    const QPointF onTrack = legacy->pagePointOf(KXGeoPosition(50.92, 6.95));
    EXPECT_TRUE(near(image.pixelColor(onTrack.toPoint()), KXGPXTrackConfiguration::defaultValue().lineColor()));
}

namespace {
struct HostileTileCase
{
    const char* name;
    KXTestHttpServer::Response::Mode mode;
};

void PrintTo(const HostileTileCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}
}

class HostileTileServer : public MapPainting, public ::testing::WithParamInterface<HostileTileCase>
{
protected:
    void TearDown() override
    {
        KXNetworkClient::setLongestSilence(0);
        MapPainting::TearDown();
    }
};

// A rendering waits for its tiles; a tile server that stays silent or
// sends without end holds it only for a tile's bounds, while the window
// goes on answering, and the map is drawn plain.
TEST_P(HostileTileServer, HoldsTheRenderingOnlyWithinItsBoundsWhileTheWindowAnswers)
{
    serveTiles();
    const KXTestHttpServer::Response::Mode mode = GetParam().mode;
    server.setRequestHandler([mode](const KXTestHttpServer::Request&, KXTestHttpServer::Response* response) {
        response->mode = mode;
        response->contentType = "image/png";
        return true;
    });
    KXNetworkClient::setLongestSilence(1);
    const KXPeakMemory memory;
    KXHeartbeat heartbeat;

    const QImage image = painted();

    const qint64 longestGap = heartbeat.longestGapMs();
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(longestGap, KXHeartbeat::FAILS_BEYOND_MS);
    EXPECT_LT(memory.growthBytes(), 300 * 1024 * 1024);
#else
    Q_UNUSED(longestGap)
#endif
    EXPECT_TRUE(near(sample(image), plainColor));
    const int asked = server.requests().size();
    EXPECT_GT(asked, 0);
    painted();
    EXPECT_EQ(server.requests().size(), asked) << "a failed tile is not asked for again";
}

INSTANTIATE_TEST_SUITE_P(Answers, HostileTileServer,
                         ::testing::Values(HostileTileCase{"Silence", KXTestHttpServer::Response::Mode::Silence},
                                           HostileTileCase{"Endless", KXTestHttpServer::Response::Mode::Huge}),
                         [](const ::testing::TestParamInfo<HostileTileCase>& info) {
                             return std::string(info.param.name);
                         });
