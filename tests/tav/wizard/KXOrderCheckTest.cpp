// The order check: its coupon entry, the calculation with coupons against
// the loopback order server, the legal check boxes and the side bar.
#include "KXWizardFixture.h"

#include "KXBillRendererTextResource.h"
#include "KXCartFixture.h"
#include "KXCustomer.h"
#include "KXCustomerConfig.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderWizardCouponInputWidget.h"
#include "KXOrderWizardScreenOrderSummary.h"
#include "KXOrderWizardStatusBar.h"
#include "KXOrderingDetails.h"
#include "KXRequest.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
struct BillCoupon
{
    QString code;
    // False by default, so a case that names only the code means an accepted coupon.
    bool defective = false;
};

// Stores a calculation of one bill with the coupons in the cart.
void storeCalculation(const QList<BillCoupon>& coupons)
{
    // The tests call this before they build the coupon widget, so that it finds the coupons on
    // construction. A defective coupon stays in the bill next to the accepted ones and is told
    // apart by its flag alone.
    KXOCRBill bill{KXShippingGroupId(1)};
    for (const BillCoupon& coupon : coupons) {
        KXOCRBillCoupon entry(coupon.code, KXMoney(500));
        entry.setDefective(coupon.defective);
        bill.addCoupon(entry);
    }
    KXOrderCalculationResult result{KXAPMStatus()};
    result.addBill(bill);
    KXCartFixture::cart()->setOrderCalculationResult(result);
}

// Returns hidden buttons too, because findChildren() pays no heed to visibility. A coupon that
// cannot be deleted therefore still has an entry here, which keeps this list parallel to the rows.
QList<QPushButton*> deleteButtons(const KXOrderWizardCouponInputWidget& widget)
{
    return widget.findChildren<QPushButton*>(QStringLiteral("DeleteCouponButton"));
}

class CouponEntry : public ::testing::Test
{
protected:
    // Prompts are recorded statically; without this, those of an earlier test would count in this
    // one.
    void SetUp() override { KXRequest::clearRecording(); }
    void TearDown() override
    {
        // The limit and the answerer are global, so both go back to the values the other tests
        // expect.
        KXOrderingDetails::instance()->setMaxNumberOfCoupons(3);
        KXRequest::setAnswerer(nullptr);
    }
    KXCartFixture cart;
};
}

TEST_F(CouponEntry, ADuplicateWarnsAndChangesNothing)
{
    storeCalculation({{QStringLiteral("SOMMER")}});
    KXOrderWizardCouponInputWidget widget(nullptr, false);
    QSignalSpy changes(&widget, &KXOrderWizardCouponInputWidget::couponCodesChanged);

    widget.inputLine()->setText(QStringLiteral("SOMMER"));
    widget.redeemCoupon();
    // The second way to redeem meets the same leftover code. It must return false, and the two
    // calls together may leave just one prompt.
    const bool askedAtPurchase = widget.redeemUnusedCoupon();

    // No signal may go out, since a refused duplicate leaves the set of coupons as it was.
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(askedAtPurchase);
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().text, QStringLiteral("Der Gutschein „SOMMER“ wurde bereits eingegeben."));
    // The code is listed twice because couponCodes() counts the text in the entry line as well as
    // the stored coupon. The warning therefore leaves the typed text in place.
    EXPECT_EQ(widget.couponCodes(), (QStringList{QStringLiteral("SOMMER"), QStringLiteral("SOMMER")}));
}

