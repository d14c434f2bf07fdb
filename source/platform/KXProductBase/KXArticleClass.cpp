/*
 * Finds a class's shipping group through the catalogue, whose articles() are sorted by id, so the
 * lowest matching id decides.
 */
#include "KXArticleClass.h"

#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXShippingGroupId.h"

KXShippingGroupId KXArticleClass::shippingGroup() const
{
    for (const KXArticle& article : KXArticleCatalogue::instance()->articles()) {
        if (article.articleClass().intersects(*this))
            return article.shippingGroupId();
    }
    return KXShippingGroupId();
}
