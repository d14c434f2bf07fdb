/*
 * Makes room at a page without adding one: the contents of the normal pages move one page on, then
 * the page itself is emptied.
 */
#include "KXMacroAddSinglePage.h"

#include "KXMacroClonePage.h"
#include "KXPage.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"

KXMacroAddSinglePage::KXMacroAddSinglePage(KXPage* page) : KXMacroModel(page ? page->model() : nullptr), myPage(page)
{
}

bool KXMacroAddSinglePage::doCoreAction()
{
    if (!myPage || !model() || !myPage->isType(KXPage::NORMAL_PAGE_TYPES))
        return false;
    const KXPageList pages = model()->pages().filter(KXPage::NORMAL_PAGE_TYPES, true);
    const int at = pages.indexOf(myPage);
    // Runs from the back so that no page is overwritten before it was passed on: for index 1 of
    // four pages, 2 goes to 3, then 1 to 2.
    for (int i = pages.size() - 1; i > at; --i)
        KXMacroClonePage(pages.at(i - 1), pages.at(i)).execute();
    if (!myPage->areas().isEmpty())
        model()->undoController()->record(new KXUndoCommandPageRemoveArea(myPage->areas()));
    myPage->setDesignStyleID(KXDesignElementID());
    myPage->setLayoutTemplate(KXConfiguredTemplate());
    return true;
}
