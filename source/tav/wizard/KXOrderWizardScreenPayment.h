#pragma once

#include "KXOrderWizardScreen.h"

// The choice of the payment method. Its form follows with the payment
// screens; until then the page is empty and Next passes.
class KXOrderWizardScreenPayment : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenPayment(KXOrderWizard* wizard);

    bool atShow() override;
};
