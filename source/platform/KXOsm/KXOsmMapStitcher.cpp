/*
 * Works in world pixels: the centre is projected, the picture's upper left corner derived from it,
 * and each tile touched is taken from the tile cache and painted at its offset. The result is
 * complete or null, apart from empty strips beyond the poles. While a script is set, which all
 * stitchers share, the tile cache is not asked.
 */
#include "KXOsmMapStitcher.h"

#include "KXOsmMercator.h"
#include "KXOsmTileCache.h"

#include <QPainter>
#include <cmath>

namespace {
// A larger picture is not stitched (a wrong zoom would ask for thousands of tiles).
constexpr int maximumTiles = 400;

// A negative failures means failing for good; attempts counts the calls since the script was set.
struct StitchScript
{
    bool active = false;
    int failures = 0;
    QColor fill;
    int attempts = 0;
};

StitchScript& script()
{
    static StitchScript theScript;
    return theScript;
}
}

void KXOsmMapStitcher::scriptStitches(int failures, const QColor& fill)
{
    script() = StitchScript{true, failures, fill, 0};
}

void KXOsmMapStitcher::resetScript()
{
    script() = StitchScript();
}

int KXOsmMapStitcher::scriptedAttempts()
{
    return script().attempts;
}

QImage KXOsmMapStitcher::stitchProductionImage(const KXGeoPosition& center, int zoom, const QSize& size,
                                               bool waitForTiles, bool* pending) const
{
    if (pending)
        *pending = false;
    StitchScript& scripted = script();
    if (scripted.active) {
        ++scripted.attempts;
        // The current call is already counted: with failures at 2, calls 1 and 2 give null and
        // call 3 the picture.
        if (scripted.failures < 0 || scripted.attempts <= scripted.failures || size.isEmpty())
            return QImage();
        QImage plain(size, QImage::Format_ARGB32_Premultiplied);
        plain.fill(scripted.fill);
        return plain;
    }
    const int tileLength = qMax(1, myStyle.tileLength());
    if (!center.isValid() || size.isEmpty() || zoom < 0 || zoom > 19)
        return QImage();
    const double worldPixels = double(tileLength) * double(1 << zoom);
    const QPointF middle = KXOsmMercator::toUnit(center) * worldPixels;
    const QPointF topLeft = middle - QPointF(size.width() / 2.0, size.height() / 2.0);
    // Example with 256 pixel tiles and a picture 512 pixels wide: a middle at 1000 puts the left
    // edge at 744, so the columns run from 2 to 4. Rounding down, not towards zero, puts an edge
    // at -10 into column -1 instead of 0.
    const int firstX = int(std::floor(topLeft.x() / tileLength));
    const int firstY = int(std::floor(topLeft.y() / tileLength));
    const int lastX = int(std::floor((topLeft.x() + size.width() - 1) / tileLength));
    const int lastY = int(std::floor((topLeft.y() + size.height() - 1) / tileLength));
    if (double(lastX - firstX + 1) * double(lastY - firstY + 1) > maximumTiles)
        return QImage();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    bool complete = true;
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            bool tilePending = false;
            const QImage tile =
                KXOsmTileCache::instance()->tile(myStyle.name(), zoom, x, y, waitForTiles, &tilePending);
            if (tilePending && pending)
                *pending = true;
            // Beyond the poles there are no tiles: that part stays empty.
            const bool outsideWorld = y < 0 || y >= (1 << zoom);
            if (tile.isNull() && !outsideWorld) {
                // The loop goes on, so that the remaining tiles are asked for in the same pass.
                complete = false;
                continue;
            }
            const QPointF at(x * double(tileLength) - topLeft.x(), y * double(tileLength) - topLeft.y());
            painter.drawImage(QRectF(at, QSizeF(tileLength, tileLength)), tile);
        }
    }
    painter.end();
    return complete ? result : QImage();
}
