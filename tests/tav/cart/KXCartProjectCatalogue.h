/*
 * Fills the process-wide article catalogue with a small set of test articles and fetches them
 * again by id. registerArticles() has to run before these ids are looked up. The lookup in
 * article() is the general one, so it also serves ids that are not registered here, such as 9101.
 */
#pragma once

// The articles the project tests of the cart order and add: a photo book
// printed in gold, and its add-ons by class. Ids lie below the bundled
// catalogue's add-ons so a price class finds these first.
#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXSpotColor.h"

namespace cartproject {
const int BOOK = 7001;
const int GREY_BOOK = 7002;
const int TEMPLATE_ECC1 = 7101;
const int TEMPLATE_ECC2 = 7102;
const int VIDEO = 7201;
const int MAP = 7301;
const int FLY_LEAF_WHITE = 7401;
const int FLY_LEAF_BLACK = 7402;
const int WOODEN_STRIP = 7501;
const int MATT_COVER = 7601;
const int PAGE_PACKAGE = 7701;

// The price class doubles as the article's name, and the price is in cents, so ECC2 with 250 costs
// 2.50.
inline KXArticle addOn(int id, qint64 articleClass, const QString& priceClass, int cents)
{
    KXArticle article(id, priceClass, KXArticleClass(articleClass), 1, KXMoney(cents));
    article.setPriceClass(priceClass);
    return article;
}

inline void registerArticles()
{
    KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    KXArticle book(BOOK, QStringLiteral("Fotobuch Test"), KXArticleClass(0x1), 1, KXMoney(2995));
    book.setAvailableSpotColors({KXSpotColor(QStringLiteral("gold"))});
    catalogue->add(book);
    KXArticle grey(GREY_BOOK, QStringLiteral("Fotobuch Schwarzweiß"), KXArticleClass(0x1), 1, KXMoney(2995));
    // Class and price equal those of the first book; this flag and the lack of a spot colour make
    // the difference.
    grey.setProductImageFXsGray(true);
    catalogue->add(grey);
    catalogue->add(addOn(TEMPLATE_ECC1, 0x0, QStringLiteral("ECC1"), 100));
    catalogue->add(addOn(TEMPLATE_ECC2, 0x0, QStringLiteral("ECC2"), 250));
    KXArticle video = addOn(VIDEO, 0x1000000, QStringLiteral("video"), 99);
    // Two runtimes to choose from, so a test can select 60 and tell it from an article with
    // nothing selected.
    video.setPossibleVariants({KXArticleVariants(QStringLiteral("laufzeit=30")),
                               KXArticleVariants(QStringLiteral("laufzeit=60"))});
    catalogue->add(video);
    catalogue->add(addOn(MAP, 0x0, QStringLiteral("map"), 300));
    catalogue->add(addOn(FLY_LEAF_WHITE, 0x1000000000LL, QStringLiteral("flyleaf-white"), 500));
    catalogue->add(addOn(FLY_LEAF_BLACK, 0x1000000000LL, QStringLiteral("flyleaf-black"), 500));
    catalogue->add(addOn(WOODEN_STRIP, 0x40000000LL, QStringLiteral("woodenstrip"), 700));
    catalogue->add(addOn(MATT_COVER, 0x200000000LL, QStringLiteral("matt"), 400));
    catalogue->add(addOn(PAGE_PACKAGE, 0x0, QStringLiteral("pagepackage"), 150));
}

inline KXArticle article(int id)
{
    return KXArticle::createFromArticleId(id);
}
}
