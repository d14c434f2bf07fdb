#pragma once

#include "KXAreaAbstractList.h"
#include "KXConfiguredTemplate.h"
#include "KXPageList.h"

#include <QPointer>

class KXPage;

// Decides where a template may go, starting from one page (and, for
// templates put on areas, those areas).
//
// Insertion strategies (KXTemplateInsertionStrategy) and the pages they
// reach: 1 the page alone, 2 all pages, 3 the left pages, 4 the right pages,
// 5 the top pages, 6 the bottom pages, 7 the page and every page after it (a
// card bundle continues on the pages that follow), 8 both pages of the
// page's double page, 9 every cover page, 10 all pages of the product (both
// storyboards of a card product). A page alone on its double page counts as
// its left and right, top and bottom page. Only pages that accept the
// template are returned, in page order.
class KXDragAndDropChecker
{
public:
    KXDragAndDropChecker(KXPage* page, const KXAreaAbstractList& areas);

    // Whether the page may take the template: a template made for the
    // page's type, on a page that can be designed; a layout only on a page
    // whose layout is not locked.
    bool canAcceptThisTemplate(const KXConfiguredTemplate& configured) const;
    KXPageList affectedPages(const KXConfiguredTemplate& configured, int insertionStrategy, int changeTemplateRule) const;

    static bool canPageAccept(const KXPage* page, const KXConfiguredTemplate& configured);
    // The page types of cover pages (strategy 9).
    static const int COVER_PAGE_TYPES = 0xF03E1;

private:
    KXPageList candidates(int insertionStrategy) const;

    QPointer<KXPage> myPage;
    KXAreaAbstractList myAreas;
};
