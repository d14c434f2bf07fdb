/*
 * Sends an edited billing address to the server and brings the page and the customer record in
 * line with the answer. KXAddressWidget holds the typed values, while KXCustomer is the record
 * shared with other pages. Data goes from the widget into the record, then out with the request,
 * and after a correction from the record back into the widget, so the steps in atNext depend on
 * their order.
 */
#include "KXOrderWizardScreenMyAccountChangeAddress.h"

#include "KXAddressWidget.h"
#include "KXCustomer.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"

#include <QVBoxLayout>

namespace {
const int MY_ACCOUNT_ADDRESS_CORRECTED = 95;

QString myAccountBillingAddressId()
{
    return QString::number(KXCustomer::instance()->billingAddressId());
}
}

KXOrderWizardScreenMyAccountChangeAddress::KXOrderWizardScreenMyAccountChangeAddress(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    auto* page = new QWidget(wizard);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addStretch(1);
    myAddressWidget = new KXAddressWidget(page, myAccountBillingAddressId(), KXAddressTypeEnum::Billing,
                                          wizard && wizard->apmStatus().isCDPointOfSale(), wizard,
                                          KXCustomer::instance());
    layout->addWidget(myAddressWidget);
    layout->addStretch(2);
    setWidget(page);
}

bool KXOrderWizardScreenMyAccountChangeAddress::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountChangeAddress"));
    // Set once the page belongs to the wizard, which keeps the text per page.
    setNextButtonText(tr("Änderung übernehmen", "BUTTON"));
    setStatus(KXWizardStatusWidget::Shown);
    fillAddressScreen();
    setNextEnabled(checkIntegrity());
    emit statusChanged();
    return true;
}

void KXOrderWizardScreenMyAccountChangeAddress::fillAddressScreen()
{
    // The constructor already gave the widget an id, but the billing address may be another one by
    // the time the page is shown, so the id is set anew.
    myAddressWidget->setAddressId(myAccountBillingAddressId());
    checkIntegrity();
}

bool KXOrderWizardScreenMyAccountChangeAddress::checkIntegrity()
{
    // An address that passes the widget's own check is not enough: without an edit there is
    // nothing to send, and Next stays off.
    return myAddressWidget->checkIntegrity() && myAddressWidget->hasChanges();
}

bool KXOrderWizardScreenMyAccountChangeAddress::atNext()
{
    if (!myAddressWidget->hasChanges())
        return true;
    // The action gets just the address id, so the typed values have to be in the customer record
    // before it is created.
    myAddressWidget->copyScreenToCustomer();
    KXNetworkingController update(KXNetworkingFactory::createUserUpdateAction(myAccountBillingAddressId()));
    const bool ok = update.run();
    if (!ok && update.errorCode() == MY_ACCOUNT_ADDRESS_CORRECTED) {
        // The server's spelling of the address replaces the typed one.
        KXCustomer::instance()->correctAddresses(update.result().contentNode(), myAddressWidget->addressId());
        myAddressWidget->copyCustomerToScreen(false);
    } else {
        KXNetworkingController reload(KXNetworkingFactory::createUserInfoAction());
        reload.run();
        myAddressWidget->showDeliveryHint();
    }
    if (KXOrderWizard* wizard = orderWizard()) {
        emit wizard->updateStatus();
        emit wizard->billingAddressChanged();
    }
    return ok;
}
