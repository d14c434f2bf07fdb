#pragma once

#include "KXBillRendererTextResource.h"
#include "KXMoney.h"

#include <QButtonGroup>
#include <QWidget>

class KXOrderWizard;
class QGridLayout;
class QScrollArea;

// The narrow panel beside the order check: what the customer chose
// (billing and shipping address, payment, pick-up store, shipment), each
// with "Ändern" back to the screen where it was chosen, the price table and
// the check boxes accepting terms and privacy policy (on a store-disc order
// a plain hint instead). It writes the check-box states to the wizard.
class KXOrderWizardStatusBar : public QWidget
{
    Q_OBJECT

public:
    KXOrderWizardStatusBar(QWidget* parent, KXOrderWizard* wizard);

    static int fixedWidth() { return 290; }
    KXOrderWizard* orderWizard() const { return myWizard; }
    QButtonGroup* changeButtons() const { return myChangeButtons; }
    QWidget* priceWidget() const { return myPriceWidget; }

signals:
    void showPaymentBox(bool show) const;
    void paymentChanged(const QString& text) const;
    void showBillingAddressBox(bool show) const;
    void billingAddressChanged(const QString& text) const;
    void showShippingAddressBox(bool show) const;
    void shippingAddressChanged(const QString& text) const;
    void showStoreBox(bool show) const;
    void storeChanged(const QString& text) const;
    void showShipmentBox(bool show) const;
    void shipmentChanged(const QString& text) const;
    void enableTermsAndConditionsCheckBox(bool enable) const;
    void showMe(bool show) const;

public slots:
    void update() const;
    void configureForPicVaultsUpload();
    void changeButtonClicked(int id) const;

private:
    using ShowSignal = void (KXOrderWizardStatusBar::*)(bool) const;
    using TextSignal = void (KXOrderWizardStatusBar::*)(const QString&) const;

    QScrollArea* createBoxes();
    QWidget* createBox(QWidget* parent, const QString& headline, ShowSignal show, TextSignal text, int changeId);
    QWidget* createPrivacyPart();
    void updatePayment() const;
    void updateBillingAddress() const;
    void updateShippingAddress() const;
    void updateStore() const;
    void updateShipment() const;
    void updatePrices() const;
    void renderPrice(QGridLayout* grid, int row, const KXBillRendererTextResource& text, const KXMoney& amount,
                     bool force) const;
    void renderHLine(QGridLayout* grid, int row) const;

    KXOrderWizard* myWizard;
    QButtonGroup* myChangeButtons;
    QWidget* myPriceWidget = nullptr;
};
