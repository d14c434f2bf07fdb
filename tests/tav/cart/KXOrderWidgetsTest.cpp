/*
 * Checks the widgets that draw an order: the footer under a shipping group, the choice of pickup
 * or mail order, a row of the order summary and the icons of add-on articles. Widgets are built
 * from a cart fixture, a hand-made bill or a bare article, then read back through grid cells,
 * object names or accessors; nothing is ever shown on screen. The order-way tests also set flags
 * in process-wide singletons, which have to be in place before the widget is asked to choose.
 */
#include "KXAPMGlobalStatus.h"
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderPositionAddOnPixmap.h"
#include "KXOrderPositionWidgetOrderSummary.h"
#include "KXOrderRendererWidget.h"
#include "KXOrderSourceChoiceWidget.h"
#include "KXOrderingDetails.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(OrderRendererWidget, AHorizontalLineIsStyledAndUnnamed)
{
    QWidget parent;
    // The line is created under the parent, so Qt's parent-child ownership deletes it and the test
    // must not.
    QFrame* line = KXOrderRendererWidget::createHLine(&parent);
    EXPECT_EQ(line->parent(), &parent);
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    EXPECT_EQ(line->frameShadow(), QFrame::Plain);
    EXPECT_EQ(line->property("cssstyle").toString(), QStringLiteral("OrderDisplayHLine"));
    // A shared object name would make lookups by name ambiguous, so the line is recognised by its
    // cssstyle property instead.
    EXPECT_TRUE(line->objectName().isEmpty());
}

class OrderFooter : public ::testing::Test
{
protected:
    KXCartFixture fixture;
    QWidget parent;

    // Gives an empty string for an empty cell, for a layout or spacer, and for a widget that is no
    // QLabel. An empty result therefore doesn't prove that the cell is empty; where that matters,
    // the test asks itemAtPosition directly.
    static QString textAt(QGridLayout* grid, int row, int column)
    {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    }
};

TEST_F(OrderFooter, CouponsComeAfterTheFeesAndTheSumSharesTheLastRowWithTheHint)
{
    // Amounts are in cents, so coupon A of 100 must appear as -1,00 €. The two coupons fill rows 4
    // and 5, the separator takes row 6, and the subtotal and the tax follow in rows 7 and 8.
    KXOCRBill bill(KXShippingGroupId(1));
    bill.addCoupon(KXOCRBillCoupon(QStringLiteral("A"), KXMoney(100)));
    bill.addCoupon(KXOCRBillCoupon(QStringLiteral("<b>B</b>"), KXMoney(200)));
    bill.setSalesTax(KXMoney(300));
    KXOCRBill::Express offer;
    offer.shippingDate = QDate(2026, 12, 18);
    bill.addExpressOffer(offer);
    // The renderer is a temporary that is gone after this statement, while the footer is read
    // until the end of the test. The footer must therefore not depend on the renderer staying
    // alive.
    QWidget* footer = KXOrderRendererWidget().renderShippingGroupFooter(
        &parent, KXMoney(500), KXMoney(4000), KXBillRendererTextResource(KXBillRendererTextResource::BILLSUM),
        KXExpressType(), bill, false);
    auto* grid = qobject_cast<QGridLayout*>(footer->layout());
    ASSERT_TRUE(grid);

    EXPECT_TRUE(textAt(grid, 0, 1).isEmpty());
    EXPECT_EQ(textAt(grid, 2, 1), QStringLiteral("Versandkosten"));
    EXPECT_EQ(textAt(grid, 4, 2), QString::fromUtf8("-1,00\u00a0€"));
    EXPECT_EQ(textAt(grid, 5, 1), QString::fromUtf8("Gutschein \u201e<b>B</b>\u201c"));
    // The coupon name contains markup on purpose. With QLabel's default automatic format the tags
    // could be taken as rich text and vanish, so the label has to be set to plain text.
    EXPECT_EQ(qobject_cast<QLabel*>(grid->itemAtPosition(5, 1)->widget())->textFormat(), Qt::PlainText);
    // Asserted rather than expected because the next line dereferences the item.
    ASSERT_TRUE(grid->itemAtPosition(6, 1));
    EXPECT_EQ(grid->itemAtPosition(6, 1)->widget()->property("cssstyle").toString(), QStringLiteral("OrderDisplayHLine"));
    EXPECT_EQ(textAt(grid, 7, 1), QStringLiteral("Zwischensumme"));
    EXPECT_EQ(textAt(grid, 8, 1), QStringLiteral("MwSt."));
    // Row 9 has nothing in the text column, so the sum stands in row 10 and not directly below the
    // tax.
    EXPECT_FALSE(grid->itemAtPosition(9, 1));
    EXPECT_EQ(textAt(grid, 10, 1), QStringLiteral("Summe"));
    EXPECT_EQ(grid->itemAtPosition(10, 1)->widget()->objectName(), QStringLiteral("billRendererTextResource_BILLSUM_textLabel"));
    // The express hint sits in column 0 of the sum's row and carries the offer's shipping date in
    // German notation.
    EXPECT_TRUE(textAt(grid, 10, 0).contains(QStringLiteral("18.12.2026")));
}

