/*
 * Routes cart operations to the order of the right shipping group and combines the answers of the
 * separate orders into one for the whole cart. Calls that name a group or an article go through
 * orderForShippingGroupId, while cart-wide calls walk myOrders in creation order. Because the
 * lookup may append to myOrders even from a const method, a loop over that list must not trigger a
 * lookup. Prices, express types and the transmitted state are kept or worked out by the orders;
 * this class selects, adds up and compares.
 */
#include "KXOrderList.h"

#include "KXAPMShippingGroupManager.h"
#include "KXOrder.h"
#include "KXOrderItem.h"
#include "KXOrderingDetails.h"

#include <QSet>

// Appends without looking for an existing order of the group. Going through
// orderForShippingGroupId keeps one order per group; a second one would never be found by that
// lookup, which returns the first match, yet would still count in the cart-wide totals.
KXOrder* KXOrderList::createOrder(const KXShippingGroupId& id) const
{
    auto* order = new KXOrder(id);
    myOrders.append(order);
    return order;
}

KXOrder* KXOrderList::orderForShippingGroupId(const KXShippingGroupId& id) const
{
    for (KXOrder* order : myOrders) {
        if (order->shippingGroupId() == id)
            return order;
    }
    return createOrder(id);
}

KXOrder* KXOrderList::orderForArticle(const KXArticle& article) const
{
    return orderForShippingGroupId(article.shippingGroupId());
}

KXOrderItem* KXOrderList::addItem(KXOrderableItem* item, const KXArticle& article, uint amount)
{
    // Both tests must come before the lookup, which would otherwise leave behind an empty order
    // for a group the manager does not know. Callers have to expect a null result.
    if (!article.isValid() || !KXAPMShippingGroupManager::instance()->hasShippingGroup(article.shippingGroupId()))
        return nullptr;
    return orderForArticle(article)->addItem(item, article, amount);
}

// The order is derived from the article the position has now, so the position must already lie in
// the order of that article's group. A null position is ignored.
void KXOrderList::removeItem(KXOrderItem* position)
{
    if (position)
        orderForArticle(position->article())->remove(position);
}

void KXOrderList::remove(const KXShippingGroupId& id, const KXArticle& article)
{
    orderForShippingGroupId(id)->remove(article);
}

void KXOrderList::removeAll()
{
    for (KXOrder* order : myOrders)
        order->removeAll();
}

void KXOrderList::removeAll(const KXShippingGroupIdList& ids)
{
    for (const KXShippingGroupId& id : ids)
        orderForShippingGroupId(id)->removeAll();
}

// Stops at the first order that knows the id and returns null when none does. No order is created
// by this search.
KXOrderItem* KXOrderList::findOrderItem(int id) const
{
    for (KXOrder* order : myOrders) {
        if (KXOrderItem* found = order->findItem(id))
            return found;
    }
    return nullptr;
}

KXOrderItem* KXOrderList::findOrderItem(const KXProjectIdentifier& id) const
{
    for (KXOrder* order : myOrders) {
        if (KXOrderItem* found = order->findItem(id))
            return found;
    }
    return nullptr;
}

bool KXOrderList::containsOrderForArticleClass(const KXArticleClass& articleClass) const
{
    for (KXOrder* order : myOrders) {
        if (order->containsArticleClass(articleClass))
            return true;
    }
    return false;
}

bool KXOrderList::containsProjectId(const KXProjectIdentifier& id) const
{
    for (KXOrder* order : myOrders) {
        if (order->containsProjectId(id))
            return true;
    }
    return false;
}

// Empty orders are asked as well, and one refusal decides for the whole cart. Without any orders
// the answer is true.
bool KXOrderList::isOrderableThisWay(const KXAPMStatus& status) const
{
    for (KXOrder* order : myOrders) {
        if (!order->isOrderableThisWay(status))
            return false;
    }
    return true;
}

QList<KXOrder*> KXOrderList::filterNonEmpty() const
{
    QList<KXOrder*> result;
    for (KXOrder* order : myOrders) {
        if (order->hasItems())
            result << order;
    }
    return result;
}

