// The questions the network puts to the user, through the trampoline: a
// server asking for a login (401), a proxy asking for its login (407), a
// server certificate with errors. Each row: the German question, the
// user's answer and what the request then does.
#include "KXActionTrampolinTAV.h"
#include "KXCredentials.h"
#include "KXHttpPost.h"
#include "KXGeneralSettings.h"
#include "KXLoopbackServer.h"
#include "KXNetworkQuestions.h"
#include "KXOrderProcessor.h"
#include "KXPromptScript.h"
#include "KXServerAddress.h"
#include "KXTestHttpsServer.h"

#include <QFile>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
const KXNetworkLimits PROMPT_TEST_LIMITS{1024 * 1024, 60};

// One row of the table. loginAs picks the server and with it the final check: a login row is
// judged by loginSeen, a row with an empty loginAs by requestsArrived, and the field that does not
// apply is not read.
struct NetworkPromptCase
{
    const char* name;
    // "server" or "proxy" for the loopback server's login; empty: a TLS
    // server with a certificate of its own making.
    QString loginAs;
    // Queued in this order before the request starts. Their number is also the number of questions
    // expected, so a row cannot carry a spare answer.
    QList<KXPromptAnswer> answers;
    QString questionTitle;
    QString questionStart;
    // 0: the request went through.
    int errorCode;
    // What the server saw of the login, request by request; for the
    // certificate how many requests arrived.
    QStringList loginSeen;
    int requestsArrived = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const NetworkPromptCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

// User and password travel as one entered text, joined by a colon.
KXPromptAnswer login(const char* userAndPassword)
{
    return KXPromptAnswer::entered(QString::fromLatin1(userAndPassword));
}

// The control message that makes the loopback server demand a login. It accepts the pair kunde and
// geheim, so "kunde:geheim" is taken and "kunde:falsch" is refused.
QJsonObject httpLogin(const QString& as)
{
    return {{QStringLiteral("http_login"), QJsonObject{{QStringLiteral("as"), as},
                                                        {QStringLiteral("user"), QStringLiteral("kunde")},
                                                        {QStringLiteral("password"), QStringLiteral("geheim")}}}};
}

QStringList loginDetails(const KXLoopbackServer& server)
{
    QStringList seen;
    // One string per journal entry, in order of arrival. An entry without the key gives an empty
    // string instead of being skipped, so an unexpected request shows up in the comparison.
    for (const KXLoopbackJournal::Entry& entry : server.journal())
        seen << entry.details.value(QStringLiteral("http_login")).toString();
    return seen;
}

QString logText()
{
    QFile log(KXGeneralSettings::instance()->logFile().absoluteFilePath());
    // A log that cannot be opened reads as empty text.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
}

// Prompt script and remembered logins are reached through static calls and outlive a single test,
// so they are cleared on both sides of it. A login left from one row could spare the next row its
// question and upset the count of prompts.
class NetworkPrompts : public ::testing::TestWithParam<NetworkPromptCase>
{
protected:
    void SetUp() override
    {
        // Its connections to the network's questions stand from here on.
        KXActionTrampolinTAV::instance();
        KXNetworkQuestions::forgetLogins();
        KXPromptScript::reset();
    }
    void TearDown() override
    {
        KXPromptScript::reset();
        KXNetworkQuestions::forgetLogins();
    }
};

TEST_P(NetworkPrompts, AskTheUserAndTheRequestFollowsTheAnswer)
{
    const NetworkPromptCase& testCase = GetParam();
    // The questions come up while send is still running, so the answers have to be waiting before
    // it is called.
    for (const KXPromptAnswer& answer : testCase.answers)
        KXRequest::queueAnswer(answer);
    // Both servers are created for each row, but only the one chosen by loginAs gets the request.
    KXLoopbackServer loginServer;
    KXTestHttpsServer tlsServer;
    QUrl url;
    if (testCase.loginAs.isEmpty()) {
        ASSERT_TRUE(tlsServer.isReady());
        tlsServer.setResponse("/xtci", "<xtci_response/>");
        url = tlsServer.baseUrl().resolved(QUrl(QStringLiteral("/xtci")));
    } else {
        ASSERT_TRUE(loginServer.control(httpLogin(testCase.loginAs)));
        url = loginServer.baseUrl().resolved(QUrl(QStringLiteral("/xtci")));
    }

    const KXNetworkAnswer answer = KXHttpPost::send(url, "<couponcheck_request/>", "text/xml", {}, PROMPT_TEST_LIMITS);

    const QList<KXPrompt> asked = KXRequest::recordedPrompts();
    // Stops here on a mismatch: fewer prompts mean that an answer was left over, more mean that a
    // question came without one prepared.
    ASSERT_EQ(asked.size(), testCase.answers.size());
    for (const KXPrompt& prompt : asked) {
        EXPECT_EQ(prompt.title, testCase.questionTitle);
        EXPECT_TRUE(prompt.text.startsWith(testCase.questionStart)) << prompt.text.toStdString();
        // The password is the user's, never the prompt's or the log's.
        EXPECT_FALSE(prompt.text.contains(QLatin1String("geheim")) || prompt.details.contains(QLatin1String("geheim")));
    }
    EXPECT_EQ(answer.transportError().errorCode(), testCase.errorCode)
        << answer.transportError().errorMessage().toStdString();
    if (testCase.loginAs.isEmpty()) {
        EXPECT_EQ(tlsServer.requests().size(), testCase.requestsArrived);
    } else {
        // The whole list is compared, so a request too many fails as surely as a missing one.
        EXPECT_EQ(loginDetails(loginServer), testCase.loginSeen);
    }
    EXPECT_FALSE(logText().contains(QLatin1String("geheim")));
}

// In the wrong login row the first request is "asked", the one with "kunde:falsch" is "refused",
// and cancelling the second question ends it with 26 and no third request. Cancelling for the
// proxy gives 27, refusing the certificate 28 with no request arrived. The lambda turns the row's
// name into the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Questions, NetworkPrompts,
    ::testing::Values(
        NetworkPromptCase{"ServerLoginGivenIsSentAgainWithTheRequest", QStringLiteral("server"), {login("kunde:geheim")},
                          QStringLiteral("Anmeldung erforderlich"), QStringLiteral("Der Server 127.0.0.1:"), 0,
                          {QStringLiteral("asked"), QStringLiteral("taken")}},
        NetworkPromptCase{"ServerLoginCancelledEndsTheRequest", QStringLiteral("server"), {KXPromptAnswer::cancelled()},
                          QStringLiteral("Anmeldung erforderlich"), QStringLiteral("Der Server 127.0.0.1:"), 26,
                          {QStringLiteral("asked")}},
        NetworkPromptCase{"WrongServerLoginIsAskedForAgain", QStringLiteral("server"),
                          {login("kunde:falsch"), KXPromptAnswer::cancelled()}, QStringLiteral("Anmeldung erforderlich"),
                          QStringLiteral("Der Server 127.0.0.1:"), 26,
                          {QStringLiteral("asked"), QStringLiteral("refused")}},
        NetworkPromptCase{"ProxyLoginGivenIsSentAgainWithTheRequest", QStringLiteral("proxy"), {login("kunde:geheim")},
                          QStringLiteral("Anmeldung erforderlich"), QStringLiteral("Der Proxy-Server 127.0.0.1:"), 0,
                          {QStringLiteral("asked"), QStringLiteral("taken")}},
        NetworkPromptCase{"ProxyLoginCancelledEndsTheRequest", QStringLiteral("proxy"), {KXPromptAnswer::cancelled()},
                          QStringLiteral("Anmeldung erforderlich"), QStringLiteral("Der Proxy-Server 127.0.0.1:"), 27,
                          {QStringLiteral("asked")}},
        NetworkPromptCase{"CertificateAcceptedForThisRequest", QString(), {KXPromptAnswer::pressed(QMessageBox::Yes)},
                          QStringLiteral("Achtung"),
                          QStringLiteral("Das Zertifikat des Servers 127.0.0.1 ist nicht vertrauenswürdig. Möchten Sie "
                                         "die Verbindung für diese Anfrage trotzdem aufbauen?"),
                          0, {}, 1},
        NetworkPromptCase{"CertificateRefusedSendsNothing", QString(), {KXPromptAnswer::pressed(QMessageBox::No)},
                          QStringLiteral("Achtung"), QStringLiteral("Das Zertifikat des Servers 127.0.0.1"), 28, {}, 0}),
    [](const ::testing::TestParamInfo<NetworkPromptCase>& info) { return std::string(info.param.name); });

