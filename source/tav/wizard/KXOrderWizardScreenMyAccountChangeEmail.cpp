#include "KXOrderWizardScreenMyAccountChangeEmail.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenMyAccountChangeEmail::KXOrderWizardScreenMyAccountChangeEmail(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenMyAccountChangeEmail::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountChangeEmail"));
    return true;
}

bool KXOrderWizardScreenMyAccountChangeEmail::appropriateForMyAccountWizard()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && !wizard->hasOption(0x1000000);
}
