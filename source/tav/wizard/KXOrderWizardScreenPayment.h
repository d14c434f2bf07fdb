#pragma once

#include "KXOrderWizardScreenCustomer.h"
#include "KXPaymentMethodList.h"

#include <QMap>

class QRegularExpressionValidator;

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;

// How the customer pays: one large radio button per method the account
// offers for the order's source. Which are offered, enabled and checked
// follows the customer's risk flags, the shipping-address situation and
// the last choice; the choice goes into the wizard's status, the global
// status and the persisted settings.
class KXOrderWizardScreenPayment : public KXOrderWizardScreenCustomer
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenPayment(KXOrderWizard* wizard);

    bool atNext() override;
    KXPaymentMethod selectedPaymentMethod() const;
    KXPaymentMethodList availablePayMethods() const;

signals:
    void paymentTypeChanged(const KXPaymentMethod& method);
    void showPaymentAuthorizationControls(bool show);
    void showHintLabel(bool show);
    void hintTextChanged(const QString& text);
    void changePaymentAuthorizationIntroText(const QString& text);
    void changePaymentAuthorizationValueText(const QString& text);

public slots:
    void update();
    void updateOrderCalculationResult();
    void updateAvailablePayMethods();
    void updatePaymentGUI();
    void handlePaymentChange(QAbstractButton* button);
    void handlePaymentChange(const KXPaymentMethod& method);
    bool atShow() override;
    void afterShow() override;
    bool checkIntegrity() override;

private:
    int createPaymentGUI(QWidget* page);
    QWidget* createPaymentAuthorizationControls(QWidget* parent);
    QLabel* createPaymentHintLabel(QWidget* parent);
    QLabel* createHeadlineLabel(const QString& text, QWidget* parent);
    QAbstractButton* createPaymentButton(const KXPaymentMethod& method, QWidget* parent, bool enabled);
    QIcon createIcon(const KXPaymentMethod& method) const;
    QString fullDescription(const KXPaymentMethod& method, bool enabled) const;
    KXPaymentMethod checkedMethod() const;
    void selectPaymentType(const KXPaymentMethod& method);
    void adjustButtonSizes();
    void clearPaymentButtons();
    // The authorisation value on the page: the editor's text, or "1"/"0"
    // for a box; whether the editor accepts it.
    QString authorizationValue() const;
    bool authorizationAccepted() const;

    QWidget* myButtonWidget = nullptr;
    QButtonGroup* myButtonGroup = nullptr;
    QMap<QAbstractButton*, KXPaymentMethod> myButtonMap;
    QWidget* myAuthorizationEdit = nullptr;
    // The one validator of a line editor, following the checked method.
    QRegularExpressionValidator* myAuthorizationValidator = nullptr;
};
