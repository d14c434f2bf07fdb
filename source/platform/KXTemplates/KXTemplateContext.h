#pragma once

#include "KXArticle.h"
#include "KXArticleVariants.h"

// What templates are looked up for: an article, a page type and variants.
class KXTemplateContext
{
public:
    KXTemplateContext(const KXArticle& article, int pageType, const KXArticleVariants& variants)
        : myArticle(article), myPageType(pageType), myVariants(variants) {}
    KXArticle article() const { return myArticle; }
    int pageType() const { return myPageType; }
    KXArticleVariants articleVariants() const { return myVariants; }

private:
    KXArticle myArticle;
    int myPageType;
    KXArticleVariants myVariants;
};
