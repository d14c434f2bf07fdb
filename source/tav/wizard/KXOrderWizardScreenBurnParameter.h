#pragma once

#include "KXOrderWizardScreen.h"

// The burner and ISO file of a store-disc order.
class KXOrderWizardScreenBurnParameter : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenBurnParameter(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriate() override;
};
