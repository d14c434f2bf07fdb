/*
 * Checks the HTML that the server bill renderer makes from a bill and the cart it belongs to.
 * Tests put products into the cart, wrap them as bill positions through position(), which also
 * records the request position in the cart, and hand a filled bill to the renderer. The output is
 * then compared as split rows, as footer labels or as the plain text a reader would see. Separate
 * groups cover the footer's amounts, the order of positions, the escaping of titles and coupon
 * codes, and the base package lines.
 */
#include "KXArticleCatalogue.h"
#include "KXBillRendererOCR.h"
#include "KXCartFixture.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class ServerBill : public ::testing::Test
{
protected:
    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();

    // A bill position of the cart position, sent as request position pos.
    KXOCRBillPosition position(KXOrderItem* item, int pos, const KXMoney& total = KXMoney(1000))
    {
        KXOrderStatistic statistic;
        statistic.insert(item->article(), int(item->amount()));
        KXOCRBillPosition billPosition(statistic, int(item->amount()));
        billPosition.setRequestPosition(pos);
        billPosition.setPrice(total);
        billPosition.setSum(total);
        // Links the cart item to the request position, which leads the renderer from a bill
        // position back to its product. A position without this link renders as an empty row, as
        // number 77 does further down.
        cart->setPositionIdForOrderItemId(item->ID(), pos);
        return billPosition;
    }

    // The item must hold a KXItemPrintFun: qobject_cast gives null for another type, and the
    // result is used directly.
    static KXModel* model(KXOrderItem* item) { return qobject_cast<KXItemPrintFun*>(item->orderedItem())->model(); }

    static QStringList footerLabels(const QString& footer)
    {
        QStringList labels;
        // The lazy group stops at the first closing nobr, so neighbouring cells stay separate
        // labels. The style may hold anything, but only right-aligned cells count.
        const QRegularExpression label(QStringLiteral("<td align=\"right\" style=\"[^\"]*\"><nobr>(.*?)</nobr>"));
        for (auto match = label.globalMatch(footer); match.hasNext();)
            labels << match.next().captured(1);
        return labels;
    }

    static QString plainText(const QString& html)
    {
        // Parsing as rich text drops tags and decodes entities, so properly escaped data comes
        // back as it was entered.
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    }
};

struct FooterCase
{
    const char* name;
    void (*fill)(KXOCRBill&);
    QStringList labels;
};

class ServerBillFooter : public ServerBill, public ::testing::WithParamInterface<FooterCase>
{
};

TEST_P(ServerBillFooter, ListsOnlyTheAmountsTheBillHas)
{
    KXOCRBill bill(KXShippingGroupId(1));
    bill.setTotal(KXMoney(4495));
    GetParam().fill(bill);
    const QString footer = KXBillRendererOCR().renderOrderFooterAsHtml(bill);
    EXPECT_EQ(footerLabels(footer), GetParam().labels);
    // Rows are joined by line feeds without a trailing one, so an extra row that the label pattern
    // misses is still noticed: eight labels need seven line feeds.
    EXPECT_EQ(footer.count(QLatin1Char('\n')), GetParam().labels.size() - 1);
}

// Shipping cost and total are listed even when no fee was set, while the subtotal appears only in
// the cases with a tax.
INSTANTIATE_TEST_SUITE_P(
    Bills, ServerBillFooter,
    ::testing::Values(
        FooterCase{"NoFeesNoTaxes", [](KXOCRBill&) {}, {"Versandkosten", "Summe"}},
        FooterCase{"OnlyProvincialTax", [](KXOCRBill& bill) { bill.setProvincialSalesTax(KXMoney(120)); },
                   {"Versandkosten", "Zwischensumme", "prov. MwSt.", "Summe"}},
        FooterCase{"Everything",
                   [](KXOCRBill& bill) {
                       bill.setPaymentFee(KXMoney(150));
                       bill.setShipmentFee(KXMoney(200));
                       bill.setExpressFee(KXMoney(990));
                       bill.addCoupon(KXOCRBillCoupon(QStringLiteral("WINTER"), KXMoney(500)));
                       KXOCRBillCoupon refused(QStringLiteral("ALT"), KXMoney(300));
                       // A defective coupon gets no row, so ALT is absent from the expected
                       // labels.
                       refused.setDefective(true);
                       bill.addCoupon(refused);
                       bill.setSalesTax(KXMoney(700));
                   },
                   {QString::fromUtf8("Gebühr für Zahlverfahren"), QString::fromUtf8("Gebühr für Versender"),
                    "Versandkosten", "Expresszuschlag", QString::fromUtf8("Gutschein \u201eWINTER\u201c"),
                    "Zwischensumme", "MwSt.", "Summe"}}),
    [](const ::testing::TestParamInfo<FooterCase>& info) { return info.param.name; });

