#include "KXOrderWizardScreenNetFinal.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenNetFinal::KXOrderWizardScreenNetFinal(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Final, KXOrderProcessor::NET_FINAL)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenNetFinal::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenNetFinal"));
    myShown = true;
    return true;
}

bool KXOrderWizardScreenNetFinal::appropriate()
{
    // Once shown, stepping never comes back to it.
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inNetBranch() && !myShown;
}
