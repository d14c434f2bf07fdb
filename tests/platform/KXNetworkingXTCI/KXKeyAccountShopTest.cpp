/*
 * Applies a key account's shop data and checks what the rest of the client then offers. The first
 * test runs the full path: the JSON goes into the server's scenario, comes back over HTTP, and its
 * "shop" object is handed to KXKeyAccountShop::apply(). The results are read from the singletons
 * for loyalty programmes, customer card and ordering details. The second test turns the shop on
 * and off again with an empty object. Since those singletons outlive a test, the fixture applies
 * an empty shop after each one.
 */
#include "KXAccountFixture.h"

#include "KXCustomerCardFactory.h"
#include "KXKeyAccountShop.h"
#include "KXLoyaltyProgramList.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <gtest/gtest.h>

// The partner's shop as the key account's data describes it: what the
// scenario's key account gives at /keyaccount.json turns on the loyalty
// programmes, the customer card and the partner's login on the server.

namespace {
// The raw string leaves both backslashes for the JSON parser, which reduces them to one, so the
// patterns arrive as \d{10} and \d{8}.
const char* const KEY_ACCOUNT = R"({"id": "PARTNER7", "shop": {
    "loyalty_programs": [{"name": "BONUSWELT", "description": "Punkte sammeln",
                          "number_description": "Bonusnummer", "number_pattern": "\\d{10}"}],
    "customer_card": {"name": "Kundenkarte", "description": "Ihre Karte", "number_pattern": "\\d{8}"},
    "client_strategy": {"connect": 2, "login_url": "cdiscount/login", "redirect_url": "cdiscount/redirect.html",
                        "password": 2, "password_target": "https://partner.example/passwort",
                        "my_account": 2, "my_account_url": "sso"}}})";

// Blocks until the reply has finished and gives back its body as an object. A body that is not a
// JSON object gives an empty one.
QJsonObject fetchKeyAccount(const QUrl& url, int* status)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The wait runs the event loop the request needs. Its result is not looked at: after a timeout
    // there is no status attribute, so *status becomes 0 and the callers' comparison fails.
    finished.wait(30000);
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return object;
}

class KeyAccountShop : public AccountsAgainstLoopbackServer
{
protected:
    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT, so the next test does not start with this
        // partner's programmes, card and login.
        KXKeyAccountShop::apply(QJsonObject());
        AccountsAgainstLoopbackServer::TearDown();
    }
};
}

TEST_F(KeyAccountShop, TheScenariosKeyAccountTurnsOnProgrammesCardAndPartnerLogin)
{
    // Changes a copy of the current scenario and sets it back, which keeps the other settings of
    // the server.
    KXLoopbackScenario scenario = server.scenario();
    scenario.keyAccount = QJsonDocument::fromJson(KEY_ACCOUNT).object();
    server.setScenario(scenario);
    int status = 0;
    const QJsonObject account = fetchKeyAccount(KXServerAddress::url(QStringLiteral("keyaccount.json")), &status);
    // Stops here on failure, as the checks below would otherwise run on an empty shop.
    ASSERT_EQ(status, 200);

    KXKeyAccountShop::apply(account.value(QStringLiteral("shop")).toObject());

    const QList<KXLoyaltyProgram> programs = KXLoyaltyProgramList::instance()->programs();
    ASSERT_EQ(programs.size(), 1);
    EXPECT_EQ(programs.first().xtciName(), QStringLiteral("BONUSWELT"));
    EXPECT_EQ(programs.first().numberDescription(), QStringLiteral("Bonusnummer"));
    EXPECT_TRUE(programs.first().isValidNumber(QStringLiteral("1234567890")));
    // Five digits do not match \d{10}, while the ten digits above do.
    EXPECT_FALSE(programs.first().isValidNumber(QStringLiteral("12345")));
    const KXCustomerCardAbstract* card = KXCustomerCardFactory::instance()->getActiveCustomerCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), QStringLiteral("Kundenkarte"));
    EXPECT_TRUE(card->isEditable());
    EXPECT_TRUE(card->isValid(QStringLiteral("12345678")));
    const KXClientStrategyException strategy = KXOrderingDetails::instance()->clientStrategyException();
    EXPECT_FALSE(strategy.isDefault());
    EXPECT_EQ(strategy.connectStrategy(), 2);
    EXPECT_EQ(strategy.passwordStrategy(), 2);
    EXPECT_EQ(strategy.passwordTarget(), QStringLiteral("https://partner.example/passwort"));
    EXPECT_EQ(strategy.myAccountStrategy(), 2);
    // The data holds just "sso"; the expected address is that path at the root of the loopback
    // server.
    EXPECT_EQ(strategy.myAccountUrl(), server.baseUrl().resolved(QUrl(QStringLiteral("/sso"))));
    // Addresses without a scheme lie on the order server: its partner page
    // sends the browser on to the strategy's redirect address.
    EXPECT_EQ(strategy.loginUrl(), server.baseUrl().resolved(QUrl(QStringLiteral("/cdiscount/login"))));
    QNetworkAccessManager manager;
    QNetworkRequest request(strategy.loginUrl());
    // With the manual policy the redirect is not followed, so its target can be read from the
    // reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(30000));
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    reply->deleteLater();
    // Only the start is compared, because the login page appends a query with its code to the
    // redirect address.
    EXPECT_TRUE(target.toString().startsWith(strategy.redirectUrl().toString())) << target.toString().toStdString();
}

TEST_F(KeyAccountShop, WithoutAShopTheOrdinaryLoginHoldsAndNothingIsOffered)
{
    // Turns the shop on first, so that the empty results below prove a reset and not merely an
    // untouched start.
    KXKeyAccountShop::apply(QJsonDocument::fromJson(KEY_ACCOUNT).object().value(QStringLiteral("shop")).toObject());
    int status = 0;
    fetchKeyAccount(KXServerAddress::url(QStringLiteral("keyaccount.json")), &status);
    // No key account was put into the scenario here, and the server answers that with 404.
    EXPECT_EQ(status, 404);

    KXKeyAccountShop::apply(QJsonObject());

    EXPECT_TRUE(KXLoyaltyProgramList::instance()->programs().isEmpty());
    EXPECT_EQ(KXCustomerCardFactory::instance()->getActiveCustomerCard(), nullptr);
    const KXClientStrategyException strategy = KXOrderingDetails::instance()->clientStrategyException();
    EXPECT_TRUE(strategy.isDefault());
    EXPECT_EQ(strategy.connectStrategy(), 0);
    // The ordinary state is not zero throughout: connect falls back to 0, my account to 1.
    EXPECT_EQ(strategy.myAccountStrategy(), 1);
}
