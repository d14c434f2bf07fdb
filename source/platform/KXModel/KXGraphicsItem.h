#pragma once

#include "KXRenderingRule.h"

#include <QFileInfo>
#include <QGraphicsObject>
#include <QPointer>

class KXAreaAbstract;

// An area drawn for output, in page units with the area's top-left corner
// at the origin: the whole area, or only its border (the border's own
// item). renderAreaAsPDF writes what the item draws as a one-page PDF of
// the area's size. The production rules (KXRenderingRule::isProduction:
// borders, cliparts, designs and texts) leave out the shadow and the border,
// which production writes into files of their own, and draw only the
// frame of an area that carries one; texts stay text. Other rules draw
// the area as the page shows it.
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
    void paintForProduction(QPainter& painter) const;

    QPointer<KXAreaAbstract> myArea;
    Part myPart;
    KXGraphicsItem* myBorderItem = nullptr;
};
