#include "KXOrderWizardScreenCDFinal.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenCDFinal::KXOrderWizardScreenCDFinal(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Final, KXOrderProcessor::CD_FINAL)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenCDFinal::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenCDFinal"));
    return true;
}

bool KXOrderWizardScreenCDFinal::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inCDPOSBranch();
}
