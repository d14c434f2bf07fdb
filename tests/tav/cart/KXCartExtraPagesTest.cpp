#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXDirectoryConfig.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXOrderDisplayController.h"
#include "KXOrderGroup.h"
#include "KXOrderPositionWidgetShopCart.h"
#include "KXOrderRendererShopCart.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
// The photo book of the bundled catalogue (24 pages in its base price) and
// its package of two pages more.
const int BOOK = 1001;
const int PAGE_PACKAGE = 9801;

struct ExtraPagesCase
{
    const char* name;
    int extraPages;
    int packages;
};

QString money(const KXMoney& amount) { return amount.fullText(true, false, false); }
// A price part is one line of plain blanks.
QString partMoney(const KXMoney& amount) { return money(amount).simplified(); }
} // namespace

// A photo book grown beyond its 24 pages goes into the cart as the editor
// puts it there; the cart page then prices the extra pages in the row, in
// the row's price parts, in the group's "Summe" and in the "Gesamtsumme"
// alike. Runs on the bundled catalogue, whose add-on articles are the ones
// the program prices with.
class CartExtraPages : public ::testing::TestWithParam<ExtraPagesCase>
{
protected:
    void SetUp() override
    {
        KXOrderGroup::deleteInstance();
        KXCartFixture::clearCartFolders();
        // The bundled catalogue, whichever one a test before left behind.
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        catalogue->clear();
        ASSERT_TRUE(catalogue->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml"))));
        // A new book has the 24 pages; each "+2 Seiten" of the editor
        // appends a double page.
        std::shared_ptr<KXModel> model(KXModelFactory::createFullModel(KXArticle::createFromArticleId(BOOK), false));
        for (int pages = 0; pages < GetParam().extraPages; pages += 2)
            model->appendDoublePage();
        item = std::make_unique<KXItemPrintFun>(model);
        position = KXOrderGroup::instance()->addItem(item.get(), item->article(), 1);
        KXOrderDisplayController::instance()->setTotalPriceLabel(&total);
    }

    void TearDown() override
    {
        KXOrderDisplayController::instance()->setTotalPriceLabel(nullptr);
        KXOrderGroup::deleteInstance();
    }

    static QString labelText(QWidget* parent, const QString& name)
    {
        const QLabel* label = parent->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
    }

    std::unique_ptr<KXItemPrintFun> item;
    KXOrderItem* position = nullptr;
    QLabel total;
    QWidget parent;
};

TEST_P(CartExtraPages, TheRowItsPartsTheSumAndTheTotalNameOneAmount)
{
    const ExtraPagesCase& c = GetParam();
    ASSERT_TRUE(position);
    ASSERT_EQ(item->model()->numberedPageCount(), 24 + c.extraPages);
    const KXArticle book = KXArticle::createFromArticleId(BOOK);
    const KXArticle package = KXArticle::createFromArticleId(PAGE_PACKAGE);
    ASSERT_TRUE(package.isValid());
    const QString expected = money(book.price() + package.price() * c.packages);

    QFrame* cart = KXOrderRendererShopCart().render(&parent, KXOrderDisplayController::globalAPMStatus());
    const QList<KXOrderPositionWidgetShopCart*> rows = cart->findChildren<KXOrderPositionWidgetShopCart*>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(labelText(rows.first(), QStringLiteral("TotalPrice")).contains(expected))
        << labelText(rows.first(), QStringLiteral("TotalPrice")).toStdString();

    const QString parts = labelText(rows.first(), QStringLiteral("PartDescription"));
    EXPECT_TRUE(parts.contains(QStringLiteral("1x Grundpreis für 24 Seiten für %1").arg(partMoney(book.price()))))
        << parts.toStdString();
    const QString packageLine = QStringLiteral("%1x %2 für %3")
                                    .arg(c.packages)
                                    .arg(package.editorName().toHtmlEscaped(), partMoney(package.price()));
    EXPECT_EQ(parts.contains(package.editorName().toHtmlEscaped()), c.packages > 0) << parts.toStdString();
    if (c.packages > 0)
        EXPECT_TRUE(parts.contains(packageLine)) << parts.toStdString();

    EXPECT_EQ(labelText(cart, QStringLiteral("billRendererTextResource_BILLSUM_priceLabel")), expected);

    KXOrderDisplayController::instance()->updateTotalPrices();
    EXPECT_TRUE(total.text().contains(expected)) << total.text().toStdString();
}

// The cart's price list opens on the cart's first product, never on the
// package that comes with it.
TEST_P(CartExtraPages, TheCartsFirstArticleIsTheBook)
{
    EXPECT_EQ(KXOrderGroup::instance()->firstOrderedArticle().articleId(), BOOK);
}

INSTANTIATE_TEST_SUITE_P(CartExtraPages, CartExtraPages,
                         ::testing::Values(ExtraPagesCase{"NoExtraPages", 0, 0},
                                           ExtraPagesCase{"TwoExtraPages", 2, 1},
                                           ExtraPagesCase{"TenExtraPages", 10, 5}),
                         [](const ::testing::TestParamInfo<ExtraPagesCase>& info) {
                             return std::string(info.param.name);
                         });
