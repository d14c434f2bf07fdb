#include "KXUndoCommandPageRemoveArea.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

KXUndoCommandPageRemoveArea::KXUndoCommandPageRemoveArea(KXModel* model, const QList<KXPage*>& pages,
                                                         int areaTypeMask, int intersection, bool keepLayout)
    : KXUndoCommandFunModel(model), myMask(areaTypeMask)
{
    // Areas here carry no layout of their own: every area of a matching
    // kind goes, whatever the intersection mode and the layout flag say.
    Q_UNUSED(intersection)
    Q_UNUSED(keepLayout)
    for (KXPage* page : pages)
        myPages << page;
}

KXUndoCommandPageRemoveArea::KXUndoCommandPageRemoveArea(const KXAreaAbstractList& areas, QUndoCommand* parent)
    : KXUndoCommandFunModel(areas.isEmpty() ? nullptr : areas.first()->model())
{
    Q_UNUSED(parent)
    for (KXAreaAbstract* area : areas)
        myOnlyThese << area;
}

KXUndoCommandPageRemoveArea::~KXUndoCommandPageRemoveArea()
{
    for (const Removed& removed : myRemoved)
        if (!removed.area->parent())
            delete removed.area;
}

void KXUndoCommandPageRemoveArea::redo()
{
    myRemoved.clear();
    if (!myOnlyThese.isEmpty()) {
        for (const QPointer<KXAreaAbstract>& area : myOnlyThese) {
            KXPage* page = area ? area->page() : nullptr;
            if (!page)
                continue;
            myRemoved << Removed{page, page->areas().indexOf(area), area};
            page->takeArea(area);
        }
        return;
    }
    // A page's areas go together: it announces its change once, not once
    // per area (leaving a book of thousands of photos empties every page).
    // Each keeps the index it had when the ones before it were gone, so
    // undo puts them back one by one, last first.
    for (const QPointer<KXPage>& page : myPages) {
        if (!page)
            continue;
        KXAreaAbstractList taken;
        const KXAreaAbstractList areas = page->areas();
        for (int index = 0; index < areas.size(); ++index) {
            KXAreaAbstract* area = areas.at(index);
            if (!removes(area))
                continue;
            myRemoved << Removed{page, index - taken.size(), area};
            taken << area;
        }
        if (!taken.isEmpty())
            page->takeAreas(taken);
    }
}

void KXUndoCommandPageRemoveArea::undo()
{
    for (auto it = myRemoved.crbegin(); it != myRemoved.crend(); ++it)
        if (it->page)
            it->page->insertArea(it->index, it->area);
    myRemoved.clear();
}

bool KXUndoCommandPageRemoveArea::removes(const KXAreaAbstract* area) const
{
    return (area->areaType() & myMask) != 0;
}
