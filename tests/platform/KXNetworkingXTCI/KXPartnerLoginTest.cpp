/*
 * Follows a partner login from the login page to the order server. The page answers with a
 * redirect, a token is made from its query, and the partner's order processor logs in with that
 * token. PartnerLogin runs this for both partners, which differ in their strategy number, their
 * addresses and the form of the token. The tests hold the server to its rules: a token works once
 * and for its own partner only, and neither its values nor the nonce appear in the journal.
 */
#include "KXAccountFixture.h"

#include "KXCredentials.h"
#include "KXOrderProcessor.h"
#include "KXOrderProcessorRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {
const int ANSWER_WAIT_MS = 30000;

// Without an answer the status stays 0, and without a redirect the location is empty, so a failed
// fetch shows up in the callers' checks.
struct PageAnswer
{
    int status = 0;
    QUrl location;
};

// What the page answers, without following a redirect.
PageAnswer fetch(const QUrl& url)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Returns when the reply finishes or the time runs out; a timeout is not reported separately
    // and ends as status 0.
    finished.wait(ANSWER_WAIT_MS);
    PageAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    reply->deleteLater();
    return answer;
}

// The token as the partner screens make it from the redirect.
QString cdiscountToken(const QUrl& redirect)
{
    return QUrlQuery(redirect).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
}

// Puts all query items into one JSON object and adds the nonce, which the client knows from its
// own login address. With the query x=1 and the nonce abc123 this gives
// {"nonce":"abc123","x":"1"}.
QString fnacToken(const QUrl& redirect, const QString& nonce)
{
    QJsonObject object;
    for (const auto& item : QUrlQuery(redirect).queryItems(QUrl::FullyDecoded))
        object.insert(item.first, item.second);
    // Inserted last, so it replaces an item of the same name from the redirect.
    object.insert(QStringLiteral("nonce"), nonce);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
}

// The login path is resolved against the server's address and has no leading slash; the redirect
// path is compared with QUrl::path() and needs one.
struct PartnerCase
{
    const char* name;
    int connectStrategy;
    const char* loginPath;
    const char* redirectPath;
};

void PrintTo(const PartnerCase& row, std::ostream* os)
{
    *os << row.name;
}

class PartnerLogin : public AccountsAgainstLoopbackServer, public ::testing::WithParamInterface<PartnerCase>
{
protected:
    QString tokenFor(const QUrl& redirect) const
    {
        // Strategy 2 uses the bare code as its token, the other one the JSON object with the
        // nonce.
        return GetParam().connectStrategy == 2 ? cdiscountToken(redirect) : fnacToken(redirect, nonce);
    }
    QUrl loginUrl() const
    {
        QUrl url = server.baseUrl().resolved(QUrl(QString::fromLatin1(GetParam().loginPath)));
        // Only strategy 4 works with a nonce; its login page answers 400 without one.
        if (GetParam().connectStrategy == 4)
            url.setQuery(QUrlQuery{{QStringLiteral("nonce"), nonce}});
        return url;
    }
    // Used for the login address as well as the token, since the server accepts a code only with
    // the nonce it was issued for.
    const QString nonce = QStringLiteral("n0nce4711");
    KXOrderProcessor* processor() const { return KXOrderProcessorRegistry::instance()->orderProcessor(GetParam().connectStrategy); }
};

TEST_P(PartnerLogin, RedirectCarriesATokenThatLogsInOnce)
{
    const PageAnswer page = fetch(loginUrl());
    ASSERT_EQ(page.status, 302);
    EXPECT_EQ(page.location.path(), QString::fromLatin1(GetParam().redirectPath));
    EXPECT_TRUE(page.location.path().endsWith(QLatin1String(".html")));
    const QString token = tokenFor(page.location);

    // The token takes the place of the password and the user name stays empty. The first login
    // uses the token up, so the same credentials then give error 3.
    const KXNetworkingError first = processor()->login(KXCredentials(QString(), token));
    const KXNetworkingError second = processor()->login(KXCredentials(QString(), token));

    EXPECT_FALSE(first.errorOccurred()) << first.errorCode();
    EXPECT_EQ(second.errorCode(), 3);
    EXPECT_EQ(fetch(page.location).status, 200);
    QByteArray journal;
    for (const KXLoopbackJournal::Entry& entry : server.journal())
        journal += QJsonDocument(entry.toJson()).toJson();
    // Checks the value of each query item. An empty value would fail here, as it is contained in
    // any text.
    for (const auto& item : QUrlQuery(page.location).queryItems(QUrl::FullyDecoded))
        EXPECT_FALSE(journal.contains(item.second.toUtf8())) << item.first.toStdString();
    EXPECT_FALSE(journal.contains(nonce.toUtf8()));
}

TEST_P(PartnerLogin, TokenOfTheOtherPartnerIsRefused)
{
    const QString token = tokenFor(fetch(loginUrl()).location);
    // Swaps the two strategies: 2 becomes 4 and 4 becomes 2.
    const int other = GetParam().connectStrategy == 2 ? 4 : 2;

    EXPECT_EQ(KXOrderProcessorRegistry::instance()->orderProcessor(other)->login(KXCredentials(QString(), token)).errorCode(), 3);
    // The refusal must not use the token up: its own partner can still log in with it afterwards.
    EXPECT_FALSE(processor()->login(KXCredentials(QString(), token)).errorOccurred());
}

INSTANTIATE_TEST_SUITE_P(Partners, PartnerLogin,
                         ::testing::Values(PartnerCase{"CDiscount", 2, "cdiscount/login", "/cdiscount/redirect.html"},
                                           PartnerCase{"Fnac", 4, "fnac/login", "/fnac/redirect.html"}),
                         [](const ::testing::TestParamInfo<PartnerCase>& info) { return std::string(info.param.name); });

TEST_F(AccountsAgainstLoopbackServer, FnacIssuesOneCodePerNonceAndOnlyForThatNonce)
{
    const QUrl login = server.baseUrl().resolved(QUrl(QStringLiteral("fnac/login?nonce=abc123")));
    const PageAnswer first = fetch(login);
    ASSERT_EQ(first.status, 302);

    // The nonce was spent by the first request, so asking again with abc123 is refused, as is a
    // request without a nonce.
    EXPECT_EQ(fetch(login).status, 400);
    EXPECT_EQ(fetch(server.baseUrl().resolved(QUrl(QStringLiteral("fnac/login")))).status, 400);
    KXOrderProcessor* fnac = KXOrderProcessorRegistry::instance()->orderProcessor(4);
    // The code is right but comes with another nonce. This attempt must leave the code usable,
    // because the next line logs in with it.
    EXPECT_EQ(fnac->login(KXCredentials(QString(), fnacToken(first.location, QStringLiteral("xyz789")))).errorCode(), 3);
    EXPECT_FALSE(fnac->login(KXCredentials(QString(), fnacToken(first.location, QStringLiteral("abc123")))).errorOccurred());
}

TEST_F(AccountsAgainstLoopbackServer, BothPartnerBitsLogInAsCDiscount)
{
    // 0x6 has both partner bits set, 0x2 and 0x4. The registry then prefers 0x2 and returns the
    // very same processor object as for 0x2 alone.
    EXPECT_EQ(KXOrderProcessorRegistry::instance()->orderProcessor(0x6)->partnerName(), QStringLiteral("cdiscount"));
    EXPECT_EQ(KXOrderProcessorRegistry::instance()->orderProcessor(0x6),
              KXOrderProcessorRegistry::instance()->orderProcessor(0x2));
}
