/*
 * Checks small building blocks of the bill texts without a cart or a bill. One part looks up words
 * by their type number and treats that type as a combinable value; another formats price lines and
 * unit prices through a renderer constructed with a null bill. The last part formats amounts with
 * and without a secondary currency, which is static state of KXMoney and is therefore reset after
 * each case.
 */
#include "KXBillRendererAPM.h"
#include "KXBillRendererTextResource.h"

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    int type;
    int number;
    const char* text;
    const char* objectName;
};

class BillText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(BillText, GivesTheWordAndObjectNameOfItsType)
{
    const KXBillRendererTextResource resource(GetParam().type);
    EXPECT_EQ(resource.text(GetParam().number), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(resource.objectName(), QString::fromUtf8(GetParam().objectName));
}

// The number shows up only in the page counts, where even -1 is printed as it is; type 20 ignores
// its 5. Type 28 ignores its 7 too and keeps %1 and %2 for the caller to fill. Types 0 and 34 give
// an empty text and object name.
INSTANTIATE_TEST_SUITE_P(
    Types, BillText,
    ::testing::Values(TextCase{8, 26, " (26 Seiten)", "billRendererTextResource_PAGE_COUNT"},
                      TextCase{25, 24, " für 24 Seiten", "billRendererTextResource_PAGE_COUNT_DESCRIPTION"},
                      TextCase{8, -1, " (-1 Seiten)", "billRendererTextResource_PAGE_COUNT"},
                      TextCase{28, 7, "Grundpreis bis %1 Fotos %2", "billRendererTextResource_FOTOPACK_BASEPRICE"},
                      TextCase{20, 5, "Einzelpreis", "billRendererTextResource_UNITPRICE_HEADER"},
                      TextCase{21, -1, "Gesamtpreis", "billRendererTextResource_TOTAL_HEADER"},
                      TextCase{33, -1, "Gesamtpreis", "billRendererTextResource_TOTAL_PRICE"},
                      TextCase{13, -1, "Gebühr für Zahlverfahren", "billRendererTextResource_PAYMENT_FEE"},
                      TextCase{1, -1, "Auftragswert", "billRendererTextResource_ORDER_VALUE"},
                      TextCase{11, -1,
                               "<ul><li>Rechtzeitig informiert sein über alle <b>Produktneuheiten und "
                               "Fotowettbewerbe</b></li><li>Tipps und Tricks zur Fotografie mit vielen "
                               "<b>Kundenbeispielen</b></li><li><b>Aktuelle Events</b> rund ums Foto</li></ul>",
                               "billRendererTextResource_NEWSLETTER_BENEFITS"},
                      TextCase{0, 3, "", ""}, TextCase{34, 3, "", ""}));

// The words' wrapper is an enum value like the others: it orders and
// combines as its numbers do, and a name gives no type (its table holds none).
TEST(BillTextType, OrdersAndCombinesByItsValueAndANameGivesNoType)
{
    // ORDER_VALUE is 1 and COUPON_VALUE 2, so they combine as bits to 3.
    const KXBillRendererTextResource value(KXBillRendererTextResource::ORDER_VALUE);
    const KXBillRendererTextResource coupon(KXBillRendererTextResource::COUPON_VALUE);
    EXPECT_TRUE(value < coupon);
    EXPECT_TRUE(value <= value);
    EXPECT_TRUE(coupon > value);
    EXPECT_EQ((value | coupon).value(), 3);
    KXBillRendererTextResource both(3);
    // Excluding 1 from 3 leaves 2, and expanding by 1 restores 3.
    both.exclude(value);
    EXPECT_EQ(both.type(), KXBillRendererTextResource::COUPON_VALUE);
    both.expandTo(value);
    EXPECT_EQ(both.value(), 3);
    // reducedTo returns a new value and leaves both at 3, whereas reduceTo in the next step
    // changes both itself, to 2.
    EXPECT_EQ(both.reducedTo(value).value(), 1);
    both.reduceTo(coupon);
    EXPECT_EQ(both.type(), KXBillRendererTextResource::COUPON_VALUE);
    // 2 and 1 share no bit, so the result is 0, which counts as invalid.
    both &= value;
    EXPECT_FALSE(both.isValid());

    const KXBillRendererTextResource named(QStringLiteral("ORDER_VALUE"));
    EXPECT_EQ(named.type(), KXBillRendererTextResource::NONE);
    EXPECT_TRUE(named.text().isEmpty());
    EXPECT_FALSE(KXBillRendererTextResource().isValid());
}

struct PartCase
{
    int count;
    const char* name;
    bool pieces;
    const char* text;
};

class PricePart : public ::testing::TestWithParam<PartCase>
{
};

TEST_P(PricePart, IsOneNonBreakingLine)
{
    const KXBillRendererAPM renderer(nullptr);
    // The price is printed as passed, not multiplied: two pieces at 2995 still read 29,95. Spaces
    // in the name are trimmed and runs of them collapsed, and pieces decides between 2x and a bare
    // number.
    EXPECT_EQ(renderer.formatPart(GetParam().count, QString::fromUtf8(GetParam().name), KXMoney(2995), GetParam().pieces),
              QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PricePart,
    ::testing::Values(PartCase{1, "Grundpreis", true, "<nobr>1x Grundpreis für 29,95 €</nobr>"},
                      PartCase{12, "weitere Fotos", false, "<nobr>12 weitere Fotos für 29,95 €</nobr>"},
                      PartCase{2, "  Schuber   A4 ", true, "<nobr>2x Schuber A4 für 29,95 €</nobr>"}));

TEST(UnitPrice, ShowsTheRegularPriceStruckThroughOnlyWhenItDiffers)
{
    const KXBillRendererAPM renderer(nullptr);
    // An equal regular price is left out, so no struck-through part follows.
    EXPECT_EQ(renderer.createUnitPriceString(KXMoney(990), KXMoney(990)), QString::fromUtf8("9,90\u00a0€"));
    EXPECT_EQ(renderer.createUnitPriceString(KXMoney(990), KXMoney(1290)),
              QString::fromUtf8("9,90\u00a0€<s style=\"color: red;\"> 12,90\u00a0€</s>"));
}

} // namespace

namespace {

struct MoneyCase
{
    bool secondary;
    bool inSecondaryCurrency;
    const char* withoutSecondaryCurrency;
    const char* withSecondaryCurrency;
};

class MoneyText : public ::testing::TestWithParam<MoneyCase>
{
protected:
    // Without this reset the currency would reach the next case, whose first check expects none.
    void TearDown() override { KXMoney::setSecondaryCurrency(QString(), 1.0); }
};

TEST_P(MoneyText, AddsTheSecondaryCurrencyOnlyWhereTheAccountHasOne)
{
    const KXMoney amount(1299);
    EXPECT_EQ(amount.fullText(true, GetParam().secondary, GetParam().inSecondaryCurrency),
              QString::fromUtf8(GetParam().withoutSecondaryCurrency));
    KXMoney::setSecondaryCurrency(QStringLiteral("KM"), 1.95583);
    // The same amount object now gives the converted text, so the currency is read when
    // formatting: 12.99 * 1.95583 = 25.406, rounded to 25,41.
    EXPECT_EQ(amount.fullText(true, GetParam().secondary, GetParam().inSecondaryCurrency),
              QString::fromUtf8(GetParam().withSecondaryCurrency));
}

// With secondary false the other currency stays hidden; inSecondaryCurrency decides whether it
// follows in brackets or replaces the main amount.
INSTANTIATE_TEST_SUITE_P(Flags, MoneyText,
                         ::testing::Values(MoneyCase{false, false, "12,99\u00a0€", "12,99\u00a0€"},
                                           MoneyCase{true, false, "12,99\u00a0€", "12,99\u00a0€ (25,41\u00a0KM)"},
                                           MoneyCase{true, true, "12,99\u00a0€", "25,41\u00a0KM"}));

} // namespace
