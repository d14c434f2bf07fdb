/*
 * Selects, tests and sorts articles taken from the catalogue. The filters and sortBy() return new
 * lists and leave their own list alone, so calls can be chained, as allArticlesInArticleClass()
 * does with filter(). Tests over all articles hold for an empty list.
 */
#include "KXArticleList.h"

#include "KXArticleCatalogue.h"

#include <algorithm>
#include <tuple>

KXArticleList KXArticleList::allArticlesInArticleClass(const KXArticleClass& articleClass)
{
    return KXArticleList(KXArticleCatalogue::instance()->articlesInCatalogueOrder()).filter(articleClass);
}

KXArticleList KXArticleList::parseArticleClassesOrProductTypes(const QStringList& entries)
{
    KXArticleList articles;
    for (const QString& entry : entries) {
        bool ok = false;
        if (entry.startsWith(QLatin1Char('#'))) {
            // "#1001" looks up id 1001, read as decimal. ok is checked only afterwards, so text
            // that is no number is looked up as 0 and then dropped.
            const KXArticle article = KXArticle::createFromArticleId(entry.mid(1).toInt(&ok));
            if (ok && article.isValid() && !articles.contains(article))
                articles << article;
            continue;
        }
        // "2" and "0x2" give the same mask. Zero and negative masks are ignored like unreadable
        // text.
        const qint64 mask = entry.toLongLong(&ok, 0);
        if (!ok || mask <= 0)
            continue;
        for (const KXArticle& article : allArticlesInArticleClass(KXArticleClass(mask))) {
            // An article whose class bits match two entries is listed once, at the place of the
            // first.
            if (!articles.contains(article))
                articles << article;
        }
    }
    return articles;
}

KXArticleList KXArticleList::filter(const KXArticleClass& articleClass, bool keep) const
{
    KXArticleList result;
    for (const KXArticle& article : *this) {
        if (article.hasArticleClass(articleClass) == keep)
            result << article;
    }
    return result;
}

KXArticleList KXArticleList::filterOrderable(bool orderable) const
{
    KXArticleList result;
    for (const KXArticle& article : *this) {
        if (article.isOrderable() == orderable)
            result << article;
    }
    return result;
}

bool KXArticleList::everyItemIsEspressable(int, qint64 expressType) const
{
    // Type 1 passes for any list; other types all get the same test. The delivery type plays no
    // part.
    if (expressType == 1)
        return true;
    for (const KXArticle& article : *this) {
        if (!article.isExpressable())
            return false;
    }
    return true;
}

bool KXArticleList::anyCanHaveBorderColor() const
{
    return std::any_of(begin(), end(), [](const KXArticle& article) { return article.canHaveBorderColor(); });
}

bool KXArticleList::allHaveArticleClass(const KXArticleClass& articleClass) const
{
    for (const KXArticle& article : *this) {
        if (!article.hasArticleClass(articleClass))
            return false;
    }
    return true;
}

KXArticle KXArticleList::cheapest() const
{
    KXArticle best;
    for (const KXArticle& article : *this) {
        // The strict comparison keeps the earlier article when prices are equal. The null article
        // in best gives way to the first one looked at.
        if (!best.isValid() || article.price().cents() < best.price().cents())
            best = article;
    }
    return best;
}

KXArticleList KXArticleList::sortBy(int criterion, Qt::SortOrder order) const
{
    KXArticleList sorted = *this;
    if (criterion != SORT_PRODUCTS_FIRST)
        return sorted;
    // false sorts before true, so class 0 goes last although its mask is smallest: class 1 with id
    // 20 gives (false, 1, 20) and precedes class 0 with id 5, (true, 0, 5).
    auto key = [](const KXArticle& article) {
        const qint64 mask = article.articleClass().mask();
        return std::make_tuple(mask == 0, mask, article.articleId());
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const KXArticle& a, const KXArticle& b) {
        // Descending swaps the operands rather than negating the result, as equal keys must
        // compare false both ways for the sort to work.
        return order == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a);
    });
    return sorted;
}