TEST_F(ServerBill, ACouponTakesItsValueOff)
{
    KXOCRBill bill(KXShippingGroupId(1));
    bill.addCoupon(KXOCRBillCoupon(QStringLiteral("WINTER"), KXMoney(500)));
    const QStringList rows = KXBillRendererOCR().renderOrderFooterAsHtml(bill).split(QLatin1Char('\n'));
    // Without taxes there is no subtotal, which leaves shipping cost, coupon and total; the coupon
    // is therefore row 1.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[1].contains(QString::fromUtf8("-5,00\u00a0€"))) << rows[1].toStdString();
}

TEST_F(ServerBill, ShowsTheLatestAddedFirstAndASlipcaseBehindItsProject)
{
    const QDateTime start(QDate(2026, 12, 1), QTime(10, 0));
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("P"), QStringLiteral("S"));
    KXOrderItem* slipcase = fixture.addProject(4001, QStringLiteral("S"), QStringLiteral("P"));
    KXOrderItem* print = fixture.add(5001, 3);
    KXOrderItem* poster = fixture.add(5003);
    ASSERT_TRUE(book && slipcase && print && poster);
    // Purely by time the order would be slipcase 30, print 20, book 10, poster 5. The slipcase
    // moves behind its book instead, which gives print, book, slipcase, poster.
    book->setAddedToShopCartDateTime(start.addSecs(10));
    slipcase->setAddedToShopCartDateTime(start.addSecs(30));
    print->setAddedToShopCartDateTime(start.addSecs(20));
    poster->setAddedToShopCartDateTime(start.addSecs(5));

    KXOCRBill bill(KXShippingGroupId(1));
    bill.setPositions({position(poster, 0), position(slipcase, 1), position(book, 2), position(print, 3)});
    const QStringList rows = KXBillRendererOCR().renderPositionsAsHtml(bill);
    ASSERT_EQ(rows.size(), 4);
    const QStringList expected{"Fotoabzug 10x15 Standard", "Fotobuch A4", "Schuber A4", "Poster 50x70"};
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].contains(QStringLiteral("<b>%1</b>").arg(expected[i]))) << i << rows[i].toStdString();
    // Both directions are checked, because a comparison that held both ways would be no strict
    // order.
    EXPECT_TRUE(KXBillRendererOCR::ocrBillPositionLessThan(position(book, 2), position(slipcase, 1)));
    EXPECT_FALSE(KXBillRendererOCR::ocrBillPositionLessThan(position(slipcase, 1), position(book, 2)));
}

TEST_F(ServerBill, PartlyInvalidTimesSortTheSameUnderEveryInputOrder)
{
    QList<KXOCRBillPosition> positions;
    const QList<int> articles{5001, 5002, 5003, 1001};
    for (int i = 0; i < articles.size(); ++i) {
        KXOrderItem* item = fixture.add(articles[i]);
        // Two without a time, two with the same time.
        item->setAddedToShopCartDateTime(i < 2 ? QDateTime() : QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        positions << position(item, i);
    }
    KXOCRBillPosition unknown(KXOrderStatistic(), 1);
    unknown.setRequestPosition(77);
    positions << unknown;

    // Starts in ascending order, because next_permutation stops after the last arrangement and
    // would otherwise miss some; this way the loop covers 5! = 120.
    std::vector<int> order{0, 1, 2, 3, 4};
    QStringList first;
    do {
        KXOCRBill bill(KXShippingGroupId(2));
        for (int index : order)
            bill.addPosition(positions[index]);
        const QStringList rows = KXBillRendererOCR().renderPositionsAsHtml(bill);
        // The first arrangement sets the reference; equal or absent times must not let the input
        // order show through in later ones.
        if (first.isEmpty())
            first = rows;
        ASSERT_EQ(rows, first);
    } while (std::next_permutation(order.begin(), order.end()));
    // The position the cart does not know gives an empty row, last.
    EXPECT_TRUE(first.last().isEmpty());
}

struct BillInjectionCase
{
    const char* name;
    QString data;
    // Elements that data turned into markup would make.
    const char* xpath;
};

class ServerBillInjection : public ServerBill, public ::testing::WithParamInterface<BillInjectionCase>
{
protected:
    // The rows of a bill whose project is titled and whose coupon is coded with the data.
    QString renderBill(const QString& data)
    {
        KXOrderItem* book = fixture.addProject(1001, QStringLiteral("P"));
        model(book)->setTitle(data);
        KXOCRBill bill(KXShippingGroupId(1));
        bill.addPosition(position(book, 0));
        bill.addCoupon(KXOCRBillCoupon(data, KXMoney(100)));
        const KXBillRendererOCR renderer;
        // The two-argument arg() fills both places in one pass, so a percent sign followed by a
        // digit in the data is not taken for a place marker. The table gives the rows a valid
        // parent.
        return QStringLiteral("<html><body><table>%1\n%2</table></body></html>")
            .arg(renderer.renderShippingGroupAsHtml(bill), renderer.renderOrderFooterAsHtml(bill));
    }
};

TEST_P(ServerBillInjection, DataStaysLiteralText)
{
    // The id Q keeps this project apart from the P that renderBill adds to the same cart.
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("Q"));
    model(book)->setTitle(GetParam().data);
    EXPECT_EQ(plainText(KXBillRendererOCR().createNameString(position(book, 5), book)), GetParam().data);

    const QString html = renderBill(GetParam().data);
    const QString text = plainText(html);
    EXPECT_TRUE(text.contains(GetParam().data)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Gutschein \u201e%1\u201c").arg(GetParam().data)));

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // The text checks above have run by then, so a machine without xmllint still tests the
    // escaping and skips only the element count.
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bill.html"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(html.toUtf8());
    // Closing flushes the file before the other process reads it.
    out.close();
    QProcess lint;
    // Counts the elements the data would have created. Parser warnings go to standard error and do
    // not disturb the number read below.
    lint.start(xmllint, {QStringLiteral("--html"), QStringLiteral("--xpath"),
                         QStringLiteral("count(%1)").arg(QLatin1String(GetParam().xpath)), file});
    ASSERT_TRUE(lint.waitForFinished(-1));
    EXPECT_EQ(QString::fromUtf8(lint.readAllStandardOutput()).trimmed(), QStringLiteral("0"));
}

// The Entity data left unescaped would be read as a lone ampersand, so its path looks for a b
// element holding only that; escaped, its five characters stay visible.
INSTANTIATE_TEST_SUITE_P(
    Data, ServerBillInjection,
    ::testing::Values(BillInjectionCase{"BoldTitle", QStringLiteral("<b>x</b>"), "//b[.='x']"},
                      BillInjectionCase{"Script", QStringLiteral("\"><script>"), "//script"},
                      BillInjectionCase{"Image", QStringLiteral("<img src=x>"), "//img"},
                      BillInjectionCase{"Entity", QStringLiteral("&amp;"), "//b[.='&']"}),
    [](const ::testing::TestParamInfo<BillInjectionCase>& info) { return info.param.name; });

} // namespace

