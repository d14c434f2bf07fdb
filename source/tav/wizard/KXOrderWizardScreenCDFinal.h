#pragma once

#include "KXOrderWizardScreen.h"

// The last page of a store-disc order.
class KXOrderWizardScreenCDFinal : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenCDFinal(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriate() override;
};