QList<KXOrder*> KXOrderList::filterShippingGroup(const KXShippingGroupId& id) const
{
    QList<KXOrder*> result;
    for (KXOrder* order : myOrders) {
        if (order->shippingGroupId() == id)
            result << order;
    }
    return result;
}

QList<KXOrder*> KXOrderList::filterShippingGroups(const KXShippingGroupIdList& ids) const
{
    QList<KXOrder*> result;
    for (KXOrder* order : myOrders) {
        if (ids.contains(order->shippingGroupId()))
            result << order;
    }
    return result;
}

// Asking for a group without an order creates an empty one, so even this read can lengthen
// myOrders.
KXOrderItemList KXOrderList::orderItems(const KXShippingGroupId& id) const
{
    return orderForShippingGroupId(id)->orderItemList();
}

KXOrderItemList KXOrderList::allActiveItems() const
{
    KXOrderItemList result;
    for (KXOrder* order : myOrders)
        result << order->orderItemList();
    return result;
}

KXOrderItemList KXOrderList::orderedItems() const
{
    KXOrderItemList result;
    for (KXOrder* order : myOrders) {
        if (order->isTransmitted())
            result << order->orderItemList();
    }
    return result;
}

KXOrderItemList KXOrderList::orderItemsForArticleClass(const KXArticleClass& articleClass) const
{
    KXOrderItemList result;
    for (KXOrder* order : myOrders)
        result << order->orderItemsForArticleClass(articleClass);
    return result;
}

QList<KXOrderableItem*> KXOrderList::orderableItems(const KXArticleClass& articleClass) const
{
    QList<KXOrderableItem*> result;
    for (KXOrder* order : myOrders)
        result << order->orderableItems(articleClass);
    return result;
}

KXArticleList KXOrderList::orderedArticles() const
{
    KXArticleList result;
    for (KXOrder* order : myOrders)
        result << order->orderedArticles();
    return result;
}

KXArticleList KXOrderList::deprecatedArticles() const
{
    KXArticleList result;
    for (KXOrder* order : myOrders)
        result << order->deprecatedArticles();
    return result;
}

// Only groups with positions are listed. The shipping group manager sets the final sequence, not
// the order of creation.
KXShippingGroupIdList KXOrderList::orderedShippingGroups() const
{
    KXShippingGroupIdList ids;
    for (KXOrder* order : filterNonEmpty())
        ids << order->shippingGroupId();
    return KXAPMShippingGroupManager::instance()->sortShippingGroupIds(ids);
}

KXExpressType KXOrderList::expressType(const KXShippingGroupId& id) const
{
    return orderForShippingGroupId(id)->expressType();
}

bool KXOrderList::isExpressTypeSelected(const KXExpressKey& key) const
{
    return orderForShippingGroupId(key.shippingGroupId())->expressType() == key.expressType();
}

// The result tells the caller whether anything changed; an equal type returns before the order's
// setter is called.
bool KXOrderList::setExpressType(const KXExpressKey& key)
{
    KXOrder* order = orderForShippingGroupId(key.shippingGroupId());
    if (order->expressType() == key.expressType())
        return false;
    order->setExpressType(key.expressType());
    return true;
}

// The bill is made for the type in the key, not for the one the order has selected, so a fee can
// be quoted without choosing that type first.
KXMoney KXOrderList::expressPrice(const KXAPMStatus& status, const KXExpressKey& key) const
{
    return orderForShippingGroupId(key.shippingGroupId())->createBill(key.expressType(), status).priceOfExpressFee();
}

// Express is offered here only when exactly one order has positions. Two filled orders give null
// even if both could be sent by express.
KXOrder* KXOrderList::expressableOrder() const
{
    const QList<KXOrder*> nonEmpty = filterNonEmpty();
    if (nonEmpty.size() == 1 && nonEmpty.first()->isExpressable())
        return nonEmpty.first();
    return nullptr;
}

