/*
 * Marks the area's element even when the base class adds no svg child.
 */
#include "KXAreaSVGReference.h"

#include <QDomElement>

void KXAreaSVGReference::writeContent(QDomElement& area, const KXAreaFileContext& context) const
{
    area.setAttribute(fileMark(), 1);
    KXAreaSVG::writeContent(area, context);
}
