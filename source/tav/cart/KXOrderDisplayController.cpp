#include "KXOrderDisplayController.h"

#include "KXMyAccountDialogController.h"

void KXOrderDisplayController::updateContent()
{
    if (!myUpdatesEnabled)
        return;
    ++myContentUpdates;
}

void KXOrderDisplayController::showMyAccount()
{
    KXMyAccountDialogController::instance()->showMyAccountDialog(0x40a901);
}
