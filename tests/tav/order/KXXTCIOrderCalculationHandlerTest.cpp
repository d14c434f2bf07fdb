/*
 * Checks the request that asks the server for an order's prices and what happens to the answer.
 * Requests are built from the cart and parsed back as XML; for the sending tests a local HTTP
 * server gives prepared answers. A usable answer becomes the cart's calculation result, an
 * unusable one clears the result that was there. The fixture points the process-wide server
 * address at the test server and empties the recorded prompts and progress texts first, since the
 * tests count them.
 */
#include "KXCartFixture.h"
#include "KXNetworkingController.h"
#include "KXNetworkingError.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXRequest.h"
#include "KXServerAddress.h"
#include "KXTestHttpServer.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {
const QByteArray CALCULATION_ANSWER_TYPE = "text/xml; charset=utf-8";

QByteArray calculationAnswer(const QByteArray& inner)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<xtci_response request=\"orderfamilycalculation_request\">" + inner + "</xtci_response>";
}

// The document is static so that its tree outlives the call. A later call refills it, so finish
// with one root before parsing the next.
QDomElement parsedRoot(const QString& text)
{
    static QDomDocument document;
    document.setContent(text);
    return document.documentElement();
}

QStringList childNames(const QDomElement& root)
{
    QStringList names;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

QList<QDomElement> positionsOf(const QDomElement& root, int articleId)
{
    QList<QDomElement> found;
    for (QDomElement child = root.firstChildElement(QStringLiteral("orderposition")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("orderposition"))) {
        if (child.attribute(QStringLiteral("artid")).toInt() == articleId)
            found << child;
    }
    return found;
}
}

class OrderCalculation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXServerAddress::setBaseUrl(server.baseUrl());
        KXRequest::clearRecording();
        KXNetworkingController::clearShownProgressTexts();
    }
    void TearDown() override { KXServerAddress::setBaseUrl(QUrl()); }

    // Member order matters: the fixture is built before the cart pointer is fetched from it.
    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();
    KXTestHttpServer server;
    KXXTCIOrderCalculationHandler handler;
    KXAPMStatus status;
};

TEST_F(OrderCalculation, HeaderCarriesBothTransferModelsAndShippingTimes)
{
    fixture.add(1001, 1);
    const QDomElement root = parsedRoot(handler.buildOrderCalculationRequest(status, {QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(root.tagName(), QStringLiteral("orderfamilycalculation_request"));
    EXPECT_EQ(root.attribute(QStringLiteral("shipping_times_enabled")), QStringLiteral("1"));
    const QStringList names = childNames(root);
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("session"), QStringLiteral("transfer_model"),
                                            QStringLiteral("transfer_model")}));
    const QDomElement first = root.firstChildElement(QStringLiteral("transfer_model"));
    EXPECT_EQ(first.text(), QStringLiteral("1"));
    EXPECT_EQ(first.nextSiblingElement(QStringLiteral("transfer_model")).text(), QStringLiteral("2"));
    // The codes follow the header base, in the caller's order, before the positions.
    const int group = names.indexOf(QStringLiteral("group"));
    const int firstCoupon = names.indexOf(QStringLiteral("coupon_campaign"));
    // indexOf gives -1 for a missing name; the two ASSERTs rule that out for group and coupon, and
    // the comparison with orderposition fails as well if no position was written.
    ASSERT_GT(group, 2);
    ASSERT_GT(firstCoupon, group);
    EXPECT_LT(firstCoupon, names.indexOf(QStringLiteral("orderposition")));
    const QDomElement coupon = root.firstChildElement(QStringLiteral("coupon_campaign"));
    EXPECT_EQ(coupon.attribute(QStringLiteral("code")), QStringLiteral("A"));
    EXPECT_EQ(coupon.nextSiblingElement(QStringLiteral("coupon_campaign")).attribute(QStringLiteral("code")),
              QStringLiteral("B"));
}

