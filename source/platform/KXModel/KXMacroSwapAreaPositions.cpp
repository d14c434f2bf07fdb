/*
 * Exchanges the rectangles and angles of two different areas, going through the double page's
 * coordinates so that they may lie on different pages.
 */
#include "KXMacroSwapAreaPositions.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"
#include "KXScene.h"

namespace {
// The rectangle, given in the double page's coordinates, in those of the area's page.
QRectF onPageOf(const KXAreaAbstract* area, const QRectF& rectInModel)
{
    KXPage* page = area->page();
    KXScene* scene = page ? page->scene() : nullptr;
    // With an offset of 2100 in x, a rectangle at x 2500 lands at 400 on the page.
    return scene ? rectInModel.translated(-scene->offsetBetween(scene->leftPage(), page)) : rectInModel;
}
}

KXMacroSwapAreaPositions::KXMacroSwapAreaPositions(KXAreaAbstract* first, KXAreaAbstract* second)
    : KXMacroModel(first ? first->model() : nullptr), myFirst(first), mySecond(second)
{
}

bool KXMacroSwapAreaPositions::doCoreAction()
{
    if (!myFirst || !mySecond || myFirst == mySecond)
        return false;
    // All four values are read before the first setter; otherwise the second area would get its
    // own place back.
    const QRectF firstRect = myFirst->rectInModel(), secondRect = mySecond->rectInModel();
    const int firstAngle = myFirst->angle(), secondAngle = mySecond->angle();
    myFirst->setRect(onPageOf(myFirst, secondRect));
    myFirst->setAngle(secondAngle);
    mySecond->setRect(onPageOf(mySecond, firstRect));
    mySecond->setAngle(firstAngle);
    return true;
}
