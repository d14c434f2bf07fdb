#include "KXArticleList.h"

#include "KXArticleCatalogue.h"

#include <algorithm>

KXArticleList KXArticleList::allArticlesInArticleClass(const KXArticleClass& articleClass)
{
    return KXArticleList(KXArticleCatalogue::instance()->articlesInCatalogueOrder()).filter(articleClass);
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
        if (!best.isValid() || article.price().cents() < best.price().cents())
            best = article;
    }
    return best;
}
