#include "KXUnconfiguredTemplate.h"

KXUnconfiguredTemplate KXUnconfiguredTemplate::create(int jigType)
{
    KXUnconfiguredTemplate created;
    created.setJigType(jigType);
    return created;
}

bool KXUnconfiguredTemplate::fitsArticle(const KXArticle& article) const
{
    if (!myArticles.isEmpty() && !myArticles.contains(article.articleId()))
        return false;
    return myArticleClasses == 0 || article.hasArticleClass(KXArticleClass(myArticleClasses));
}
