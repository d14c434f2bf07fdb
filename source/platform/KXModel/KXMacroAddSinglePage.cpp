#include "KXMacroAddSinglePage.h"

#include "KXMacroClonePage.h"
#include "KXPage.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"

namespace {
// Inner pages: left and right ones of double pages, and single ones.
const int NORMAL_PAGE = 0x2 | 0x4 | 0x8;
}

KXMacroAddSinglePage::KXMacroAddSinglePage(KXPage* page) : KXMacroModel(page ? page->model() : nullptr), myPage(page)
{
}

bool KXMacroAddSinglePage::doCoreAction()
{
    if (!myPage || !model() || !myPage->isType(NORMAL_PAGE))
        return false;
    const KXPageList pages = model()->pages().filter(NORMAL_PAGE, true);
    const int at = pages.indexOf(myPage);
    for (int i = pages.size() - 1; i > at; --i)
        KXMacroClonePage(pages.at(i - 1), pages.at(i)).execute();
    if (!myPage->areas().isEmpty())
        model()->undoController()->record(new KXUndoCommandPageRemoveArea(myPage->areas()));
    myPage->setDesignStyleID(KXDesignElementID());
    myPage->setLayoutTemplate(KXConfiguredTemplate());
    return true;
}