TEST_F(OrderCalculation, PrintsOfOneArticleAreOnePositionAndProductsOneEach)
{
    // Five items, three positions: 3 and 2 prints of article 5001 add up to one position with
    // quantity 5, article 5002 with amount 0 gives none, and the two 1001 products get one each.
    KXOrderItem* firstPrints = fixture.add(5001, 3);
    fixture.add(5001, 2);
    fixture.add(5002, 0);
    fixture.add(1001, 1);
    fixture.add(1001, 1);
    const QDomElement root = parsedRoot(handler.buildOrderCalculationRequest(status, {}));

    const QList<QDomElement> prints = positionsOf(root, 5001);
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints.first().attribute(QStringLiteral("quantity")), QStringLiteral("5"));
    EXPECT_EQ(positionsOf(root, 1001).size(), 2);
    // The prints that sum to nothing take no position and no number.
    EXPECT_TRUE(positionsOf(root, 5002).isEmpty());
    QList<int> numbers;
    for (QDomElement child = root.firstChildElement(QStringLiteral("orderposition")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("orderposition")))
        numbers << child.attribute(QStringLiteral("pos")).toInt();
    // The positions may stand in another order than their numbers; what counts is that 0, 1 and 2
    // are each given once, with no gap for the empty prints.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{0, 1, 2}));
    // The server's answer to that number leads back to the first position.
    EXPECT_EQ(cart->findOrderItemForPositionId(prints.first().attribute(QStringLiteral("pos")).toInt()), firstPrints);
}

TEST_F(OrderCalculation, AnswerIsStoredAsTheCartsResult)
{
    fixture.add(5001, 3);
    fixture.add(5001, 2);
    // The bill's total is 12.50 but its one position sums to 0.60, and the checks below expect
    // KXMoney(60), so the products' sum is taken from the position and counted in cents.
    server.setResponse("/xtci", calculationAnswer(
        "<content><bill group=\"2\" total=\"12.50\" transfer_model=\"2\">"
        "<position pos=\"0\" artid=\"5001\" quantity=\"5\" price=\"0.12\" sum=\"0.60\"/>"
        "<express id=\"2\" shipping_date=\"2026-12-18\" fee=\"4.90\"/></bill></content>"),
                       CALCULATION_ANSWER_TYPE);

    // The second argument is the silent flag; with false the progress text is shown, which a check
    // below compares.
    const KXNetworkingError error = handler.sendOrderCalculationRequest(status, false, {});

    EXPECT_FALSE(error.errorOccurred());
    const KXOrderCalculationResult result = cart->orderCalculationResult();
    ASSERT_TRUE(result.isValid());
    EXPECT_EQ(result.numOfProducts(), 5);
    EXPECT_EQ(result.totalProductsSum(), KXMoney(60));
    EXPECT_EQ(result.bill(KXShippingGroupId(2)).transferModel(), 2);
    // The date is looked up by group and express type together; the answer's id 2 is the type
    // asked for here.
    EXPECT_EQ(result.shippingDate(KXExpressKey(KXShippingGroupId(2), KXExpressType(KXExpressTypeEnum::Express))),
              QDate(2026, 12, 18));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, QByteArray("POST"));
    EXPECT_TRUE(server.requests().first().header("content-type").startsWith("text/xml"));
    EXPECT_EQ(KXNetworkingController::shownProgressTexts(), QStringList{QStringLiteral("Bestellung berechnen...")});
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

// An answer that prices nothing: the cart's result goes, the error is
// 5013, and its words name the real cause.
struct UnusableAnswer
{
    const char* name;
    // False leaves the server address empty, so nothing can be sent at all; body and status are
    // then unused.
    bool serverKnown;
    QByteArray body;
    int status;
    const char* message;
};

class UnusableCalculation : public OrderCalculation, public ::testing::WithParamInterface<UnusableAnswer>
{
};

TEST_P(UnusableCalculation, ClearsTheCartsResultWithError5013NamingItsCause)
{
    fixture.add(1001, 1);
    // A valid result has to be there first, or the test could not tell a cleared result from one
    // that was never set.
    cart->setOrderCalculationResult(KXOrderCalculationResult(status));
    ASSERT_TRUE(cart->orderCalculationResult().isValid());
    if (!GetParam().serverKnown) {
        KXServerAddress::setBaseUrl(QUrl());
    } else {
        // The lambda captures this copy, so the answer stays usable whenever the server calls it.
        const UnusableAnswer answer = GetParam();
        server.setRequestHandler([answer](const KXTestHttpServer::Request&, KXTestHttpServer::Response* response) {
            response->status = answer.status;
            response->contentType = CALCULATION_ANSWER_TYPE;
            response->body = answer.body;
            // Only the redirect case carries a target. The error text must name HTTP 302 itself
            // and not a failed connection to that target.
            if (answer.status == 302)
                response->location = "http://127.0.0.1:1/anderswo";
            return true;
        });
    }

    const KXNetworkingError error = handler.sendOrderCalculationRequest(status, true, {});

    EXPECT_EQ(error.errorCode(), 5013);
    EXPECT_EQ(error.errorMessage(), QString::fromUtf8(GetParam().message));
    EXPECT_FALSE(cart->orderCalculationResult().isValid());
    // Silent: nothing was shown.
    EXPECT_TRUE(KXNetworkingController::shownProgressTexts().isEmpty());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    // One request and no more: a failed calculation is not sent again by itself.
    EXPECT_EQ(server.requests().size(), GetParam().serverKnown ? 1 : 0);
}

