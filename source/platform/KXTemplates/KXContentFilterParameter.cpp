#include "KXContentFilterParameter.h"

int KXContentFilterParameter::effectivePageTypes() const
{
    const KXArticle article = myContext.article();
    for (auto it = myTargetPageTypes.cbegin(); it != myTargetPageTypes.cend(); ++it) {
        if (!article.hasArticleClass(KXArticleClass(it.key())))
            continue;
        int mask = 0;
        for (int pageType : it.value())
            mask |= pageType;
        return mask;
    }
    return myContext.pageType();
}

KXOrientation KXContentFilterParameter::articleOrientation() const
{
    switch (myContext.article().orientation()) {
    case 1:
    case 8:
        return KXOrientation::Portrait;
    case 2:
    case 16:
        return KXOrientation::Landscape;
    default:
        return KXOrientation::Any;
    }
}
