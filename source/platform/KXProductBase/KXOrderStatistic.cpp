/*
 * Counts articles in a list that keeps the order of first insertion. Adding one statistic to
 * another goes through insert, which keeps each article to a single entry; the lookups rely on
 * this, as they stop at the first match. Filtering and uniting build new statistics and leave
 * their sources unchanged.
 */
#include "KXOrderStatistic.h"

#include "KXAPMBill.h"
#include "KXAPMStatus.h"

void KXOrderStatistic::insert(const KXArticle& article, int count)
{
    for (QPair<KXArticle, int>& entry : myEntries) {
        if (entry.first == article) {
            // An entry stays even when its count falls to 0: inserting 3 and then -3 leaves the
            // article listed, and isEmpty() still false.
            entry.second += count;
            return;
        }
    }
    myEntries.append(qMakePair(article, count));
}

void KXOrderStatistic::add(const KXOrderStatistic& other, int factor)
{
    for (const QPair<KXArticle, int>& entry : other.myEntries)
        insert(entry.first, entry.second * factor);
}

KXArticleList KXOrderStatistic::articles() const
{
    KXArticleList result;
    for (const QPair<KXArticle, int>& entry : myEntries)
        result << entry.first;
    return result;
}

int KXOrderStatistic::countItems(const KXArticle& article, int defaultCount) const
{
    for (const QPair<KXArticle, int>& entry : myEntries) {
        if (entry.first == article)
            return entry.second;
    }
    // Reached only for an article without an entry, so a default of -1 tells "not listed" from a
    // stored count of 0.
    return defaultCount;
}

KXOrderStatistic KXOrderStatistic::filter(const KXArticleClass& articleClass, bool keep) const
{
    KXOrderStatistic result;
    for (const QPair<KXArticle, int>& entry : myEntries) {
        if (entry.first.hasArticleClass(articleClass) == keep)
            result.myEntries.append(entry);
    }
    return result;
}

KXArticle KXOrderStatistic::firstMasterArticle() const
{
    const KXArticleClass supplements(0x1fffc00000LL);
    for (const QPair<KXArticle, int>& entry : myEntries) {
        if (entry.first.articleClass().mask() != 0 && !entry.first.hasArticleClass(supplements))
            return entry.first;
    }
    return KXArticle::null();
}

KXAPMBill KXOrderStatistic::createBill(const KXShippingGroupId& group, const KXAPMStatus& status,
                                       const KXExpressType& expressType) const
{
    return KXAPMBill(*this, group, status, expressType);
}

KXOrderStatistic KXOrderStatisticList::uniteSortedAddOns() const
{
    KXOrderStatistic united;
    // Articles stand in order of first appearance, nothing is sorted here: A 1, B 2 united with B
    // 3 gives A 1, B 5.
    for (const KXOrderStatistic& statistic : *this)
        united.add(statistic, 1);
    return united;
}
