/*
 * Keeps the cart positions of one shipping group and prices them. statistic sums up positions and
 * add-ons, createBill turns the sum into a bill, and the price and validity queries read that
 * bill. The sum may be remembered in myMemo, so a change to the list or to a position must set
 * myMemoScope back to 0. A position's changed signal leads to internalUpdate, which passes
 * positions of another shipping group on through KXOrderGroup. Positions taken out of the list go
 * through release.
 */
#include "KXOrder.h"

#include "KXCartPreviewWriter.h"

#include "KXAPMGlobalStatus.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSignalHub.h"
#include "KXOrderStatisticMemo.h"
#include "KXOrderableItem.h"
#include "KXProjectIdentifier.h"

#include <QDebug>
#include <QFile>
#include <QSet>

KXOrder::KXOrder(const KXShippingGroupId& id)
    : myShippingGroupId(id), myExpressType(KXExpressTypeEnum::Standard)
{
    KXOrderSignalHub::instance()->listenTo(this);
}

KXOrderItem* KXOrder::findItem(int id) const
{
    for (KXOrderItem* position : myItems) {
        if (position->ID() == id)
            return position;
    }
    return nullptr;
}

KXOrderItem* KXOrder::findItem(const KXProjectIdentifier& id) const
{
    // An invalid id is answered at once, so it is not compared with positions that may have no
    // valid id either.
    if (!id.isValid())
        return nullptr;
    for (KXOrderItem* position : myItems) {
        if (position->projectIdentifier() == id)
            return position;
    }
    return nullptr;
}

bool KXOrder::containsProjectId(const KXProjectIdentifier& id) const
{
    return myItems.containsProjectId(id);
}

KXArticle KXOrder::transferArticle() const
{
    return KXArticle::findTransferArticle(myShippingGroupId);
}

KXArticle KXOrder::expressArticle() const
{
    return KXArticle::findExpressArticle(expressKey());
}

KXArticleList KXOrder::orderedArticles() const
{
    return myItems.directArticles();
}

KXOrderItemList KXOrder::orderItemsForArticle(const KXArticle& article) const
{
    return myItems.filter(article);
}

KXOrderItemList KXOrder::orderItemsForArticleClass(const KXArticleClass& articleClass) const
{
    return myItems.filter(articleClass);
}

// The list can hold null for a position without an item; callers must check, as fotos does.
QList<KXOrderableItem*> KXOrder::orderableItems(const KXArticleClass& articleClass) const
{
    QList<KXOrderableItem*> items;
    for (KXOrderItem* position : myItems) {
        if (position->hasArticleClass(articleClass))
            items << position->orderedItem();
    }
    return items;
}

KXFotoList KXOrder::fotos(const KXArticleClass& articleClass) const
{
    KXFotoList result;
    for (KXOrderableItem* item : orderableItems(articleClass)) {
        if (item)
            result << item->fotos();
    }
    return result;
}

bool KXOrder::containsArticleClass(const KXArticleClass& articleClass) const
{
    for (const KXArticle& article : orderedArticles()) {
        if (article.hasArticleClass(articleClass))
            return true;
    }
    return false;
}

bool KXOrder::containsSomeMailOrderOnlyProduct() const
{
    for (KXOrderItem* position : myItems) {
        if (!position->article().isOrderableViaPOS())
            return true;
    }
    return false;
}

KXArticleIdSet KXOrder::orderedArticleIds() const
{
    KXArticleIdSet ids;
    for (KXOrderItem* position : myItems) {
        for (const KXArticle& article : position->orderedArticles())
            ids.insert(article.articleId());
    }
    return ids;
}

KXArticleList KXOrder::deprecatedArticles() const
{
    KXArticleList collected;
    // Keeps the first of equal articles, so an article found in three positions is listed once.
    // The orderable filter runs at the end, on the shorter list.
    auto collect = [&collected](const KXArticle& article) {
        if (!collected.contains(article))
            collected << article;
    };
    for (KXOrderItem* position : myItems) {
        collect(position->article());
        if (position->orderedItem()) {
            for (const KXArticle& addOn : position->orderedItem()->unsortedAddOns().articles())
                collect(addOn);
        }
    }
    return collected.filterOrderable(false);
}

