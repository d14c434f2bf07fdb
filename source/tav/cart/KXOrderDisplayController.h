#pragma once

#include "KXAPMStatus.h"
#include "KXArticle.h"
#include "KXConfiguredArticleVariant.h"
#include "KXController.h"
#include "KXFotoModeStartParameter.h"
#include "KXMoney.h"
#include "KXOrderSource.h"
#include "KXOrderSourceChoiceWidget.h"
#include "KXPriceClass.h"
#include "KXProgramModeID.h"
#include "KXSingleton.h"

#include <QPixmap>
#include <QPointer>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>

class KXModel;
class KXOrderItem;

// The controller of the shopping cart page (mode 4): keeps the page in
// step with the cart and the prices, decides whether the order can start,
// starts the order wizard and carries out what the user does on a cart
// position (the links of the rows). While updates are disabled,
// updateContent() does nothing; the cart switches them off while it moves
// many positions.
class KXOrderDisplayController : public KXController, public KXSingleton<KXOrderDisplayController>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderDisplayController>;

public:
    bool checkEnterCondition() override;
    void prepareModus() override {}

    void setUpdatesEnabled(bool enabled) { myUpdatesEnabled = enabled; }
    bool updatesEnabled() const { return myUpdatesEnabled; }
    int contentUpdates() const { return myContentUpdates; }

    // The page's widgets, handed over by the page factory; not owned.
    void setOrderScrollArea(QScrollArea* area) { myScrollArea = area; }
    void setWizardButton(QPushButton* button) { myWizardButton = button; }
    void setTotalTextLabel(QLabel* label) { myTotalTextLabel = label; }
    void setTotalPriceLabel(QLabel* label) { myTotalPriceLabel = label; }
    void setVatLabel(QLabel* label) { myVatLabel = label; }
    void setVaryLabel(QLabel* label) { myVaryLabel = label; }
    void setOrderSourceChoiceWidget(KXOrderSourceChoiceWidget* widget);
    // Shown only while addEnvelopes or convertProduct has something to do.
    KXOrderSourceChoiceWidget* orderSourceChoiceWidget() const { return myChoiceWidget; }
    QScrollArea* orderScrollArea() const { return myScrollArea; }
    QPushButton* wizardButton() const { return myWizardButton; }

    // The VAT label, the total text label and the total price label.
    QList<QLabel*> priceWidgets() const { return {myVatLabel, myTotalTextLabel, myTotalPriceLabel}; }
    static bool isGenericKeyaccount();
    static bool isNotUnconfiguredMultiCustomerVersion();
    static bool canOnlyCdPointOfSale();
    // The partner list shows for a store installation on disc, never for a
    // partner installation not yet told its partner.
    static bool showPartnerList();
    void showPricesMayVaryLabel(bool show);
    static void gotoMode(KXProgramModeID mode);
    static void gotoFotoMode(const KXFotoModeStartParameter& parameter);

    static KXAPMStatus globalAPMStatus();
    static void writePriceToLabel(QLabel* label, const KXMoney& price);

    // The operations behind the links of the rows.
    void save(KXOrderItem* item);
    void remove(KXOrderItem* item);
    void changeAmount(KXOrderItem* item, unsigned amount);
    void deleteOrder(const KXShippingGroupId& id);
    void deleteFromOrder(const KXShippingGroupId& id, const KXArticle& article);
    // The product goes back into the editor and leaves the cart.
    void edit(KXOrderItem* item);
    void editCopy(const KXOrderItem* item);
    // The slipcase position bound to the position; null without one.
    KXOrderItem* findSlipcaseItem(const KXOrderItem* item) const;
    // Add-ons of a designed product; a slipcase add-on is a position of
    // its own and goes to addSlipcase/removeSlipcase.
    void addSupplement(const KXOrderItem* item, const KXArticle& addOn, const KXConfiguredArticleVariant& variant);
    void addSupplement(const KXOrderItem* item, const KXPriceClass& priceClass,
                       const KXConfiguredArticleVariant& variant);
    void removeSupplement(const KXOrderItem* item, const KXArticle& addOn);
    // The envelopes of a card: price class "ECC1", else "ECC2".
    static KXArticle findEnvelope(const KXArticle& article);
    // The article's add-on of the price class.
    static KXArticle findAddOn(const KXArticle& article, const KXPriceClass& priceClass);

    // The order ids of the transmitted positions, one per position, and
    // the customer's e-mail, for the satisfaction question.
    void orderIdsAndEmailForSatisfaction(QString* orderIds, QString* eMail) const;
    void clearAllOrders(const KXAPMStatus& status);
    // The designed products of the cart are drawn as they print while the
    // order wizard runs, and for editing again afterwards.
    static void prepareForOrder();
    static void prepareForEditing();

signals:
    void changeKeyAccountLogo(const QPixmap& logo);
    void changeKeyAccountHint(const QString& hint);
    void enableKeyAccountLogo(bool enabled);
    void pleaseEditCopy(KXModel* theModelToConvert, KXArticle theTargetArticle) const;

public slots:
    void aboutToShow();
    void startWizard();
    void startWizardAndRaiseHomePageIfSuccess();
    void startTurboOrder();
    void startMyAccountWizard();
    void updateContent();
    void updateTotalPrices();
    void followLink(const QUrl& url);
    void changeOrderSource(KXOrderSource theNewOrderSource);
    // Offers envelopes when the cart holds exactly one product.
    void addEnvelopes();
    // Toggles an add-on of one variant, lets the user choose among several.
    void selectAddOnVariant(const KXOrderItem* theItem, KXArticle theAddOn);
    // Offers the cart's first photo book as another article.
    void convertProduct();
    // Makes a slipcase for the book and opens it in the editor.
    void addSlipcase(const KXOrderItem* theItem, KXArticle theAddOn, bool silent = false);
    void removeSlipcase(const KXOrderItem* theItem, KXArticle theAddOn);
    // Action 322 "Mein Konto", starting on the login.
    void showMyAccount();

private:
    static QList<KXModel*> productsOfTheCart();
    KXOrderDisplayController();
    void startWizard(const KXAPMStatus& status, bool net);
    void startWizardAndRaiseHomePageIfSuccess(const KXAPMStatus& status, bool net);
    void updateKeyAccountLogo();
    void fillView();
    void updateStartWizardButton();
    QString selectedOrderSourceLogText() const;

    QPointer<QScrollArea> myScrollArea;
    QPointer<QPushButton> myWizardButton;
    QPointer<QLabel> myTotalTextLabel;
    QPointer<QLabel> myTotalPriceLabel;
    QPointer<QLabel> myVatLabel;
    QPointer<QLabel> myVaryLabel;
    QPointer<KXOrderSourceChoiceWidget> myChoiceWidget;
    bool myUpdatesEnabled = true;
    int myContentUpdates = 0;
};
