#include "KXMyAccountDialogController.h"

#include "KXActionRegistry.h"
#include "KXOrderingDetails.h"

void KXMyAccountDialogController::updateMyAccountAction()
{
    KXActionRegistry::instance()->setActionEnabled(322, KXOrderingDetails::instance()->canModifyAccountData());
}
