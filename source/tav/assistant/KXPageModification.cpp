/*
 * Clears the page's photo areas before adding new ones, so old and new never mix.
 */
#include "KXPageModification.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"

KXAreaAbstractList KXPageModification::apply() const
{
    KXAreaAbstractList created;
    if (!myPage)
        return created;
    for (KXAreaAbstract* old : myPage->findSomeAreas(KXAreaPhoto))
        myPage->removeArea(old);
    // Pairs stop at the shorter list: 5 rectangles with 3 photos give 3 areas.
    const int count = qMin(myRects.size(), myFotos.size());
    for (int i = 0; i < count; ++i) {
        KXAreaAbstract* area = myPage->addArea(KXAreaPhoto);
        area->setRect(myRects.at(i));
        area->setContent(myFotos.at(i).path());
        created << area;
    }
    return created;
}
