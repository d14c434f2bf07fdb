/*
 * Renders the shadow in steps on one image: buildShadowImage sizes a transparent image from the
 * area and its extras, the virtual drawCaster fills the silhouette, and blurAlpha softens its
 * alpha. A subclass changes the silhouette by overriding drawCaster; size, placing, intensity and
 * blur stay with buildShadowImage. When drawCaster runs, the painter is already scaled, shifted
 * and set to the shadow's opacity, so it has to paint in opaque black at areaRect.
 */
#include "KXShadowBuilder.h"

#include "KXAreaAbstract.h"

#include <QPainter>

#include <cmath>
#include <vector>

KXShadowBuilder::KXShadowBuilder(ShadowResultType type, const KXAreaAbstract* area) : myType(type), myArea(area) {}

KXShadowBuilder::~KXShadowBuilder() = default;

QImage KXShadowBuilder::buildShadowImage(double scale, const KXRenderingRule&, bool) const
{
    if (!myArea || scale <= 0)
        return QImage();
    const KXShadowConfig shadow = myArea->shadowConfig();
    const QSizeF extra = shadow.extraOverhangSize() + myArea->borderConfig().extraSizeInPixels();
    const QSizeF total = myArea->sizeInModel() + extra;
    // A small area at a small scale can round to 0 pixels, which would make a null image; 0.4 by
    // 10 pixels becomes 1 by 10.
    const QSize pixels = (total * scale).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    {
        // The painter's scope closes before the blur, which reads and writes the pixels directly.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // Half the extra goes to each side. The scale is already set, so this counts in page
        // units: an extra of 20 by 10 puts the area at (10, 5).
        painter.translate(extra.width() / 2, extra.height() / 2);
        painter.setOpacity(qBound(0, shadow.intensityInPercent(), 100) / 100.0);
        drawCaster(painter, QRectF(QPointF(), myArea->sizeInModel()));
    }
    // A blur of 12 at scale 2 gives radius 4; three passes spread by 12 pixels, which is 6 page
    // units or half the blur.
    const double blur = shadow.blur().isValid() ? shadow.blur().value() : 0.0;
    // The soft edge reaches half the blur to each side of the outline.
    blurAlpha(image, qRound(blur / 2 * scale / 3));
    return image.convertToFormat(QImage::Format_ARGB32);
}

void KXShadowBuilder::drawCaster(QPainter& painter, const QRectF& areaRect) const
{
    const KXShadowConfig shadow = myArea->shadowConfig();
    const double overhang = (shadow.overhang().isValid() ? shadow.overhang().value() : 0.0);
    // The border's extra size covers both sides, so one side gets half.
    const QSizeF border = myArea->borderConfig().extraSizeInPixels() / 2;
    const QRectF caster = areaRect.adjusted(-overhang - border.width(), -overhang - border.height(),
                                            overhang + border.width(), overhang + border.height());
    painter.fillPath(myArea->decoration().cornersConfiguration().createOutline(caster), Qt::black);
}

void KXShadowBuilder::blurAlpha(QImage& image, int radius)
{
    if (radius < 1)
        return;
    const int width = image.width();
    const int height = image.height();
    std::vector<int> alpha(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * width + x] = qAlpha(line[x]);
    }
    // One pass of a sliding box along a row or a column; beyond the edge is clear.
    const int window = 2 * radius + 1;
    std::vector<int> run(size_t(qMax(width, height)));
    auto boxPass = [&](int count, int lines, auto at) {
        for (int line = 0; line < lines; ++line) {
            // The sum starts with the values ahead of the first pixel; each step then adds the one
            // entering and drops the one leaving. With radius 1, the row 0 0 255 0 0 becomes 0 85
            // 85 85 0.
            int sum = 0;
            for (int i = 0; i < radius && i < count; ++i)
                sum += at(line, i);
            for (int i = 0; i < count; ++i) {
                if (i + radius < count)
                    sum += at(line, i + radius);
                if (i - radius - 1 >= 0)
                    sum -= at(line, i - radius - 1);
                // Results wait in run because the unblurred values are still needed for later
                // subtractions.
                run[size_t(i)] = (sum + window / 2) / window;
            }
            for (int i = 0; i < count; ++i)
                at(line, i) = run[size_t(i)];
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(width, height, [&](int y, int x) -> int& { return alpha[size_t(y) * width + x]; });
        boxPass(height, width, [&](int x, int y) -> int& { return alpha[size_t(y) * width + x]; });
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(0, 0, 0, qBound(0, alpha[size_t(y) * width + x], 255));
    }
}
