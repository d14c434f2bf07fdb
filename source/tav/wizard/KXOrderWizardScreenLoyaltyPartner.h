#pragma once

#include "KXOrderWizardScreen.h"

// The loyalty programme number of store orders.
class KXOrderWizardScreenLoyaltyPartner : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenLoyaltyPartner(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriate() override;

private:
    static bool hasLoyaltyPartner();
};
