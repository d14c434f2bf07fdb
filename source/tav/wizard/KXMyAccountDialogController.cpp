/*
 * Decides whether the account dialog may open and which of two forms it takes. An opening goes
 * through showMyAccountDialog(), which repeats the check behind the menu action and then switches
 * on the account strategy. The settings are read from KXOrderingDetails at each call, so nothing
 * is cached here.
 */
#include "KXMyAccountDialogController.h"

#include "KXActionRegistry.h"
#include "KXBrowserDialog.h"
#include "KXGenericKeyAccountController.h"
#include "KXLogger.h"
#include "KXLoopedOrderWizard.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderingDetails.h"
#include "KXRequest.h"

#include <memory>

KXMyAccountDialogController::KXMyAccountDialogController()
{
    connect(KXGenericKeyAccountController::instance(), &KXGenericKeyAccountController::updateOrderDisplayContent, this,
            &KXMyAccountDialogController::updateMyAccountAction);
}

bool KXMyAccountDialogController::canModifyAccountData() const
{
    return KXOrderingDetails::instance()->canModifyAccountData();
}

bool KXMyAccountDialogController::isMyAccountEnabled() const
{
    // A generic installation has no shop account before a partner is chosen.
    if (KXGenericKeyAccountController::instance()->isUnconfiguredGeneric())
        return false;
    return canModifyAccountData();
}

bool KXMyAccountDialogController::canModifyEmailAddress() const
{
    return KXOrderingDetails::instance()->clientStrategyException().isDefault();
}

// Runs on updateOrderDisplayContent; the constructor only connects, so it does not set the
// action's state itself.
void KXMyAccountDialogController::updateMyAccountAction()
{
    KXActionRegistry::instance()->setActionEnabled(322, isMyAccountEnabled());
}

void KXMyAccountDialogController::showMyAccountDialog(KXWizardAbstract::KXWizardAbstractOptions options) const
{
    if (!isMyAccountEnabled()) {
        KXLogger::instance()->log(
            QStringLiteral("Unconfigured generic keyaccount or modifying account data is not possible"));
        return;
    }
    switch (KXOrderingDetails::instance()->clientStrategyException().myAccountStrategy()) {
    case 1:
        showBRIXMyAccountDialog(options);
        break;
    case 2:
        showSSOMyAccountDialog();
        break;
    // Any other strategy opens nothing.
    default:
        break;
    }
}

void KXMyAccountDialogController::showBRIXMyAccountDialog(KXWizardAbstract::KXWizardAbstractOptions options) const
{
    std::unique_ptr<KXLoopedOrderWizard> wizard(KXOrderWizardFactory::instance()->createMyAccountWizard(options));
    // Over every window of the program, whoever asked for it.
    wizard->setParent(nullptr);
    // Replaces the Qt::WindowModal set by the KXOrderWizard constructor, which blocks only the
    // windows above it in the parent chain, and there is no parent.
    wizard->setWindowModality(Qt::ApplicationModal);
    // The unique_ptr owns the wizard, which has no parent to delete it, and frees it after this
    // call has returned.
    KXRequest::execDialog(wizard.get());
}

void KXMyAccountDialogController::showSSOMyAccountDialog() const
{
    const QUrl url = KXOrderingDetails::instance()->clientStrategyException().myAccountUrl();
    if (!url.isValid())
        return;
    KXBrowserDialog dialog(nullptr, true, true);
    dialog.setAdjustSizeEnabled(true);
    dialog.setUrl(url);
    KXRequest::execDialog(&dialog);
}