// The code is 5013 for each case, so the message alone tells the causes apart. Only ServerError
// passes on the server's own text, here x; its code 95 does not appear as the error's code.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnusableCalculation,
    ::testing::Values(
        UnusableAnswer{"NoBill", true, calculationAnswer("<content/>"), 200,
                       "Die Antwort des Servers konnte nicht verwendet werden. Bitte versuchen Sie es später noch "
                       "einmal."},
        UnusableAnswer{"ServerError", true, calculationAnswer("<error code=\"95\" severity=\"1\" message=\"x\"/>"), 200,
                       "x"},
        UnusableAnswer{"Http500", true, QByteArray("<html>Fehler</html>"), 500,
                       "Serverfehler (HTTP 500). Bitte versuchen Sie es später noch einmal."},
        UnusableAnswer{"Redirect", true, QByteArray(), 302,
                       "Der Server hat die Anfrage an eine andere Adresse umgeleitet (HTTP 302). Umleitungen werden "
                       "nicht befolgt; bitte prüfen Sie die Serveradresse in den Einstellungen."},
        UnusableAnswer{"NotXml", true, QByteArray("<html>"), 200,
                       "Antwort des Servers unlesbar. Bitte versuchen Sie es später noch einmal."},
        UnusableAnswer{"NoServer", false, QByteArray(), 200,
                       "Server nicht erreichbar. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es "
                       "später noch einmal."}),
    [](const ::testing::TestParamInfo<UnusableAnswer>& info) { return std::string(info.param.name); });

TEST_F(OrderCalculation, FailureShownUnlessSilent)
{
    fixture.add(1001, 1);
    server.setResponse("/xtci", calculationAnswer("<error code=\"95\" severity=\"1\" message=\"Kaputt\"/>"),
                       CALCULATION_ANSWER_TYPE);
    // The same kind of server error as in the silent case above, but with false the server's text
    // reaches the user as one prompt.
    handler.sendOrderCalculationRequest(status, false, {});
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().text, QStringLiteral("Kaputt"));
}

TEST_F(OrderCalculation, RejectedCouponIsMarkedDefectiveAndTheResultKept)
{
    fixture.add(1001, 1);
    // This error of severity 0 comes with a priced bill, unlike the severity 1 errors above, which
    // come without one.
    server.setResponse("/xtci", calculationAnswer(
        "<error code=\"71\" severity=\"0\" message=\"Mindestmenge\" coupon_code=\"NOPE\"/>"
        "<content><bill group=\"1\" total=\"29.95\" transfer_model=\"1\">"
        "<position pos=\"0\" artid=\"1001\" quantity=\"1\" price=\"29.95\" sum=\"29.95\"/>"
        "<coupon code=\"NOPE\" value=\"5.00\"/><coupon code=\"WINTER\" value=\"3.00\"/></bill></content>"),
                       CALCULATION_ANSWER_TYPE);

    const KXNetworkingError error =
        handler.sendOrderCalculationRequest(status, true, {QStringLiteral("NOPE"), QStringLiteral("WINTER")});

    // The error comes back although a result was stored, so callers cannot take an error as proof
    // that the cart has no prices.
    EXPECT_EQ(error.errorCode(), 71);
    EXPECT_EQ(error.defectiveCouponCode(), QStringLiteral("NOPE"));
    const KXOrderCalculationResult result = cart->orderCalculationResult();
    ASSERT_TRUE(result.isValid());
    EXPECT_TRUE(result.isCouponDefective(QStringLiteral("NOPE")));
    // The bill still lists both coupons, so the defective one has to be filtered out: NOPE goes
    // and WINTER stays.
    const KXOCRBillCouponList kept = result.bill(KXShippingGroupId(1)).coupons().filterDefective();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().code(), QStringLiteral("WINTER"));
}
