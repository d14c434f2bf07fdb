#include "KXOrderWizardScreenOrderSummary.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenOrderSummary::KXOrderWizardScreenOrderSummary(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::OrderCheck, KXOrderProcessor::ORDER_SUMMARY)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenOrderSummary::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenOrderSummary"));
    return true;
}

bool KXOrderWizardScreenOrderSummary::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inNetBranch();
}