// Visibility and enabled state are separate expectations because they vary independently: a store
// way that isn't allowed is hidden yet still enabled, while a cart that doesn't fit leaves it
// visible but disabled.
struct WayCase
{
    const char* name;
    bool storeWaysAllowed;
    bool cartFitsTheStore;
    bool storeVisible;
    bool storeEnabled;
    const char* storeTitle;
    const char* discTitle;
};

class OrderWay : public ::testing::TestWithParam<WayCase>
{
protected:
    KXCartFixture fixture;

    void SetUp() override
    {
        // Both settings live in singletons and are made before the test body builds its widget.
        // The price key for mail order is what the widget later follows when it checks the mail
        // button.
        KXOrderingDetails::instance()->setCanPointOfSale(GetParam().storeWaysAllowed);
        KXAPMGlobalStatus::instance()->setPriceKey(KXAPMPriceKey(KXOrderSource::onlineMailOrder()));
        if (!GetParam().cartFitsTheStore) {
            // The article is put into the catalogue first because the fixture is then asked for it
            // by its id alone. Its ordering abilities are what sets this cart apart from the one
            // with article 6001.
            KXArticle mailOnly(6002, QStringLiteral("Wandbild 120x80"), KXArticleClass(0x40), 3, KXMoney(9995));
            mailOnly.setOrderingAbilities(true, false, true);
            KXArticleCatalogue::instance()->add(mailOnly);
            fixture.add(6002);
        } else {
            fixture.add(6001);
        }
    }
    // The flag outlives the test in its singleton, so it is put back to false for whatever runs
    // next in the same process.
    void TearDown() override { KXOrderingDetails::instance()->setCanPointOfSale(false); }
};

TEST_P(OrderWay, ShowsAllowedWaysAndEnablesThoseTheCartCanTake)
{
    KXOrderSourceChoiceWidget widget(nullptr);
    widget.chooseOrderSource();
    const KXOrderSource store(0, 0);
    const KXOrderSource disc(1, 0);
    const KXOrderSource mail = KXOrderSource::onlineMailOrder();

    // The casts give the three different widget types one common type, without which the braced
    // list could not be deduced.
    for (QWidget* part : {static_cast<QWidget*>(widget.radioButton(store)), static_cast<QWidget*>(widget.priceLabel(store)),
                          static_cast<QWidget*>(widget.hintLabel(store))}) {
        // The widget is never shown, so isVisible() would be false for every part. isHidden()
        // reports only whether a part was explicitly hidden, which is what the case describes.
        EXPECT_EQ(!part->isHidden(), GetParam().storeVisible);
        EXPECT_EQ(part->isEnabled(), GetParam().storeEnabled);
    }
    EXPECT_EQ(!widget.frame(1)->isHidden(), GetParam().storeWaysAllowed);
    EXPECT_EQ(widget.radioButton(store)->text(), QString::fromUtf8(GetParam().storeTitle));
    EXPECT_EQ(widget.radioButton(disc)->text(), QString::fromUtf8(GetParam().discTitle));

    // Only the checked, orderable way shows its price in normal size.
    EXPECT_TRUE(widget.radioButton(mail)->isChecked());
    EXPECT_TRUE(widget.radioButton(mail)->isEnabled());
    // The opening tag tells the two price styles apart: plain html for the checked mail order,
    // small for the store way, which stays unchecked in all three cases.
    EXPECT_TRUE(widget.priceLabel(mail)->text().startsWith(QStringLiteral("<html>(")));
    EXPECT_TRUE(widget.priceLabel(store)->text().startsWith(QStringLiteral("<small>(")));
}

// The last argument turns the case name into the test name, so names must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, OrderWay,
    ::testing::Values(WayCase{"StoreNotAllowed", false, true, false, true, "Filialabholung", "Abgeben und Abholen"},
                      WayCase{"CartTooLargeForTheStore", true, false, true, false, "Filialabholung nicht möglich",
                              "Filialabgabe nicht möglich"},
                      WayCase{"StoreOpen", true, true, true, true, "Filialabholung", "Abgeben und Abholen"}),
    [](const ::testing::TestParamInfo<WayCase>& info) { return info.param.name; });

TEST(OrderWayClick, ReportsTheClickedWayButNotTheFollowedOne)
{
    KXCartFixture fixture;
    KXOrderSourceChoiceWidget widget(nullptr);
    QList<KXOrderSource> reported;
    // The connection is direct within one thread, so the list is already filled when click()
    // returns.
    QObject::connect(&widget, &KXOrderSourceChoiceWidget::userChangedOrderSource,
                     [&reported](KXOrderSource source) { reported << source; });
    KXAPMGlobalStatus::instance()->setPriceKey(KXAPMPriceKey(KXOrderSource::onlineMailOrder()));
    widget.chooseOrderSource();
    // Following the price key checks a button from code, and that must not be reported as a choice
    // by the user.
    EXPECT_TRUE(reported.isEmpty());
    widget.radioButton(KXOrderSource(0, 0))->click();
    // Comparing the whole list also proves that one click gives exactly one report.
    EXPECT_EQ(reported, QList<KXOrderSource>{KXOrderSource(0, 0)});
}

