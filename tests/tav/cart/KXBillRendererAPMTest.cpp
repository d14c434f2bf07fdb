/*
 * Checks the German price texts that the local bill renderer produces. The discount hints and base
 * package lines are read from bill positions built by hand in printPosition, which need no cart.
 * The slipcase, file, photo pack and paper tests first put products into a cart through the shared
 * fixture and then render from them. Only the slipcase test creates a real bill; the other
 * renderers are constructed with a null one.
 */
#include "KXAPMBill.h"
#include "KXArticleCatalogue.h"
#include "KXBillRendererAPM.h"
#include "KXCartFixture.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOrder.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderingDetails.h"

#include <gtest/gtest.h>

namespace {

// A photo-print position of n photos at the level of a price model whose
// base level ends at 49 photos.
KXAPMBillPosition printPosition(int n, const KXDiscountLimit& limit)
{
    KXAPMBillPosition position(KXCartFixture::article(5001), 1, n, KXMoney(12));
    position.setDiscountLimit(limit);
    // The base level is written first because a limit of level 1 addresses the same level again:
    // KXDiscountLimit(1024, 1, 30) ends with a base price covering 30 photos, not 49.
    position.setPriceValue(1, KXAPMPriceValue{KXMoney(990), 49});
    position.setPriceValue(limit.discountLevel(), KXAPMPriceValue{KXMoney(15), limit.upperLimit()});
    return position;
}

struct HintCase
{
    int photos;
    KXDiscountLimit limit;
    const char* hint;
};

class DiscountHint : public ::testing::TestWithParam<HintCase>
{
};

TEST_P(DiscountHint, NamesTheNextLevelFromSeventyPercentOfIt)
{
    EXPECT_EQ(KXBillRendererAPM::discountHint(printPosition(GetParam().photos, GetParam().limit)),
              QString::fromUtf8(GetParam().hint));
}

const char* const ADVANTAGE_100 = "Profitieren Sie von unserem Vorteilspreis<br>ab 100 Fotos (gilt pro Format).";
const char* const BASE_49 = "Ihr Preis beinhaltet den Grundpreis von 49 Fotos <br>sowie den Einzel-Bilderpreis ab 50 "
                            "Fotos (gilt pro Format).";

// The next level starts one above the upper limit: with 99 it starts at 100, so 70 photos earn the
// hint and 69 do not; with 9 it starts at 10, so 7 suffice. Having 100 photos against a limit of
// 99, or passing true as the limit's fourth argument, gives no hint.
INSTANTIATE_TEST_SUITE_P(
    Levels, DiscountHint,
    ::testing::Values(HintCase{70, KXDiscountLimit(1, 2, 99), ADVANTAGE_100},
                      HintCase{99, KXDiscountLimit(1, 2, 99), ADVANTAGE_100},
                      HintCase{85, KXDiscountLimit(1, 1, 99), ADVANTAGE_100},
                      HintCase{69, KXDiscountLimit(1, 2, 99), BASE_49},
                      HintCase{69, KXDiscountLimit(1, 3, 99), ""},
                      HintCase{100, KXDiscountLimit(1, 3, 99), ""},
                      HintCase{80, KXDiscountLimit(1, 3, 99),
                               "Profitieren Sie von unserem Aktionspreis<br>ab 100 Fotos (gilt pro Format)."},
                      HintCase{7, KXDiscountLimit(1, 1, 9),
                               "Profitieren Sie von unserem Vorteilspreis<br>ab 10 Fotos (gilt pro Format)."},
                      HintCase{80, KXDiscountLimit(1, 2, 99, true), ""},
                      HintCase{20, KXDiscountLimit(1024, 1, 30),
                               "Im Grundpreis sind bis zu 30 Fotos inklusive (gilt pro Format)."}));

TEST(FotoBasePackage, ShowsTheBasePriceAndTheFurtherPhotosWithoutAnX)
{
    const KXBillRendererAPM renderer(nullptr);
    KXAPMBillPosition base = printPosition(20, KXDiscountLimit(1024, 1, 30));
    base.setTotalPrice(KXMoney(990));
    EXPECT_EQ(renderer.createFotoBasePackageString(&base), QString::fromUtf8("Grundpreis bis 30 Fotos 9,90\u00a0€"));

    // 61 photos less the 49 of the base level leave the 12 further photos. The base price still
    // comes from level 1, although the position is at level 2.
    const KXAPMBillPosition level = printPosition(61, KXDiscountLimit(1024, 2, 99));
    EXPECT_EQ(renderer.createFotoBasePackageString(&level),
              QString::fromUtf8("Grundpreis bis 49 Fotos 9,90\u00a0€<br><nobr>12 weitere Fotos für 0,15 €</nobr>"));
}

class LocalBill : public ::testing::Test
{
protected:
    // Declared before cart, so the fixture is constructed before the cart is fetched.
    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();

