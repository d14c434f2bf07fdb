#include "KXUndoCommandSetCustomCSS.h"

#include "KXAreaAbstract.h"

KXUndoCommandSetCustomCSS::KXUndoCommandSetCustomCSS(const KXAreaAbstractList& areas, const QColor& color)
    : KXUndoCommandAreaSettings(areas.isEmpty() ? nullptr : areas.first()->model())
{
    for (KXAreaAbstract* area : areas)
        add(area, QStringLiteral("customColor"), color);
}
