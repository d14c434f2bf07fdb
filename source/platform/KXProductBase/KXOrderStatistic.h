#pragma once

#include "KXArticleList.h"
#include "KXExpressType.h"
#include "KXShippingGroupId.h"

#include <QList>
#include <QPair>

class KXAPMBill;
class KXAPMStatus;

// How many of which article an order, a position or an item holds. Equal
// articles are counted together; the first inserted article leads.
class KXOrderStatistic
{
public:
    void insert(const KXArticle& article, int count = 1);
    // Adds every article of the other statistic, its count multiplied by factor.
    void add(const KXOrderStatistic& other, int factor = 1);
    bool isEmpty() const { return myEntries.isEmpty(); }
    KXArticleList articles() const;
    int countItems(const KXArticle& article, int defaultCount = 0) const;
    // With keep true the articles of the class, with false the others.
    KXOrderStatistic filter(const KXArticleClass& articleClass, bool keep) const;
    // The first article that is a product of its own (of a class, and not
    // a supplement of class 0x1fffc00000, which a position's statistic
    // lists before its product), the null article when there is none.
    KXArticle firstMasterArticle() const;
    // The statistic as the price model and the server's bills know it.
    KXOrderStatistic apmOrderStatistic() const { return *this; }
    QList<QPair<KXArticle, int>> entries() const { return myEntries; }

    KXAPMBill createBill(const KXShippingGroupId& group, const KXAPMStatus& status,
                         const KXExpressType& expressType = KXExpressType()) const;

    bool operator==(const KXOrderStatistic& other) const { return myEntries == other.myEntries; }
    bool operator!=(const KXOrderStatistic& other) const { return !(*this == other); }

private:
    QList<QPair<KXArticle, int>> myEntries;
};

class KXOrderStatisticList : public QList<KXOrderStatistic>
{
public:
    using QList<KXOrderStatistic>::QList;
    // One statistic that adds every statistic of the list once.
    KXOrderStatistic uniteSortedAddOns() const;
};
