/*
 * Checks that the page is a normal one, shifts the following normal pages forward by cloning when
 * asked, and then strips areas, style and template from the page left over.
 */
#include "KXMacroDeleteSinglePage.h"

#include "KXMacroClonePage.h"
#include "KXPage.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"

KXMacroDeleteSinglePage::KXMacroDeleteSinglePage(KXPage* page, bool moveUpFollowingPages)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myMoveUp(moveUpFollowingPages)
{
}

bool KXMacroDeleteSinglePage::doCoreAction()
{
    if (!myPage || !model() || !myPage->isType(KXPage::NORMAL_PAGE_TYPES))
        return false;
    const KXPageList pages = model()->pages().filter(KXPage::NORMAL_PAGE_TYPES, true);
    const int from = pages.indexOf(myPage);
    KXPage* emptied = myPage;
    if (myMoveUp) {
        // Front to back, so each page is cloned before it is overwritten: of four pages with from
        // 1, page 2 goes to 1, then 3 to 2, and 3 is emptied.
        for (int i = from; i + 1 < pages.size(); ++i)
            KXMacroClonePage(pages.at(i + 1), pages.at(i)).execute();
        emptied = pages.last();
    }
    if (!emptied->areas().isEmpty())
        model()->undoController()->record(new KXUndoCommandPageRemoveArea(emptied->areas()));
    emptied->setDesignStyleID(KXDesignElementID());
    emptied->setLayoutTemplate(KXConfiguredTemplate());
    return true;
}
