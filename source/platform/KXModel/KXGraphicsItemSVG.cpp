/*
 * Hands a design area to the base class, drawn whole.
 */
#include "KXGraphicsItemSVG.h"

#include "KXAreaSVG.h"

KXGraphicsItemSVG::KXGraphicsItemSVG(KXAreaSVG* area, QGraphicsItem* parent) : KXGraphicsItem(area, WholeArea, parent)
{
}