KXOrderStatistic KXOrder::statistic() const
{
    // Scope 0 means the sum is neither reused nor stored. A sum stored under another scope number
    // is not reused either.
    const quint64 scope = KXOrderStatisticMemo::current();
    if (scope != 0 && scope == myMemoScope)
        return myMemo;
    KXOrderStatistic sum;
    // What a position holds, times its amount, as its own statistic has it
    // (its add-ons, then its article), added without building one for each
    // of 50,000 positions.
    for (KXOrderItem* position : myItems) {
        const int amount = int(position->amount());
        // An amount of 3 with one add-on adds that add-on three times and the article three times.
        // A position without an item adds its article alone.
        if (const KXOrderableItem* item = position->orderedItem())
            sum.add(item->unsortedAddOns(), amount);
        sum.insert(position->article(), amount);
    }
    if (scope != 0) {
        myMemo = sum;
        myMemoScope = scope;
    }
    return sum;
}

KXAPMBill KXOrder::createBill(const KXAPMStatus& status) const
{
    return statistic().createBill(myShippingGroupId, status, myExpressType);
}

// Prices the order with the given express type; the order's own choice in myExpressType stays as
// it is.
KXAPMBill KXOrder::createBill(const KXExpressType& type, const KXAPMStatus& status) const
{
    return statistic().createBill(myShippingGroupId, status, type);
}

KXMoney KXOrder::totalPriceWithoutTransfer(const KXAPMStatus& status) const
{
    // The mask sets bits 0 to 36 except bit 19 (0x80000); changing it changes which article
    // classes enter the sum.
    return createBill(status).totalItemCost(KXArticleClass(0x1FFFF7FFFFLL));
}

KXMoney KXOrder::transferPrice(const KXAPMStatus& status) const
{
    // An empty order has no transfer cost, and no bill is made for it.
    if (!hasItems())
        return KXMoney(0);
    return createBill(status).transferFee();
}

bool KXOrder::isOrderableThisWay(const KXAPMStatus& status) const
{
    // An empty order counts as orderable; the bill decides only when there are positions.
    return !hasItems() || createBill(status).isValid();
}

KXArticle KXOrder::firstOrderedArticle() const
{
    return statistic().firstMasterArticle();
}

KXExpressTypeList KXOrder::possibleExpressTypes(const KXAPMStatus& status) const
{
    // Positions count here, not copies: one position with amount 5 passes, two positions with
    // amount 1 each do not.
    if (myItems.size() != 1)
        return KXExpressTypeList();
    return possibleExpressTypes(status, myItems.first()->orderedArticles());
}

KXExpressTypeList KXOrder::possibleExpressTypes(const KXAPMStatus& status, const KXArticleList& articles) const
{
    const KXExpressTypeList allowed = KXExpressTypeList::allAllowedExpressTypes(status.shipmentMethod().id());
    const KXExpressTypeList supported = KXExpressTypeList::supportedExpressTypes(myShippingGroupId, status.priceKey());
    KXExpressTypeList result;
    // A type must be allowed for the shipment method, supported for this group and price key, and
    // possible for every article. If two types are left and one article refuses the second, only
    // the first is returned.
    for (const KXExpressType& type : allowed.intersection(supported)) {
        if (articles.everyItemIsEspressable(status.deliveryType(), type.value()))
            result << type;
    }
    return result;
}

bool KXOrder::isExpressable() const
{
    return !possibleExpressTypes(KXAPMGlobalStatus::instance()->status()).isEmpty();
}

