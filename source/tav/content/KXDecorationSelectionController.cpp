#include "KXDecorationSelectionController.h"

#include "KXContentListModel.h"

KXDecorationSelectionController::KXDecorationSelectionController(const KXJigType& jig)
    : KXContentController(new KXContentListModel(), jig)
{
}

// The pane's categories come with its list; until then no pick of the user
// concerns it.
void KXDecorationSelectionController::setCategorySelectedByUser(const KXThematicCategory&) {}
