#pragma once

#include "KXOrderWizardScreenCustomer.h"

class KXLoyaltyProgram;
class QLabel;
class QLineEdit;

// The number of a loyalty programme the shop takes part in, so that the
// order earns points. Shown for delivery types other than 0 when the
// partner has a programme.
class KXOrderWizardScreenLoyaltyPartner : public KXOrderWizardScreenCustomer
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenLoyaltyPartner(KXOrderWizard* wizard);

    bool atShow() override;
    bool atNext() override;
    bool appropriate() override;
    bool checkIntegrity() override;

private:
    void configLoyaltyPartnerWidget(const KXLoyaltyProgram& program);

    QLineEdit* myNumberEdit = nullptr;
    QLabel* myNumberLabel = nullptr;
    QLabel* myLogoLabel = nullptr;
    QLabel* myDescriptionLabel = nullptr;
};
