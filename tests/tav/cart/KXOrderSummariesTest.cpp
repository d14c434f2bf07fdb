/*
 * Tests what the order renderers make of the cart: the summary widget, its short form and the
 * confirmation page. The list of last orders is tested too, but it is built from order objects and
 * not from the cart. The cart tests add items through the fixture, may turn them into bills with
 * billOf() and store these as the calculation result, then render. Rendering the confirmation also
 * writes order ids and shipping dates to the project registry. Cart, customer, catalogue and
 * registry are reached through static functions and shared between tests, so the TearDown()
 * methods undo cart and customer state layer by layer.
 */
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXCustomer.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderRendererLastOrders.h"
#include "KXOrderRendererOrderConfirmation.h"
#include "KXOrderRendererOrderSummary.h"
#include "KXOrderRendererShortOrderSummary.h"
#include "KXProjectRegistry.h"

#include <QDomDocument>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Holds UTF-8 bytes because of its umlauts, so it goes through QString::fromUtf8() before it is
// compared with a label's text.
const char* const MANY_ORDERS_HINT =
    "<b>Hinweis:</b> Sie erhalten für jede Warengruppe eine Bestellnummer und eine Bestätigungsmail.";

// Base of the tests that need a cart. The renderers get no bills as arguments but take them from
// the cart, so a test has to call storeResult() before it renders.
class Summary : public ::testing::Test
{
protected:
    // Declared before the cart pointer, so the fixture is constructed before cart() is called.
    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();

    // Cart and customer outlive the test object, so a stored result or customer data would
    // otherwise reach the next test.
    void TearDown() override
    {
        cart->clearOrderCalculationResult();
        KXCustomer::instance()->clearCustomer();
    }

    // A bill of the group holding a position for each cart position, sent as 0, 1, ...
    KXOCRBill billOf(int group, const QList<KXOrderItem*>& items, int firstPosition = 0)
    {
        KXOCRBill bill{KXShippingGroupId(group)};
        int pos = firstPosition;
        for (KXOrderItem* item : items) {
            KXOrderStatistic statistic;
            statistic.insert(item->article(), int(item->amount()));
            KXOCRBillPosition position(statistic, int(item->amount()));
            position.setRequestPosition(pos);
            position.setPrice(item->article().price());
            position.setSum(item->article().price() * int(item->amount()));
            // Ties the item to the number its bill position carries, so that the position can be
            // traced back to the item. Numbers count on from firstPosition. Bills of two groups
            // need ranges apart, such as 0 and 10 in Confirmation::SetUp(), or two items would
            // share a number.
            cart->setPositionIdForOrderItemId(item->ID(), pos++);
            bill.addPosition(position);
        }
        // Fixed at 44.95 and not the sum of the positions, so a test that compares the two must
        // set its own total.
        bill.setTotal(KXMoney(4495));
        return bill;
    }

    // Builds a new result on each call, so the tests on Confirmation can swap the two bills of
    // SetUp() for their own. An empty list gives a result without bills.
    void storeResult(const QList<KXOCRBill>& bills)
    {
        KXOrderCalculationResult result{KXAPMStatus()};
        for (const KXOCRBill& bill : bills)
            result.addBill(bill);
        cart->setOrderCalculationResult(result);
    }

    // Gives the text as a reader sees it: an escaped tag comes back as its literal characters,
    // while a real tag vanishes.
    static QString plainText(const QString& html)
    {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    }
};

// The parameter is the number of bills, one for each shipping group.
class ManyOrderHint : public Summary, public ::testing::WithParamInterface<int>
{
};

