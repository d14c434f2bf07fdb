/*
 * The product list model is checked against a small catalogue whose articles, classes and prices
 * are known. The fixture swaps this catalogue into the shared singleton before each test and loads
 * the regular one again afterwards. A test gives the model an article class, and the model lists
 * that class's priced articles and announces a preselected row and article through two signals,
 * which the fixture records. Further tests cover searching, the data roles of a row and the
 * background colour that depends on a cart item's print quality.
 */
#include "KXAppearanceConfig.h"
#include "KXArticleCatalogue.h"
#include "KXArticleId.h"
#include "KXDirectoryConfig.h"
#include "KXOrderableItem.h"
#include "KXProductDefaults.h"
#include "KXProductListModel.h"

#include <gtest/gtest.h>

namespace {
// Standard prints 5001 to 5003 with prices and 5004 without one, two
// canvases (class 0x40) and a class (0x100) of unpriced articles only.
void fillCatalogue()
{
    KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    // The singleton may still hold the regular catalogue. Its articles would turn up in the same
    // classes and shift the expected rows.
    catalogue->clear();
    catalogue->addShippingGroup(2, QStringLiteral("Fotoabzüge"));
    catalogue->add(KXArticle(5001, QStringLiteral("Fotoabzug 9x13"), KXArticleClass(0x8000), 2, KXMoney(9)));
    catalogue->add(KXArticle(5002, QStringLiteral("Fotoabzug 10x15"), KXArticleClass(0x8000), 2, KXMoney(12)));
    catalogue->add(KXArticle(5003, QStringLiteral("Fotoabzug 13x18"), KXArticleClass(0x8000), 2, KXMoney(29)));
    catalogue->add(KXArticle(5004, QStringLiteral("Fotoabzug 20x30"), KXArticleClass(0x8000), 2, KXMoney()));
    catalogue->add(KXArticle(6001, QStringLiteral("Leinwand 40x30"), KXArticleClass(0x40), 2, KXMoney(3995)));
    catalogue->add(KXArticle(6002, QStringLiteral("Leinwand 60x40"), KXArticleClass(0x40), 2, KXMoney(4995)));
    catalogue->add(KXArticle(7001, QStringLiteral("Muster A"), KXArticleClass(0x100), 2, KXMoney()));
    catalogue->add(KXArticle(7002, QStringLiteral("Muster B"), KXArticleClass(0x100), 2, KXMoney()));
}

// A cart item whose absolute print quality a test sets.
class QualityItem : public KXOrderableItem
{
public:
    explicit QualityItem(int quality) : KXOrderableItem(QStringLiteral("quality")), myQuality(quality) {}
    // The answer is the same for every article, so a row's colour depends on the number the test
    // gave.
    int absoluteQuality(const KXArticle&) const override { return myQuality; }
    bool acceptArticle(const KXArticle&) const override { return true; }
    void buildXTCI(QDomElement&, int, const KXArticle&, int, int, const KXOCRBillPosition&) const override {}
    void buildXTCIOrderPositionForOrderCalculation(QDomElement&, int, const KXArticle&, int,
                                                   const KXAPMStatus&) override {}
    KXFotoList fotos() const override { return KXFotoList(); }
    double qualityRatio(const KXArticle&) const override { return 1.0; }

private:
    int myQuality;
};
}

class ProductList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fillCatalogue();
        // A default article chosen by an earlier test must not carry over, since it decides which
        // row gets announced.
        KXProductDefaults::deleteInstance();
    }
    void TearDown() override
    {
        // The defaults and the catalogue are shared by the whole process, so both are put back for
        // the tests that follow.
        KXProductDefaults::deleteInstance();
        KXArticleCatalogue::instance()->clear();
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
    }
    // Fills the model with the class and notes what it announced.
    void fill(KXProductListModel& model, qint64 articleClass)
    {
        // The connections are made before the class is set, because the announcements arrive
        // during that call. The models are local to the tests and are gone before the lists they
        // write into.
        QObject::connect(&model, &KXProductListModel::productListIndexChanged, [this](int index) { indexes << index; });
        QObject::connect(&model, &KXProductListModel::productListChanged,
                         [this](const KXArticle& article) { announced << article.articleId(); });
        model.setArticleClass(KXArticleClass(articleClass));
    }

    QList<int> indexes;
    QList<int> announced;
};

struct FillCase
{
    const char* name;
    qint64 articleClass;
    int configuredDefault; // the stored standard-print default; 0 keeps the configuration's
    QList<int> listed;
    // The announced row and article; none when the list is empty.
    QList<int> index;
    QList<int> article;
};

class ProductListFill : public ProductList, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(ProductListFill, ListsThePricedArticlesAndAnnouncesTheDefault)
{
    const FillCase c = GetParam();
    // The default has to be stored before the model is filled, as the fill picks the row to
    // announce.
    if (c.configuredDefault)
        KXProductDefaults::instance()->setDefaultFotoArticle(KXArticle::createFromArticleId(c.configuredDefault));
    // Class 0 lists nothing, so the rows and signals checked below come from the fill.
    KXProductListModel model(KXArticleClass(0));
    fill(model, c.articleClass);

