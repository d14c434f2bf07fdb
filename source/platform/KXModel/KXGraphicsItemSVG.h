#pragma once

#include "KXGraphicsItem.h"

class KXAreaSVG;

// The output item of a design area. It draws like any area's item; its
// own kind lets the production of designs make sure it got the item of a
// design and not of another area.
class KXGraphicsItemSVG : public KXGraphicsItem
{
    Q_OBJECT

public:
    explicit KXGraphicsItemSVG(KXAreaSVG* area, QGraphicsItem* parent = nullptr);
};