TEST_P(ManyOrderHint, AppearsOnceForTwoOrMoreBillsBelowTheExtraWidget)
{
    const int bills = GetParam();
    QList<KXOCRBill> list;
    // Bill i belongs to group i + 1 and starts at position 10 * i, so two bills give groups 1 and
    // 2 with positions 0 and 10.
    for (int i = 0; i < bills; ++i)
        list << billOf(i + 1, {fixture.add(i == 0 ? 1001 : 5001)}, 10 * i);
    storeResult(list);

    QWidget parent;
    auto* extra = new QLabel(QStringLiteral("Gutscheincode"), &parent);
    QFrame* summary = KXOrderRendererOrderSummary().render(&parent, extra, KXAPMStatus());
    auto* layout = qobject_cast<QVBoxLayout*>(summary->layout());
    ASSERT_TRUE(layout);
    // The caller's widget has to stay at index 1 with a spacer after it. The hint itself is not
    // tied to an index but looked for among the labels at any depth.
    EXPECT_EQ(layout->itemAt(1)->widget(), extra);
    EXPECT_TRUE(layout->itemAt(2)->spacerItem());
    int hints = 0;
    for (QLabel* label : summary->findChildren<QLabel*>())
        hints += label->text().startsWith(QString::fromUtf8(MANY_ORDERS_HINT)) ? 1 : 0;
    EXPECT_EQ(hints, bills >= 2 ? 1 : 0);
    // Each bill holds one article, so the number of these frames equals the number of bills.
    EXPECT_EQ(summary->findChildren<QFrame*>(QStringLiteral("ShoppingCartSameProductWidget")).size(), bills);
}

// One bill is the last number without a hint, two the first with it.
INSTANTIATE_TEST_SUITE_P(Bills, ManyOrderHint, ::testing::Values(0, 1, 2));

class ShortSummary : public Summary, public ::testing::WithParamInterface<int>
{
};

TEST_P(ShortSummary, ShowsAtMostFiveArticles)
{
    const int articles = GetParam();
    for (int i = 0; i < articles; ++i) {
        // Each article gets a number of its own, because the overview adds up equal articles in
        // one row and would then never reach the limit.
        KXArticleCatalogue::instance()->add(
            KXArticle(7001 + i, QStringLiteral("Abzug %1").arg(i), KXArticleClass(0x8000), 2, KXMoney(100)));
        fixture.add(7001 + i, 2);
    }
    const QString page = KXOrderRendererShortOrderSummary().render(KXAPMStatus());
    // This cell border occurs once in each row, so counting it counts rows. Six articles give five
    // rows and the line about further products, five give five rows without it.
    EXPECT_EQ(page.count(QStringLiteral("x</td><td>")), qMin(articles, 5));
    EXPECT_EQ(page.contains(QStringLiteral("... und weitere Produkte.")), articles > 5);
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>Auftragswert</td><td align=\"right\">")));
    if (articles == 0) {
        EXPECT_TRUE(page.contains(QStringLiteral("<tr><td colspan=\"2\" ><table></table></td></tr>")));
    }
}

INSTANTIATE_TEST_SUITE_P(Articles, ShortSummary, ::testing::Values(0, 5, 6));

// The prints go in before the book and in amounts of 2 and 1, yet the book has to come first and
// the prints have to be joined to 3x. Of the book's add-ons, 7102 gets a row after the products,
// while 7101, the one of class 0x800000, gets none.
TEST_F(Summary, ShortSummaryListsTheProductsBeforeWhatComesWithThemButNoSupplement)
{
    KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
    catalogue->add(KXArticle(7101, QStringLiteral("Schmuckfarbe Gold"), KXArticleClass(0x800000), 1, KXMoney(995)));
    catalogue->add(KXArticle(7102, QStringLiteral("Landkarte"), KXArticleClass(0x0), 1, KXMoney(300)));
    KXOrderStatistic addOns;
    addOns.insert(KXCartFixture::article(7101));
    addOns.insert(KXCartFixture::article(7102));
    KXTestOrderableItem* book = fixture.item();
    book->addOns << addOns;
    fixture.add(5001, 2);
    fixture.add(book, 1001);
    fixture.add(5001, 1);

    EXPECT_EQ(KXOrderRendererShortOrderSummary().buildProductOverview(),
              QStringLiteral("<table><tr><td>1x</td><td>Fotobuch A4</td></tr>"
                             "<tr><td>3x</td><td>Fotoabzug 10x15 Standard</td></tr>"
                             "<tr><td>1x</td><td>Landkarte</td></tr></table>"));
}

