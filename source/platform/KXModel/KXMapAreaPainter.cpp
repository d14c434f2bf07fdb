#include "KXMapAreaPainter.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXCopyrightRenderer.h"
#include "KXOsmMapStitcher.h"
#include "KXOsmMercator.h"
#include "KXOsmScaleRenderer.h"
#include "KXTrackLayerCache.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <cmath>

namespace {
// One point in page units (tenths of a millimetre).
constexpr double point = 3.5278;
// Track widths are given in page units already.
constexpr double trackScale = 1.0;
// No larger tile picture is put together for one map.
constexpr double maximumPixels = 4096.0 * 4096.0;

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The tiles of the section at the zoom, as one picture; null when a tile is missing.
QImage tilesFor(const QRectF& unit, int zoom, const KXOsmMapStyle& style, bool wait, bool* pending)
{
    // The tile cache lives in the GUI thread; previews drawn elsewhere show the plain map.
    if (!onGuiThread())
        return QImage();
    const double world = double(qMax(1, style.tileLength())) * std::exp2(zoom);
    const QSize size(int(std::ceil(unit.width() * world)), int(std::ceil(unit.height() * world)));
    if (size.isEmpty() || double(size.width()) * size.height() > maximumPixels)
        return QImage();
    return KXOsmMapStitcher(style).stitchProductionImage(KXOsmMercator::fromUnit(unit.center()), zoom, size, wait,
                                                         pending);
}

// A round step of degrees that draws a few lines over the span.
double gridStep(double span)
{
    for (double step : {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 30.0}) {
        if (span / step <= 8.0)
            return step;
    }
    return 45.0;
}

// The map's tracks over its tiles: a rendering waits for them; the window
// lays their picture drawn aside.
bool paintTracks(QPainter& painter, const KXAreaAbstract* map, const KXTrackLayerCache::Layer& layer, bool wait)
{
    if (wait || !onGuiThread())
        return KXTrackLayerCache::paintDirectly(painter, layer, wait);
    return KXTrackLayerCache::instance()->paint(painter, map, layer);
}
}

void KXMapAreaPainter::paintPlain(QPainter& painter, const QRectF& rect, const QRectF& unit)
{
    painter.fillRect(rect, QColor(0xf2, 0xef, 0xe9));
    if (unit.isEmpty())
        return;
    const KXGeoPosition northWest = KXOsmMercator::fromUnit(unit.topLeft());
    const KXGeoPosition southEast = KXOsmMercator::fromUnit(unit.bottomRight());
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(QColor(0, 0, 0, 28), 0));
    const double lonStep = gridStep(southEast.longitude() - northWest.longitude());
    for (double lon = std::ceil(northWest.longitude() / lonStep) * lonStep; lon <= southEast.longitude(); lon += lonStep) {
        const double x = KXOsmMercator::toTarget(KXGeoPosition(0, lon), unit, rect).x();
        painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    }
    const double latStep = gridStep(northWest.latitude() - southEast.latitude());
    for (double lat = std::ceil(southEast.latitude() / latStep) * latStep; lat <= northWest.latitude(); lat += latStep) {
        const double y = KXOsmMercator::toTarget(KXGeoPosition(lat, 0), unit, rect).y();
        painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
    painter.restore();
}

bool KXMapAreaPainter::paint(QPainter& painter, const KXAreaAbstract* map, const QRectF& rect, bool waitForTiles)
{
    bool pending = false;
    if (const auto* tiles = qobject_cast<const KXAreaOsm*>(map)) {
        const QRectF unit = tiles->shownUnitRect();
        const QImage image = unit.isEmpty() ? QImage()
                                            : tilesFor(unit, tiles->stitchZoom(), tiles->styling(), waitForTiles, &pending);
        if (image.isNull())
            paintPlain(painter, rect, unit);
        else
            painter.drawImage(rect, image);
        KXTrackLayerCache::Layer layer;
        layer.selection = tiles->trackSelection();
        layer.unit = unit;
        layer.croppedUnit = unit;
        layer.target = rect;
        layer.scale = trackScale;
        layer.highlighted = tiles->animatedTrack();
        pending = !paintTracks(painter, map, layer, waitForTiles) || pending;
        if (tiles->paintScale())
            KXOsmScaleRenderer(tiles->howLongIsAKilometer()).renderScale(painter, rect, point);
        if (!image.isNull())
            KXCopyrightRenderer::renderCopyRight(painter, rect, point);
        return !pending;
    }
    if (const auto* legacy = qobject_cast<const KXAreaLocrMapAbstract*>(map)) {
        const QRectF unit = legacy->unitRect();
        QImage image;
        if (!unit.isEmpty() && rect.width() > 0) {
            const double zoom = std::log2(rect.width() / KXAreaOsm::mapPixel / (unit.width() * 256.0));
            image = tilesFor(unit, qBound(0, int(std::lround(zoom)), 19), KXOsmMapStyle::defaultStyle(), waitForTiles,
                             &pending);
        }
        if (image.isNull())
            paintPlain(painter, rect, unit);
        else
            painter.drawImage(rect, image);
        KXTrackLayerCache::Layer layer;
        layer.selection = legacy->trackSelection();
        // The tracks lie over the map's bounding box, the fade over its section.
        layer.unit = KXOsmMercator::toUnit(legacy->mapConfig().boundingBox());
        layer.croppedUnit = unit;
        layer.target = rect;
        layer.scale = trackScale;
        pending = !paintTracks(painter, map, layer, waitForTiles) || pending;
        if (!image.isNull())
            KXCopyrightRenderer::renderCopyRight(painter, rect, point);
        return !pending;
    }
    return true;
}
