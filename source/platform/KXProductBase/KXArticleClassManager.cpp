/*
 * Asks the catalogue anew on each call, so articles added later count at once; mask 0 is never
 * active.
 */
#include "KXArticleClassManager.h"

#include "KXArticleCatalogue.h"

bool KXArticleClassManager::isActive(const KXArticleClass& articleClass) const
{
    const QList<KXArticle> articles = KXArticleCatalogue::instance()->articles();
    for (const KXArticle& article : articles) {
        if (article.articleClass().intersects(articleClass))
            return true;
    }
    return false;
}
