#pragma once

#include "KXAddressLayoutType.h"
#include "KXOrderWizardScreen.h"
#include "KXShipmentMethod.h"

#include <QButtonGroup>

class KXAddressWidget;
class KXShippingAddressSelectionComboBox;
class QAbstractButton;
class QLabel;
class QRadioButton;

// Where a mail order goes: to the billing address or to a separate
// shipping address, one of the stored ones or a new one. A part of the
// shipment method screen, never a page of the wizard of its own: that
// screen shows its widget and hands on show, check and Next.
class KXOrderWizardScreenShippingAddress : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenShippingAddress(KXOrderWizard* wizard);

    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;
    bool useShippingAddress() const;

signals:
    void useShippingAddressStateChanged(bool use);
    void updateAddressCheckHint(const QString& text, bool warning);
    // Relayed from the address form: another layout asks for new payment data.
    void addressLayoutChanged(const KXAddressLayoutType& layout);

public slots:
    // allowed: the payment method allows another address than the bill;
    // mandatory: the account sends every order to a shipping address.
    void enableShippingAddress(bool allowed, bool mandatory);
    void setShipmentMethod(const KXShipmentMethod& method);
    void shippingAddressSelectionChanged(int index);
    void selectShippingAddress(const QString& addressId);
    void deleteShippingAddress();
    void setShippingAddressVisible(bool visible);

private:
    QWidget* createShippingAddressSelectionWidget(QWidget* parent, KXOrderWizard* wizard);
    KXShippingAddressSelectionComboBox* createShippingAddressComboBox(QWidget* parent, KXOrderWizard* wizard);
    QWidget* createDeleteAddressButton(QWidget* parent);
    KXAddressWidget* createAddressWidget(QWidget* parent, KXOrderWizard* wizard);
    void fillAddressScreen(const QString& addressId);
    void recheck();

    QRadioButton* myBillingAddressButton = nullptr;
    QAbstractButton* myShippingAddressButton = nullptr;
    QButtonGroup myButtonGroup;
    KXAddressWidget* myAddressWidget = nullptr;
    KXShippingAddressSelectionComboBox* myComboBox = nullptr;
    KXShipmentMethod myShipmentMethod;
    QWidget* mySelectionWidget = nullptr;
    QLabel* myHintLabel = nullptr;
};
