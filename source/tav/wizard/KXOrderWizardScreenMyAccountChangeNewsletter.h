#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the customer's e-mail notifications.
class KXOrderWizardScreenMyAccountChangeNewsletter : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountChangeNewsletter(KXOrderWizard* wizard);

    bool atShow() override;
};
