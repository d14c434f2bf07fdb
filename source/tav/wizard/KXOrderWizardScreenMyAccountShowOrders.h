#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the customer's last orders.
class KXOrderWizardScreenMyAccountShowOrders : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountShowOrders(KXOrderWizard* wizard);

    bool atShow() override;
};
