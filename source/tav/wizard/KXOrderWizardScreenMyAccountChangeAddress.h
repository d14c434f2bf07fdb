#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the customer's name and billing address.
class KXOrderWizardScreenMyAccountChangeAddress : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountChangeAddress(KXOrderWizard* wizard);

    bool atShow() override;
};
