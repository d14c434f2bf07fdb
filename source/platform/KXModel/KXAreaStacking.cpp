/*
 * Records each page's area order at construction; restore() hands it back page by page.
 */
#include "KXAreaStacking.h"

#include "KXAreaAbstract.h"
#include "KXModel.h"
#include "KXPage.h"

KXAreaStacking::KXAreaStacking(const KXModel* product)
{
    if (!product)
        return;
    for (KXPage* page : product->pages()) {
        PageOrder order{page, {}};
        for (KXAreaAbstract* area : page->areas())
            order.areas << area;
        myPages << order;
    }
}

void KXAreaStacking::restore() const
{
    for (const PageOrder& order : myPages) {
        if (!order.page)
            continue;
        KXAreaAbstractList areas;
        for (const QPointer<KXAreaAbstract>& area : order.areas) {
            // A deleted area leaves a null QPointer: with the second of three gone, one is
            // collected, 1 differs from 3, and the page is skipped.
            if (!area)
                break;
            areas << area.data();
        }
        if (areas.size() == order.areas.size())
            order.page->restackAreas(areas);
    }
}
