#include "KXAreaGraphicsItem.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXSceneRenderer.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

KXAreaGraphicsItem::KXAreaGraphicsItem(KXAreaAbstract* area, const QRectF& rect)
    : QGraphicsRectItem(rect), myArea(area)
{
}

void KXAreaGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!myArea) {
        myShowsPlaceholder = false;
        return;
    }
    const QRectF frame = rect();
    if (myArea->isOfType(KXAreaTypePhoto) && !myArea->hasContent())
        painter->fillRect(frame, QColor(0xdd, 0xe8, 0xf3));
    myShowsPlaceholder = !KXSceneRenderer::paintArea(*painter, myArea, frame, KXSceneRenderer::PhotosInBackground);
    // The outline is drawn in screen pixels, so it stays thin at every zoom.
    const bool selected = isSelected();
    QPen pen(selected ? QColor(0xe0, 0x6c, 0x00) : QColor(0x33, 0x66, 0x99), selected ? 2 : 1);
    pen.setCosmetic(true);
    if (!selected)
        pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
}
