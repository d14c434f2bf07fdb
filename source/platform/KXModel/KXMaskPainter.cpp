/*
 * Combines a photo with the mask picture of its area in an off-screen image and draws the result
 * in one step. The mask is first sampled in a small probe to decide whether it cuts the photo or
 * covers it. Nothing has been drawn when paint returns false, so the caller can still draw the
 * plain photo.
 */
#include "KXMaskPainter.h"

#include "KXAreaMaskable.h"
#include "KXDecorationRegistry.h"
#include "KXThumbnailCache.h"

#include <QPainter>

namespace {
// Colours closer to black than this count as black (anti-aliased edges).
const int NEAR_BLACK = 40;
// Enough pixels to tell a shape from a frame.
const QSize PROBE(48, 48);
}

bool KXMaskPainter::isShape(const QImage& mask)
{
    const QImage probe =
        mask.scaled(PROBE, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < probe.height(); ++y) {
        for (int x = 0; x < probe.width(); ++x) {
            const QRgb pixel = probe.pixel(x, y);
            // Fully transparent pixels are ignored whatever their colour. A brightest channel of
            // 40 still passes as black, while 41 makes the picture a frame.
            if (qAlpha(pixel) > 0 && qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) > NEAR_BLACK)
                return false;
        }
    }
    return true;
}

bool KXMaskPainter::paint(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect, const QSize& pixels,
                          const QImage& photo, const QRectF& visiblePart)
{
    const auto* maskable = qobject_cast<const KXAreaMaskable*>(area);
    if (!maskable || !maskable->hasMask() || pixels.isEmpty())
        return false;
    const QString file = KXDecorationRegistry::instance()->imageFile(maskable->mask());
    const QImage mask = file.isEmpty() ? QImage() : KXThumbnailCache::instance()->thumbnail(file, pixels);
    if (mask.isNull())
        return false;
    // Composed apart from the painter, because cutting there would also erase what the page
    // already shows.
    QImage composed(pixels, QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    QPainter compose(&composed);
    compose.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect whole(QPoint(), pixels);
    compose.drawImage(whole, photo, visiblePart);
    // DestinationIn keeps the photo only where the mask is opaque; otherwise the mask is painted
    // over it.
    if (isShape(mask))
        compose.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    compose.drawImage(whole, mask);
    compose.end();
    painter.drawImage(rect, composed);
    return true;
}
