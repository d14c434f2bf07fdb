/*
 * Finds the pages a template reaches in two steps: candidates() picks pages by insertion strategy,
 * and affectedPages() keeps those that canPageAccept() lets through. The same test answers for the
 * starting page alone. The page is held by a QPointer, so once it is deleted there are no
 * candidates and no template is accepted.
 */
#include "KXDragAndDropChecker.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateLayerType.h"

namespace {
// One mask serves strategies 3 and 5, the other 4 and 6, so a page matches by either of the two
// bits.
const int FIRST_ALIGNMENT = 0x01 | 0x10;
const int LAST_ALIGNMENT = 0x02 | 0x20;
const int ANY_PAGE_TYPE = ~0;

bool isFirstOrLastPage(const KXPage* page, int alignmentMask)
{
    // A page alone on its double page matches both masks, whatever its own alignment.
    const KXScene* doublePage = page->scene();
    if (doublePage && doublePage->pages().size() == 1)
        return true;
    return (page->pageAlignment() & alignmentMask) != 0;
}
}

KXDragAndDropChecker::KXDragAndDropChecker(KXPage* page, const KXAreaAbstractList& areas)
    : myPage(page), myAreas(areas)
{
}

bool KXDragAndDropChecker::canPageAccept(const KXPage* page, const KXConfiguredTemplate& configured)
{
    if (!page || !configured.isValid() || !page->isUsable())
        return false;
    // A template that names no page type fits every page.
    if (configured.isPageType(ANY_PAGE_TYPE) && !configured.isPageType(page->pageType()))
        return false;
    // The lock holds back layouts only; other templates still go onto a locked page.
    if (configured.hasTemplateLayerType(KXTemplateLayerType::Layout) && page->isLocked())
        return false;
    return true;
}

bool KXDragAndDropChecker::canAcceptThisTemplate(const KXConfiguredTemplate& configured) const
{
    return canPageAccept(myPage, configured);
}

KXPageList KXDragAndDropChecker::candidates(int insertionStrategy) const
{
    KXModel* product = myPage ? myPage->model() : nullptr;
    // Without a product there are no other pages to choose from, so every strategy falls back to
    // the page itself.
    if (!product)
        return myPage ? KXPageList{myPage.data()} : KXPageList();
    const KXPageList all = product->pages();
    KXPageList result;
    switch (insertionStrategy) {
    case 2:
    case 10:
        return all;
    case 3:
    case 5:
        for (KXPage* page : all)
            if (isFirstOrLastPage(page, FIRST_ALIGNMENT))
                result << page;
        return result;
    case 4:
    case 6:
        for (KXPage* page : all)
            if (isFirstOrLastPage(page, LAST_ALIGNMENT))
                result << page;
        return result;
    case 7:
        // With the page at index 3 of 10 this gives the last 7 pages. A page missing from the list
        // has index -1, which is raised to 0 and gives all pages.
        return all.mid(qMax(0, all.indexOf(myPage.data())));
    case 8:
        return myPage->scene() ? KXPageList(myPage->scene()->pages()) : KXPageList{myPage.data()};
    case 9:
        return all.filter(COVER_PAGE_TYPES, true);
    default:
        // Strategy 1 and any value not listed above reach the page alone.
        return KXPageList{myPage.data()};
    }
}

KXPageList KXDragAndDropChecker::affectedPages(const KXConfiguredTemplate& configured, int insertionStrategy,
                                               int) const
{
    KXPageList result;
    for (KXPage* page : candidates(insertionStrategy)) {
        if (canPageAccept(page, configured))
            result << page;
    }
    return result;
}