TEST(OrderSummaryRow, ShowsTheServerPricesTheCartDescriptionAndNoButtons)
{
    KXCartFixture fixture;
    KXOrderItem* print = fixture.add(5001, 3);
    KXOrderStatistic statistic;
    statistic.insert(print->article(), 3);
    KXOCRBillPosition position(statistic, 3);
    // A unit price of 12 cents for 3 pieces gives the sum of 36, which the row must show as 0,36
    // €.
    position.setPrice(KXMoney(12));
    position.setSum(KXMoney(36));
    QWidget parent;
    KXOrderPositionWidgetOrderSummary row(&parent, print, position);

    auto* amount = row.findChild<QLabel*>(QStringLiteral("Amount"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->text(), QStringLiteral("3 Stk."));
    EXPECT_EQ(row.findChild<QLabel*>(QStringLiteral("TotalPrice"))->text(), QString::fromUtf8("<html>0,36\u00a0€</html>"));
    // No paper choice in the group: no description, an empty text rather than empty tags.
    EXPECT_TRUE(row.findChild<QLabel*>(QStringLiteral("Description"))->text().isEmpty());
    EXPECT_TRUE(row.findChildren<QAbstractButton*>().isEmpty());
    auto* picture = qobject_cast<QGridLayout*>(row.layout())->itemAtPosition(0, 0)->widget();
    EXPECT_EQ(picture->size(), QSize(136, 100));
}

// An empty variantPreview means that the article gets no variants, and an empty icon means that no
// name is expected.
struct IconCase
{
    qint64 articleClass;
    const char* variantPreview;
    const char* icon;
};

class AddOnIcon : public ::testing::TestWithParam<IconCase>
{
};

TEST_P(AddOnIcon, IsNamedByTheExactClass)
{
    KXArticle addOn(8001, QStringLiteral("Zubehör"), KXArticleClass(GetParam().articleClass), 1, KXMoney(500));
    // Looks at the first character, so the empty string leaves the article without variants.
    if (*GetParam().variantPreview) {
        KXConfiguredArticleVariantList variants;
        variants << KXArticleVariants(QStringLiteral("preview=%1").arg(QLatin1String(GetParam().variantPreview)));
        addOn.setPossibleVariants(variants);
    }
    QWidget parent;
    const KXOrderPositionAddOnPixmap icon(&parent, addOn);
    EXPECT_EQ(icon.detectIconName(addOn), QString::fromLatin1(GetParam().icon));
}

// The gift box appears twice: without variants it gets the name for its class, with a preview
// variant it gets the variant's name. The mask 0x4001 contains the slipcase bit but must yield no
// name, because the class has to match as a whole and not bit by bit.
INSTANTIATE_TEST_SUITE_P(Classes, AddOnIcon,
                         ::testing::Values(IconCase{0x4000, "", "SLIPCASE-Shopcart-preview"},
                                           IconCase{0x100000000LL, "", "ENVELOP-shopcart-preview"},
                                           IconCase{0x400000000LL, "", "GIFTBOX-shopcart-preview"},
                                           IconCase{0x400000000LL, "GIFTBOX-red", "GIFTBOX-red"},
                                           IconCase{0x4000 | 0x1, "", ""}, IconCase{0x1, "", ""}));

class AddOnIconPicture : public ::testing::TestWithParam<qint64>
{
};

TEST_P(AddOnIconPicture, IsBundled)
{
    const KXArticle addOn(8001, QStringLiteral("Zubehör"), KXArticleClass(GetParam()), 1, KXMoney(500));
    QWidget parent;
    const KXOrderPositionAddOnPixmap icon(&parent, addOn);
    // A pixmap that could not be loaded is null. The icon name is printed on failure, since the
    // parameter alone would not tell which picture is absent.
    EXPECT_FALSE(icon.normalPixmap().isNull()) << icon.detectIconName(addOn).toStdString();
}

// Each value has a single bit set, and several lie above 32 bits, which is why the parameter is a
// qint64.
INSTANTIATE_TEST_SUITE_P(Classes, AddOnIconPicture,
                         ::testing::Values(0x4000, 0x1000000, 0x40000000, 0x100000000LL, 0x200000000LL,
                                           0x400000000LL, 0x800000000LL, 0x1000000000LL));

TEST(AddOnIconHover, DarkensThePictureByHalf)
{
    QPixmap white(8, 8);
    white.fill(Qt::white);
    QWidget parent;
    // A null article is enough here because the picture is set by hand in the next step.
    KXOrderPositionAddOnPixmap icon(&parent, KXArticle());
    icon.setAddOnPixmap(white);
    EXPECT_EQ(icon.normalPixmap().toImage().pixelColor(4, 4), QColor(Qt::white));
    // Half of 255 is 127.5, stored as 127. The pixel is taken from the middle, and one channel
    // suffices because the source is white.
    EXPECT_EQ(icon.hoverPixmap().toImage().pixelColor(4, 4).red(), 127);
}

} // namespace