// A login refused by the proxy offers its settings; the preferences open on
// the proxy page before the login is tried once more.
TEST_F(NetworkPrompts, AProxyInTheWayOffersItsSettingsAndTheLoginGoesAgain)
{
    KXLoopbackServer server;
    ASSERT_TRUE(server.control(httpLogin(QStringLiteral("proxy"))));
    const QUrl before = KXServerAddress::baseUrl();
    KXServerAddress::setBaseUrl(server.baseUrl());
    QStringList answered;
    // Holds answered by reference, so it must not be called after this body has returned.
    KXRequest::setAnswerer([&answered](const KXPrompt& prompt) {
        answered << prompt.objectName;
        // The name is appended before it is counted, so the first login question sees 1 and is
        // cancelled, and later ones get the right login.
        if (prompt.objectName == QLatin1String("DlgAuthentication"))
            return answered.count(prompt.objectName) == 1 ? KXPromptAnswer::cancelled() : login("kunde:geheim");
        if (prompt.objectName == QLatin1String("DlgProxyPreferences"))
            return KXPromptAnswer::pressed(QMessageBox::Yes);
        // This also closes the preferences dialog, without accepting anything in it.
        return KXPromptAnswer::cancelled();
    });

    const KXNetworkingError error = KXOrderProcessor(0).login(KXCredentials(QStringLiteral("kim@example.com"),
                                                                            QStringLiteral("kennwort")));
    // Put back before the first assertion, so that a failing ASSERT cannot leave later tests with
    // this server's address.
    KXServerAddress::setBaseUrl(before);

    // Only the proxy's refusal is ruled out; how the order login itself ends is left open.
    EXPECT_NE(error.errorCode(), 27);
    // Guards the access to index 3 below. Further prompts may follow the fourth.
    ASSERT_GE(answered.size(), 4);
    EXPECT_EQ(answered.mid(0, 3), (QStringList{QStringLiteral("DlgAuthentication"), QStringLiteral("DlgProxyPreferences"),
                                               QStringLiteral("KXPreferencesDialog")}));
    EXPECT_EQ(answered.at(3), QStringLiteral("DlgAuthentication"));
    bool proxyPage = false;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        proxyPage = proxyPage || (prompt.kind == KXPrompt::Dialog && prompt.options == 128);
    EXPECT_TRUE(proxyPage);
    // The first "asked" belongs to the cancelled attempt. The second attempt starts without a
    // login, is "asked" again and is then "taken".
    EXPECT_EQ(loginDetails(server), (QStringList{QStringLiteral("asked"), QStringLiteral("asked"),
                                                 QStringLiteral("taken")}));
}
