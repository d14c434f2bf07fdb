#pragma once

#include "KXAreaAbstractList.h"
#include "KXPageAlignment.h"
#include "KXRange.h"
#include "KXTemplateList.h"

#include <QList>
#include <QStringList>

class KXPage;

// Questions asked of the pages of a double page together.
class KXPageList : public QList<KXPage*>
{
public:
    using QList<KXPage*>::QList;
    KXPageList(const QList<KXPage*>& other) : QList<KXPage*>(other) {}

    // Whether a page's type is one of the types in the mask.
    bool containsPageType(int pageTypeMask) const;
    // What the pages' backgrounds and designs hold: a design style, a
    // background photo, nothing but white (neither photo nor template).
    bool hasDesignContent(int templateLayerMask) const;
    bool hasImageBackground() const;
    bool hasOnlyWhiteBackground() const;
    // Whether a page shows a background template drawn for the left or the
    // right page alone (its page types name one side only): such a
    // background cannot be moved across the fold.
    bool hasSingleSidedBackgroundTemplate() const;
    // The templates the pages were designed with: those of every template
    // layer and the parts of their frames, in page order.
    KXTemplateList allTemplates() const;
    // The price classes of the pages' frames, each once.
    QStringList frameConstructionPriceClasses() const;
    // With keep true the pages of one of the types in the mask, with keep
    // false the others.
    KXPageList filter(int pageTypeMask, bool keep) const;
    // The pages whose KXPageAlignment shares a flag with the mask.
    KXPageList filterAlignment(int alignmentMask) const;
    // The pages whose alignment in their product (KXModel::pageAlignment)
    // shares a flag with the mask; pages of no product by their place.
    KXPageList filter(const KXPageAlignment& alignmentMask) const;
    // Only the pages whose double page lies in the list with all its pages.
    KXPageList filterAwayHalfScenes() const;
    // The pages of the areas' double pages that one of the areas' frames
    // reaches into, in page order of each double page.
    static KXPageList intersectingPages(const KXAreaAbstractList& areas);
    // The pages whose page numbers lie in the range, in order; pages
    // without a number (covers) never do.
    KXPageList filterPageNumbers(const KXIntRange& range) const;
    // The pages a design style goes on for the range: a range ending with
    // -1 stands for the cover pages, any other for the page numbers.
    KXPageList filterStyleRange(const KXIntRange& range) const;
    // The areas of the kinds (KXAreaType mask) on the pages, in order.
    KXAreaAbstractList areas(int typeMask) const;
    // The same from the page on (none when the list does not hold it), of
    // the kinds with the content status (1 empty, 2 with content, 3 both).
    KXAreaAbstractList findAreas(const KXPage* first, int typeMask, int contentStatus) const;
    bool containsPageWithProductionPageNumber(int productionPageNumber) const;
    // Keeps the first of pages listed more than once.
    void makeUnique();
    // The last page that is not a spine; null when there is none.
    KXPage* lastIgnoreSpine() const;
    // The first page of one of the types in the mask; null when none is.
    KXPage* frontCoverPage(int pageTypeMask) const;
    // Sorts the pages, keeping the order of equal ones: SORT_BY_PAGE_NUMBER
    // by the printed page number (covers, without one, first),
    // SORT_BY_PRODUCTION by the place in production; other criteria keep
    // the order.
    void sort(int criterion);
    static const int SORT_BY_PAGE_NUMBER = 1;
    static const int SORT_BY_PRODUCTION = 2;
};
