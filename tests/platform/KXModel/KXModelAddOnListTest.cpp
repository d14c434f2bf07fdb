/*
 * Checks that add-on articles survive the way through the project file, and that the catalogue
 * decides whether a product may hold maps. The fixture registers two add-on articles in the shared
 * catalogue, because reading a file looks articles up there by id or price class. One group of
 * tests feeds hand-written XML to the list; another saves a whole model to a document and creates
 * a second model from it.
 */
#include "KXArticleCatalogue.h"
#include "KXModel.h"
#include "KXModelAddOnList.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"

#include <QDomDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The ids appear again as plain text in the XML of the read cases, so both places must change
// together.
const int SLIPCASE = 8801;
const int FLY_LEAF = 8802;

struct ReadCase
{
    const char* name;
    const char* addOnElements;
    // Ids and variants are parallel lists in file order; an add-on without variants still needs an
    // empty string.
    QList<int> expectedIds;
    QStringList expectedVariants;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class AddOnCatalogue : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so the same two articles are added to the catalogue
    // repeatedly.
    void SetUp() override
    {
        KXArticle slipcase(SLIPCASE, QStringLiteral("Schuber"), KXArticleClass(0x4000), 1, KXMoney(1500));
        slipcase.setPriceClass(QStringLiteral("slipcase-test"));
        KXArticleCatalogue::instance()->add(slipcase);
        // The class value is 2 to the power of 36 and does not fit in 32 bits, hence the LL
        // suffix.
        KXArticle flyLeaf(FLY_LEAF, QStringLiteral("Vorsatz"), KXArticleClass(0x1000000000LL), 1, KXMoney(500));
        flyLeaf.setPriceClass(QStringLiteral("flyleaf-test"));
        KXArticleCatalogue::instance()->add(flyLeaf);
    }
};

class AddOnsInTheProjectFile : public AddOnCatalogue, public ::testing::WithParamInterface<ReadCase>
{
};
}

TEST_P(AddOnsInTheProjectFile, AreReadWithTheirChosenVariants)
{
    QDomDocument document;
    // XML allows one root element only, so the add-ons, which may be several or none, are wrapped
    // in one.
    ASSERT_TRUE(document.setContent(QStringLiteral("<product>%1</product>").arg(QLatin1String(GetParam().addOnElements))));
    KXModelAddOnList addOns;
    addOns.fromVbk(document.documentElement());
    QList<int> ids;
    QStringList variants;
    for (const KXArticle& addOn : addOns) {
        ids << addOn.articleId();
        variants << addOn.selectedVariants().toString();
    }
    EXPECT_EQ(ids, GetParam().expectedIds);
    EXPECT_EQ(variants, GetParam().expectedVariants);
}

// The second case has no article id: the price class alone must lead to article 8801. Add-ons the
// catalogue does not know vanish without leaving an empty entry.
INSTANTIATE_TEST_SUITE_P(
    Model, AddOnsInTheProjectFile,
    ::testing::Values(
        ReadCase{"ById", R"(<addon articleid="8801" variants="farbe=blau"/><addon articleid="8802"/>)",
                 {SLIPCASE, FLY_LEAF}, {QStringLiteral("farbe=blau"), QString()}},
        ReadCase{"EarlierFormByPriceClass", R"(<addon priceclass="slipcase-test" variants="farbe=rot"/>)", {SLIPCASE},
                 {QStringLiteral("farbe=rot")}},
        ReadCase{"UnknownArticleDropped", R"(<addon articleid="99999"/><addon priceclass="nothing"/>)", {}, {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(AddOnCatalogue, SavedProjectReadsBackItsAddOns)
{
    KXModel model;
    KXArticle slipcase = KXArticle::createFromArticleId(SLIPCASE);
    slipcase.setSelectedVariants(KXArticleVariants(QStringLiteral("farbe=blau")));
    model.addAddOnArticle(slipcase);
    model.addAddOnArticle(KXArticle::createFromArticleId(FLY_LEAF));

    // The document stays in memory; no file is written.
    const QDomDocument document = KXModelSaver::toDocument(model, QString());
    std::unique_ptr<KXModel> restored(KXModelLoadController::createModel(document.documentElement()));

    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->addOns(), model.addOns());
    EXPECT_TRUE(restored->hasAddOn(slipcase, true));
    // The fly leaf is found again by its article class, which the restored list can only answer
    // with the article's catalogue data.
    EXPECT_EQ(restored->addOns().priceClass(KXArticleClass(0x1000000000LL)), KXPriceClass(QStringLiteral("flyleaf-test")));
}

// A map with content is charged as the map add-on: only a product that the
// catalogue's map add-on is made for may hold maps.
TEST(MapAddOn, DecidesWhetherTheProductMayHoldMaps)
{
    const int WITH_MAPS = 8811;
    const int WITHOUT_MAPS = 8812;
    KXArticle map(8813, QStringLiteral("Landkarte"), KXArticleClass(0), 1, KXMoney(300));
    map.setPriceClass(QStringLiteral("map"));
    // The map add-on names 8811 only, which is why 8812 gets no maps.
    map.setAddOnFor({WITH_MAPS});
    KXArticleCatalogue::instance()->add(map);

    KXModel model;
    model.setArticle(KXArticle(WITH_MAPS, QStringLiteral("Buch"), KXArticleClass(1), 1, KXMoney(1000)), false);
    EXPECT_TRUE(model.geoMapsAllowed());
    // The same model gets another article, so the answer must follow the current article and not
    // stay as first determined.
    model.setArticle(KXArticle(WITHOUT_MAPS, QStringLiteral("Karte"), KXArticleClass(8), 1, KXMoney(100)), false);
    EXPECT_FALSE(model.geoMapsAllowed());
}
