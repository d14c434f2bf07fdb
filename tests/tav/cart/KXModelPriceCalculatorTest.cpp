/*
 * Checks how KXModelPriceCalculator turns a project into counts of chargeable content and into a
 * price. The fixture registers the test articles and starts each project as a book with a single
 * page, and the tests then add pages, templates, videos, maps, a spot colour or fly leaves to that
 * one model. A calculator gets only the address of the model and reads it on each call, so several
 * tests keep one calculator while they go on changing the project. Prices are compared as whole
 * sums, built from the book at 2995 plus its add-ons.
 */
#include "KXCartProjectCatalogue.h"

#include "KXAreaOsm.h"
#include "KXAreaQRCode.h"
#include "KXModel.h"
#include "KXModelPriceCalculator.h"
#include "KXPage.h"
#include "KXScene.h"

#include <gtest/gtest.h>
#include <memory>

using namespace cartproject;

namespace {
class ModelPriceInputs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The articles are registered first because the lookups by article(...) and the expected
        // prices of the tests rest on them.
        registerArticles();
        myModel.setArticleId(BOOK);
        myModel.setQrCodeAllowed(true);
        // This page already counts: a test that adds 26 more pages of this kind has a project of
        // 27.
        myPage = myModel.addScene()->addPage(8);
    }

    // Each call adds a new area, even for a path and frame range placed before. That is how a test
    // gets the same video into the project twice.
    void placeVideo(const QString& path, int firstFrame, int lastFrame)
    {
        auto* code = myPage->addArea<KXAreaQRCode>(0x1000);
        code->setVideo(KXFoto(path));
        // The decoration is a local copy, so the new frame bounds reach the area only through the
        // setDecoration call at the end.
        KXAreaDecoration decoration = code->decoration();
        decoration.setFrameBounds(KXIntRange(firstFrame, lastFrame));
        code->setDecoration(decoration);
    }

    KXModel myModel;
    // Belongs to the scene created in SetUp; the fixture only borrows the pointer and never
    // deletes it.
    KXPage* myPage = nullptr;
};

// One page is added per entry of priceClasses, while expected lists only the classes that have to
// be paid for.
struct TemplateCase
{
    const char* name;
    QStringList priceClasses;
    QMap<KXPriceClass, int> expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const TemplateCase& c, std::ostream* os)
{
    *os << c.name;
}

class TemplatesByPriceClass : public ModelPriceInputs, public ::testing::WithParamInterface<TemplateCase>
{
};

// Each placed entry pairs a video path with its first and last frame; expected is the number of
// videos to be charged.
struct VideoCase
{
    const char* name;
    QList<QPair<QString, QPair<int, int>>> placed;
    int expected;
};

void PrintTo(const VideoCase& c, std::ostream* os)
{
    *os << c.name;
}

class VideoAreas : public ModelPriceInputs, public ::testing::WithParamInterface<VideoCase>
{
};
}

// The page from SetUp has no template and must not show up in the result. With ECC1, ECC1, free1,
// ECC1, ECC2 the map holds ECC1 with 3 and ECC2 with 1, and free1 gets no entry at all, not even
// one with 0.
TEST_P(TemplatesByPriceClass, CountsTheUsesOfEveryPayingPriceClass)
{
    // The template name is derived from the price class, so the three ECC1 pages share the
    // template "ECC1-layout". The expected 3 therefore shows that uses are counted and not
    // different templates.
    for (const QString& priceClass : GetParam().priceClasses)
        myModel.addScene()->addPage(8)->setLayoutTemplate(KXConfiguredTemplate(priceClass + QStringLiteral("-layout"), priceClass));
    EXPECT_EQ(KXModelPriceCalculator(&myModel).boughtAdditionalContent(), GetParam().expected);
}

// The lambda supplies the last part of each test name. GoogleTest accepts only letters, digits and
// underscores there and needs the names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cart, TemplatesByPriceClass,
    ::testing::Values(
        TemplateCase{"AllFree", {QStringLiteral("free1"), QStringLiteral("free2"), QString()}, {}},
        TemplateCase{"ThreeOfOneOneOfAnother",
                     {QStringLiteral("ECC1"), QStringLiteral("ECC1"), QStringLiteral("free1"), QStringLiteral("ECC1"),
                      QStringLiteral("ECC2")},
                     {{KXPriceClass(QStringLiteral("ECC1")), 3}, {KXPriceClass(QStringLiteral("ECC2")), 1}}}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) { return std::string(info.param.name); });

