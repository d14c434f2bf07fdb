#include "KXOrderWizardScreenMyAccountDelete.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenMyAccountDelete::KXOrderWizardScreenMyAccountDelete(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenMyAccountDelete::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountDelete"));
    return true;
}

bool KXOrderWizardScreenMyAccountDelete::appropriateForMyAccountWizard()
{
    // Only an account of the program's own login may be deleted here.
    return KXOrderWizardScreenTrampolinTarget::appropriateForMyAccountWizard() && clientStrategyException().isDefault();
}
