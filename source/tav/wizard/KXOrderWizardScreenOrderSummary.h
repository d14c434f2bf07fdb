#pragma once

#include "KXNetworkingError.h"
#include "KXOrderWizardScreen.h"

class KXOrderGroup;
class KXOrderWizardCouponInputWidget;
class KXOrderWizardStatusBar;
class QCheckBox;
class QFrame;
class QScrollArea;
class QVBoxLayout;

// The last screen before an online order goes out ("Bestellung
// überprüfen"): it has the order server calculate the order with the
// entered coupons, shows the summary with the coupon entry, the newsletter
// consent and the side bar with the legal check boxes, and lets the order
// go out with "Jetzt kaufen" only when terms and privacy policy are
// accepted and the prices are valid. A refused coupon does not block it.
class KXOrderWizardScreenOrderSummary : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenOrderSummary(KXOrderWizard* wizard);

    bool atNext() override;
    bool appropriate() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    KXOrderGroup* orderGroup() const;
    KXOrderWizardCouponInputWidget* couponWidget() const { return myCouponWidget; }
    KXOrderWizardStatusBar* statusBar() const { return myStatusBar; }
    QCheckBox* newsletterBox() const { return myNewsletterBox; }
    bool pricesValid() const { return myPricesValid; }

signals:
    void showTermsHint(bool show);
    void showPrivacyPoliciesHint(bool show);
    void showNewsletterRow(bool show);
    void setAcceptNewsletterChecked(bool checked);
    void priceUpdated();

public slots:
    bool checkIntegrity() override;
    bool atShow() override;
    bool updateAll();
    void handleCouponError(const KXNetworkingError& error) const;

private:
    void configureNextButton();
    void createScrollArea(QWidget* parent);
    KXOrderWizardStatusBar* createSummaryBar(QWidget* parent);
    QWidget* createNewsletterRow(QWidget* parent);
    KXNetworkingError updatePricesAndView();
    KXNetworkingError updatePrices() const;
    void updateView();
    void checkAcceptNewsletter();

    QFrame* mySummaryWidget = nullptr;
    QVBoxLayout* mySummaryLayout = nullptr;
    QCheckBox* myNewsletterBox = nullptr;
    KXOrderWizardCouponInputWidget* myCouponWidget = nullptr;
    QScrollArea* myScrollArea = nullptr;
    bool myPricesValid = false;
    KXOrderWizardStatusBar* myStatusBar = nullptr;
};
