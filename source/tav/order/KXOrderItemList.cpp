/*
 * Answers questions about a set of cart positions by walking the list anew on each call, so a
 * result reflects the positions as they are at that moment. The filters return new lists that
 * share the same position pointers and keep their order. The uniform queries take the first
 * position as the yardstick and stop at the first one that differs. createFrom goes the other way
 * and collects positions from model indexes.
 */
#include "KXOrderItemList.h"

#include "KXOrderItem.h"
#include "KXOrderableItem.h"

#include <QVariant>
#include <algorithm>


KXOrderItemList KXOrderItemList::filter(const KXArticle& article) const
{
    KXOrderItemList result;
    for (KXOrderItem* position : *this) {
        if (position->article() == article)
            result << position;
    }
    return result;
}

KXOrderItemList KXOrderItemList::filter(const KXArticleClass& articleClass) const
{
    KXOrderItemList result;
    for (KXOrderItem* position : *this) {
        if (position->hasArticleClass(articleClass))
            result << position;
    }
    return result;
}

KXOrderItemList KXOrderItemList::filter(const KXShippingGroupId& group) const
{
    // Group 0 has to be caught before the loop, which would keep only positions whose article
    // carries exactly that id.
    if (group == KXShippingGroupId(0))
        return *this;
    KXOrderItemList result;
    for (KXOrderItem* position : *this) {
        if (position->hasShippingGroupId(group))
            result << position;
    }
    return result;
}

KXArticleList KXOrderItemList::directArticles() const
{
    KXArticleList articles;
    for (KXOrderItem* position : *this)
        articles << position->article();
    return articles;
}

bool KXOrderItemList::containsProjectId(const KXProjectIdentifier& id) const
{
    for (KXOrderItem* position : *this) {
        if (position->orderedItem() && position->orderedItem()->containsProjectId(id))
            return true;
    }
    return false;
}

// Amounts 2, 2, 2 give 2, while 2, 3 gives -1. A position may have amount 0, so a result of 0 does
// not prove the list empty.
int KXOrderItemList::uniformQuantity() const
{
    if (isEmpty())
        return 0;
    const unsigned amount = first()->amount();
    for (KXOrderItem* position : *this) {
        if (position->amount() != amount)
            return -1;
    }
    return int(amount);
}

// None can also be the crop type all positions share, so callers cannot tell that case from an
// empty or mixed list.
KXCropType KXOrderItemList::uniformCropping() const
{
    if (isEmpty())
        return KXCropType(KXCropTypeEnum::None);
    const KXCropType cropType = first()->cropping();
    for (KXOrderItem* position : *this) {
        if (position->cropping() != cropType)
            return KXCropType(KXCropTypeEnum::None);
    }
    return cropType;
}

KXArticle KXOrderItemList::uniformArticle() const
{
    if (isEmpty())
        return KXArticle::null();
    const KXArticle article = first()->article();
    for (KXOrderItem* position : *this) {
        if (position->article() != article)
            return KXArticle::null();
    }
    return article;
}

bool KXOrderItemList::containsAnyFotoWithAboOff() const
{
    for (KXOrderItem* position : *this) {
        if (!position->optimizationEnabled())
            return true;
    }
    return false;
}

int KXOrderItemList::totalAmount() const
{
    int total = 0;
    for (KXOrderItem* position : *this)
        total += int(position->amount());
    return total;
}

QDateTime KXOrderItemList::lastAddedDateTime() const
{
    QDateTime latest;
    for (KXOrderItem* position : *this) {
        const QDateTime added = position->addedToShopCartDateTime();
        // The validity test lets the first position replace the invalid start value; an empty list
        // returns that invalid value.
        if (!latest.isValid() || added > latest)
            latest = added;
    }
    return latest;
}

int KXOrderItemList::biggestOrderId() const
{
    int biggest = 0;
    for (int i = 0; i < size(); ++i)
        biggest = i == 0 ? at(i)->ID() : qMax(biggest, at(i)->ID());
    return biggest;
}

KXOrderItemList KXOrderItemList::sortedById() const
{
    KXOrderItemList sorted = *this;
    // Sorts a copy, so this list keeps its order. Despite the method's name the added time decides
    // first and the id only breaks ties.
    std::sort(sorted.begin(), sorted.end(), &KXOrderItem::greaterThan);
    return sorted;
}

KXOrderItemList KXOrderItemList::createFrom(const QList<QModelIndex>& indexes)
{
    KXOrderItemList result;
    for (const QModelIndex& index : indexes) {
        if (!index.model())
            continue;
        const QVariant value = index.data(Qt::UserRole + 2);
        QObject* object = nullptr;
        if (value.canConvert<QObject*>())
            object = value.value<QObject*>();
        // The second try asks for the exact pointer type. If it fails too, object stays null and
        // the cast below drops the index, so the result can be shorter than the input.
        if (!object)
            object = value.value<KXOrderItem*>();
        if (auto* position = qobject_cast<KXOrderItem*>(object))
            result << position;
    }
    return result;
}
