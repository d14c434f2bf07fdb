#include "KXMacroFillEmptyFotoAreas.h"
#include "KXAreaFotoAbstract.h"

#include "KXAreaAbstract.h"
#include "KXNewFotoDecisions.h"
#include "KXPage.h"

KXMacroFillEmptyFotoAreas::KXMacroFillEmptyFotoAreas(bool onlyEmptyAreas, KXPage* page, KXAreaAbstract* first,
                                                     const KXFotoList& fotos, KXProgressDialogController*)
    : KXMacroModel(page ? page->model() : nullptr), myOnlyEmptyAreas(onlyEmptyAreas), myPage(page), myFirst(first),
      myFotos(fotos)
{
}

QList<KXAreaAbstract*> KXMacroFillEmptyFotoAreas::targetAreas() const
{
    if (!myPage)
        return {};
    KXAreaAbstractList areas;
    for (KXAreaAbstract* area : myPage->intersectingAreas(6, KXAreaTypePhoto)) {
        // The first area takes a photo even when it shows one already: the
        // user dropped the photos on it.
        if (!myOnlyEmptyAreas || !area->hasContent() || area == myFirst)
            areas << area;
    }
    // The first area leads, the others follow in the page's order.
    const int start = myFirst ? areas.indexOf(myFirst.data()) : -1;
    if (start > 0)
        areas = areas.mid(start) + areas.mid(0, start);
    return areas;
}

bool KXMacroFillEmptyFotoAreas::doCoreAction()
{
    const QList<KXAreaAbstract*> areas = targetAreas();
    const int count = qMin(areas.size(), myFotos.size());
    for (int i = 0; i < count; ++i)
        if (auto* photo = qobject_cast<KXAreaFotoAbstract*>(areas.at(i))) {
            photo->setFoto(myFotos.at(i));
            KXNewFotoDecisions::applyTo(photo);
        }
    return count > 0;
}