// Wall decor comes in sizes: its rows name the size as well. A name is
// text, never markup of the page.
TEST_F(Summary, ShortSummaryTellsWallDecorBySizeAndShowsNamesAsText)
{
    // The ampersand and the tag in the name would show a missing escape in the result. The size is
    // given as 400 x 300 mm and has to come out as 40 x 30 cm.
    KXArticle canvas(7201, QStringLiteral("Leinwand & <b>Rahmen</b>"), KXArticleClass(0x20), 1, KXMoney(2995));
    canvas.setPrintSizeInMM(QSizeF(400, 300));
    KXArticleCatalogue::instance()->add(canvas);
    fixture.add(7201, 1);

    EXPECT_EQ(KXOrderRendererShortOrderSummary().buildProductOverview(),
              QStringLiteral("<table><tr><td>1x</td><td>Leinwand &amp; &lt;b&gt;Rahmen&lt;/b&gt; 40 x 30 cm</td></tr></table>"));
}

// A bill of the null group is the combined transfer of the groups it
// covers: one footer for all of them in the list frame. A bill of its own
// group is not, whatever its transfer model says.
struct CombinedCase {
    const char* name;
    int billGroup;
    int transferModel;
    bool combined;
};

class CombinedTransfer : public Summary, public ::testing::WithParamInterface<CombinedCase>
{
};

TEST_P(CombinedTransfer, FollowsTheBillsGroupAsTheSideBarDoes)
{
    // One bill holds both articles and covers groups 1 and 2, so the cases differ only in the
    // bill's own group and its transfer model.
    KXOCRBill bill = billOf(GetParam().billGroup, {fixture.add(1001), fixture.add(5001)});
    bill.setShippingGroupIds({KXShippingGroupId(1), KXShippingGroupId(2)});
    bill.setTransferModel(GetParam().transferModel);
    storeResult({bill});
    QWidget parent;
    QFrame* summary = KXOrderRendererOrderSummary().render(&parent, new QLabel(&parent), KXAPMStatus());
    // The list frame takes the blocks' style for a combined transfer.
    const bool listFrameStyled = [&] {
        // Looks for a frame of the block style that holds another frame of that style at any
        // depth. Blocks do not nest in each other, so a hit means that the list frame around them
        // has taken their style too.
        for (QFrame* frame : summary->findChildren<QFrame*>())
            if (frame->property("cssstyle").toString() == QLatin1String("ShoppingCartShippingGroupWidget")) {
                const QList<QFrame*> inner = frame->findChildren<QFrame*>();
                bool holdsBlocks = false;
                for (QFrame* child : inner)
                    holdsBlocks = holdsBlocks || child->property("cssstyle") == frame->property("cssstyle");
                if (holdsBlocks)
                    return true;
            }
        return false;
    }();
    EXPECT_EQ(listFrameStyled, GetParam().combined);
}