// Path and frame bounds together decide what is the same video. Frames 0 to 99 of a.mp4 placed
// twice count 1, while frames 0 to 99 and 100 to 199 of it count 2, as do two files with equal
// bounds.
TEST_P(VideoAreas, CountOneVideoWithTheSameFrameBoundsOnce)
{
    for (const auto& video : GetParam().placed)
        placeVideo(video.first, video.second.first, video.second.second);
    EXPECT_EQ(KXModelPriceCalculator(&myModel).countVideoAreas(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cart, VideoAreas,
    ::testing::Values(VideoCase{"None", {}, 0},
                      VideoCase{"SameVideoSameBoundsTwice",
                                {{QStringLiteral("/videos/a.mp4"), {0, 99}}, {QStringLiteral("/videos/a.mp4"), {0, 99}}},
                                1},
                      VideoCase{"SameVideoOtherBounds",
                                {{QStringLiteral("/videos/a.mp4"), {0, 99}}, {QStringLiteral("/videos/a.mp4"), {100, 199}}},
                                2},
                      VideoCase{"TwoVideosSameBounds",
                                {{QStringLiteral("/videos/a.mp4"), {0, 99}}, {QStringLiteral("/videos/b.mp4"), {0, 99}}},
                                2}),
    [](const ::testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

// Two map areas are placed, but only the one that was given a geographic rectangle counts.
TEST_F(ModelPriceInputs, EmptyMapAreasDoNotCount)
{
    myPage->addArea<KXAreaOsm>(0x4000)->setGeoPositionRect(
        KXGeoPositionRect(KXGeoPosition(48.2, 16.3), KXGeoPosition(48.1, 16.4)));
    myPage->addArea<KXAreaOsm>(0x4000);
    EXPECT_EQ(KXModelPriceCalculator(&myModel).countMapAreas(), 1);
}

// With one fly leaf supplement its selected variant is reported. As soon as a second one is added
// the answer is ambiguous and the variant comes back invalid.
TEST_F(ModelPriceInputs, FlyLeafVariantOnlyOfASingleFlyLeafSupplement)
{
    KXArticle white = article(FLY_LEAF_WHITE);
    white.setSelectedVariants(KXArticleVariants(QStringLiteral("farbe=weiss")));
    myModel.addAddOnArticle(white);
    // The calculator is created once, before the black fly leaf is added, so the last check also
    // shows that no earlier answer is kept.
    const KXModelPriceCalculator calculator(&myModel);
    EXPECT_EQ(calculator.flyLeafAddOn(), KXPriceClass(QStringLiteral("flyleaf-white")));
    EXPECT_EQ(calculator.flyLeafVariant(), KXArticleVariants(QStringLiteral("farbe=weiss")));

    myModel.addAddOnArticle(article(FLY_LEAF_BLACK));
    EXPECT_FALSE(calculator.flyLeafVariant().isValid());
}

// Puts one item of each kind into the project, so that the statistic has to report one video, one
// map and one use of ECC2 next to the add-on price classes and the fly leaf variant.
TEST_F(ModelPriceInputs, AddOnStatisticCarriesWhatTheProjectHolds)
{
    myModel.setSpotColor(KXSpotColor(QStringLiteral("gold")));
    myPage->setLayoutTemplate(KXConfiguredTemplate(QStringLiteral("l1"), QStringLiteral("ECC2")));
    placeVideo(QStringLiteral("/videos/a.mp4"), 0, 10);
    myPage->addArea<KXAreaOsm>(0x4000)->setGeoPositionRect(
        KXGeoPositionRect(KXGeoPosition(48.2, 16.3), KXGeoPosition(48.1, 16.4)));
    KXArticle white = article(FLY_LEAF_WHITE);
    white.setSelectedVariants(KXArticleVariants(QStringLiteral("farbe=weiss")));
    myModel.addAddOnArticle(white);

    const KXModelAddOnStatistic statistic = KXModelPriceCalculator(&myModel).createAddOnStatistic();

    EXPECT_EQ(statistic.content(), KXContentStatistic(1, 1, {{KXPriceClass(QStringLiteral("ECC2")), 1}}));
    EXPECT_EQ(statistic.videoAddOn(), KXPriceClass(QStringLiteral("video")));
    EXPECT_EQ(statistic.spotColorAddOn(), KXPriceClass(QStringLiteral("spotcolor-gold")));
    EXPECT_EQ(statistic.flyLeafAddOn(), KXPriceClass(QStringLiteral("flyleaf-white")));
    EXPECT_EQ(statistic.flyLeafVariant(), KXArticleVariants(QStringLiteral("farbe=weiss")));
}

// Both pages use the same template l1 and are still charged twice. The sum is 2995 for the book,
// 200 and 198 for two templates and two videos, 995 for the spot colour and 300 for two page
// packages, 4688 in all.
TEST_F(ModelPriceInputs, BoughtContentIsPricedByTheCatalogueAddOns)
{
    myModel.setSpotColor(KXSpotColor(QStringLiteral("gold")));
    myPage->setLayoutTemplate(KXConfiguredTemplate(QStringLiteral("l1"), QStringLiteral("ECC1")));
    myModel.addScene()->addPage(8)->setLayoutTemplate(KXConfiguredTemplate(QStringLiteral("l1"), QStringLiteral("ECC1")));
    placeVideo(QStringLiteral("/videos/a.mp4"), 0, 10);
    placeVideo(QStringLiteral("/videos/b.mp4"), 0, 10);
    for (int i = 0; i < 25; ++i)
        myModel.addScene()->addPage(8);

    const KXModelPriceCalculator calculator(&myModel);
    EXPECT_EQ(calculator.boughtTemplates().countItems(article(TEMPLATE_ECC1)), 2);
    EXPECT_EQ(calculator.boughtVideoAreas().countItems(article(VIDEO)), 2);
    EXPECT_EQ(calculator.boughtSpotColor().articles(), KXArticleList({KXArticle::createFromArticleId(9101)}));
    // 27 pages, 24 included: two packages of two pages begun.
    EXPECT_EQ(calculator.boughtPagePackages().countItems(article(PAGE_PACKAGE)), 2);
    EXPECT_EQ(calculator.unitPrice(), KXMoney(2995 + 2 * 100 + 2 * 99 + 995 + 2 * 150));
}

// The price the project would have with another page count: pages beyond
// the 24 included cost a package of two pages begun, everything else stays.
namespace {
// The page count to ask for and the number of packages that must be charged for it.
struct PageCountCase
{
    const char* name;
    int pages;
    int packages;
};

void PrintTo(const PageCountCase& c, std::ostream* os)
{
    *os << c.name;
}

class PriceWithPages : public ModelPriceInputs, public ::testing::WithParamInterface<PageCountCase>
{
};
}

TEST_P(PriceWithPages, CountsThePagePackagesOfThatPageCount)
{
    // 27 pages: two packages now.
    for (int i = 0; i < 26; ++i)
        myModel.addScene()->addPage(8);
    const KXModelPriceCalculator calculator(&myModel);
    // The price of the real project is asserted first, because the comparison with another page
    // count means nothing if the starting point is wrong.
    ASSERT_EQ(calculator.unitPrice(), KXMoney(2995 + 2 * 150));

    // For 30 pages, 6 lie beyond the included 24, which makes three packages and 2995 + 450 =
    // 3445. For 25 pages the single extra page already costs a whole package.
    EXPECT_EQ(calculator.unitPriceWithPages(GetParam().pages), KXMoney(2995 + GetParam().packages * 150));
    EXPECT_EQ(calculator.countPages(), 27) << "the project keeps its pages";
}

// The count of -4 shows that fewer pages than the included ones never lower the price below that
// of the book.
INSTANTIATE_TEST_SUITE_P(
    Cart, PriceWithPages,
    ::testing::Values(PageCountCase{"AsItIs", 27, 2}, PageCountCase{"OnePackageBegun", 25, 1},
                      PageCountCase{"TheIncludedPages", 24, 0}, PageCountCase{"NoneBelowNothing", -4, 0},
                      PageCountCase{"MorePages", 30, 3}),
    [](const ::testing::TestParamInfo<PageCountCase>& info) { return std::string(info.param.name); });

// A book is sold by its numbered pages: its cover counts for no package.
// A page package for other articles only is none for this book.
TEST_F(ModelPriceInputs, PagePackagesCountTheNumberedPagesAndAnAddOnForOthersIsNone)
{
    // With the page from SetUp and the 23 that follow, the model holds 25 pages, of which 24 are
    // counted. The next page of type 8 is the 25th counted one and begins a package.
    myModel.addScene()->addPage(1);
    for (int i = 0; i < 23; ++i)
        myModel.addScene()->addPage(8);
    const KXModelPriceCalculator calculator(&myModel);
    EXPECT_EQ(calculator.countPages(), 24);
    EXPECT_TRUE(calculator.boughtPagePackages().articles().isEmpty());
    myModel.addScene()->addPage(8);
    EXPECT_EQ(calculator.boughtPagePackages().countItems(article(PAGE_PACKAGE)), 1);

    // This article has the same id as the package in the catalogue and takes its place, but it is
    // an add-on for the grey book only.
    KXArticle otherPackages = addOn(PAGE_PACKAGE, 0x0, QStringLiteral("pagepackage"), 150);
    otherPackages.setAddOnFor({GREY_BOOK});
    KXArticleCatalogue::instance()->add(otherPackages);
    EXPECT_TRUE(calculator.boughtPagePackages().articles().isEmpty());
    // The catalogue is a singleton that outlives the test, so the unrestricted package is put back
    // for whatever runs next.
    registerArticles();
}