    // Needs a product of this shipping group in the cart, as the order found is used at once.
    KXAPMBill bill(int group) const
    {
        return cart->orderForShippingGroupId(KXShippingGroupId(group))->createBill(KXAPMStatus());
    }
};

TEST_F(LocalBill, AProjectCarriesItsSlipcaseAsTheLastPricePart)
{
    // Each project names the other's id as its partner, which brings the slipcase into the book's
    // price: 2995 + 995 = 3990, shown as 39,90.
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("P"), QStringLiteral("S"));
    KXOrderItem* slipcase = fixture.addProject(4001, QStringLiteral("S"), QStringLiteral("P"));
    ASSERT_TRUE(book && slipcase);
    // Must outlive the renderer, which is given its address.
    const KXAPMBill local = bill(1);
    const KXBillRendererAPM renderer(&local);
    const KXAPMBillPosition* position = renderer.findBillPosition(book->article());
    ASSERT_TRUE(position);

    EXPECT_EQ(renderer.calculateUnitPrice(position, book), KXMoney(2995 + 995));
    EXPECT_EQ(renderer.createTotalPriceString(position, book), QString::fromUtf8("39,90\u00a0€"));
    const QStringList parts = renderer.createPartsDescriptionString(position, book).split(KXBillRendererAPM::LINEBREAK);
    ASSERT_GE(parts.size(), 2);
    EXPECT_TRUE(parts.first().startsWith(QStringLiteral("<nobr>1x Grundpreis"))) << parts.first().toStdString();
    EXPECT_EQ(parts.last(), QString::fromUtf8("<nobr>1x Schuber A4 für 9,95 €</nobr>"));
}

TEST_F(LocalBill, ABookReadFromItsFileNamesThePagesItsBasePriceCovers)
{
    // The page range goes into the catalogue before the project is made. Its lower end, 26, is the
    // page count expected in the base price line.
    KXArticle article = KXCartFixture::article(1001);
    article.setPageCountOrganization(KXPageCountOrganization::fromString(QStringLiteral("26-96/2")));
    KXArticleCatalogue::instance()->add(article);
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("P"));
    ASSERT_TRUE(book);
    // The cart reads its projects from their files.
    std::shared_ptr<KXModel> loaded(
        KXModelLoadController::instance()->loadProjectFromFile(book->saveLocation(), KXModelLoadNormal, false));
    ASSERT_TRUE(loaded);
    const KXItemPrintFun project(loaded);
    const KXBillRendererAPM renderer(nullptr);
    EXPECT_EQ(renderer.describeProduct(&project, KXMoney(2995)),
              QStringList(QString::fromUtf8("<nobr>1x Grundpreis für 26 Seiten für 29,95 €</nobr>")));
}

TEST_F(LocalBill, APhotoPackPositionIsNamedByThePackageDescription)
{
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("P"));
    ASSERT_TRUE(book);
    const KXBillRendererAPM renderer(nullptr);
    EXPECT_EQ(renderer.createNameString(book, KXBillRenderer::DISCOUNT_MODEL_FOTOPACK),
              KXOrderingDetails::instance()->billPositionDescriptionPackage(512).arg(QStringLiteral("Fotobuch A4")));
}

struct PaperCase
{
    QList<int> papers;
    const char* description;
};

// Adds WithParamInterface rather than TestWithParam, because LocalBill already derives from
// ::testing::Test and a second such base would be ambiguous.
class PrintDescription : public LocalBill, public ::testing::WithParamInterface<PaperCase>
{
};

TEST_P(PrintDescription, NamesThePaperOnlyWhenTheGroupOffersAChoice)
{
    // One paper in the group is no choice and leaves the description empty; with two, the print's
    // paper is named although the test picks none.
    KXArticleCatalogue::instance()->setPaperTypes(2, GetParam().papers);
    KXOrderItem* print = fixture.add(5001, 3);
    const KXBillRendererAPM renderer(nullptr);
    EXPECT_EQ(renderer.createDescriptionString(print), QString::fromUtf8(GetParam().description));
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintDescription,
                         ::testing::Values(PaperCase{{1}, ""}, PaperCase{{1, 2}, "Papier: Glänzend"}));

} // namespace
