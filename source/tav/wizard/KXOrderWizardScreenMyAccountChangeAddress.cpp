#include "KXOrderWizardScreenMyAccountChangeAddress.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenMyAccountChangeAddress::KXOrderWizardScreenMyAccountChangeAddress(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenMyAccountChangeAddress::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountChangeAddress"));
    return true;
}
