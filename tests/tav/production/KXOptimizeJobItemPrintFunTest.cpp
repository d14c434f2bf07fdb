/*
 * Checks the helpers that write a print product's order: the colour of a special cover, the pages
 * that go to production and the supplements of an order position. The fixture builds a small photo
 * book model; tests alter it, wrap it in an item and call the job's helpers on a bare XML element.
 * Supplements are written in two ways, for the declaration with prices from the bill and for the
 * price calculation, and both advance a part counter passed by pointer.
 */
#include "KXCartFixture.h"
#include "KXCartProjectCatalogue.h"

#include "KXAreaQRCode.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobItemPrintFun.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDomDocument>
#include <gtest/gtest.h>
#include <memory>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace itemjob {
// A linen-bound photo book: its cover is made in a fixed colour.
const int LINEN_BOOK = 7003;

// Both overrides do nothing, so the tests can make an object of this class and call the inherited
// helpers by themselves.
class ItemJob : public KXOptimizeJobItemPrintFun
{
public:
    explicit ItemJob(KXItemPrintFun* item) : KXOptimizeJobItemPrintFun(KXAPMStatus(), item) {}
    QStringList toOrderTxt(int*, int*, int*) const override { return {}; }
    void buildXTCI(QDomElement&, int*, const KXOCRBillPosition&) const override {}
};

// Takes the direct children named part in document order, whatever their type attribute says;
// parts nested deeper are not found.
QList<QDomElement> supplementParts(const QDomElement& parent)
{
    QList<QDomElement> parts;
    for (QDomElement part = parent.firstChildElement(QStringLiteral("part")); !part.isNull();
         part = part.nextSiblingElement(QStringLiteral("part")))
        parts << part;
    return parts;
}

// A photo book project in the cart (a cover page, one inner double page)
// and an order position to write into.
class ProjectItemJob : public ::testing::Test
{
protected:
    // The pages are built here and not in a constructor because coverPageType() is virtual. Called
    // from this class's constructor it would give 0x20 even for SpecialCoverColour, and the case
    // without a front cover would get one after all.
    void SetUp() override
    {
        cartproject::registerArticles();
        KXArticle linen(LINEN_BOOK, QStringLiteral("Fotobuch Leinen"), KXArticleClass(0x1), 1, KXMoney(3995));
        linen.setCoverType(4);
        KXArticleCatalogue::instance()->add(linen);
        model = std::make_shared<KXModel>();
        model->setArticleId(cartproject::BOOK);
        model->setQrCodeAllowed(true);
        // The cover is page 0 and the two inner pages are 1 and 2 of pages(); the test of the
        // relevant pages relies on these places.
        cover = model->addScene()->addPage(coverPageType());
        KXScene* inner = model->addScene();
        inner->addPage(2);
        inner->addPage(4);
        position = document.createElement(QStringLiteral("orderposition"));
        document.appendChild(position);
    }

    // A plain page (type 2) makes a product without a front cover.
    virtual int coverPageType() const { return 0x20; }

    void placeVideo(const QString& path)
    {
        model->pages().last()->addArea<KXAreaQRCode>(0x1000)->setVideo(KXFoto(path));
    }

    KXCartFixture fixture;
    std::shared_ptr<KXModel> model;
    KXPage* cover = nullptr;
    QDomDocument document;
    QDomElement position;
};

struct ColourCase
{
    int backgroundId;
    const char* colour;
};

class CoverColourTable : public ::testing::TestWithParam<ColourCase>
{
};

struct CoverCase
{
    const char* name;
    int articleId;
    bool withFrontCover;
    QString colour;
    QStringList orderTxt;
};

// googletest finds this function by argument lookup, so it must stay in the namespace of
// CoverCase. Failure reports then show the case's name instead of its raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpecialCoverColour : public ProjectItemJob, public ::testing::WithParamInterface<CoverCase>
{
protected:
    int coverPageType() const override { return GetParam().withFrontCover ? 0x20 : 0x2; }
};
}

using namespace itemjob;

TEST_P(CoverColourTable, BackgroundIdGivesItsColourOrItsNumber)
{
    const KXDesignElementID id(QString::number(GetParam().backgroundId));
    EXPECT_EQ(KXOptimizeJobItemPrintFun::backgroundId2CoverColor(id), QString::fromUtf8(GetParam().colour));
}

// Ids 1 and 212 share one colour, while 6 and 300 have none and come back as their own number. The
// comparison is exact, so the capitals in #FFFFCC count too.
INSTANTIATE_TEST_SUITE_P(ItemJob, CoverColourTable,
                         ::testing::Values(ColourCase{1, "#000000"}, ColourCase{212, "#000000"},
                                           ColourCase{227, "#0000ff"}, ColourCase{5, "#FFFFCC"},
                                           ColourCase{26, "#eeedeb"}, ColourCase{6, "6"}, ColourCase{300, "300"}));

// Only a linen or leather cover on a product with a front cover is made in
// its background's colour: XTCI names the colour, order.txt the number.
TEST_P(SpecialCoverColour, IsWrittenOnlyForAFrontCoverOfAFixedColourArticle)
{
    // The article is swapped before the item is made. Background 212 is one that the colour table
    // turns into #000000, so a single id must lead to #000000 in XTCI and to ALCOLOR=212 in
    // order.txt.
    model->setArticleId(GetParam().articleId);
    cover->setCurrentTemplate(KXConfiguredTemplate(QStringLiteral("212"), QString()), 1);
    KXItemPrintFun item(model);
    ItemJob job(&item);

    job.insertSpecialFrontCoverColor2XTCI(position);

    // The text none is the default for a missing attribute, so it proves that nothing was written.
    EXPECT_EQ(position.attribute(QStringLiteral("cover_color"), QStringLiteral("none")), GetParam().colour);
    EXPECT_EQ(job.insertSpecialFrontCoverColor2OrderTxt(), GetParam().orderTxt);
}

