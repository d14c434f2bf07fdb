#pragma once

#include "KXAPMBill.h"
#include "KXBillRendererAPM.h"
#include "KXOrderPositionWidget.h"

class KXItemPrintFun;
class QSignalMapper;

// The editable row of the cart page: amount spin box, edit, copy, delete,
// save and photo-pack buttons and one row per add-on the product offers. The row
// changes nothing itself: every action becomes a link for the cart
// controller, which changes the cart and rebuilds the page.
class KXOrderPositionWidgetShopCart : public KXOrderPositionWidget
{
    Q_OBJECT

public:
    // The bill and its position must outlive the row.
    KXOrderPositionWidgetShopCart(QWidget* parent, KXOrderItem* item, const KXAPMBill* bill,
                                  const KXAPMBillPosition* position);

    bool supplementIsApplied(const KXArticle& addOn) const;
    // The slipcase position attached to this one when it is of that article.
    KXOrderItem* slipcaseOrderItem(const KXArticle& addOn) const;
    QString addOnDescription(const KXArticle& addOn) const;

protected:
    QWidget* createProductAmountWidget() override;
    QAbstractButton* createEditButton() override;
    QAbstractButton* createDeleteButton() override;
    QAbstractButton* createSaveButton() override;
    QAbstractButton* createEditCopyButton() override;
    QAbstractButton* createFotoPackButton() override;
    QString createNameString() const override;
    QString createUnitPriceString() const override;
    QString createTotalPriceString() const override;
    QString createDescriptionString() const override;
    QString createPartsDescriptionString() const override;
    QString createToolTipText() const override;

private:
    void editClicked();
    void editCopyClicked();
    void deleteClicked();
    void saveClicked();
    void amountChanged(int amount);
    // The customer's photo packs: "Mein Konto" for them alone.
    void showFotoPacks();
    void changeAddOnClass(const QString& priceClassText);
    // A video runtime chosen in the combo box; the payload is
    // "<class name>,<price class>".
    void changeAddOn(const QString& text, const QVariant& payload);
    void signalAction(const QString& link);

    void createAddOnRows();
    void createAddOnClassRow(const KXArticleClass& articleClass);
    void createAddOnRow(QWidget* control, const KXArticle& addOn);
    void createAddOnControls(const KXItemPrintFun* product, const QList<KXArticle>& addOns);
    QWidget* createAddOnCheckBox(const KXArticle& addOn);
    QWidget* createVariantAddOnButton(const KXArticle& addOn);
    QWidget* createVideoAddOnComboBox(const QList<KXArticle>& addOns);
    QAbstractButton* createLinkButton(const QString& caption, const QString& objectName);

    const KXAPMBillPosition* myPosition;
    KXBillRendererAPM myRenderer;
    QSignalMapper* myMapper;
};
