/*
 * Computes a mirrored rectangle and angle for each area from its page's size and sets both. The
 * first area that has a product supplies the one the macro works on.
 */
#include "KXMacroMirrorAreas.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

namespace {
KXModel* productOf(const KXAreaAbstractList& areas)
{
    for (const KXAreaAbstract* area : areas)
        if (area && area->model())
            return area->model();
    return nullptr;
}
} // namespace

KXMacroMirrorAreas::KXMacroMirrorAreas(const KXAreaAbstractList& areas, int mirrorRule)
    : KXMacroModel(productOf(areas)), myAreas(areas), myRule(mirrorRule)
{
}

bool KXMacroMirrorAreas::doCoreAction()
{
    bool changed = false;
    for (KXAreaAbstract* area : qAsConst(myAreas)) {
        const KXPage* page = area ? area->page() : nullptr;
        // Areas without a page are skipped; a rule with neither bit set changes nothing and gives
        // false.
        if (!page || !(myRule & 3))
            continue;
        QRectF rect = area->rect();
        // On a page 100 high, an area from 10 to 30 moves to 70 to 90.
        if (myRule & 1)
            rect.moveTop(page->size().height() - rect.bottom());
        if (myRule & 2)
            rect.moveLeft(page->size().width() - rect.right());
        // One mirror turns the area the other way; both together are a half turn.
        const int angle = (myRule & 3) == 3 ? area->angle() : (360 - area->angle()) % 360;
        area->setRect(rect);
        area->setAngle(angle);
        changed = true;
    }
    return changed;
}
