#pragma once

#include "KXOrderWizardScreen.h"

// The order check before the order is sent.
class KXOrderWizardScreenOrderSummary : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenOrderSummary(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriate() override;
};
