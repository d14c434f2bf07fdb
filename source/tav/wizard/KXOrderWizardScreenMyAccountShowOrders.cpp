#include "KXOrderWizardScreenMyAccountShowOrders.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenMyAccountShowOrders::KXOrderWizardScreenMyAccountShowOrders(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenMyAccountShowOrders::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountShowOrders"));
    return true;
}