// Transfer model 2 comes with the null group and with group 1 and gives different results, which
// shows that the group decides and not the model.
INSTANTIATE_TEST_SUITE_P(Bills, CombinedTransfer,
                         ::testing::Values(CombinedCase{"NullGroup", 0, 2, true},
                                           CombinedCase{"OwnGroupTransferModel2", 1, 2, false},
                                           CombinedCase{"OwnGroupTransferModel1", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cart with two calculated bills that are not sent yet: the book in group 1 and three prints in
// group 2. A test marks a group as sent with transmit(), since the page reports order numbers for
// sent groups only.
class Confirmation : public Summary
{
protected:
    KXOrderItem* book = nullptr;
    KXOrderItem* print = nullptr;

    void SetUp() override
    {
        book = fixture.addProject(1001, QStringLiteral("confirmation-book"));
        print = fixture.add(5001, 3);
        // A failed ASSERT ends SetUp() and keeps the test body from running, so neither billOf()
        // nor a test dereferences a null item.
        ASSERT_TRUE(book && print);
        storeResult({billOf(1, {book}), billOf(2, {print}, 10)});
    }
    void TearDown() override
    {
        // Takes the sent mark from both groups, whichever of them the test had set. The base's
        // TearDown() must be called by hand, because this one overrides it.
        cart->setOrderTransmitted({KXShippingGroupId(1), KXShippingGroupId(2)}, false);
        Summary::TearDown();
    }
    void transmit(int group, const QString& orderId)
    {
        cart->setOrderTransmitted({KXShippingGroupId(group)}, true);
        cart->setOrderId(KXShippingGroupId(group), KXOrderId(orderId));
    }
    static KXAPMStatus status(int paymentType)
    {
        KXAPMStatus online(KXOrderSource::onlineMailOrder());
        online.setPaymentMethod(paymentType);
        return online;
    }
};

// Two bills are stored but neither is sent, so title, address, date and thanks remain, while order
// numbers and dividing lines must be absent.
TEST_F(Confirmation, WithoutTransmittedBillsHoldsOnlyTheFrame)
{
    const QString page = KXOrderRendererOrderConfirmation().render(status(1), QUrl());
    EXPECT_FALSE(page.contains(QStringLiteral("Auftragsnummer")));
    EXPECT_FALSE(page.contains(QStringLiteral("<hr>")));
    for (const char* piece : {"<title>Auftragsbestätigung</title>", "Rechnungs-/Lieferadresse:", "Auftragsdatum:",
                              "Wir danken für Ihre Bestellung."})
        EXPECT_TRUE(page.contains(QString::fromUtf8(piece))) << piece;
}

TEST_F(Confirmation, TheDepositLinkPointsBackToThePage)
{
    transmit(2, QStringLiteral("B-2"));
    cart->setDepositFormUrl(KXShippingGroupId(2), QUrl(QStringLiteral("https://pay.example/form")));
    const QString page =
        KXOrderRendererOrderConfirmation().render(status(4), QUrl::fromLocalFile(QStringLiteral("/tmp/page.html")));
    // The link has to lead to the confirmation page itself, with the group and a flag in the
    // query, and not straight to the form's address.
    EXPECT_TRUE(page.contains(QStringLiteral("href=\"file:///tmp/page.html?shippingGroup=2&depositFormURL=1\"")))
        << page.toStdString();
    // The one sent group brings two dividing lines, the unsent one none.
    EXPECT_EQ(page.count(QStringLiteral("<hr>")), 2);
    // Set back by hand, as this fixture's TearDown() methods have no call for the form address.
    // The checks above are EXPECTs, so a failed one does not skip this line.
    cart->setDepositFormUrl(KXShippingGroupId(2), QUrl());
}

// What the payment block asks for follows the payment's state: nothing to
// print after a completed web-form payment, the form to print while the
// payment is open or the customer pays by invoice; always in German and with
// a picture that loads.
struct PaymentStateCase
{
    const char* name;
    int paymentType;
    bool formPaymentCompleted;
    // Label of the print link, quoted in the request to click on it as well. Empty means that
    // nothing is left to print and the page has to call the payment completed.
    QString printRequest;
};

// GoogleTest finds this overload through the namespace of its argument and prints a case by its
// name. Without it, a failure message would show the raw bytes of the struct.
void PrintTo(const PaymentStateCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class ConfirmationPayment : public Confirmation, public ::testing::WithParamInterface<PaymentStateCase>
{
protected:
    // These tests also set a form address and a completed form payment, for which
    // Confirmation::TearDown() has no call.
    void TearDown() override
    {
        cart->clearTemporaryData();
        Confirmation::TearDown();
    }
};

TEST_P(ConfirmationPayment, AsksOnlyForWhatIsStillOpen)
{
    const PaymentStateCase& c = GetParam();
    transmit(2, QStringLiteral("B-2"));
    cart->setDepositFormUrl(KXShippingGroupId(2), QUrl(QStringLiteral("https://pay.example/form")));
    // The mark alone does not end a payment, the type counts too: type 3 is completed by it, while
    // type 1 still has to ask for the printed form.
    if (c.formPaymentCompleted)
        cart->setFormPaymentCompleted(KXShippingGroupId(2));
    const QString page =
        KXOrderRendererOrderConfirmation().render(status(c.paymentType), QUrl::fromLocalFile(QStringLiteral("/tmp/p.html")));
    EXPECT_FALSE(page.contains(QStringLiteral("Imprimir")));
    EXPECT_TRUE(page.contains(QStringLiteral("Zahlung mit ")));
    // A completed payment must leave neither the word for printing nor the link with its query.
    // The checks after this block hold for open payments only, hence the return.
    if (c.printRequest.isEmpty()) {
        EXPECT_FALSE(page.contains(QStringLiteral("drucken"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("depositFormURL")));
        EXPECT_TRUE(page.contains(QStringLiteral("ist abgeschlossen")));
        return;
    }
    // The label is needed in two places, in the request and as the text of the link, or the
    // customer would be told to click on something that is not there.
    EXPECT_TRUE(page.contains(QStringLiteral("Bitte klicken Sie auf \"%1\"").arg(c.printRequest)));
    EXPECT_TRUE(page.contains(QStringLiteral(">%1</font></a>").arg(c.printRequest)));
    EXPECT_FALSE(page.contains(QStringLiteral("ist abgeschlossen")));
    // The logo is a picture of its own, not a file that may be missing.
    const QRegularExpression source(QStringLiteral("<img src=\"([^\"]*)\""));
    // Takes the first image of the page; the captured group is its address up to the closing
    // quote.
    const QRegularExpressionMatch match = source.match(page);
    ASSERT_TRUE(match.hasMatch());
    const QUrl logo(match.captured(1));
    EXPECT_EQ(logo.scheme(), QStringLiteral("data"));
    QTextDocument document;
    document.setHtml(page);
    // The document decodes the data address itself. A null pixmap would mean unreadable picture
    // data, which the check of the scheme cannot show.
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, logo).value<QPixmap>().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    States, ConfirmationPayment,
    ::testing::Values(PaymentStateCase{"PaidFormPayment", 3, true, QString()},
                      PaymentStateCase{"OpenFormPayment", 3, false, QStringLiteral("PayPal drucken")},
                      PaymentStateCase{"OpenCardPayment", 4, false, QStringLiteral("Kreditkarte drucken")},
                      PaymentStateCase{"Invoice", 1, false, QStringLiteral("Rechnung drucken")},
                      // Paying an invoice goes through its form, whatever a web form did.
                      PaymentStateCase{"InvoiceAfterAFormPayment", 1, true, QStringLiteral("Rechnung drucken")}),
    [](const ::testing::TestParamInfo<PaymentStateCase>& info) { return std::string(info.param.name); });

struct ThanksCase
{
    int paymentType;
    // Counted as full stops in the row, so an abbreviation or a date with dots would count as
    // well.
    int sentences;
};

class ConfirmationThanks : public Confirmation, public ::testing::WithParamInterface<ThanksCase>
{
};

TEST_P(ConfirmationThanks, NamesHowTheCustomerPays)
{
    const QString row = KXOrderRendererOrderConfirmation().buildThankYou(status(GetParam().paymentType));
    EXPECT_EQ(row.count(QLatin1Char('.')), GetParam().sentences) << row.toStdString();
    EXPECT_EQ(row.contains(QStringLiteral("Klarna")), GetParam().paymentType == 25);
}

// The cases have no name, so GoogleTest numbers them from 0: case 0 is payment type 25, case 3 is
// type 1.
INSTANTIATE_TEST_SUITE_P(PaymentTypes, ConfirmationThanks,
                         ::testing::Values(ThanksCase{25, 3}, ThanksCase{0, 2}, ThanksCase{3, 2}, ThanksCase{1, 3}));

TEST_F(Confirmation, RecordsOrderIdsOnlyForTransmittedGroups)
{
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    const QString project = QStringLiteral("confirmation-book");
    // A known earlier id shows whether rendering has written to the registry. While group 2 alone
    // is sent, the project of the book in group 1 must keep it.
    registry->setOrderIdForProject(project, KXOrderId(QStringLiteral("EARLIER")), QDate(), QDate());

    transmit(2, QStringLiteral("B-2"));
    KXOrderRendererOrderConfirmation().render(status(1), QUrl());
    EXPECT_EQ(registry->orderId(project).toString(), QStringLiteral("EARLIER"));

    // Now the book's own group is sent too, and the next rendering has to replace EARLIER with
    // A-1. The page it returns is not needed here.
    transmit(1, QStringLiteral("A-1"));
    KXOrderRendererOrderConfirmation().render(status(1), QUrl());
    EXPECT_EQ(registry->orderId(project).toString(), QStringLiteral("A-1"));
}

// The shipping date recorded for a project is that of the express type the
// server calculated its bill for, whatever the cart holds as its choice.
TEST_F(Confirmation, RecordsTheShippingDateOfTheBillsExpressType)
{
    // Takes the place of the bills from SetUp(). Type 1 would ship on 20 January and type 2 on 12
    // January; the bill is set to type 2, so 12 January has to be recorded. The matching offer
    // stands second, so simply taking the first would fail.
    KXOCRBill bill = billOf(1, {book});
    bill.addExpressOffer({1, QDate(2027, 1, 20), KXMoney()});
    bill.addExpressOffer({2, QDate(2027, 1, 12), KXMoney()});
    bill.setExpressType(2);
    storeResult({bill});
    transmit(1, QStringLiteral("A-1"));

    KXOrderRendererOrderConfirmation().render(status(1), QUrl());

    EXPECT_EQ(KXProjectRegistry::instance()->minShippingDate(QStringLiteral("confirmation-book")), QDate(2027, 1, 12));
}

struct PageInjectionCase
{
    const char* name;
    QString data;
    // Finds the element that would exist if the data were read as markup, so its count has to be
    // 0.
    const char* xpath;
};

class ConfirmationInjection : public Confirmation, public ::testing::WithParamInterface<PageInjectionCase>
{
};

// Two checks complete each other: the visible text must still hold the data in full, and the
// parsed page must hold no element made from it.
TEST_P(ConfirmationInjection, DataStaysLiteralText)
{
    const QString data = GetParam().data;
    qobject_cast<KXItemPrintFun*>(book->orderedItem())->model()->setTitle(data);
    KXOCRBill bill = billOf(1, {book});
    bill.addCoupon(KXOCRBillCoupon(data, KXMoney(100)));
    storeResult({bill});
    transmit(1, data);
    KXCustomer::instance()->set(KXCustomerFieldType(36), data, KXCustomer::instance()->billingAddressId());

    const QString page = KXOrderRendererOrderConfirmation().render(status(1), QUrl());
    const QString text = plainText(page);
    // Four fields carry the data: project title, coupon, order id and the customer field. The page
    // may repeat one of them, so this is a lower limit.
    EXPECT_GE(text.count(data), 4) << text.toStdString();

    KXOPSOrderList orders;
    KXOPSOrder order;
    order.setOrderId(data);
    order.setHumanReadableStatus(data);
    order.addPosition(KXOPSOrderPosition(data, 1, KXMoney(100), KXMoney(100)));
    orders << order;
    const QString lastOrders = KXOrderRendererLastOrders().render(orders);
    // Exactly three here: order id, status and position title.
    EXPECT_EQ(plainText(lastOrders).count(data), 3);

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // The skip leaves the test at this point, but the text checks above have already run; only the
    // element counts need the tool.
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    QTemporaryDir folder;
    for (const QString& html : {page, lastOrders}) {
        const QString file = folder.filePath(QStringLiteral("page.html"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(html.toUtf8());
        // Closing writes out the buffered text, which has to be in the file before xmllint reads
        // it. The next page uses the same file and truncates it.
        out.close();
        QProcess lint;
        // With count() the tool prints a number even when nothing matches, so the output can be
        // compared with 0.
        lint.start(xmllint, {QStringLiteral("--html"), QStringLiteral("--xpath"),
                             QStringLiteral("count(%1)").arg(QLatin1String(GetParam().xpath)), file});
        ASSERT_TRUE(lint.waitForFinished(-1));
        EXPECT_EQ(QString::fromUtf8(lint.readAllStandardOutput()).trimmed(), QStringLiteral("0"));
    }
}

// Each value fails in its own way if it is not escaped. The entity, for example, would be shown as
// a bare ampersand: the text would lose a literal copy, and the path would find a bold element
// holding just that character.
INSTANTIATE_TEST_SUITE_P(Data, ConfirmationInjection,
                         ::testing::Values(PageInjectionCase{"BoldTitle", QStringLiteral("<b>x</b>"), "//b[.='x']"},
                                           PageInjectionCase{"Script", QStringLiteral("\"><script>"), "//script"},
                                           PageInjectionCase{"Image", QStringLiteral("<img src=x>"), "//img[@src='x']"},
                                           PageInjectionCase{"Entity", QStringLiteral("&amp;"), "//b[.='&']"}),
                         [](const ::testing::TestParamInfo<PageInjectionCase>& info) { return info.param.name; });

TEST(OrderDates, AreGermanWhateverTheLocaleOfTheSystem)
{
    // A default-constructed QLocale takes on the current default, so this keeps it for later. It
    // is restored before the checks, and later tests do not run under US English.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString dateRow = KXOrderRendererOrderConfirmation().buildOrderDate();
    KXOPSOrder order;
    // The hour and minute have one digit each to show the padding: they have to read 07:05.
    order.setTimestamp(QDateTime(QDate(2026, 12, 15), QTime(7, 5)));
    const QString orderRow = KXOrderRendererLastOrders().renderOrderRow(order);
    QLocale::setDefault(previous);

    const QDate today = QDate::currentDate();
    const QLocale german(QLocale::German, QLocale::Germany);
    // The row holds today's date, so the expected text is computed with an explicit German locale,
    // in the form "Dezember 2026".
    EXPECT_TRUE(dateRow.contains(german.monthName(today.month()) + QLatin1Char(' ') + QString::number(today.year())))
        << dateRow.toStdString();
    EXPECT_TRUE(orderRow.contains(QStringLiteral("<td>15.12.26 07:05</td>"))) << orderRow.toStdString();
}

struct LastOrdersCase
{
    const char* name;
    qint64 couponCents;
    bool couponRow;
};

class LastOrders : public ::testing::TestWithParam<LastOrdersCase>
{
};

TEST_P(LastOrders, ShowsACouponRowOnlyForAPositiveSum)
{
    KXOPSOrder order;
    order.setOrderId(QStringLiteral("A-1"));
    order.setCouponSum(KXMoney(GetParam().couponCents));
    // The order has no positions, so the list holds only the fixed pieces and the coupon row is
    // the last of them.
    const QStringList table = KXOrderRendererLastOrders().renderProductTable(order);
    // Header, four fee rows and the coupon row; empty pieces where nothing is due.
    ASSERT_EQ(table.size(), 6);
    EXPECT_EQ(table.last().isEmpty(), !GetParam().couponRow);
    if (GetParam().couponRow) {
        // 500 cents appear as a deduction in German format. The space before the euro sign is a
        // no-break space; an ordinary one would not match.
        EXPECT_TRUE(table.last().contains(QString::fromUtf8("<td>- 5,00\u00a0€</td>")));
    }
}

// The case of -100 shows that the row depends on a sum above zero and not merely on one other than
// zero.
INSTANTIATE_TEST_SUITE_P(Coupons, LastOrders,
                         ::testing::Values(LastOrdersCase{"None", 0, false}, LastOrdersCase{"Negative", -100, false},
                                           LastOrdersCase{"Positive", 500, true}),
                         [](const ::testing::TestParamInfo<LastOrdersCase>& info) { return info.param.name; });

TEST(LastOrdersPage, AnEmptyListGivesTheHeaderRowOnly)
{
    const KXOrderRendererLastOrders renderer;
    const QString page = renderer.render(KXOPSOrderList());
    // The closing tags follow the header row directly, which leaves no room for an order row. The
    // start of the page is not checked.
    EXPECT_TRUE(page.endsWith(QStringLiteral("<table cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">\n")
                              + renderer.renderTableHeader() + QStringLiteral("\n</table></body></html>")));
}

TEST(LastOrdersList, IsReadFromTheServersNode)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<orders><order id=\"A-1\" bill_sum=\"29.95\" status=\"Versendet\" coupon_sum=\"5.00\" transfer_fee=\"4.95\" "
        "transfer_fee_id=\"9801\"><position title=\"Fotobuch\" quantity=\"2\" price=\"12.50\" total_price=\"25.00\"/>"
        "</order><order id=\"B-2\"/></orders>")));
    // The list is read from the root element. The second order has nothing but an id and must
    // still count, with no positions. The sizes are checked with ASSERT because the lines after
    // them index into the lists.
    const KXOPSOrderList orders(document.documentElement());
    ASSERT_EQ(orders.size(), 2);
    // The decimal 29.95 becomes 2995, as KXMoney is built from cents.
    EXPECT_EQ(orders[0].billSum(), KXMoney(2995));
    EXPECT_EQ(orders[0].transferFeeId(), 9801);
    ASSERT_EQ(orders[0].positions().size(), 1);
    EXPECT_EQ(orders[0].positions()[0].quantity(), 2);
    EXPECT_TRUE(orders[1].positions().isEmpty());
}

} // namespace
