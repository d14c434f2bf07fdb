#include "KXOrderWizardScreenTrampolinTarget.h"

#include "KXOrderWizard.h"

KXOrderWizardScreenTrampolinTarget::KXOrderWizardScreenTrampolinTarget(KXOrderWizard* wizard)
    : KXOrderWizardScreenCustomer(wizard, KXWizardStatusWidget::MyAccount, KXOrderProcessor::TRAMPOLIN_TARGET)
{
}

bool KXOrderWizardScreenTrampolinTarget::appropriate()
{
    return false;
}

bool KXOrderWizardScreenTrampolinTarget::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenTrampolinTarget"));
    return true;
}

bool KXOrderWizardScreenTrampolinTarget::appropriateForMyAccountWizard()
{
    const KXOrderWizard* wizard = orderWizard();
    if (!wizard || wizard->hasOption(0x800000))
        return false;
    return !wizard->hasOption(0x1000000);
}
