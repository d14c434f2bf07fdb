#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the login e-mail address.
class KXOrderWizardScreenMyAccountChangeEmail : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountChangeEmail(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriateForMyAccountWizard() override;
};