    QList<int> ids;
    for (const KXArticle& article : model.articles())
        ids << article.articleId();
    EXPECT_EQ(ids, c.listed);
    EXPECT_EQ(model.rowCount(), c.listed.size());
    EXPECT_EQ(indexes, c.index);
    EXPECT_EQ(announced, c.article);
    // Asking an empty list for its first article gives an invalid one, so callers can ask without
    // checking the size.
    if (c.listed.isEmpty()) {
        EXPECT_FALSE(model.article(0).isValid());
    }
}

// With 5003 as default its row 2 is announced. 5004 has no price and is not listed, so the first
// row steps in with 5001. The canvases do not hold 5003 either and start with 6001. The class
// without any price sends no signal at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductListFill,
    ::testing::Values(FillCase{"NoArticleWithAPrice", 0x100, 0, {}, {}, {}},
                      FillCase{"PrintDefaultInTheThirdRow", 0x8000, 5003, {5001, 5002, 5003}, {2}, {5003}},
                      FillCase{"PrintDefaultNotListed", 0x8000, 5004, {5001, 5002, 5003}, {0}, {5001}},
                      FillCase{"ClassOutsideThePhotoPrints", 0x40, 5003, {6001, 6002}, {0}, {6001}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(ProductList, EveryRefillAnnouncesAgainAndAClassOfZeroListsNothing)
{
    KXProductListModel empty(KXArticleClass(0));
    EXPECT_EQ(empty.rowCount(), 0);

    KXProductDefaults::instance()->setDefaultFotoArticle(KXArticle::createFromArticleId(5002));
    // The constructor already fills the list, but the recording is not connected yet, so that
    // first fill leaves no trace in the lists.
    KXProductListModel model(KXArticleClass(0x8000));
    ASSERT_EQ(model.rowCount(), 3);
    // Setting the same class again still counts as a refill. Together with updateProducts() it
    // gives two announcements of row 1, where 5002 stands.
    fill(model, 0x8000);
    model.updateProducts();
    EXPECT_EQ(indexes, QList<int>({1, 1}));
    EXPECT_EQ(announced, QList<int>({5002, 5002}));
}

TEST_F(ProductList, SearchesGiveTheFirstRowOrMinusOneForAnUnlistedArticle)
{
    KXProductListModel model(KXArticleClass(0x8000));
    const KXArticle unpriced = KXArticle::createFromArticleId(5004);
    const KXArticle canvas = KXArticle::createFromArticleId(6001);
    EXPECT_EQ(model.indexOf(KXArticle::createFromArticleId(5003)), 2);
    EXPECT_EQ(model.findArticleIndex(KXArticle::createFromArticleId(5003)), 2);
    for (const KXArticle& unlisted : {unpriced, canvas, KXArticle::null()}) {
        // indexOf answers 0 for an article that is not listed, which looks the same as a hit in
        // the first row. Code that has to tell the two apart needs findArticleIndex.
        EXPECT_EQ(model.indexOf(unlisted), 0) << unlisted.articleId();
        EXPECT_EQ(model.findArticleIndex(unlisted), -1) << unlisted.articleId();
    }
    // Three rows make 0 to 2 the valid range, so this tries the first number beyond each end.
    EXPECT_FALSE(model.article(3).isValid());
    EXPECT_FALSE(model.article(-1).isValid());
}

TEST_F(ProductList, RowsShowTheNameAndHandOutTheArticleId)
{
    KXProductListModel model(KXArticleClass(0x8000));
    const QModelIndex second = model.index(1, 0);
    EXPECT_EQ(model.data(second, Qt::DisplayRole).toString(), QStringLiteral("Fotoabzug 10x15"));
    EXPECT_EQ(model.data(second, Qt::EditRole).toString(), QStringLiteral("Fotoabzug 10x15"));
    const QVariant id = model.data(second, Qt::UserRole);
    // The type is checked by name because the receiver unpacks a KXArticleId; a plain integer in
    // the variant would be a different type.
    EXPECT_STREQ(id.typeName(), "KXArticleId");
    EXPECT_EQ(id.value<KXArticleId>().value, 5002);
    EXPECT_FALSE(model.data(second, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.data(model.index(3, 0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.columnCount(), 1);
    // The list is flat, so no row has a parent.
    EXPECT_FALSE(model.parent(second).isValid());
}

struct ColourCase
{
    const char* name;
    bool withItem;
    int quality;
    bool itemColour; // the item's colour, else the neutral colour
};

class ProductListColour : public ProductList, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(ProductListColour, OnlyPoorQualitiesTakeTheItemsColour)
{
    const ColourCase c = GetParam();
    KXProductListModel model(KXArticleClass(0x8000));
    QualityItem item(c.quality);
    if (c.withItem)
        model.setOrderableItem(&item);
    // Both sides take their colour from the same source, so the test fixes which source is used
    // and not the shade itself.
    const QColor expected = c.itemColour ? item.qualityColorForProduct(model.article(0))
                                         : KXAppearanceConfig::instance()->color(KXProductListModel::NEUTRAL_COLOR_ROLE);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(), expected);
}

// Qualities 0 and 1 take the item's colour. Quality 2 stays neutral, and so does -1, which stands
// for an unknown quality and must not be treated as worse than 0.
INSTANTIATE_TEST_SUITE_P(Cases, ProductListColour,
                         ::testing::Values(ColourCase{"NoItem", false, 0, false},
                                           ColourCase{"NoQualityKnown", true, -1, false},
                                           ColourCase{"Poor", true, 0, true}, ColourCase{"Fair", true, 1, true},
                                           ColourCase{"Good", true, 2, false}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });
