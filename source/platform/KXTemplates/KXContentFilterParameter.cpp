/*
 * Works out the page types and the orientation to filter by from the context's article.
 */
#include "KXContentFilterParameter.h"

int KXContentFilterParameter::effectivePageTypes() const
{
    const KXArticle article = myContext.article();
    for (auto it = myTargetPageTypes.cbegin(); it != myTargetPageTypes.cend(); ++it) {
        // Keys come in ascending order, so an article with several listed classes takes the lowest
        // one's entry.
        if (!article.hasArticleClass(KXArticleClass(it.key())))
            continue;
        int mask = 0;
        // The types 1 and 4 give the mask 5; an empty list gives 0, any page type.
        for (int pageType : it.value())
            mask |= pageType;
        return mask;
    }
    return myContext.pageType();
}

KXOrientation KXContentFilterParameter::articleOrientation() const
{
    return KXOrientation::fromArticleOrientation(myContext.article().orientation());
}