KXExpressTypeList KXOrderList::possibleExpressTypes(const KXAPMStatus& status) const
{
    KXExpressTypeList result;
    for (KXOrder* order : myOrders) {
        for (const KXExpressType& type : order->possibleExpressTypes(status)) {
            // Types are compared by value and kept where they first appear: orders offering 1, 2
            // and 1, 3 together give 1, 2, 3.
            if (!result.containsValue(type.value()))
                result << type;
        }
    }
    return result;
}

void KXOrderList::updateExpressType(const KXAPMStatus& status)
{
    for (KXOrder* order : myOrders) {
        if (!order->possibleExpressTypes(status).containsValue(order->expressType().value()))
            order->setExpressType(KXExpressType(KXExpressTypeEnum::Standard));
    }
}

// With transfers of 3 and 5 the result is 8 when the account sums them, 5 when only the highest
// counts, and 0 when neither setting is on. Summing wins if both are on.
KXMoney KXOrderList::transferPrice(const KXAPMStatus& status) const
{
    const KXOrderingDetails* details = KXOrderingDetails::instance();
    KXMoney total(0);
    for (KXOrder* order : myOrders) {
        const KXMoney transfer = order->transferPrice(status);
        if (details->summarizedTransfers())
            total = total + transfer;
        else if (details->maxTransferOnly() && transfer > total)
            total = transfer;
    }
    return total;
}

KXMoney KXOrderList::totalFinalPrice(const KXAPMStatus& status) const
{
    KXMoney total(0);
    // Transfer is left out of each order's price and added once at the end, because the account's
    // rule applies to the cart as a whole. Goods of 10 and 20 with transfers of 3 and 5 make 35
    // when only the highest counts.
    for (KXOrder* order : myOrders)
        total = total + order->totalPriceWithoutTransfer(status);
    return total + transferPrice(status);
}

int KXOrderList::shippingGroupOfMostExpensiveTransfer(const KXAPMStatus& status) const
{
    KXMoney max(0);
    int id = -1;
    for (KXOrder* order : filterNonEmpty()) {
        const KXMoney transfer = order->transferPrice(status);
        // The strict comparison keeps the earlier order on a tie: transfers 3, 5, 5 select the
        // second order. A transfer of 0 never beats the start value, so the id can stay -1.
        if (transfer > max) {
            max = transfer;
            id = order->shippingGroupId().value();
        }
    }
    return id;
}

void KXOrderList::setOrderTransmitted(const KXShippingGroupIdList& ids, bool transmitted) const
{
    // A combined transfer id stands for all orders and is recognised only as the sole entry of the
    // list. Returning here also keeps the lookup below from creating an order for that id.
    if (ids.size() == 1 && ids.first().isCombinedTransfer()) {
        setAllTransmitted(transmitted);
        return;
    }
    for (const KXShippingGroupId& id : ids)
        orderForShippingGroupId(id)->setTransmitted(transmitted);
}

void KXOrderList::setAllTransmitted(bool transmitted) const
{
    for (KXOrder* order : myOrders)
        order->setTransmitted(transmitted);
}

// Orders not marked as transmitted keep their positions, so the transmitted state must be set
// before this call for a group to be emptied.
void KXOrderList::cleanupTransmitted(const KXShippingGroupIdList& ids)
{
    for (const KXShippingGroupId& id : ids) {
        KXOrder* order = orderForShippingGroupId(id);
        if (order->isTransmitted())
            order->removeAll();
    }
}

bool KXOrderList::isTransmitted(const KXShippingGroupId& id) const
{
    return orderForShippingGroupId(id)->isTransmitted();
}

void KXOrderList::internalUpdate()
{
    // Moving a position may create the order of its new group.
    const QList<KXOrder*> orders = myOrders;
    // The loop runs over the copy because appending to myOrders would invalidate the iterators of
    // a loop over the list itself. An order created on the way is not updated in this pass.
    for (KXOrder* order : orders)
        order->internalUpdate();
}
