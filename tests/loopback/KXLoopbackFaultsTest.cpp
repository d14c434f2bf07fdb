/*
 * Drives a loopback server through its own HTTP interface: JSON posted to /control sets fault
 * switches or a scenario, and the requests sent after it show how the server then behaves. The
 * tests look from two sides, at what the client receives and at what the server's order count and
 * journal recorded, because a request may be processed without an answer or answered without being
 * processed. Order matters throughout, since counted switches are used up by the requests that
 * meet them. The page tests at the end use the same fixture with no switch set.
 */
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Far longer than any test runs: an answer held back this long never comes.
const QByteArray HELD_BACK = R"({"delay_ms": 3600000})";
}

// Google Test builds a new fixture object for each test, so each starts with its own server, an
// empty journal and no switch left from another test.
class LoopbackFaults : public ::testing::Test
{
protected:
    LoopbackFaults() : client(server.baseUrl()) {}
    // The ASSERT leaves only this helper, not the calling test: a refused switch is recorded as a
    // failure, but the test's remaining lines still run.
    void control(const QByteArray& json)
    {
        const KXLoopbackTestClient::Reply reply = client.post("/control", json);
        ASSERT_EQ(reply.status, 200) << reply.body.constData();
    }
    // Must stay declared before the client: members are built in this order, and the client's
    // constructor needs the running server's base URL.
    KXLoopbackServer server;
    KXLoopbackTestClient client;
};

TEST_F(LoopbackFaults, FailSwitchAnswersTheNextRequestsWithTheErrorUnprocessed)
{
    // A count of 2 covers the calculation and the first declaration; the third request finds the
    // switch used up.
    control(R"({"fail": {"count": 2, "code": 50, "severity": 1, "message": "Wartung"}})");

    const KXLoopbackTestClient::Reply calculation = client.post("/xtci", calculationXml({{1001, 1}}));
    const KXLoopbackTestClient::Reply declaration = client.post("/xtci", KXDeclarationText().toXml());
    const KXLoopbackTestClient::Reply third = client.post("/xtci", KXDeclarationText().toXml());

    for (const KXLoopbackTestClient::Reply& failed : {calculation, declaration}) {
        EXPECT_EQ(failed.status, 200);
        EXPECT_EQ(failed.error().attribute(QStringLiteral("code")), QStringLiteral("50"));
        EXPECT_EQ(failed.error().attribute(QStringLiteral("severity")), QStringLiteral("1"));
        EXPECT_EQ(failed.error().attribute(QStringLiteral("message")), QStringLiteral("Wartung"));
        EXPECT_TRUE(failed.content().isNull());
    }
    // The error still names the kind of request it answers, so it is built for each request and
    // not one fixed text.
    EXPECT_EQ(declaration.document().documentElement().attribute(QStringLiteral("request")),
              QStringLiteral("orderdeclaration_request"));
    EXPECT_TRUE(third.error().isNull());
    // Two declarations were sent but one order exists, so the failed one never reached processing.
    EXPECT_EQ(server.orderCount(), 1);
    // The control request is journaled too: entry 0 is the switch, 1 the calculation, 2 the failed
    // declaration.
    EXPECT_EQ(server.journal().at(2).errorCode, 50);
}

TEST_F(LoopbackFaults, DropSwitchProcessesButClosesTheConnectionUnanswered)
{
    control(R"({"drop": 1})");

    const KXLoopbackTestClient::Reply dropped = client.post("/xtci", KXDeclarationText().toXml(), "schluessel-1");

    EXPECT_FALSE(dropped.answered);
    // Only the answer is lost. The order exists although the client never learns of it.
    EXPECT_EQ(server.orderCount(), 1);
    // Copied before the retry, after which last() gives the retry's own entry.
    const KXLoopbackJournal::Entry entry = server.journal().last();
    // Status 0 records that no HTTP answer went out.
    EXPECT_EQ(entry.status, 0);
    EXPECT_FALSE(entry.orderId.isEmpty());
    // The client's retry under the same key learns the order made.
    const KXLoopbackTestClient::Reply retried = client.post("/xtci", KXDeclarationText().toXml(), "schluessel-1");
    EXPECT_EQ(retried.content().firstChildElement(QStringLiteral("order_id")).text(), entry.orderId);
    EXPECT_TRUE(server.journal().last().replayed);
    EXPECT_EQ(server.orderCount(), 1);
}

TEST_F(LoopbackFaults, DelaySwitchHoldsTheAnswerBack)
{
    control(HELD_BACK);
    // Read after the switch was set, so that the control request's own entry is already counted.
    const int journaled = server.journal().size();

    // Uses send() and keeps the socket, because post() would wait for the answer that is being
    // held back.
    const std::unique_ptr<QTcpSocket> held = client.send("POST", "/xtci", calculationXml({{1001, 1}}));
    // The journal entry proves that the request was handled. Without this wait, the silence
    // checked below could just mean that the server had not got to it yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.journal().size() == journaled + 1; }, 30000));
    // One more pass delivers bytes already on their way, so an answer sent too early would show up
    // in the socket.
    QCoreApplication::processEvents();

    EXPECT_EQ(held->bytesAvailable(), 0);
    // Still connected, which tells a delay from a dropped connection.
    EXPECT_EQ(held->state(), QAbstractSocket::ConnectedState);
    held->abort();
    // Gets its answer although the hour's delay is in force when it is sent, so a delay can always
    // be lifted through /control.
    control(R"({"delay_ms": 1})");
    EXPECT_EQ(client.post("/xtci", calculationXml({{1001, 1}})).status, 200);
}

