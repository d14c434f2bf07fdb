#pragma once

#include "KXCustomerFieldType.h"
#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the customer's e-mail notifications.
// An objection to advertising (kind 9) switches off and locks the three
// notification boxes (kinds 10 to 12).
class KXOrderWizardScreenMyAccountChangeNewsletter : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountChangeNewsletter(KXOrderWizard* wizard);

    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;

private:
    bool advertisingIsLocked();
    void updateNewsletterCB(const KXCustomerFieldType& kind, bool locked);
    void updateNewsletterCBs();
};
