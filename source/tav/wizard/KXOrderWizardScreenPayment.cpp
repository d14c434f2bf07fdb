#include "KXOrderWizardScreenPayment.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenPayment::KXOrderWizardScreenPayment(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Payment, KXOrderProcessor::PAYMENT)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenPayment::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenPayment"));
    return true;
}
