/*
 * Puts a valid custom size on every page, both when the size is set and again after the base class
 * has taken an article.
 */
#include "KXModelDeco.h"

#include "KXPage.h"

void KXModelDeco::setCustomSize(const QSize& size)
{
    myCustomSize = size;
    applyCustomSizeToPages();
}

void KXModelDeco::setArticle(const KXArticle& article, bool keepScenes)
{
    KXModel::setArticle(article, keepScenes);
    applyCustomSizeToPages();
}

void KXModelDeco::applyCustomSizeToPages()
{
    if (!myCustomSize.isValid())
        return;
    for (KXPage* page : pages())
        page->setSize(QSizeF(myCustomSize));
}
