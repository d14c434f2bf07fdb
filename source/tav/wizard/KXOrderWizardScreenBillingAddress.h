#pragma once

#include "KXAddressLayoutType.h"
#include "KXOrderWizardScreen.h"

class KXAddressWidget;
class QGridLayout;
class QLabel;
class QPushButton;

// The customer's billing address, reviewed and corrected before payment
// is chosen. The address form itself is the customer library's; this
// screen keeps it in step with the record and, for an online order,
// sends a changed address to the account server.
class KXOrderWizardScreenBillingAddress : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    KXOrderWizardScreenBillingAddress(KXOrderWizard* wizard, bool withTitle);

    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;
    KXAddressLayoutType selectedAddressLayoutType() const;

signals:
    void toggleAddressView();
    void addressLayoutChanged(const KXAddressLayoutType& layout);
    void addressViewChanged(int index);

public slots:
    void fillAddressScreen();

private:
    void setupWidget(QWidget* page, bool withTitle);
    QWidget* createCompleteAddressWidget(QWidget* parent, bool withHeadline);
    QLabel* createHeadline(QWidget* parent);
    QPushButton* createChangeButton(QWidget* parent);
    KXAddressWidget* createAddressWidget(QWidget* parent);

    KXAddressWidget* myAddressWidget = nullptr;
};
