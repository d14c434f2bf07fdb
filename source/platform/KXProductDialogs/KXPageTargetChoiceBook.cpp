/*
 * Replaces the page limit behind the base class's spin boxes, so that expandingPageCount() can
 * become positive.
 */
#include "KXPageTargetChoiceBook.h"

#include "KXModel.h"
#include "KXPage.h"

namespace {
const int UNBOUNDED_LAST_PAGE = 999;
}

void KXPageTargetChoiceBook::setCurrentLastPage(int page)
{
    const QList<KXIntRange> ranges = innerTargetPages();
    const int first = ranges.isEmpty() ? currentlyVisiblePages().first() : ranges.first().first();
    setInnerPages(KXIntRange(first, page));
}

int KXPageTargetChoiceBook::lastPossiblePage() const
{
    KXModel* product = model();
    if (!product || product->maxPages() <= 0)
        return qMax(UNBOUNDED_LAST_PAGE, currentModelPageCount());
    // Cover pages count towards the bound: 30 with 4 cover pages leaves 26, or the present page
    // count if that is higher.
    const int coverPages = product->pages().filter(KXModel::COVER_PAGE_TYPES, true).size();
    return qMax(product->maxPages() - coverPages, currentModelPageCount());
}
