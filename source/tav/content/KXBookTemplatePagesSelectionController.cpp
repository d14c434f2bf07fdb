#include "KXBookTemplatePagesSelectionController.h"

#include "KXContentListModel.h"

KXBookTemplatePagesSelectionController::KXBookTemplatePagesSelectionController()
    : KXContentController(new KXContentListModel(), 4096)
{
}

void KXBookTemplatePagesSelectionController::jumpTo(int theDoublePageIndex)
{
    myCurrentDoublePage = theDoublePageIndex;
    emit pleaseCheckActions();
}
