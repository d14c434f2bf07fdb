#include "KXPageModification.h"

#include "KXAreaAbstract.h"
#include "KXAreaFoto.h"
#include "KXAreaType.h"

KXAreaAbstractList KXPageModification::apply() const
{
    KXAreaAbstractList created;
    if (!myPage)
        return created;
    for (KXAreaAbstract* old : myPage->findSomeAreas(KXAreaTypePhoto))
        myPage->removeArea(old);
    const int count = qMin(myRects.size(), myFotos.size());
    for (int i = 0; i < count; ++i) {
        // Set up before it goes on the page: one undo command per area.
        auto* area = new KXAreaFoto();
        area->setRect(myRects.at(i));
        area->setFoto(myFotos.at(i));
        created << myPage->addPreparedArea(area);
    }
    return created;
}
