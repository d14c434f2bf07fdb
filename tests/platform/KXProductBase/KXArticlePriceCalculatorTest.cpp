/*
 * Checks the unit price that KXArticlePriceCalculator works out for a book with maps and videos,
 * and the paper types the catalogue lists for a shipping group. The fixture loads the bundled
 * catalogue into the shared instance before each test. The price tests then wrap map and video
 * counts in a content statistic, pass it on with the article and the page count, and compare whole
 * cents.
 */
#include "KXArticleCatalogue.h"
#include "KXArticleList.h"
#include "KXArticlePriceCalculator.h"
#include "KXDirectoryConfig.h"

#include <gtest/gtest.h>

namespace {
const int BOOK = 1001;

struct ExtrasCase
{
    const char* name;
    int pages;
    int maps;
    int videos;
    // Expected unit price with the extras included: one map and one video give 2995 + 300 + 199 =
    // 3494.
    qint64 cents;
};

class BundledCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
    }
};

class BookWithExtras : public BundledCatalogue, public ::testing::WithParamInterface<ExtrasCase>
{
};
}

// The bundled catalogue: the book 29,95, a map 3,00, the cheapest video add-on 1,99.
TEST_P(BookWithExtras, MapsAndVideosCostTheCataloguesAddOns)
{
    const ExtrasCase& c = GetParam();
    const KXArticlePriceCalculator calculator(
        KXArticle::createFromArticleId(BOOK), c.pages,
        KXModelAddOnStatistic(KXContentStatistic(c.maps, c.videos, QMap<KXPriceClass, int>())));
    EXPECT_EQ(calculator.unitPrice().cents(), c.cents);
}

INSTANTIATE_TEST_SUITE_P(Extras, BookWithExtras,
                         ::testing::Values(ExtrasCase{"Plain", 24, 0, 0, 2995},
                                           ExtrasCase{"OneMap", 24, 1, 0, 2995 + 300},
                                           ExtrasCase{"TwoVideosTakeTheCheapestAddOn", 24, 0, 2, 2995 + 2 * 199},
                                           ExtrasCase{"MapAndVideo", 24, 1, 1, 2995 + 300 + 199}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundledCatalogue, AChosenVideoAddOnWinsOverTheCheapest)
{
    // The price class given to the add-on statistic is the chosen video add-on. It costs 299 here,
    // so the result is 3294 and not the 3194 of the cheapest one.
    const KXArticlePriceCalculator calculator(
        KXArticle::createFromArticleId(BOOK), 24,
        KXModelAddOnStatistic(KXContentStatistic(0, 1, QMap<KXPriceClass, int>()), KXPriceClass(QStringLiteral("video-long"))));
    EXPECT_EQ(calculator.unitPrice().cents(), 2995 + 299);
    // Shows that an add-on for 199 was on offer too, so the 299 above comes from the choice and
    // not from the lack of a cheaper article.
    const KXArticle cheapest =
        KXArticleList(KXArticle::createFromArticleId(BOOK).findDependentArticles(KXArticleClass(1LL << 24))).cheapest();
    EXPECT_EQ(cheapest.minPrice(true).cents(), 199);
}

TEST_F(BundledCatalogue, PhotoPrintsAreOfferedOnGlossyThenMattOtherGroupsOnNoPaper)
{
    const KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    const int prints = catalogue->article(5001).shippingGroupId().value();
    // QList equality compares the order as well, so the same two paper types the other way round
    // would fail.
    EXPECT_EQ(catalogue->paperTypes(prints), (QList<int>{1, 2}));
    EXPECT_TRUE(catalogue->paperTypes(catalogue->article(BOOK).shippingGroupId().value()).isEmpty());
}
