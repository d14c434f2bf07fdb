#pragma once

#include "KXOPSOrderList.h"
#include "KXOrderWizardScreenTrampolinTarget.h"

class QLabel;

// A target of the my-account wizard: the customer's last orders. The list
// is fetched each time the start screen asks whether to offer the screen,
// so every return there shows the orders anew.
class KXOrderWizardScreenMyAccountShowOrders : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenMyAccountShowOrders(KXOrderWizard* wizard);

    bool atShow() override;
    // Read only: Next stays disabled (and hidden).
    bool checkIntegrity() override { return false; }
    bool appropriateForMyAccountWizard() override;

private:
    QString buildOrderTable() const;

    KXOPSOrderList myOrders;
    QLabel* myTextLabel = nullptr;
};
