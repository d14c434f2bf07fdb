#pragma once

#include "KXAPMBillPosition.h"
#include "KXArticleClass.h"
#include "KXBillRenderer.h"
#include "KXOrderStatistic.h"

#include <QString>
#include <QStringList>

class KXAPMBill;
class KXItemPrintFun;
class KXOrderItem;

// Renders one bill of the local price model for the cart page: the texts
// of a cart row (amount, unit and total price with the add-ons, the price
// parts) and, for photo prints, the rows of the long photo-order table and
// its discount hints. The bill must outlive the renderer.
class KXBillRendererAPM : public KXBillRenderer
{
    Q_OBJECT

public:
    explicit KXBillRendererAPM(const KXAPMBill* bill);

    const KXAPMBill* bill() const { return myBill; }
    // Null when the article has no position in the bill.
    const KXAPMBillPosition* findBillPosition(const KXArticle& article) const;
    using KXBillRenderer::createNameString;
    QString createNameString(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    int amount(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    // The item's add-ons; a bound slipcase (with its own add-ons) last.
    KXOrderStatisticList sortedAddOns(const KXOrderItem* item) const;

    // The unit price with the add-ons, offer and regular, in one pass
    // over the add-ons.
    struct UnitPrices
    {
        KXMoney offer;
        KXMoney regular;
    };
    UnitPrices calculateUnitPrices(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    KXMoney calculateUnitPrice(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    KXMoney calculateTotalPrice(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    KXMoney calculateUnitNonOfferPrice(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    using KXBillRenderer::createUnitPriceString;
    QString createUnitPriceString(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    QString createTotalPriceString(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    QString createPartsDescriptionString(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    QString createAddOnsDescriptionString(const KXAPMBillPosition* position, const KXOrderItem* item) const;
    using KXBillRenderer::describeProduct;
    QStringList describeProduct(const KXItemPrintFun* item, const KXAPMBillPosition* position) const;
    QStringList describeAddOns(const KXItemPrintFun* projectItem, const KXOrderItem* item) const;
    QStringList describeAddOn(const KXItemPrintFun* projectItem, const KXArticle& article, int count) const;
    QString createFotoBasePackageString(const KXAPMBillPosition* position) const;
    // "<name> für <price>", the label of an add-on choice.
    QString createAddOnNameString(const KXArticle& article) const;

    QString renderLongFotoOrderDescription(const KXArticleClass& articleClass) const;
    QStringList renderLongFotoOrderDiscountDescriptions(const KXArticleClass& articleClass) const;
    // The hint of one position: what its photo count already gets, or the
    // level it could reach; empty when there is nothing to say.
    static QString discountHint(const KXAPMBillPosition& position);

    // Line break inside the descriptions of base packages and add-ons.
    static const QString LINEBREAK;

private:
    const KXAPMBill* myBill;
};
