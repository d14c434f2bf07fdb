/*
 * Answers questions about a list of page pointers and derives further lists from it. The filters
 * walk the list once in order and return new lists holding the same pointers, while sort and
 * makeUnique change the list in place. Pages are neither created nor deleted here. Many methods
 * skip null entries, but sort, allTemplates and the background and design questions dereference
 * each page they visit, so they need a list without nulls. Scenes and models are reached through
 * the pages themselves.
 */
#include "KXPageList.h"
#include "KXAreaAbstract.h"

#include "KXAreaBackground.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateLayerType.h"

#include <QHash>

#include <algorithm>

namespace {
// The page type of a book's spine.
const int SPINE_PAGE_TYPE = 4;
}

bool KXPageList::containsPageType(int pageTypeMask) const
{
    for (const KXPage* page : *this) {
        if (page && (page->pageType() & pageTypeMask))
            return true;
    }
    return false;
}

QStringList KXPageList::frameConstructionPriceClasses() const
{
    QStringList priceClasses;
    for (const KXPage* page : *this) {
        // A null page contributes an empty list. Classes come out in the order of their first
        // appearance.
        for (const QString& priceClass : page ? page->frameConstructionPriceClasses() : QStringList()) {
            if (!priceClasses.contains(priceClass))
                priceClasses << priceClass;
        }
    }
    return priceClasses;
}

KXPageList KXPageList::filter(int pageTypeMask, bool keep) const
{
    KXPageList result;
    for (KXPage* page : *this) {
        // Comparing the mask test with keep serves both directions: with mask 6, a page of type 4
        // passes for keep true and one of type 8 for keep false. Null entries are dropped either
        // way.
        if (page && ((page->pageType() & pageTypeMask) != 0) == keep)
            result << page;
    }
    return result;
}

KXPageList KXPageList::filterAlignment(int alignmentMask) const
{
    KXPageList result;
    for (KXPage* page : *this) {
        if (page && (page->pageAlignment() & alignmentMask))
            result << page;
    }
    return result;
}

KXPageList KXPageList::filter(const KXPageAlignment& alignmentMask) const
{
    KXPageList result;
    for (KXPage* page : *this) {
        if (!page)
            continue;
        // The model is asked first because the alignment it gives can differ from the page's own.
        const int alignment = page->model() ? page->model()->pageAlignment(page) : page->pageAlignment();
        if (alignment & alignmentMask.value())
            result << page;
    }
    return result;
}

KXPageList KXPageList::filterAwayHalfScenes() const
{
    KXPageList result;
    for (KXPage* page : *this) {
        if (!page || !page->scene())
            continue;
        bool whole = true;
        // One sibling outside the list is enough to drop the page: with only the left page of a
        // two-page scene listed, the result holds neither. Pages without a scene are dropped
        // before this.
        for (KXPage* sibling : page->scene()->pages())
            whole = whole && contains(sibling);
        if (whole)
            result << page;
    }
    return result;
}

KXPage* KXPageList::lastIgnoreSpine() const
{
    for (int i = size() - 1; i >= 0; --i) {
        // The type is compared as a whole value here, not as a mask.
        if (at(i) && at(i)->pageType() != SPINE_PAGE_TYPE)
            return at(i);
    }
    return nullptr;
}

KXPage* KXPageList::frontCoverPage(int pageTypeMask) const
{
    for (KXPage* page : *this) {
        if (page && page->isType(pageTypeMask))
            return page;
    }
    return nullptr;
}

void KXPageList::sort(int criterion)
{
    // A pointer to the member function picks the sort key, so one comparison serves both criteria.
    // It stays null for an unknown criterion, which ends the method before sorting.
    int (KXPage::*key)() const = nullptr;
    if (criterion == SORT_BY_PAGE_NUMBER)
        key = &KXPage::visiblePageNumber;
    else if (criterion == SORT_BY_PRODUCTION)
        key = &KXPage::productionPageNumber;
    if (!key)
        return;
    std::stable_sort(begin(), end(), [key](const KXPage* a, const KXPage* b) { return (a->*key)() < (b->*key)(); });
}

bool KXPageList::hasDesignContent(int templateLayerMask) const
{
    if (templateLayerMask == 0)
        return false;
    for (const KXPage* page : *this) {
        if (page->designStyleID().isValid())
            return true;
    }
    return false;
}

bool KXPageList::hasImageBackground() const
{
    for (const KXPage* page : *this) {
        if (page->backgroundArea()->hasFoto())
            return true;
    }
    return false;
}

bool KXPageList::hasSingleSidedBackgroundTemplate() const
{
    const int leftPage = 0x2;
    const int rightPage = 0x4;
    for (const KXPage* page : *this) {
        const KXConfiguredTemplate background = page->currentTemplate(KXTemplateLayerType::Background);
        // The two answers differ just when the template names one side. A template for both sides,
        // or for neither, gives equal answers and does not count.
        if (background.isValid() && background.isPageType(leftPage) != background.isPageType(rightPage))
            return true;
    }
    return false;
}

