#pragma once

#include <QFrame>
#include <QSignalMapper>
#include <QString>
#include <QStringList>

class KXOCRBillCoupon;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The coupon part of the order check: a link that opens the entry line,
// the coupons the order server accepted in the current calculation (each
// with a delete button) and one entry line with "Einlösen". It never talks
// to the server: it announces the wanted codes, the screen recalculates
// and builds a new widget from the result.
class KXOrderWizardCouponInputWidget : public QFrame
{
    Q_OBJECT

public:
    // Link target in the coupon hint that opens the coupon input.
    static const QString SHOW_COUPON_INPUT_LINK;
    // The coupon every order carries; it cannot be deleted.
    static const QString FIXED_COUPON_CODE;

    KXOrderWizardCouponInputWidget(QWidget* parent, bool lineVisible);

    bool isCouponInputLineVisible() const { return myLineVisible; }
    // The accepted codes followed by the entered one (also when empty).
    QStringList couponCodes() const;
    // An entered code not yet redeemed that the customer now wants redeemed.
    bool redeemUnusedCoupon() const;
    QLineEdit* inputLine() const { return myInputLine; }
    QPushButton* redeemButton() const { return myRedeemButton; }

signals:
    void couponCodesChanged(const QStringList& codes) const;
    void showCouponInputLine(bool show) const;
    void enableRedeemButton(bool enable) const;
    void setFocusToLineEdit() const;

public slots:
    void updateCouponValues();
    void linkActivated(const QString& link);
    void deleteCoupon(const QString& code);
    void couponCodeChanged(const QString& text);
    void redeemCoupon();
    bool hasNewCouponCode(bool silent) const;

private:
    QLabel* createCouponHint();
    QWidget* createCouponFrame();
    void renderCoupon(QWidget* parent, QGridLayout* grid, const KXOCRBillCoupon& coupon);
    void createNewCouponRow(QWidget* parent, QGridLayout* grid, const QString& text);
    QLineEdit* createCouponInputLine(const QString& text, QWidget* parent);
    QPushButton* createRedeemButton(QWidget* parent);

    QWidget* myCouponFrame = nullptr;
    QGridLayout* myCouponGrid = nullptr;
    QSignalMapper myMapper;
    QStringList myCodes;
    QString myCurrentCode;
    bool myLineVisible;
    QLineEdit* myInputLine = nullptr;
    QPushButton* myRedeemButton = nullptr;
};