namespace {
struct BasePackageCase
{
    const char* name;
    bool articleIsBasePackage; // for the result's order source
    int positionModel;         // the flag the bill position carries
    bool basePrice;            // "Grundpreis bis 30 Fotos"
    bool additionalFotos;      // "12x weitere Fotos"
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BasePackageCase; without it failures would print raw bytes.
void PrintTo(const BasePackageCase& c, std::ostream* os)
{
    *os << c.name;
}
class ServerBillBasePackage : public ServerBill, public ::testing::WithParamInterface<BasePackageCase>
{
};
}

// The base-package lines follow the article's discount model for the
// result's order source, not the flag of the bill position.
TEST_P(ServerBillBasePackage, LinesFollowTheArticlesDiscountModel)
{
    // A copy of the catalogue's article is changed and then added back, before the print is put
    // into the cart.
    KXArticle prints = KXArticleCatalogue::instance()->article(5001);
    if (GetParam().articleIsBasePackage)
        prints.setDiscountModels(KXOrderSource::onlineMailOrder(), 1024);
    // Another order source's model changes nothing.
    prints.setDiscountModels(KXOrderSource(1, 0), 1024);
    KXArticleCatalogue::instance()->add(prints);
    KXOrderItem* print = fixture.add(5001, 40);
    ASSERT_TRUE(print);
    KXOCRBillPosition billPosition = position(print, 0, KXMoney(990));
    billPosition.setDiscount(GetParam().positionModel, 1, 30);
    // The further photos come from this part's count of 12, not from 40 less 30; the 30 in the
    // base price line is the limit set above.
    billPosition.setOrderParts({KXOCRBillPositionPart(5001, 12, KXMoney(15))});

    const QString text = plainText(KXBillRendererOCR().createAddOnsDescriptionString(billPosition, print));

    EXPECT_EQ(text.contains(QStringLiteral("Grundpreis bis 30 Fotos")), GetParam().basePrice) << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("12x weitere Fotos")), GetParam().additionalFotos) << text.toStdString();
}

// ArticleOnly and FlagOnly are the telling pair: the first shows both lines with flag 0, the
// second neither despite its flag of 1024.
INSTANTIATE_TEST_SUITE_P(
    Models, ServerBillBasePackage,
    ::testing::Values(BasePackageCase{"ArticleOnly", true, 0, true, true},
                      BasePackageCase{"ArticleAndFlag", true, 1024, true, true},
                      BasePackageCase{"FlagOnly", false, 1024, false, false}),
    [](const ::testing::TestParamInfo<BasePackageCase>& info) { return std::string(info.param.name); });