TEST_F(CouponEntry, TheSeventeenthCharacterIsRefused)
{
    storeCalculation({});
    KXOrderWizardCouponInputWidget widget(nullptr, true);

    // Sends each letter as a key event, as typing would. Of the 17 letters A to Q the last is
    // dropped, and the full line of 16 can still be redeemed.
    QTest::keyClicks(widget.inputLine(), QStringLiteral("ABCDEFGHIJKLMNOPQ"));

    EXPECT_EQ(widget.inputLine()->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_TRUE(widget.redeemButton()->isEnabled());
}

namespace {
struct CouponListCase
{
    const char* name;
    QList<BillCoupon> coupons;
    // Counts accepted coupons only; a defective one takes up no place.
    int maximum;
    // Null: no entry line.
    QString line;
    QStringList deletable;
};

void PrintTo(const CouponListCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class CouponList : public CouponEntry, public ::testing::WithParamInterface<CouponListCase>
{
};
}

TEST_P(CouponList, ShowsTheAcceptedCouponsAndTheEntryLine)
{
    // The limit and the calculation both have to be in place before the widget is built, as it is
    // not refreshed afterwards.
    KXOrderingDetails::instance()->setMaxNumberOfCoupons(GetParam().maximum);
    storeCalculation(GetParam().coupons);

    KXOrderWizardCouponInputWidget widget(nullptr, false);

    // Tests isNull() and not isEmpty(), so a case can expect an entry line that is there but holds
    // no text.
    ASSERT_EQ(widget.inputLine() != nullptr, !GetParam().line.isNull());
    if (widget.inputLine()) {
        EXPECT_EQ(widget.inputLine()->text(), GetParam().line);
    }
    // Rows and their buttons are made in the same order.
    const QList<QLabel*> rows = widget.findChildren<QLabel*>(QStringLiteral("CouponRow"));
    const QList<QPushButton*> buttons = deleteButtons(widget);
    // The loop below indexes both lists with the same number, so a difference in length has to end
    // the test here.
    ASSERT_EQ(rows.size(), buttons.size());
    QStringList deletable;
    for (int row = 0; row < rows.size(); ++row) {
        // The widget is never shown, so isVisible() would be false for each button; isHidden()
        // reports only an explicit hide. The code is then cut from between the quotation marks:
        // from „A“ the first section() leaves everything after the opening mark, the second drops
        // the closing mark and what follows, and A remains.
        if (!buttons[row]->isHidden())
            deletable << rows[row]->text().section(QStringLiteral("„"), 1).section(QStringLiteral("“"), 0, 0);
    }
    EXPECT_EQ(deletable, GetParam().deletable);
}

// In the first case A and B already fill the maximum of 2, yet the line must be there, because the
// defective C goes back into it for correction. Without C the same two coupons leave no line. In
// the third case two coupons stay below 3, so the line appears, and QUINBAX5 has a row but a
// hidden delete button.
INSTANTIATE_TEST_SUITE_P(
    Lists, CouponList,
    ::testing::Values(
        CouponListCase{"RefusedCodeReturnsToTheLineAtTheMaximum",
                       {{QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C"), true}}, 2,
                       QStringLiteral("C"), {QStringLiteral("A"), QStringLiteral("B")}},
        CouponListCase{"NoLineAtTheMaximum", {{QStringLiteral("A")}, {QStringLiteral("B")}}, 2, QString(),
                       {QStringLiteral("A"), QStringLiteral("B")}},
        CouponListCase{"FixedCouponCannotBeDeleted", {{QStringLiteral("QUINBAX5")}, {QStringLiteral("A")}}, 3,
                       QStringLiteral(""), {QStringLiteral("A")}}),
    [](const ::testing::TestParamInfo<CouponListCase>& info) { return std::string(info.param.name); });

namespace {
// The order check of an online order of one photo book (29.95) against
// the loopback server, which knows the coupons FOTO5 (5.00 off) and GROSS
// (from 100.00 on).
class OrderCheck : public WizardAgainstLoopbackServer
{
protected:
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        KXLoopbackScenario scenario;
        QString error;
        // A fatal failure in SetUp() leaves only this function, but the framework then skips the
        // test body, so no test runs with a null screen.
        ASSERT_TRUE(scenario.parse(QByteArray(R"({"coupons": [{"code": "FOTO5", "value": "5.00"},
                                                  {"code": "GROSS", "value": "10.00", "min_value": "100.00"}]})"),
                                   &error));
        // Set before the wizard is created, so that each calculation it asks for already knows the
        // two coupons.
        server.setScenario(scenario);
        cart.add(1001);
        createWizard(0, 1);
        // The cast is unchecked and relies on the object name matching the class.
        screen = static_cast<KXOrderWizardScreenOrderSummary*>(
            screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenOrderSummary")));
        // Shows the order check directly, without walking through the screens before it.
        wizard->showPage(screen->widget());
    }

    KXCartFixture cart;
    KXOrderWizardScreenOrderSummary* screen = nullptr;
};

struct RedeemCase
{
    const char* name;
    QString code;
    // Error code for the next request; 0 means that the server answers normally.
    int serverFailure;
    bool pricesValid;
    // Part of the expected prompt text. If empty, no prompt may mention a coupon, though others
    // may appear.
    QString explanation;
    QString line;
    // Cents written as text, and like the line compared only when the prices are valid.
    QString total;
};

void PrintTo(const RedeemCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class Redeeming : public OrderCheck, public ::testing::WithParamInterface<RedeemCase>
{
};
}

TEST_P(Redeeming, OnlyAFailedCalculationBlocksTheOrder)
{
    // Drops what SetUp() caused, so that only prompts of the update below are judged.
    KXRequest::clearRecording();
    screen->couponWidget()->inputLine()->setText(GetParam().code);
    // Armed after SetUp(), so the single failure hits the calculation of updateAll() and not a
    // request made while the wizard was being built.
    if (GetParam().serverFailure)
        server.failNextRequests(1, GetParam().serverFailure, 0);

    screen->updateAll();

    EXPECT_EQ(screen->pricesValid(), GetParam().pricesValid);
    // Must agree with pricesValid(): a refused coupon still lets the customer order at the full
    // price, while a missing calculation does not.
    EXPECT_EQ(screen->checkIntegrity(), GetParam().pricesValid);
    QStringList texts;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        texts << prompt.text;
    if (GetParam().explanation.isEmpty()) {
        EXPECT_TRUE(texts.filter(QStringLiteral("Gutschein")).isEmpty()) << texts.join('|').toStdString();
    } else {
        EXPECT_FALSE(texts.filter(GetParam().explanation).isEmpty()) << texts.join('|').toStdString();
    }
    if (GetParam().pricesValid) {
        EXPECT_EQ(screen->couponWidget()->inputLine()->text(), GetParam().line);
        EXPECT_EQ(KXCartFixture::cart()->orderCalculationResult().totalBillSum().cents(), GetParam().total.toLongLong());
    }
}

// The book costs 2995 cents. FOTO5 takes off 500, which gives 2495, and empties the line. GROSS
// needs 100.00 and is refused at 29.95; NIX is unknown to the server. Both refusals leave the code
// in the line and the total at 2995.
INSTANTIATE_TEST_SUITE_P(
    Codes, Redeeming,
    ::testing::Values(RedeemCase{"Accepted", QStringLiteral("FOTO5"), 0, true, QString(), QString(""), "2495"},
                      RedeemCase{"BelowTheMinimumOrderValue", QStringLiteral("GROSS"), 0, true,
                                 QStringLiteral("Der Mindestbestellwert von 100,00"), QStringLiteral("GROSS"), "2995"},
                      RedeemCase{"Unknown", QStringLiteral("NIX"), 0, true, QStringLiteral("Der Gutschein ist ungültig."),
                                 QStringLiteral("NIX"), "2995"},
                      RedeemCase{"NoConnection", QStringLiteral("FOTO5"), 20, false, QString(), QString(), QString()}),
    [](const ::testing::TestParamInfo<RedeemCase>& info) { return std::string(info.param.name); });

namespace {
struct ConsentCase
{
    const char* name;
    bool terms;
    bool privacy;
};

void PrintTo(const ConsentCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class Consent : public OrderCheck, public ::testing::WithParamInterface<ConsentCase>
{
};
}

TEST_P(Consent, BuyingNeedsBothAndHintsOnlyAtTheMissingOne)
{
    // Calls the wizard's slots directly in place of ticking the boxes, so this covers the rule at
    // purchase and not the wiring of the boxes.
    wizard->termsAcceptedStateChanged(GetParam().terms);
    wizard->privacyPoliciesAcceptedStateChanged(GetParam().privacy);
    // The spies start after the states are set, so they count only what atNext() emits.
    QSignalSpy termsHints(wizard.get(), &KXOrderWizard::showTermsHint);
    QSignalSpy privacyHints(wizard.get(), &KXOrderWizard::showPrivacyPolicyHint);

    const bool bought = screen->atNext();

    EXPECT_EQ(bought, GetParam().terms && GetParam().privacy);
    // Each hint signal goes out once even if nothing is missing; its argument says whether to show
    // or clear the hint. With terms but no privacy consent, the terms hint carries false and the
    // privacy hint true. The size check also guards first() on an empty spy.
    ASSERT_EQ(termsHints.size(), 1);
    ASSERT_EQ(privacyHints.size(), 1);
    EXPECT_EQ(termsHints.first().first().toBool(), !GetParam().terms);
    EXPECT_EQ(privacyHints.first().first().toBool(), !GetParam().privacy);
}

INSTANTIATE_TEST_SUITE_P(States, Consent,
                         ::testing::Values(ConsentCase{"TermsWithoutPrivacy", true, false},
                                           ConsentCase{"PrivacyWithoutTerms", false, true},
                                           ConsentCase{"Both", true, true}),
                         [](const ::testing::TestParamInfo<ConsentCase>& info) { return std::string(info.param.name); });

namespace {
struct NewsletterCase
{
    const char* name;
    bool offered;
    // Consent the customer already has, "1" for yes and "0" for no.
    QString stored;
    bool tick;
    int expectedUpdates;
    QString expectedConsent;
};

void PrintTo(const NewsletterCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

// The order check built for a shop that does or does not offer the
// newsletter row, for a customer whose consent is stored.
class NewsletterConsent : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<NewsletterCase>
{
protected:
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        // Has to come before createWizard(), since the order check decides while it is built
        // whether the row exists.
        if (!GetParam().offered)
            KXCustomerConfig::instance()->setSuppressedFields({QStringLiteral("accept_news_letter")});
        cart.add(1001);
        createWizard(0, 1);
        // Set between creating the wizard and showing the page, so that the stored consent is in
        // place when the page appears.
        KXCustomer::instance()->set(KXCustomerFieldType(10), GetParam().stored);
        screen = static_cast<KXOrderWizardScreenOrderSummary*>(
            screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenOrderSummary")));
        wizard->showPage(screen->widget());
    }
    void TearDown() override
    {
        // The field list belongs to a singleton; left as it is, the row would be missing in later
        // tests too.
        KXCustomerConfig::instance()->setSuppressedFields({});
        WizardAgainstLoopbackServer::TearDown();
    }

    KXCartFixture cart;
    KXOrderWizardScreenOrderSummary* screen = nullptr;
};
}

TEST_P(NewsletterConsent, BuyingSendsOnlyAChangedWish)
{
    auto* box = screen->widget()->findChild<QAbstractButton*>(QStringLiteral("NewsletterCheckBox"));
    // A row that is not offered must not exist at all; a merely hidden box would fail here.
    ASSERT_EQ(box != nullptr, GetParam().offered);
    if (box && GetParam().tick)
        box->setChecked(true);
    // Both consents are needed, otherwise atNext() refuses and nothing about the newsletter is
    // tested.
    wizard->termsAcceptedStateChanged(true);
    wizard->privacyPoliciesAcceptedStateChanged(true);

    ASSERT_TRUE(screen->atNext());

    // Counts the update requests that reached the server, so a needless request is noticed even if
    // it would change nothing.
    EXPECT_EQ(journalOf(QStringLiteral("userupdate_request")).size(), GetParam().expectedUpdates);
    EXPECT_EQ(KXCustomer::instance()->get(KXCustomerFieldType(10)), GetParam().expectedConsent);
}

// The first case guards against reading a missing box as an unticked one: the stored "1" must
// survive without a request. Ticking turns "0" into "1" with one request; an untouched box sends
// none.
INSTANTIATE_TEST_SUITE_P(
    Rows, NewsletterConsent,
    ::testing::Values(NewsletterCase{"NotOfferedKeepsTheStoredConsent", false, QStringLiteral("1"), false, 0,
                                     QStringLiteral("1")},
                      NewsletterCase{"TickedIsSent", true, QStringLiteral("0"), true, 1, QStringLiteral("1")},
                      NewsletterCase{"UntouchedSendsNothing", true, QStringLiteral("0"), false, 0, QStringLiteral("0")}),
    [](const ::testing::TestParamInfo<NewsletterCase>& info) { return std::string(info.param.name); });

namespace {
struct ChangeCase
{
    const char* name;
    // Serves as the id of the change button within the button group.
    KXOrderProcessor::OrderWizardScreenId box;
    QString reached;
};

void PrintTo(const ChangeCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class ChangeLink : public OrderCheck, public ::testing::WithParamInterface<ChangeCase>
{
};
}

TEST_P(ChangeLink, GoesBackToWhereTheChoiceWasMade)
{
    QAbstractButton* change = screen->statusBar()->changeButtons()->button(GetParam().box);
    // button() returns null for an id the group does not know, and the click below would then
    // dereference it.
    ASSERT_NE(change, nullptr);

    change->click();

    EXPECT_EQ(currentScreenName(wizard.get()), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ChangeLink,
    ::testing::Values(ChangeCase{"Payment", KXOrderProcessor::PAYMENT, QStringLiteral("KXOrderWizardScreenPayment")},
                      ChangeCase{"Shipment", KXOrderProcessor::SHIPMENT_METHOD,
                                 QStringLiteral("KXOrderWizardScreenShipmentMethod")},
                      ChangeCase{"BillingAddress", KXOrderProcessor::BILLING_ADDRESS,
                                 QStringLiteral("KXOrderWizardScreenBillingAddress")}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

namespace {
struct PriceCase
{
    const char* name;
    int group;
    qint64 paymentFee;
    qint64 shipmentFee;
    qint64 salesTax;
    // Expected rows from top to bottom; the order is compared as well.
    QList<KXBillRendererTextResource::KXBillRendererTextResourceType> rows;
};

void PrintTo(const PriceCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class SideBarPrices : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<PriceCase>
{
protected:
    KXCartFixture cart;
};
}

TEST_P(SideBarPrices, ACombinedTransferListsFeesWithAPriceTransferAndTotalAlways)
{
    cart.add(1001);
    // The group decides the layout: 0 gives the combined transfer with its single fees, while 1 is
    // expected to show the total alone.
    KXOCRBill bill{KXShippingGroupId(GetParam().group)};
    bill.setTransferModel(2);
    bill.setTotal(KXMoney(3495));
    bill.setPaymentFee(KXMoney(GetParam().paymentFee));
    bill.setShipmentFee(KXMoney(GetParam().shipmentFee));
    // Set only if there is an amount, so that the other bills carry no sales tax instead of one of
    // zero.
    if (GetParam().salesTax)
        bill.setSalesTax(KXMoney(GetParam().salesTax));
    KXOrderCalculationResult result{KXAPMStatus()};
    result.addBill(bill);
    // Stored before the wizard and the side bar are built, so that the bar finds this bill when it
    // is constructed.
    KXCartFixture::cart()->setOrderCalculationResult(result);
    createWizard(0, 1);

    KXOrderWizardStatusBar bar(nullptr, wizard.get());

    QStringList shown;
    auto* grid = static_cast<QGridLayout*>(bar.priceWidget()->layout());
    // Only column 0 holds the captions. itemAtPosition() returns null for an empty cell, and a
    // cell may hold something other than a label; both are skipped, so gaps in the grid do not
    // matter.
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem* item = grid->itemAtPosition(row, 0);
        if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr)
            shown << label->text();
    }
    QStringList expected;
    // The total is spelled out because the bar formats its caption itself; the other rows use the
    // shared bill texts unchanged.
    for (KXBillRendererTextResource::KXBillRendererTextResourceType type : GetParam().rows)
        expected << (type == KXBillRendererTextResource::TOTAL_PRICE
                         ? QStringLiteral("<div style='font-size: 16px; font-weight: bold'>Gesamtsumme</div> inkl. MwSt.:")
                         : KXBillRendererTextResource(type).text());
    EXPECT_EQ(shown, expected);
}

// A fee of 0 loses its row, but the transfer fee row stays even without a price. A sales tax of
// 558 adds two rows, the subtotal and the tax, between transfer and total. The last case has the
// same fees as PricedFees and differs only in its group, which shows that the group alone removes
// the fee rows.
INSTANTIATE_TEST_SUITE_P(
    Bills, SideBarPrices,
    ::testing::Values(
        PriceCase{"FeesWithoutPrice", 0, 0, 0, 0,
                  {KXBillRendererTextResource::TRANSFER_FEE, KXBillRendererTextResource::TOTAL_PRICE}},
        PriceCase{"PricedFees", 0, 150, 200, 0,
                  {KXBillRendererTextResource::PAYMENT_FEE, KXBillRendererTextResource::SHIPMENT_FEE,
                   KXBillRendererTextResource::TRANSFER_FEE, KXBillRendererTextResource::TOTAL_PRICE}},
        PriceCase{"WithSalesTax", 0, 0, 0, 558,
                  {KXBillRendererTextResource::TRANSFER_FEE, KXBillRendererTextResource::SUBTOTAL,
                   KXBillRendererTextResource::SALES_TAX, KXBillRendererTextResource::TOTAL_PRICE}},
        PriceCase{"OneGroupOnly", 1, 150, 200, 0, {KXBillRendererTextResource::TOTAL_PRICE}}),
    [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

// The shipment screen promises the shipping date for the order check: the
// check names the date that the server's calculation gives the delivery.
TEST_F(OrderCheck, NamesTheShippingDateOfTheCalculation)
{
    screen->atShow();
    const QString expected =
        QStringLiteral("Voraussichtlicher Versand: %1")
            .arg(QDate::currentDate().addDays(KXLoopbackScenario::PLAIN_SHIPPING_DAYS).toString(QStringLiteral("dd.MM.yyyy")));
    QStringList dates;
    // isVisibleTo() tells whether a label would be visible once the page is, so it works without a
    // shown window and still leaves out hidden labels. The comparison below demands exactly one
    // such label.
    for (const QLabel* label : screen->widget()->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Voraussichtlicher Versand")) && label->isVisibleTo(screen->widget()))
            dates << label->text();
    }
    EXPECT_EQ(dates, QStringList{expected});
}

// A refused coupon is checked on the server to say why; a check that fails
// tells its own failure first, and the coupon's warning follows.
TEST_F(OrderCheck, ACouponCheckThatFailsTellsWhy)
{
    // Only the two prompts of the error handling may be counted, not those from SetUp().
    KXRequest::clearRecording();
    // Just one request fails, and the handler's check of the coupon is meant to be the one that
    // uses it up.
    server.failNextRequests(1, 20, 0, QStringLiteral("Gutscheinprüfung gestört"));

    // Passes the refusal in directly, with the code as its detail and no text, so the reason has
    // to come from the check on the server.
    screen->handleCouponError(KXNetworkingError(73, QString(), QStringLiteral("GROSS")));

    QStringList texts;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        texts << prompt.text;
    // Fatal, since first() and last() need entries, and with exactly two of them the checks below
    // also prove the order.
    ASSERT_EQ(texts.size(), 2) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.first().contains(QStringLiteral("Gutscheinprüfung gestört"))) << texts.first().toStdString();
    EXPECT_TRUE(texts.last().contains(QStringLiteral("Der von Ihnen eingegebene Gutschein „GROSS“")));
}
