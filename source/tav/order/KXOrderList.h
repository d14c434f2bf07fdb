#pragma once

#include "KXAPMStatus.h"
#include "KXArticleList.h"
#include "KXExpressType.h"
#include "KXFoto.h"
#include "KXMoney.h"
#include "KXOrderItemList.h"
#include "KXShippingGroupId.h"

#include <QList>

class KXOrder;
class KXOrderableItem;
class KXProjectIdentifier;

// The cart's orders, one per shipping group, in the order they were
// created. Asking for a shipping group creates its order when missing
// (only the two filters do not); orders are never removed, so empty ones
// exist and aggregates that must skip them use filterNonEmpty().
class KXOrderList
{
public:
    KXOrder* createOrder(const KXShippingGroupId& id) const;
    KXOrder* orderForShippingGroupId(const KXShippingGroupId& id) const;
    KXOrder* orderForArticle(const KXArticle& article) const;
    QList<KXOrder*> orders() const { return myOrders; }

    KXOrderItem* addItem(KXOrderableItem* item, const KXArticle& article, uint amount);
    void removeItem(KXOrderItem* position);
    void remove(const KXShippingGroupId& id, const KXArticle& article);
    void removeAll();
    void removeAll(const KXShippingGroupIdList& ids);
    KXOrderItem* findOrderItem(int id) const;
    KXOrderItem* findOrderItem(const KXProjectIdentifier& id) const;
    bool containsOrderForArticleClass(const KXArticleClass& articleClass) const;
    bool containsProjectId(const KXProjectIdentifier& id) const;
    bool isOrderableThisWay(const KXAPMStatus& status) const;
    QList<KXOrder*> filterNonEmpty() const;
    QList<KXOrder*> filterShippingGroup(const KXShippingGroupId& id) const;
    QList<KXOrder*> filterShippingGroups(const KXShippingGroupIdList& ids) const;

    KXOrderItemList orderItems(const KXShippingGroupId& id) const;
    KXOrderItemList allActiveItems() const;
    // The positions of transmitted orders.
    KXOrderItemList orderedItems() const;
    KXOrderItemList orderItemsForArticleClass(const KXArticleClass& articleClass) const;
    QList<KXOrderableItem*> orderableItems(const KXArticleClass& articleClass) const;
    KXArticleList orderedArticles() const;
    KXArticleList deprecatedArticles() const;
    KXShippingGroupIdList orderedShippingGroups() const;

    KXExpressType expressType(const KXShippingGroupId& id) const;
    bool isExpressTypeSelected(const KXExpressKey& key) const;
    // False when the group's order already has the key's type.
    bool setExpressType(const KXExpressKey& key);
    KXMoney expressPrice(const KXAPMStatus& status, const KXExpressKey& key) const;
    KXOrder* expressableOrder() const;
    KXExpressTypeList possibleExpressTypes(const KXAPMStatus& status) const;
    // Orders whose express type is no longer possible go back to type 1.
    void updateExpressType(const KXAPMStatus& status);

    // Summed, the highest only, or none, as the shop account says.
    KXMoney transferPrice(const KXAPMStatus& status) const;
    KXMoney totalFinalPrice(const KXAPMStatus& status) const;
    // The first order with the strictly highest transfer price; -1 when
    // no order has one above 0.
    int shippingGroupOfMostExpensiveTransfer(const KXAPMStatus& status) const;

    void setOrderTransmitted(const KXShippingGroupIdList& ids, bool transmitted) const;
    void setAllTransmitted(bool transmitted) const;
    void cleanupTransmitted(const KXShippingGroupIdList& ids);
    bool isTransmitted(const KXShippingGroupId& id) const;
    void internalUpdate();

private:
    mutable QList<KXOrder*> myOrders;
};