KXTemplateList KXPageList::allTemplates() const
{
    KXTemplateList result;
    for (const KXPage* page : *this) {
        for (const KXConfiguredTemplate& configured : page->currentTemplates()) {
            if (configured.isValid())
                result << configured;
        }
        // Frame parts follow the layer templates of the same page, so each page's templates stay
        // together in the result.
        for (const KXConfiguredTemplate& part : page->frameConstruction()) {
            if (part.isValid())
                result << part;
        }
    }
    return result;
}

// An empty list yields true here, whereas the other background questions yield false for it.
bool KXPageList::hasOnlyWhiteBackground() const
{
    for (const KXPage* page : *this) {
        const KXAreaBackground* background = page->backgroundArea();
        if (background->hasFoto() || !background->templateId().isEmpty())
            return false;
    }
    return true;
}

KXPageList KXPageList::filterPageNumbers(const KXIntRange& range) const
{
    KXPageList result;
    if (isEmpty() || !range.isValid())
        return result;
    // Numbers counted in one walk over the product, not once per page.
    QHash<const KXPage*, int> numbers;
    // Remembers the products already numbered, so that pages sharing one product cause a single
    // walk. Pages of several products may be mixed, each product counting from 1.
    QList<KXModel*> counted;
    for (const KXPage* page : *this) {
        KXModel* product = page ? page->model() : nullptr;
        if (!product || counted.contains(product))
            continue;
        counted << product;
        int number = 0;
        for (const KXPage* each : product->pages()) {
            // Covers do not advance the counter: for a cover followed by pages A, B and C, A gets
            // 1, B gets 2 and C gets 3. A range covering 2 and 3 then keeps B and C.
            if (!each->isType(KXModel::COVER_PAGE_TYPES))
                numbers.insert(each, ++number);
        }
    }
    for (KXPage* page : *this) {
        // A page missing from the table, such as a cover, a null entry or a page without a
        // product, is looked up as 0, one below the first number given out.
        if (range.contains(numbers.value(page, 0)))
            result << page;
    }
    return result;
}

KXPageList KXPageList::filterStyleRange(const KXIntRange& range) const
{
    // The -1 end must be tested before handing over, since filterPageNumbers would read the range
    // as page numbers.
    return range.last() == -1 ? filter(KXModel::COVER_PAGE_TYPES, true) : filterPageNumbers(range);
}

KXAreaAbstractList KXPageList::areas(int typeMask) const
{
    KXAreaAbstractList result;
    for (const KXPage* page : *this) {
        if (page)
            result << page->findSomeAreas(typeMask);
    }
    return result;
}

KXAreaAbstractList KXPageList::findAreas(const KXPage* first, int typeMask, int contentStatus) const
{
    const int start = indexOf(const_cast<KXPage*>(first));
    // This exit is needed because mid() with a negative start would return the whole list instead
    // of nothing.
    if (start < 0)
        return KXAreaAbstractList();
    // The kinds are already narrowed by areas(); the second pass adds the content status.
    return KXPageList(mid(start)).areas(typeMask).filter(typeMask, contentStatus, true);
}

bool KXPageList::containsPageWithProductionPageNumber(int productionPageNumber) const
{
    for (const KXPage* page : *this)
        if (page && page->productionPageNumber() == productionPageNumber)
            return true;
    return false;
}

void KXPageList::makeUnique()
{
    // The result is built aside and assigned at the end, because the list must not change while it
    // is being walked.
    KXPageList unique;
    for (KXPage* page : qAsConst(*this))
        if (!unique.contains(page))
            unique.append(page);
    *this = unique;
}

KXPageList KXPageList::intersectingPages(const KXAreaAbstractList& areas)
{
    KXPageList result;
    for (const KXAreaAbstract* area : areas) {
        const KXPage* own = area ? area->page() : nullptr;
        const KXScene* scene = own ? own->scene() : nullptr;
        if (!scene) {
            // Without a scene there is no shared coordinate space to test in, so the area's own
            // page is taken as it is. An area without a page adds nothing.
            if (own && !result.contains(const_cast<KXPage*>(own)))
                result << const_cast<KXPage*>(own);
            continue;
        }
        const QRectF frame = area->rectInModel();
        for (KXPage* page : scene->pages()) {
            // The page rectangle is placed relative to the scene's left page, to be compared with
            // the area's frame. With pages 200 wide and the right one offset by 200, a frame from
            // 150 to 250 meets both. One from 0 to 200 meets the left page alone, as touching
            // edges do not intersect.
            const QRectF pageRect(scene->offsetBetween(scene->leftPage(), page), page->size());
            if (frame.intersects(pageRect) && !result.contains(page))
                result << page;
        }
    }
    return result;
}
