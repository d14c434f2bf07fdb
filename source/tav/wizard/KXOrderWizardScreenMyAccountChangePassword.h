#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: a new password for the account.
class KXOrderWizardScreenMyAccountChangePassword : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountChangePassword(KXOrderWizard* wizard);

    bool atShow() override;
};
