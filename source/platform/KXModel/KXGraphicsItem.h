#pragma once

#include "KXRenderingRule.h"

#include <QFileInfo>
#include <QGraphicsObject>
#include <QPointer>

class KXAreaAbstract;

// An area drawn for output, in page units with the area's top-left corner
// at the origin: the whole area, or only its border (the border's own
// item). renderAreaAsPDF writes what the item draws as a one-page PDF of
// the area's size; the rendering rule is passed on and changes nothing.
class KXGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    enum Part { WholeArea, BorderOnly };
    explicit KXGraphicsItem(KXAreaAbstract* area, Part part = WholeArea, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The item that draws the area's border; made on first use.
    KXGraphicsItem* borderGraphicsItem();
    // False when there is no area or the file cannot be written.
    bool renderAreaAsPDF(const QFileInfo& file, const KXRenderingRule& rule);

private:
    QPointer<KXAreaAbstract> myArea;
    Part myPart;
    KXGraphicsItem* myBorderItem = nullptr;
};
