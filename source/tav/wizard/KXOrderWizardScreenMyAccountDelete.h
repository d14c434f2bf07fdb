#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the deletion of the whole account.
class KXOrderWizardScreenMyAccountDelete : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountDelete(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriateForMyAccountWizard() override;
};
