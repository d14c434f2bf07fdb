#pragma once

#include <QGraphicsRectItem>
#include <QPointer>

class KXAreaAbstract;

// An area on the page canvas: drawn as in print, with a thin outline so
// that empty and white areas can still be found and grabbed.
class KXAreaGraphicsItem : public QGraphicsRectItem
{
public:
    KXAreaGraphicsItem(KXAreaAbstract* area, const QRectF& rect);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointer<KXAreaAbstract> myArea;
};
