/*
 * Installs an answerer that fills in the page range and accepts the many-photos dialog in code.
 */
#include "ManyPhotosAnswer.h"

#include "KXRange.h"
#include "KXManyFotosTargetSelectionDialog.h"
#include "KXPage.h"
#include "KXPageTargetChoiceBook.h"
#include "KXRequest.h"

void answerManyPhotosWithInnerPages(int innerPages)
{
    // The page count is captured by value because the answerer is called after this function has
    // returned.
    KXRequest::setAnswerer([innerPages](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXManyFotosTargetSelectionDialog*>(prompt.dialog);
        auto* choice = dialog ? qobject_cast<KXPageTargetChoiceBook*>(dialog->pageTargetChoice()) : nullptr;
        if (!choice)
            return KXRequest::defaultAnswer(prompt);
        choice->setInnerPages(KXIntRange(1, innerPages));
        return KXPromptAnswer::acceptedDialog();
    });
}
