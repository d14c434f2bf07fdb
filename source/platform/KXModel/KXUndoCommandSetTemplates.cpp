#include "KXUndoCommandSetTemplates.h"

#include "KXMacroSetPageTemplates.h"
#include "KXPage.h"

namespace {
// Strategy 0 removes the surplus photo areas (the user was asked), 1 keeps
// filled ones; no change rule beyond the default.
const int REMOVING_STRATEGY = 0;
const int KEEPING_STRATEGY = 1;
const int DEFAULT_RULE = 0;
}

KXUndoCommandSetTemplates::KXUndoCommandSetTemplates(KXPage* page, const KXTemplateList& templates,
                                                     bool removeSurplus, QUndoCommand* parent)
    : QUndoCommand(parent), myPage(page), myTemplates(templates), myRemoveSurplus(removeSurplus)
{
}

void KXUndoCommandSetTemplates::redo()
{
    if (myApplied || !myPage)
        return;
    myApplied = true;
    KXMacroSetPageTemplates(myPage, myTemplates, myRemoveSurplus ? REMOVING_STRATEGY : KEEPING_STRATEGY, DEFAULT_RULE)
        .execute();
}
