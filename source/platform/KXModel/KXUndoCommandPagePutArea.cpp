/*
 * Maps both directions and both redo and undo onto one switch, apply(), which also records who
 * owns the areas.
 */
#include "KXUndoCommandPagePutArea.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

KXUndoCommandPagePutArea::KXUndoCommandPagePutArea(KXModel* model, KXPage* page, const KXAreaAbstractList& areas,
                                                   int index, Direction direction)
    : KXUndoCommandFunModel(model), myPage(page), myAreas(areas), myIndex(index), myDirection(direction),
      myAreasOnPage(direction == TakeOff)
{
}

KXUndoCommandPagePutArea::~KXUndoCommandPagePutArea()
{
    // Areas on the page belong to it, so deleting them here would leave it with dangling pointers.
    if (!myAreasOnPage)
        qDeleteAll(myAreas);
}

void KXUndoCommandPagePutArea::redo()
{
    apply(myDirection == PutOn);
}

void KXUndoCommandPagePutArea::undo()
{
    // The opposite of redo: undoing TakeOff gives true and inserts the areas again at myIndex.
    apply(myDirection != PutOn);
}

void KXUndoCommandPagePutArea::apply(bool putOn)
{
    // Without its page (gone with the product) nothing moves; the areas that
    // were on it went with it.
    if (!myPage)
        return;
    if (putOn)
        myPage->insertAreas(myIndex, myAreas);
    else
        myPage->takeAreas(myAreas);
    myAreasOnPage = putOn;
}