INSTANTIATE_TEST_SUITE_P(
    ItemJob, SpecialCoverColour,
    ::testing::Values(CoverCase{"LinenCover", LINEN_BOOK, true, QStringLiteral("#000000"), {"ALCOLOR=212"}},
                      CoverCase{"PrintedCover", cartproject::BOOK, true, QStringLiteral("none"), {}},
                      CoverCase{"NoFrontCover", LINEN_BOOK, false, QStringLiteral("none"), {}}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectItemJob, RelevantPagesLeaveOutPagesWithoutProductionInProductionOrder)
{
    // Of the two pages added here, the one of type 0x10 must be missing from the result, while the
    // one of type 8 closes the list.
    KXScene* flyLeaves = model->addScene();
    flyLeaves->addPage(0x10);
    KXPage* last = flyLeaves->addPage(8);
    KXItemPrintFun item(model);

    const KXPageList pages = ItemJob(&item).relevantPages();

    EXPECT_EQ(pages, (KXPageList{cover, model->pages().at(1), model->pages().at(2), last}));
    EXPECT_EQ(ItemJob(&item).findFrontCover(), cover);
}

TEST_F(ProjectItemJob, WithoutSupplementAddOnsNoPartIsWrittenAndNoNumberUsed)
{
    // A wooden strip is an add-on, but no supplement.
    model->addAddOnArticle(cartproject::article(cartproject::WOODEN_STRIP));
    KXItemPrintFun item(model);
    // Without this check the test would also pass if the add-on had never reached the item.
    ASSERT_FALSE(item.unsortedAddOns().isEmpty());
    int counter = 3;

    ItemJob(&item).addSupplements(position, &counter, KXOCRBillPosition());

    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(position.hasChildNodes());
}

// The declaration names each supplement with its count, its variants and
// the price the server's bill gave its article.
TEST_F(ProjectItemJob, DeclaredSupplementsCarryCountVariantsAndTheBillsPrice)
{
    placeVideo(QStringLiteral("/videos/a.mp4"));
    placeVideo(QStringLiteral("/videos/b.mp4"));
    KXArticle flyLeaf = cartproject::article(cartproject::FLY_LEAF_WHITE);
    flyLeaf.setSelectedVariants(KXArticleVariants(QStringLiteral("farbe=weiss")));
    model->addAddOnArticle(flyLeaf);
    KXItemPrintFun item(model);
    KXOCRBillPosition billPosition(KXOrderStatistic(), 1);
    // The bill knows only the video, at 99 cents, so two of them cost 1.98. The fly leaf is not on
    // the bill and must carry no price attribute at all, which is different from a price of zero.
    billPosition.setOrderParts({KXOCRBillPositionPart(cartproject::VIDEO, 2, KXMoney(99))});
    int counter = 1;

    ItemJob(&item).addSupplements(position, &counter, billPosition);

    const QList<QDomElement> parts = supplementParts(position);
    ASSERT_EQ(parts.size(), 2);
    // Two parts take the numbers 1 and 2 and leave the counter at 3; both videos share one part.
    EXPECT_EQ(counter, 3);
    const QDomElement video = parts.at(1);
    EXPECT_EQ(video.attribute(QStringLiteral("type")), QStringLiteral("supplement"));
    EXPECT_EQ(video.attribute(QStringLiteral("order_part_id")), QStringLiteral("2"));
    EXPECT_EQ(video.attribute(QStringLiteral("quantity")), QStringLiteral("2"));
    EXPECT_EQ(video.attribute(QStringLiteral("price")), QStringLiteral("0.99"));
    EXPECT_EQ(video.attribute(QStringLiteral("total_price")), QStringLiteral("1.98"));
    EXPECT_EQ(video.attribute(QStringLiteral("artid")), QString::number(cartproject::VIDEO));
    const QDomElement leaf = parts.at(0);
    EXPECT_EQ(leaf.attribute(QStringLiteral("quantity")), QStringLiteral("1"));
    EXPECT_FALSE(leaf.hasAttribute(QStringLiteral("price")));
    const QDomElement variant = leaf.firstChildElement(QStringLiteral("properties")).firstChildElement();
    EXPECT_EQ(variant.attribute(QStringLiteral("name")), QStringLiteral("farbe"));
    EXPECT_EQ(variant.attribute(QStringLiteral("value")), QStringLiteral("weiss"));
}

// The calculation takes videos from the bought videos with their count,
// every other applied supplement once.
TEST_F(ProjectItemJob, CalculationSendsVideosByCountAndOtherSupplementsOnce)
{
    placeVideo(QStringLiteral("/videos/a.mp4"));
    placeVideo(QStringLiteral("/videos/b.mp4"));
    model->addAddOnArticle(cartproject::article(cartproject::MATT_COVER));
    KXItemPrintFun item(model);
    ASSERT_EQ(item.appliedSupplements().countItems(cartproject::article(cartproject::VIDEO)), 2);
    int counter = 0;

    ItemJob(&item).addSupplements2XTCIForOrderCalculation(position, &counter);

    QStringList sent;
    // Folding article and count into one text lets a single comparison check articles, counts and
    // their order.
    for (const QDomElement& part : supplementParts(position))
        sent << part.attribute(QStringLiteral("artid")) + "x" + part.attribute(QStringLiteral("quantity"));
    EXPECT_EQ(sent, (QStringList{QStringLiteral("%1x1").arg(cartproject::MATT_COVER),
                                 QStringLiteral("%1x2").arg(cartproject::VIDEO)}));
    // The counter follows the parts, not the pieces: three pieces in two parts use two numbers.
    EXPECT_EQ(counter, 2);
}
