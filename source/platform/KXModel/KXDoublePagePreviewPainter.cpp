/*
 * Composes one pixmap from two layout previews, painted in layers: grey ground, the two pages,
 * fold and frame, then the caption band over them. Each page looks its layout up in the template
 * registry and stays white when the id is invalid or finds no template.
 */
#include "KXDoublePagePreviewPainter.h"

#include "KXTemplatePreviewPainter.h"
#include "KXTemplateRegistry.h"

#include <QPainter>

namespace {
void drawPage(QPainter& painter, const KXDesignElementID& layout, const QRect& target)
{
    painter.fillRect(target, Qt::white);
    if (!layout.isValid())
        return;
    const KXConfiguredTemplate configured = KXTemplateRegistry::instance()->findTemplateByDesignElementId(layout);
    if (configured.isValid())
        painter.drawPixmap(target, KXTemplatePreviewPainter::draw(configured, target.size()));
}
}

QPixmap KXDoublePagePreviewPainter::draw(const KXDesignElementID& leftLayout, const KXDesignElementID& rightLayout,
                                         const QSize& size, const QString& caption)
{
    // At least 2 by 1 pixels, so that an empty size still gives a pixmap that can be painted and
    // each page a column.
    QPixmap pixmap(size.expandedTo(QSize(2, 1)));
    pixmap.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter painter(&pixmap);
    const int half = pixmap.width() / 2;
    drawPage(painter, leftLayout, QRect(0, 0, half, pixmap.height()));
    // The right page takes the odd pixel: a width of 601 gives 300 and 301.
    drawPage(painter, rightLayout, QRect(half, 0, pixmap.width() - half, pixmap.height()));
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.drawLine(half, 0, half, pixmap.height());
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    if (!caption.isEmpty()) {
        // The bottom quarter, with the rounding left to the band: a height of 301 starts it at 225
        // and makes it 76 high.
        const QRect band(0, pixmap.height() * 3 / 4, pixmap.width(), pixmap.height() - pixmap.height() * 3 / 4);
        painter.fillRect(band, QColor(255, 255, 255, 200));
        painter.setPen(Qt::black);
        painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    return pixmap;
}
