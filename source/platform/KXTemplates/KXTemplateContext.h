#pragma once

#include "KXArticle.h"
#include "KXArticleVariants.h"

// What templates are looked up for: an article, a page type and variants.
// Ordered by article, then page type, so that it can key a map.
class KXTemplateContext
{
public:
    KXTemplateContext() = default;
    KXTemplateContext(const KXArticle& article, int pageType, const KXArticleVariants& variants)
        : myArticle(article), myPageType(pageType), myVariants(variants) {}
    KXArticle article() const { return myArticle; }
    int pageType() const { return myPageType; }
    KXArticleVariants articleVariants() const { return myVariants; }
    bool operator==(const KXTemplateContext& other) const
    {
        return myArticle == other.myArticle && myPageType == other.myPageType && myVariants == other.myVariants;
    }
    bool operator<(const KXTemplateContext& other) const
    {
        if (myArticle != other.myArticle)
            return myArticle < other.myArticle;
        return myPageType < other.myPageType;
    }

private:
    KXArticle myArticle;
    int myPageType = 0;
    KXArticleVariants myVariants;
};
