#include "KXOrderWizardScreenLoginAbstract.h"

#include "KXApplicationConfig.h"
#include "KXBrowserDialog.h"
#include "KXCustomer.h"
#include "KXMyAccountDialogController.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXRequestNetworkXTCI.h"

#include <QUrl>

KXOrderWizardScreenLoginAbstract::KXOrderWizardScreenLoginAbstract(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Login, KXOrderProcessor::LOGIN)
{
}

KXNetworkingError KXOrderWizardScreenLoginAbstract::fetchCustomerData() const
{
    KXNetworkingController controller(KXNetworkingFactory::createUserInfoAction());
    controller.run();
    return controller.result().error();
}

void KXOrderWizardScreenLoginAbstract::checkForBouncedEMails(bool inMyAccountWizard) const
{
    KXCustomer* customer = KXCustomer::instance();
    const QString email = customer->get(KXCustomerFieldType(1), QString());
    if (!customer->emailBounced())
        return;
    const bool mayChange = KXMyAccountDialogController::instance()->canModifyEmailAddress();
    if (!KXRequestNetworkXTCI::instance()->showEmailBouncedMessage(email, mayChange))
        return;
    if (inMyAccountWizard)
        emit showScreen(KXOrderWizardScreenTrampolin::LOGIN_EMAIL);
    else
        KXMyAccountDialogController::instance()->showMyAccountDialog(0x80a901);
}

void KXOrderWizardScreenLoginAbstract::handleURLRequest(const QUrl& url) const
{
    if (!url.isValid())
        return;
    auto* dialog = new KXBrowserDialog(widget(), true, true);
    dialog->setAdjustSizeEnabled(true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setUrl(url);
    dialog->show();
}

void KXOrderWizardScreenLoginAbstract::startFreshLogin()
{
    KXCustomer::instance()->init(KXApplicationConfig::instance()->acceptNewsLetter());
    if (KXOrderWizard* wizard = orderWizard()) {
        wizard->setWantsToRegister(false);
        wizard->setRegistrationSucceed(false);
    }
    KXNetworkingController(KXNetworkingFactory::createEndSessionAction(false, KXXTCIAbortReason(0, QString()))).run();
    setBackEnabled(false);
}
