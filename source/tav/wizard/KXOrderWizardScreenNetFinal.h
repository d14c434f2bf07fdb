#pragma once

#include "KXOrderWizardScreen.h"

// The confirmation of an online order.
class KXOrderWizardScreenNetFinal : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenNetFinal(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriate() override;

private:
    bool myShown = false;
};
