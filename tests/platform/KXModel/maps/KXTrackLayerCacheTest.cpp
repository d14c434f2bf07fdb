#include "KXOsmMercator.h"
#include "KXTrackLayerCache.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

namespace {
// A winding track of many points around Cologne, in the colour given.
KXGPXTrackSelection windingTrack(const QColor& color, int points = 3 * KXTrackLayerCache::POINTS_DRAWN_AT_ONCE)
{
    QList<KXGeoPosition> positions;
    for (int i = 0; i < points; ++i) {
        const double along = double(i) / points;
        positions << KXGeoPosition(50.93 + 0.02 * std::sin(along * 60), 6.88 + 0.14 * along);
    }
    KXGPXTrackConfiguration configuration = KXGPXTrackConfiguration::defaultValue();
    configuration.setMarkerShape(KXGPXMarkerNone);
    configuration.setLineColor(color);
    configuration.setLineWidth(KXDistance(4));
    return KXGPXTrackSelection(KXGPXConfiguredTrackList()
                               << KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Runde"), positions), configuration));
}

KXTrackLayerCache::Layer layerOf(const KXGPXTrackSelection& selection)
{
    KXTrackLayerCache::Layer layer;
    layer.selection = selection;
    layer.unit = KXOsmMercator::toUnit(KXGeoPositionRect(KXGeoPosition(50.97, 6.86), KXGeoPosition(50.89, 7.04)));
    layer.croppedUnit = layer.unit;
    layer.target = QRectF(0, 0, 1200, 800);
    return layer;
}

// The layer as the page canvas paints it for the map, or drawn straight as
// a rendering draws it (no map): onto a window
// of the size at the zoom, the map's top left corner at offset.
struct CanvasPaint
{
    QImage image;
    bool complete = false;
};

CanvasPaint paintOnCanvas(const QObject* map, const KXTrackLayerCache::Layer& layer, double zoom = 0.5,
                          const QSize& window = QSize(600, 400), const QPointF& offset = QPointF())
{
    CanvasPaint paint;
    paint.image = QImage(window, QImage::Format_ARGB32_Premultiplied);
    paint.image.fill(Qt::white);
    QPainter painter(&paint.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    painter.scale(zoom, zoom);
    paint.complete = map ? KXTrackLayerCache::instance()->paint(painter, map, layer)
                         : KXTrackLayerCache::paintDirectly(painter, layer, true);
    return paint;
}

QImage paintDirectly(const KXTrackLayerCache::Layer& layer, double zoom = 0.5, const QSize& window = QSize(600, 400),
                     const QPointF& offset = QPointF())
{
    return paintOnCanvas(nullptr, layer, zoom, window, offset).image;
}

// Pixels of the colour (within a little).
int inked(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += qAbs(pixel.red() - color.red()) + qAbs(pixel.green() - color.green()) +
                         qAbs(pixel.blue() - color.blue()) < 60;
        }
    }
    return count;
}

// Pixels told apart by more than the resampling of a picture laid over
// its place does.
int apart(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            count += qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 120;
        }
    }
    return count;
}

class TrackLayer : public ::testing::Test
{
protected:
    void SetUp() override { KXTrackLayerCache::instance()->forget(); }
    void TearDown() override { KXTrackLayerCache::instance()->forget(); }

    // Waits for the pictures being drawn aside.
    static bool drawn()
    {
        QSignalSpy ready(KXTrackLayerCache::instance(), &KXTrackLayerCache::layerReady);
        while (KXTrackLayerCache::instance()->beingMade() > 0) {
            if (!ready.wait(20000))
                return false;
        }
        return true;
    }

    QObject map;
    const QColor red = QColor(220, 0, 0);
    const QColor blue = QColor(0, 0, 220);
};
}

// A long track is drawn aside: the first paint lays nothing and says it is
// not complete; once drawn, the picture shows what the straight drawing
// shows, and the next paint takes it as it is.
TEST_F(TrackLayer, ALongTrackIsDrawnAsideAndThenShowsAsTheStraightDrawing)
{
    const KXTrackLayerCache::Layer layer = layerOf(windingTrack(red));

    const CanvasPaint first = paintOnCanvas(&map, layer);
    EXPECT_FALSE(first.complete);
    EXPECT_EQ(inked(first.image, red), 0);
    ASSERT_TRUE(drawn());

    const CanvasPaint second = paintOnCanvas(&map, layer);
    EXPECT_TRUE(second.complete);
    const QImage straight = paintDirectly(layer);
    EXPECT_GT(inked(straight, red), 2000);
    EXPECT_EQ(apart(second.image, straight), 0);
    EXPECT_TRUE(paintOnCanvas(&map, layer).complete);
    EXPECT_EQ(KXTrackLayerCache::instance()->beingMade(), 0);
}

