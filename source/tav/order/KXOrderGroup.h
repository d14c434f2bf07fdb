#pragma once

#include "KXAPMPriceKey.h"
#include "KXAPMStatus.h"
#include "KXArticleList.h"
#include "KXExpressType.h"
#include "KXFoto.h"
#include "KXMoney.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderId.h"
#include "KXOrderItemList.h"
#include "KXOrderList.h"
#include "KXShippingGroupId.h"
#include "KXSingleton.h"

#include <QHash>
#include <QSet>
#include <QMap>
#include <QObject>
#include <QUrl>

class KXAPMBill;
class KXItemPrintFun;
class KXOrder;
class KXOrderItem;
class KXOrderableItem;
class KXProjectIdentifier;

// The shopping cart: the orders of all shipping groups, each holding the
// positions that ship together, and the data of one order run (the
// server's calculation, order ids, deposit-form URLs, the order family id,
// the bill counter and the position numbers of the calculation request).
// Changes of the content end with orderContentChanged(); a changed position
// reaches orderItemChanged() through its order and the signal hub.
class KXOrderGroup : public QObject, public KXSingleton<KXOrderGroup>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderGroup>;

public:
    ~KXOrderGroup() override;

    // Null when the order list refuses the item (invalid article, unknown
    // shipping group, not accepted) and for a second slipcase of a book.
    KXOrderItem* addItem(KXOrderableItem* item, const KXArticle& article, unsigned amount);
    void remove(KXOrderItem* position);
    void remove(const KXShippingGroupId& id, const KXArticle& article);
    void removeAll();
    void removeAll(const KXShippingGroupIdList& ids);
    void cleanupTransmitted(const KXShippingGroupIdList& ids);
    // Moves the positions of one article class to the closest articles of
    // another; a position whose new article is refused stays as it is.
    void changeArticleClass(const KXArticleClass& from, const KXArticleClass& to);
    // Files the position's item anew under the article with the same amount,
    // crop type and optimisation; null, with a warning, when that is refused.
    // Taking the old position out is the caller's part.
    KXOrderItem* refile(const KXOrderItem* position, const KXArticle& article);
    void upgradeStandardFotosToPremiumFotos();
    void downgradePremiumFotosToStandardFotos();

    KXOrder* orderForShippingGroupId(const KXShippingGroupId& id) const { return myOrders.orderForShippingGroupId(id); }
    KXOrder* orderForArticle(const KXArticle& article) const { return myOrders.orderForArticle(article); }
    QList<KXOrderableItem*> orderableContent(const KXArticleClass& articleClass) const { return myOrders.orderableItems(articleClass); }
    KXArticleList deprecatedArticles() const { return myOrders.deprecatedArticles(); }
    KXOrderItem* findOrderItem(int id) const { return myOrders.findOrderItem(id); }
    KXOrderItem* findOrderItem(const KXProjectIdentifier& id) const { return myOrders.findOrderItem(id); }
    KXOrderItemList orderItemsForArticleClass(const KXArticleClass& articleClass) const
    {
        return myOrders.orderItemsForArticleClass(articleClass);
    }
    KXOrderItemList allActiveOrderItems() const { return myOrders.allActiveItems(); }
    KXOrderItemList orderedItems() const { return myOrders.orderedItems(); }
    QList<KXOrder*> ordersWithContent() const { return myOrders.filterNonEmpty(); }
    // Every order, also the empty ones, in the order they were created.
    QList<KXOrder*> orders() const { return myOrders.orders(); }
    KXArticleList orderedArticles() const { return myOrders.orderedArticles(); }
    bool anyOrderContainsArticleClass(const KXArticleClass& articleClass) const
    {
        return myOrders.containsOrderForArticleClass(articleClass);
    }
    bool anyOrderContainsProjectId(const KXProjectIdentifier& id) const { return myOrders.containsProjectId(id); }
    KXMoney expressPrice(const KXAPMStatus& status, const KXExpressKey& key) const { return myOrders.expressPrice(status, key); }
    bool isExpressTypeSelected(const KXExpressKey& key) const { return myOrders.isExpressTypeSelected(key); }
    // Creates the group's order on demand; false only when it already has the type.
    bool setExpressType(const KXExpressKey& key) { return myOrders.setExpressType(key); }
    KXExpressType expressType(const KXShippingGroupId& id) const { return myOrders.expressType(id); }
    void updateExpressType(const KXAPMStatus& status) { myOrders.updateExpressType(status); }
    KXExpressTypeList possibleExpressTypes(const KXAPMStatus& status) const { return myOrders.possibleExpressTypes(status); }
    int shippingGroupOfMostExpensiveTransfer(const KXAPMStatus& status) const
    {
        return myOrders.shippingGroupOfMostExpensiveTransfer(status);
    }
    void setOrderTransmitted(const KXShippingGroupIdList& ids, bool transmitted) const
    {
        myOrders.setOrderTransmitted(ids, transmitted);
    }
    bool isTransmitted(const KXShippingGroupId& id) const { return myOrders.isTransmitted(id); }
    KXAPMBill billForShippingGroupId(const KXShippingGroupId& id, const KXAPMStatus& status) const;
    KXArticle transferArticle(const KXShippingGroupId& id) const;
    KXArticle expressArticle(const KXShippingGroupId& id) const;

    KXOrderItemList orderItemsForArticle(const KXArticle& article) const;
    bool isEmpty() const;
    bool isEmpty(const KXShippingGroupIdList& ids) const;
    bool isEmpty(const KXAPMStatus& status) const;
    KXShippingGroupIdList orderedShippingGroups() const { return myOrders.orderedShippingGroups(); }
    // The only shipping group with positions; the null id for none or several.
    KXShippingGroupId shippingGroupIdForTransmission() const;
    KXArticle firstOrderedArticle() const;
    bool containsDeprecatedProducts() const { return !deprecatedArticles().isEmpty(); }
    bool anyOrderContainsSomeMailOrderOnlyProduct() const;
    virtual KXFotoList fotos(const KXArticleClass& articleClass) const;
    KXArticleIdSet articleIdsInOrder(const KXShippingGroupId& id) const;
    QMap<KXArticle, int> articleCountMap() const;
    KXArticle formatConvertibleArticle() const;
    int totalItemCount(const KXArticleClass& articleClass, const KXAPMStatus& status) const;
    KXMoney totalItemCost(const KXArticleClass& articleClass, const KXAPMStatus& status) const;
    QString shortFotoOrderDescription(const KXArticleClass& articleClass, const KXAPMStatus& status) const;
    QString longFotoOrderDescription(const KXArticleClass& articleClass, const KXAPMStatus& status) const;
    QStringList longFotoOrderDiscountDescriptions(const KXArticleClass& articleClass, const KXAPMStatus& status) const;
    bool isValid(const KXAPMPriceKey& priceKey) const;
    bool isValid() const;
    // Switches the global price key to the first offered one under which
    // the cart can be ordered, when it cannot under the current one.
    void ensureAllProductsAreOrderable() const;
    KXMoney transferPrice(const KXAPMPriceKey& priceKey) const;
    bool isStoreDeliveryEnabled() const;
    bool isCDOrderingEnabled() const;
    // The server's total when it is valid and not only the local price is
    // wanted; else the local price model's.
    KXMoney totalFinalPrice(const KXAPMStatus& status, bool localPriceOnly) const;
    static bool showPrices(const KXAPMStatus& status);
    bool pricesVisible() const;
    void resetUserSelections();

    void setOrderCalculationResult(const KXOrderCalculationResult& result) { myCalculationResult = result; }
    KXOrderCalculationResult orderCalculationResult() const { return myCalculationResult; }
    void clearOrderCalculationResult() { myCalculationResult.clear(); }
    KXExpressTypeList possibleExpressTypesOCR() const { return myCalculationResult.possibleExpressTypes(); }
    KXExpressTypeList possibleExpressTypesOCR(const KXShippingGroupId& id) const
    {
        return myCalculationResult.possibleExpressTypes(id);
    }
    QDate shippingDate(const KXExpressKey& key) const { return myCalculationResult.shippingDate(key); }
    void setOrderId(const KXShippingGroupId& id, const KXOrderId& orderId) { myOrderIds.insert(id, orderId); }
    KXOrderId orderId(const KXShippingGroupId& id) const { return myOrderIds.value(id); }
    void setDepositFormUrl(const KXShippingGroupId& id, const QUrl& url) { myDepositFormUrls.insert(id, url); }
    QUrl depositFormUrl(const KXShippingGroupId& id) const { return myDepositFormUrls.value(id); }
    // The group's web-form payment went through: its deposit form asks for nothing more.
    void setFormPaymentCompleted(const KXShippingGroupId& id) { myPaidGroups.insert(id); }
    bool isFormPaymentCompleted(const KXShippingGroupId& id) const { return myPaidGroups.contains(id); }
    void setOrderFamilyId(const QString& id) { myOrderFamilyId = id; }
    QString orderFamilyId() const { return myOrderFamilyId; }
    void increaseCurrentBillId() { ++myBillId; }
    int currentBillId() const { return myBillId; }
    void setPositionIdForOrderItemId(int itemId, int positionId) { myPositionMap.insert(positionId, itemId); }
    int orderItemIdForPositionId(int positionId) const { return myPositionMap.value(positionId, 0); }
    KXOrderItem* findOrderItemForPositionId(int positionId) const { return findOrderItem(orderItemIdForPositionId(positionId)); }
    // Empties the order-run data; the calculation result stays.
    void clearTemporaryData();

public slots:
    void internalUpdate();

signals:
    void pricesChanged() const;
    void orderItemChanged(KXOrderItem* theOrderItem) const;
    void orderContentChanged() const;

private:
    KXOrderGroup();
    void setupInstance() override;
    // A project that is already in the cart gets a fresh id; a partner in
    // the cart gives its amount, and a slipcase is linked to its book (false
    // when the book already has one in the cart).
    bool prepareProject(KXItemPrintFun* project, unsigned* amount);

    KXOrderList myOrders;
    KXOrderCalculationResult myCalculationResult;
    int myBillId = 1;
    QHash<KXShippingGroupId, KXOrderId> myOrderIds;
    QHash<KXShippingGroupId, QUrl> myDepositFormUrls;
    QSet<KXShippingGroupId> myPaidGroups;
    QString myOrderFamilyId;
    QMap<int, int> myPositionMap;
};
