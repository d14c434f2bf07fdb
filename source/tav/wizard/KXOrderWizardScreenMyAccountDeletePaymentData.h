#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the deletion of stored payment data.
class KXOrderWizardScreenMyAccountDeletePaymentData : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountDeletePaymentData(KXOrderWizard* wizard);

    bool atShow() override;
};
