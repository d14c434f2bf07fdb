/*
 * Collects price classes by scanning the whole article catalogue for one article class. Nothing is
 * cached, so each call repeats the scan, and the set merges articles that share a price class.
 */
#include "KXPriceClassSet.h"

#include "KXArticleCatalogue.h"

namespace {
const qint64 CALENDAR_STRIP_CLASS = 0x40000000;
}

KXPriceClassSet KXPriceClassSet::calendarStrips()
{
    QSet<KXPriceClass> strips;
    for (const KXArticle& article : KXArticleCatalogue::instance()->articles()) {
        // An article without a price class is skipped, since its empty name would put an invalid
        // class into the set.
        if (article.hasArticleClass(KXArticleClass(CALENDAR_STRIP_CLASS)) && !article.priceClass().isEmpty())
            strips.insert(KXPriceClass(article.priceClass()));
    }
    return KXPriceClassSet(strips);
}

KXPriceClassSet KXPriceClassSet::spotColorAll()
{
    const KXArticleClass spotColorClass(0x800000);
    QSet<KXPriceClass> spotColors;
    for (const KXArticle& article : KXArticleCatalogue::instance()->articles()) {
        if (article.hasArticleClass(spotColorClass) && !article.priceClass().isEmpty())
            spotColors.insert(KXPriceClass(article.priceClass()));
    }
    return KXPriceClassSet(spotColors);
}
