#pragma once

#include "KXAPMBill.h"
#include "KXDeclaredContent.h"
#include "KXArticleList.h"
#include "KXExpressType.h"
#include "KXFoto.h"
#include "KXMoney.h"
#include "KXOrderItemList.h"
#include "KXOrderStatistic.h"
#include "KXShippingGroupId.h"

#include <QObject>

class KXAPMStatus;
class KXOrderableItem;
class KXProjectIdentifier;

// The order of one shipping group: the cart positions that ship together,
// with their express choice, their locally calculated bill and the mark
// that they were transmitted. A position whose article moves to another
// shipping group is handed to that group's order. The order never
// destroys a position once it is in its list. An emptied order forgets its
// declaration: new positions are a new order.
class KXOrder : public QObject
{
    Q_OBJECT

public:
    explicit KXOrder(const KXShippingGroupId& id);

    KXShippingGroupId shippingGroupId() const { return myShippingGroupId; }
    bool hasItems() const { return !myItems.isEmpty(); }
    int count() const { return myItems.size(); }
    KXOrderItemList orderItemList() const { return myItems; }
    KXOrderItem* findItem(int id) const;
    KXOrderItem* findItem(const KXProjectIdentifier& id) const;
    bool containsProjectId(const KXProjectIdentifier& id) const;

    KXExpressType expressType() const { return myExpressType; }
    void setExpressType(const KXExpressType& type) { myExpressType = type; }
    KXExpressKey expressKey() const { return KXExpressKey(myShippingGroupId, myExpressType); }
    KXArticle transferArticle() const;
    KXArticle expressArticle() const;
    void setTransmitted(bool transmitted) { myTransmitted = transmitted; }
    bool isTransmitted() const { return myTransmitted; }
    // The declaration of this group's order to the order server: the
    // request key that every attempt sends (so the server never makes a
    // second order of it) and the order id it answered. Both are kept
    // until the group is emptied; a finished group keeps them too, so that
    // declaring it again is answered as finished.
    QString requestKey() const { return myRequestKey; }
    void setRequestKey(const QString& key) { myRequestKey = key; }
    QString declaredOrderId() const { return myDeclaredOrderId; }
    void setDeclaredOrderId(const QString& id) { myDeclaredOrderId = id; }
    // What the last declaration the server accepted under the key held:
    // the order finished under the key holds that, and no more.
    KXDeclaredContent declaredContent() const { return myDeclaredContent; }
    void setDeclaredContent(const KXDeclaredContent& content) { myDeclaredContent = content; }
    // The group's declaration is done with (its order holds only part of
    // the group): what stays is declared anew, under a new key.
    void forgetDeclaration();

    KXArticleList orderedArticles() const;
    KXOrderItemList orderItemsForArticle(const KXArticle& article) const;
    KXOrderItemList orderItemsForArticleClass(const KXArticleClass& articleClass) const;
    QList<KXOrderableItem*> orderableItems(const KXArticleClass& articleClass) const;
    KXFotoList fotos(const KXArticleClass& articleClass) const;
    bool containsArticleClass(const KXArticleClass& articleClass) const;
    bool containsSomeMailOrderOnlyProduct() const;
    KXArticleIdSet orderedArticleIds() const;
    // The articles of the positions and their add-ons that the catalogue no
    // longer offers.
    KXArticleList deprecatedArticles() const;
    bool containsDeprectatedProducts() const { return !deprecatedArticles().isEmpty(); }

    // Walks the positions, once within a KXOrderStatisticMemo scope.
    KXOrderStatistic statistic() const;
    KXAPMBill createBill(const KXAPMStatus& status) const;
    KXAPMBill createBill(const KXExpressType& type, const KXAPMStatus& status) const;
    KXMoney totalPriceWithoutTransfer(const KXAPMStatus& status) const;
    KXMoney transferPrice(const KXAPMStatus& status) const;
    bool isOrderableThisWay(const KXAPMStatus& status) const;
    KXArticle firstOrderedArticle() const;
    // Express delivery is offered only for an order of a single position.
    KXExpressTypeList possibleExpressTypes(const KXAPMStatus& status) const;
    KXExpressTypeList possibleExpressTypes(const KXAPMStatus& status, const KXArticleList& articles) const;
    bool isExpressable() const;

    virtual KXOrderItem* addItem(KXOrderableItem* item, const KXArticle& article, uint amount);
    virtual bool acceptInsert(KXOrderItem* position) const;

public slots:
    virtual void removeAll();
    virtual void remove(const KXArticle& theArticle);
    virtual void remove(KXOrderItem* thisItem);
    // Hands positions whose article left this shipping group to the order
    // of their new group.
    void internalUpdate();

signals:
    void pricesChanged();
    void orderItemChanged(KXOrderItem* theOrderItem);

private:
    // Lets go of what the position had from the order: its preview, its signal.
    void release(KXOrderItem* position);

    KXOrderItemList myItems;
    const KXShippingGroupId myShippingGroupId;
    KXExpressType myExpressType;
    bool myUpdating = false;
    bool myTransmitted = false;
    QString myRequestKey;
    QString myDeclaredOrderId;
    KXDeclaredContent myDeclaredContent;
    // The statistic remembered within a KXOrderStatisticMemo scope, and the
    // scope's number (0: none remembered).
    mutable KXOrderStatistic myMemo;
    mutable quint64 myMemoScope = 0;
};