KXOrderItem* KXOrder::addItem(KXOrderableItem* item, const KXArticle& article, uint amount)
{
    if (!article.isValid())
        return nullptr;
    // The position is made before the check because acceptInsert reads the article from it. A
    // refused one is not yet in the list or connected, so it can be deleted here; the caller gets
    // null, as for an invalid article.
    auto* position = new KXOrderItem(item, article, amount);
    if (!acceptInsert(position)) {
        qWarning("Item konnte nicht in Warenkorb eingefügt werden.");
        delete position;
        return nullptr;
    }
    myItems.append(position);
    myMemoScope = 0;
    // Direct connections run in the order they were made: listeners get orderItemChanged while the
    // position is still in this order, and only then can internalUpdate hand it on.
    connect(position, &KXOrderItem::changed, this, &KXOrder::orderItemChanged, Qt::DirectConnection);
    connect(position, &KXOrderItem::changed, this, &KXOrder::internalUpdate, Qt::DirectConnection);
    emit orderItemChanged(position);
    return position;
}

bool KXOrder::acceptInsert(KXOrderItem* position) const
{
    return position && position->article().shippingGroupId() == myShippingGroupId;
}

// Leaves the position in myItems; each caller drops it from the list afterwards. Null is accepted
// and does nothing.
void KXOrder::release(KXOrderItem* position)
{
    if (!position)
        return;
    KXOrderableItem* item = position->orderedItem();
    // The writer is given the absolute path of the preview; an item with an empty path has none to
    // name.
    if (item && !item->iconFile().filePath().isEmpty())
        KXCartPreviewWriter::instance()->remove(item->iconFile().absoluteFilePath());
    disconnect(position, &KXOrderItem::changed, this, &KXOrder::orderItemChanged);
}

void KXOrder::remove(KXOrderItem* thisItem)
{
    release(thisItem);
    myItems.removeAll(thisItem);
    myMemoScope = 0;
    if (myItems.isEmpty())
        forgetDeclaration();
}

void KXOrder::forgetDeclaration()
{
    myRequestKey.clear();
    myDeclaredOrderId.clear();
    myDeclaredContent = KXDeclaredContent();
}

// The positions go in one pass over the list: one at a time, each a search
// of the whole list, 50,000 positions took seconds.
void KXOrder::remove(const KXArticle& theArticle)
{
    KXOrderItemList kept;
    for (KXOrderItem* position : qAsConst(myItems)) {
        if (position->article() == theArticle)
            release(position);
        else
            kept << position;
    }
    // Equal sizes mean that no position had the article, so the list and the memo can stay.
    if (kept.size() == myItems.size())
        return;
    myItems = kept;
    myMemoScope = 0;
    if (myItems.isEmpty())
        forgetDeclaration();
}

// Beyond what the other removals do when the list becomes empty, this sets the express type back
// to standard and clears the transmitted mark.
void KXOrder::removeAll()
{
    for (KXOrderItem* position : qAsConst(myItems))
        release(position);
    myItems.clear();
    myMemoScope = 0;
    myExpressType = KXExpressType(KXExpressTypeEnum::Standard);
    myTransmitted = false;
    forgetDeclaration();
}

void KXOrder::internalUpdate()
{
    // A position changed (amount, article, item): reckoned anew.
    myMemoScope = 0;
    // Refiling, or a listener of pricesChanged, may change a position again. The flag ends such a
    // nested call here, after the memo has been dropped.
    if (myUpdating)
        return;
    myUpdating = true;
    KXOrderItemList moved;
    // The loop walks a copy, so myItems may change while refile runs.
    const KXOrderItemList positions = myItems;
    for (KXOrderItem* position : positions) {
        const KXArticle article = position->article();
        if (article.shippingGroupId() == myShippingGroupId)
            continue;
        // A position that refile does not take stays in this order; only those handed over are
        // removed below.
        if (KXOrderGroup::instance()->refile(position, article))
            moved << position;
    }
    for (KXOrderItem* position : moved)
        remove(position);
    // Emitted even when nothing moved, since an amount may have changed. The positions handed over
    // have left the list by now.
    emit pricesChanged();
    myUpdating = false;
}