TEST_F(LoopbackFaults, HostileSwitchAnswersOnlyItsKindOfRequestUnprocessed)
{
    // The kind is unknown but the delay beside it is valid. Were the body applied in part, the
    // calculation below would be held back for an hour.
    const KXLoopbackTestClient::Reply refused =
        client.post("/control", R"({"hostile": {"kind": "gift", "on": "declaration"}, "delay_ms": 3600000})");
    control(R"({"hostile": {"kind": "http500", "on": "declaration", "count": 1}})");

    // Sent first to show that a request of another kind neither meets the switch nor uses up its
    // count of 1.
    const KXLoopbackTestClient::Reply calculation = client.post("/xtci", calculationXml({{1001, 1}}));
    const KXLoopbackTestClient::Reply hostile = client.post("/xtci", KXDeclarationText().toXml());
    const KXLoopbackTestClient::Reply next = client.post("/xtci", KXDeclarationText().toXml());

    // A refused switch leaves every switch as it was: no delay either.
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(calculation.status, 200);
    EXPECT_EQ(hostile.status, 500);
    EXPECT_EQ(next.status, 200);
    EXPECT_EQ(server.orderCount(), 1);
    // The last entry belongs to the declaration that went through, the one before it to the
    // hostile answer.
    EXPECT_EQ(server.journal().at(server.journal().size() - 2).details.value(QStringLiteral("hostile")).toString(),
              QStringLiteral("http500"));
}

TEST_F(LoopbackFaults, HostileResetEndsAnUploadBeforeItsBodyArrived)
{
    control(R"({"hostile": {"kind": "reset", "on": "upload"}})");
    const int journaled = server.journal().size();
    // The head announces far more than is ever sent.
    QTcpSocket upload;
    // A bare socket is used because the request has to stay incomplete. Qt buffers what is written
    // before the connection stands and sends it afterwards.
    upload.connectToHost(QHostAddress::LocalHost, quint16(server.baseUrl().port()));
    upload.write("POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\nxxxx");

    const KXLoopbackTestClient::Reply reply = KXLoopbackTestClient::waitForReply(&upload);

    EXPECT_FALSE(reply.answered);
    // The upload is journaled although only 4 of its announced 100000000 bytes were sent, so the
    // server did not wait for the body.
    ASSERT_EQ(server.journal().size(), journaled + 1);
    EXPECT_EQ(server.journal().last().request, QStringLiteral("upload"));
    EXPECT_EQ(server.journal().last().status, 0);
    EXPECT_EQ(server.journal().last().details.value(QStringLiteral("hostile")).toString(), QStringLiteral("reset"));
}

TEST_F(LoopbackFaults, ScenarioSetByControlRulesTheNextCalculation)
{
    control(R"({"scenario": {"coupons": ["HERBST"], "prices": {"1001": "10.00"}}})");
    // A price that is no number is refused, and the scenario set before stays in force.
    const KXLoopbackTestClient::Reply faulty = client.post("/control", R"({"scenario": {"prices": {"1001": "zehn"}}})");

    const KXLoopbackTestClient::Reply reply = client.post("/xtci", calculationXml({{1001, 2}}, {QStringLiteral("HERBST")}));

    EXPECT_EQ(faulty.status, 400);
    EXPECT_TRUE(reply.error().isNull());
    // Two pieces at the scenario's 10.00 make 20.00; the accepted coupon takes nothing off.
    EXPECT_EQ(reply.content().firstChildElement(QStringLiteral("bill")).attribute(QStringLiteral("total")),
              QStringLiteral("20.00"));
}

// The name becomes the last part of the test's name, so it must be unique within its list and hold
// only letters, digits and underscores.
struct PageCase
{
    const char* name;
    QByteArray path;
    QByteArray title;
};

// Google Test finds this by argument type, so it must stay in the namespace of PageCase; otherwise
// failures print the struct's raw bytes.
void PrintTo(const PageCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}


// Adds only the parameter interface, as LoopbackFaults already derives from Test; TestWithParam
// would bring in a second Test base.
class LoopbackPaymentPages : public LoopbackFaults, public ::testing::WithParamInterface<PageCase>
{
};

TEST_P(LoopbackPaymentPages, PageIsServedAsHtml)
{
    const KXLoopbackTestClient::Reply reply = client.get(GetParam().path);

    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.contentType.startsWith("text/html"));
    EXPECT_TRUE(reply.body.contains("<title>" + GetParam().title + "</title>")) << reply.body.constData();
}

INSTANTIATE_TEST_SUITE_P(Paths, LoopbackPaymentPages,
                         ::testing::Values(PageCase{"Start", "/pay?order=1000001", "Bezahlung"},
                                           PageCase{"Success", "/pay/success", "Zahlung erfolgreich"},
                                           PageCase{"Failure", "/pay/failure", "Zahlung abgebrochen"}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// A further instantiation of the same suite needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(PartnerPaths, LoopbackPaymentPages,
                         ::testing::Values(PageCase{"SingleSignOn", "/sso", "Mein Konto"},
                                           PageCase{"CDiscountRedirect", "/cdiscount/redirect.html?code=a", "Anmeldung abgeschlossen"},
                                           PageCase{"FnacRedirect", "/fnac/redirect.html?code=a&state=b", "Anmeldung abgeschlossen"}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });
