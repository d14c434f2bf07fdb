#pragma once

#include "KXArticleList.h"
#include "KXCropType.h"
#include "KXShippingGroupId.h"

#include <QDateTime>
#include <QList>
#include <QModelIndex>

class KXOrderItem;
class KXProjectIdentifier;

// A list of cart positions; it owns none of them. Every query of the cart
// that returns positions returns one.
class KXOrderItemList : public QList<KXOrderItem*>
{
public:
    using QList<KXOrderItem*>::QList;
    KXOrderItemList(const QList<KXOrderItem*>& other) : QList<KXOrderItem*>(other) {}
    virtual ~KXOrderItemList() = default;

    KXOrderItemList filter(const KXArticle& article) const;
    KXOrderItemList filter(const KXArticleClass& articleClass) const;
    // Shipping group 0 keeps every position.
    KXOrderItemList filter(const KXShippingGroupId& group) const;
    KXArticleList directArticles() const;
    bool containsProjectId(const KXProjectIdentifier& id) const;
    // 0 for an empty list, the common amount, or -1 when amounts differ.
    int uniformQuantity() const;
    // Crop type 0 or the null article when the list is empty or mixed.
    KXCropType uniformCropping() const;
    KXArticle uniformArticle() const;
    bool containsAnyFotoWithAboOff() const;
    int totalAmount() const;
    QDateTime lastAddedDateTime() const;
    int biggestOrderId() const;
    // Newest first (KXOrderItem::greaterThan).
    KXOrderItemList sortedById() const;
    // The cart positions behind view indexes (data role 258); others are skipped.
    static KXOrderItemList createFrom(const QList<QModelIndex>& indexes);
};
