#include "KXMacroDeleteSinglePage.h"

#include "KXMacroClonePage.h"
#include "KXPage.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"

namespace {
// Inner pages: left and right ones of double pages, and single ones.
const int NORMAL_PAGE = 0x2 | 0x4 | 0x8;
}

KXMacroDeleteSinglePage::KXMacroDeleteSinglePage(KXPage* page, bool moveUpFollowingPages)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myMoveUp(moveUpFollowingPages)
{
}

bool KXMacroDeleteSinglePage::doCoreAction()
{
    if (!myPage || !model() || !myPage->isType(NORMAL_PAGE))
        return false;
    const KXPageList pages = model()->pages().filter(NORMAL_PAGE, true);
    const int from = pages.indexOf(myPage);
    KXPage* emptied = myPage;
    if (myMoveUp) {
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
