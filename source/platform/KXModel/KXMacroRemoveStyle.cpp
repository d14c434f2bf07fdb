/*
 * Clears the style of all pages in the range together, then resets their book template index one
 * by one.
 */
#include "KXMacroRemoveStyle.h"

#include "KXPage.h"
#include "KXProgressDialogController.h"

KXMacroRemoveStyle::KXMacroRemoveStyle(KXModel* model, const KXIntRange& range, KXProgressDialogController* progress)
    : KXMacroModel(model), myRange(range), myProgress(progress)
{
}

bool KXMacroRemoveStyle::doCoreAction()
{
    // execute() has already checked the model. A range that matches no page gives false.
    const KXPageList pages = model()->pages().filterStyleRange(myRange);
    // All pages lose the style in one undo command, announced once.
    KXPage::setDesignStyleIDs(pages, KXDesignElementID());
    for (KXPage* page : pages) {
        page->setBookTemplateDoublePageIndex(-1);
        if (myProgress)
            myProgress->advance();
    }
    return !pages.isEmpty();
}