// Until the picture of a change is there, the map's last picture stands
// in: a recoloured track shows in its old colour, then in the new one; at
// a new zoom the old picture is stretched to its place.
TEST_F(TrackLayer, UntilTheNewPictureIsThereTheLastOneStandsIn)
{
    const KXTrackLayerCache::Layer before = layerOf(windingTrack(red));
    paintOnCanvas(&map, before);
    ASSERT_TRUE(drawn());

    const KXTrackLayerCache::Layer after = layerOf(windingTrack(blue));
    const CanvasPaint meanwhile = paintOnCanvas(&map, after);
    EXPECT_FALSE(meanwhile.complete);
    EXPECT_GT(inked(meanwhile.image, red), 2000);
    EXPECT_EQ(inked(meanwhile.image, blue), 0);
    ASSERT_TRUE(drawn());
    const CanvasPaint recoloured = paintOnCanvas(&map, after);
    EXPECT_TRUE(recoloured.complete);
    EXPECT_EQ(inked(recoloured.image, red), 0);
    EXPECT_GT(inked(recoloured.image, blue), 2000);

    const CanvasPaint zoomed = paintOnCanvas(&map, after, 0.25);
    EXPECT_FALSE(zoomed.complete);
    EXPECT_GT(inked(zoomed.image, blue), inked(paintDirectly(after, 0.25), blue) / 2);
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(paintOnCanvas(&map, after, 0.25).complete);
}

// Zoomed in far, the picture holds what the window shows and a margin,
// not the whole map at the zoom: scrolling within the margin takes it as
// it is, and beyond it a new one is drawn.
TEST_F(TrackLayer, FarZoomedInOnlyWhatTheWindowShowsIsDrawn)
{
    const KXTrackLayerCache::Layer layer = layerOf(windingTrack(red));
    const double zoom = 8.0;
    const QSize window(800, 600);
    const QPointF offset(-3000, -2500);

    paintOnCanvas(&map, layer, zoom, window, offset);
    ASSERT_TRUE(drawn());
    const CanvasPaint shown = paintOnCanvas(&map, layer, zoom, window, offset);
    EXPECT_TRUE(shown.complete);
    EXPECT_GT(inked(shown.image, red), 2000);
    EXPECT_EQ(apart(shown.image, paintDirectly(layer, zoom, window, offset)), 0);

    EXPECT_TRUE(paintOnCanvas(&map, layer, zoom, window, offset + QPointF(100, 80)).complete);
    EXPECT_FALSE(paintOnCanvas(&map, layer, zoom, window, offset + QPointF(-2000, 0)).complete);
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(paintOnCanvas(&map, layer, zoom, window, offset + QPointF(-2000, 0)).complete);
}

// A track of few points is drawn at once, and a map beside the window not
// at all.
TEST_F(TrackLayer, FewPointsAreDrawnAtOnceAndAMapOutsideTheWindowNotAtAll)
{
    const KXTrackLayerCache::Layer few = layerOf(windingTrack(red, KXTrackLayerCache::POINTS_DRAWN_AT_ONCE / 4));
    const CanvasPaint paint = paintOnCanvas(&map, few);
    EXPECT_TRUE(paint.complete);
    EXPECT_GT(inked(paint.image, red), 2000);

    const KXTrackLayerCache::Layer many = layerOf(windingTrack(red));
    EXPECT_TRUE(paintOnCanvas(&map, many, 0.5, QSize(600, 400), QPointF(5000, 0)).complete);
    EXPECT_EQ(KXTrackLayerCache::instance()->beingMade(), 0);
}

// A map's pictures go with the map (they hold its tracks' points); the
// others stay.
TEST_F(TrackLayer, AMapGoneTakesItsPicturesAndTracksWithIt)
{
    const KXGPXTrackSelection selection = windingTrack(red);
    auto* gone = new QObject;
    paintOnCanvas(gone, layerOf(selection));
    paintOnCanvas(&map, layerOf(selection));
    ASSERT_TRUE(drawn());
    ASSERT_EQ(KXTrackLayerCache::instance()->kept(), 2);

    delete gone;
    EXPECT_EQ(KXTrackLayerCache::instance()->kept(), 1);
    EXPECT_TRUE(paintOnCanvas(&map, layerOf(selection)).complete);
}
