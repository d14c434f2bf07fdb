/*
 * Creation of templates on shared data, and the test of a template against an article.
 */
#include "KXUnconfiguredTemplate.h"

KXUnconfiguredTemplate KXUnconfiguredTemplate::create(int jigType)
{
    KXUnconfiguredTemplate created;
    created.setJigType(jigType);
    return created;
}

QSharedDataPointer<KXUnconfiguredTemplate::Data> KXUnconfiguredTemplate::emptyData()
{
    // One empty template for all made empty: making one allocates nothing.
    static const QSharedDataPointer<Data> empty(new Data);
    // The static keeps its own reference, so the first setter on a template detaches a private
    // copy and the shared empty data stays unchanged.
    return empty;
}

bool KXUnconfiguredTemplate::fitsArticle(const KXArticle& article) const
{
    if (!myData->myArticles.isEmpty() && !myData->myArticles.contains(article.articleId()))
        return false;
    return myData->myArticleClasses == 0 || article.hasArticleClass(KXArticleClass(myData->myArticleClasses));
}
