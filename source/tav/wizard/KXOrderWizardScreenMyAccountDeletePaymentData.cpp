#include "KXOrderWizardScreenMyAccountDeletePaymentData.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenMyAccountDeletePaymentData::KXOrderWizardScreenMyAccountDeletePaymentData(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenMyAccountDeletePaymentData::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountDeletePaymentData"));
    return true;
}
