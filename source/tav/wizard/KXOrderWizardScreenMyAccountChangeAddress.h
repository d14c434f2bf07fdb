#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

class KXAddressWidget;

// A target of the my-account wizard: the customer's name and billing
// address. Next sends a changed address; an address the server corrects
// (error 95) comes back into the fields and the customer stays.
class KXOrderWizardScreenMyAccountChangeAddress : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountChangeAddress(KXOrderWizard* wizard);

    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;

private:
    void fillAddressScreen();

    KXAddressWidget* myAddressWidget = nullptr;
};
