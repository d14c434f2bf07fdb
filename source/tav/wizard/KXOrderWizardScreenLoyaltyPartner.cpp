#include "KXOrderWizardScreenLoyaltyPartner.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenLoyaltyPartner::KXOrderWizardScreenLoyaltyPartner(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Payment, KXOrderProcessor::LOYALTY_PARTNER)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenLoyaltyPartner::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenLoyaltyPartner"));
    return true;
}

bool KXOrderWizardScreenLoyaltyPartner::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    const bool onPath =
        wizard && wizard->apmStatus().deliveryType() != 0 && (wizard->inCDPOSBranch() || wizard->inNetBranch());
    return onPath && hasLoyaltyPartner();
}

bool KXOrderWizardScreenLoyaltyPartner::hasLoyaltyPartner()
{
    // No loyalty programme is known to this build yet.
    return false;
}
