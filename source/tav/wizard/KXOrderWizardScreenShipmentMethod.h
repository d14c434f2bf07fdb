#pragma once

#include "KXExpressType.h"
#include "KXMoney.h"
#include "KXOrderWizardScreenCustomer.h"
#include "KXShipmentMethodList.h"

#include <QList>
#include <QMap>

class KXOrderWizardScreenShippingAddress;
class KXOrderWizardScreenStoreSelection;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRegularExpressionValidator;
class QStackedWidget;

// A shipment method with one delivery speed.
struct KXShipmentPair
{
    KXShipmentMethod method;
    KXExpressType expressType = KXExpressType::fromInt(0);
};

// How the order travels: a shipment method with a delivery speed, and
// below it where the parcel goes (a separate shipping address, or a store
// or pick-up point). The choice goes into the wizard's status and the
// cart; each rebuild of the offer asks the order server for new prices.
class KXOrderWizardScreenShipmentMethod : public KXOrderWizardScreenCustomer
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenShipmentMethod(KXOrderWizard* wizard);

    bool atNext() override;
    KXShipmentMethod selectedShipmentMethod() const;
    KXShipmentPair selectedPair() const;
    KXShipmentMethodList availableShipmentMethods() const;
    // The address part that applies to the selected method; null for none.
    KXOrderWizardScreen* currentAdressScreen() const;
    KXOrderWizardScreenShippingAddress* shippingAddressPart() const { return myShippingAddress; }
    KXOrderWizardScreenStoreSelection* storeSelectionPart() const { return myStoreSelection; }

signals:
    void enableShippingAddress(bool allowed, bool mandatory);
    void enableBillingAddress(bool enable);
    void showShipmentAdditionalControls(bool show);
    void showShippmentRegistrationText(bool show);
    void shipmentMethodChanged(const KXShipmentMethod& method);
    void changeShipmentAdditionalText(const QString& text);
    void changeShippmentRegistrationText(const QString& text);

public slots:
    void update();
    void updateAvailableShipmentMethods();
    void updateDeliveryGUI();
    void handleShipmentChange(int id);
    void handleAddressLayoutChange();
    bool atShow() override;
    bool checkIntegrity() override;

private:
    void followBillingAddressLayout(KXOrderWizard* wizard);
    int createShipmentGUI(QWidget* page, QGridLayout* grid, int row);
    int createDeliveryGUI(QWidget* page, QGridLayout* grid, int row);
    QLabel* createHeadlineLabel(const QString& text, QWidget* parent);
    QWidget* createStoreSelectionWidget();
    QWidget* createShippingAddressWidget();
    QWidget* createShippmentAdditionalControls(QWidget* parent);
    QLabel* createShippmentRegistrationLabel(QWidget* parent);
    QWidget* createButtonWidget(QWidget* parent);
    QList<QWidget*> createShipmentButtons(const KXShipmentMethod& method, QWidget* parent);
    void adjustButtonSizes();
    void clearShipmentButtons();
    QString registrationText(const KXShipmentMethod& method) const;
    bool atShowDelivery();
    bool atNextShipment();
    bool atNextDelivery();
    void resetExpressType();

    QWidget* myButtonWidget = nullptr;
    QButtonGroup* myButtonGroup = nullptr;
    QMap<QAbstractButton*, KXShipmentPair> myChoices;
    QList<QWidget*> myFrames;
    QStackedWidget* myDeliveryStack = nullptr;
    KXOrderWizardScreenStoreSelection* myStoreSelection = nullptr;
    KXOrderWizardScreenShippingAddress* myShippingAddress = nullptr;
    QLineEdit* myAdditionalFieldEdit = nullptr;
    // The one validator of the additional field, following the method.
    QRegularExpressionValidator* myAdditionalFieldValidator = nullptr;
};
