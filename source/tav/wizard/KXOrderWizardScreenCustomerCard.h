#pragma once

#include "KXOrderWizardScreenCustomer.h"

class KXCustomerCardAbstract;
class QLineEdit;

// The partner's customer card: its number given with the order, after the
// payment method. Without a card the page stays empty and off the path.
class KXOrderWizardScreenCustomerCard : public KXOrderWizardScreenCustomer
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenCustomerCard(KXOrderWizard* wizard);

    bool appropriate() override;
    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;

public slots:
    void openUrlInExternalBrowser(const QString& link);

private:
    KXCustomerCardAbstract* myCard;
    QLineEdit* myNumberEdit = nullptr;
};
