#include "KXOrderWizardScreenMyAccountChangePassword.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenMyAccountChangePassword::KXOrderWizardScreenMyAccountChangePassword(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenMyAccountChangePassword::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountChangePassword"));
    return true;
}
