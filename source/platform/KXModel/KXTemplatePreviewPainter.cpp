/*
 * Paints from back to front on a transparent pixmap: the page rectangle, the background image,
 * then the areas in their listed order, so later ones lie over earlier ones. Area rects are
 * fractions of the page, which lets the same template be drawn at different sizes. The page takes
 * its proportions from the size asked for.
 */
#include "KXTemplatePreviewPainter.h"

#include "KXTemplateAreaDefinition.h"

#include <QImage>
#include <QPainter>

namespace {
const int PHOTO_AREA = 2;
const int TEXT_AREA = 32;

// Hue steps are 30 degrees and wrap: hue 2 gives 60, hue 12 gives 0 again. Fading 1 lowers the
// saturation from 160 to 110, and a negative fading counts as 0.
QColor backgroundOf(const KXConfiguredTemplate& configured, const KXMultiColorConfig& colors)
{
    // A multi-colour background takes the hue and fading the pane chose.
    if (configured.isMultiColor() && colors.isValid() && colors.hue() >= 0)
        return QColor::fromHsv(colors.hue() * 30 % 360, 160 - 50 * qMax(0, colors.fading()), 230);
    const QColor own = configured.unconfiguredTemplate().backgroundColor();
    return own.isValid() ? own : QColor(Qt::white);
}
}

QPixmap KXTemplatePreviewPainter::draw(const KXConfiguredTemplate& configured, const QSize& size,
                                       const KXMultiColorConfig& colors)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels stay free on each side: a size of 150 gives a page 146 wide.
    const QRectF page = QRectF(QPointF(2, 2), QSizeF(size) - QSizeF(4, 4));
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.setBrush(backgroundOf(configured, colors));
    painter.drawRect(page);
    const QImage image(configured.unconfiguredTemplate().backgroundImage());
    if (!image.isNull())
        painter.drawImage(page, image);
    for (const KXTemplateAreaDefinition& area : configured.areaDefinitions()) {
        const QRectF fraction = area.rect();
        const QRectF rect(page.left() + fraction.left() * page.width(), page.top() + fraction.top() * page.height(),
                          fraction.width() * page.width(), fraction.height() * page.height());
        painter.save();
        // With the origin at the area's centre, the rotation turns the area about its own middle.
        painter.translate(rect.center());
        painter.rotate(area.angle());
        const QRectF local(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height());
        if (area.areaType() & PHOTO_AREA) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(190, 190, 190));
            painter.drawRect(local);
        } else if (area.areaType() & TEXT_AREA) {
            painter.setPen(QPen(QColor(120, 120, 120), 1));
            // An area 20 high runs from -10 to 10 and gets lines at -7, -3, 1, 5 and 9.
            for (double y = local.top() + 3; y < local.bottom(); y += 4)
                painter.drawLine(QPointF(local.left() + 2, y), QPointF(local.right() - 2, y));
        } else {
            painter.setPen(QPen(QColor(140, 140, 140), 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(local);
        }
        painter.restore();
    }
    return pixmap;
}
