#include "KXOrderWizardScreenBurnParameter.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenBurnParameter::KXOrderWizardScreenBurnParameter(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::OrderCheck, KXOrderProcessor::BURN_PARAMETER)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenBurnParameter::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenBurnParameter"));
    return true;
}

bool KXOrderWizardScreenBurnParameter::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inCDPOSBranch();
}
