#include "KXOrderWizardScreenBillingAddress.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenBillingAddress::KXOrderWizardScreenBillingAddress(KXOrderWizard* wizard, bool)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Addresses, KXOrderProcessor::BILLING_ADDRESS)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenBillingAddress::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenBillingAddress"));
    return true;
}
