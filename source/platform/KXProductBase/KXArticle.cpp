#include "KXArticle.h"

#include "KXArticleCatalogue.h"

KXArticle::KXArticle(int articleId, const QString& editorName, KXArticleClass articleClass, int shippingGroupId,
                     const KXMoney& price, int checkerTypes)
    : myArticleId(articleId), myEditorName(editorName), myArticleClass(articleClass),
      myShippingGroupId(shippingGroupId), myPrice(price), myCheckerTypes(checkerTypes)
{
}

KXArticle KXArticle::createFromArticleId(int articleId)
{
    return KXArticleCatalogue::instance()->article(articleId);
}

bool KXArticle::isDefined(int productCheckerType) const
{
    return isValid() && productCheckerType >= 0 && productCheckerType < 31 && ((myCheckerTypes >> productCheckerType) & 1);
}
