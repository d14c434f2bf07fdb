#pragma once

#include "KXOrderWizardScreen.h"

// The customer's billing address. Its form follows with the address screens;
// until then the page is empty and Next passes.
class KXOrderWizardScreenBillingAddress : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    KXOrderWizardScreenBillingAddress(KXOrderWizard* wizard, bool);

    bool atShow() override;
};
