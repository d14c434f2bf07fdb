/*
 * Tests the login through a partner's web page without a real browser. A test sets the strategy,
 * shows the partner's screen, asks the loopback server's login page where it redirects to, and
 * passes that address to handleUrlChanged(). The login requests in the server's journal and the
 * current screen then tell whether the address was taken as a login. The address handed over may
 * also be re-encoded, repeated or altered, to pin down what counts as the partner's redirect.
 */
#include "KXWizardFixture.h"

#include "KXOrderWizardScreenLoginCDiscount.h"
#include "KXOrderWizardScreenLoginFnac.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

namespace {
// This is an upper limit, not a delay: the wait ends as soon as the reply has finished.
const int PAGE_WAIT_MS = 30000;

// The debug lines written while it lives.
class DebugCapture
{
public:
    DebugCapture()
    {
        // The list is static and outlives each capture, so lines of an earlier one have to be
        // dropped first.
        lines().clear();
        // Qt hands back the handler installed so far, and the destructor puts it back. Captures
        // therefore have to end in the reverse order of their creation.
        myPrevious = qInstallMessageHandler(&collect);
    }
    ~DebugCapture() { qInstallMessageHandler(myPrevious); }
    // A copy would restore the old handler a second time, possibly while the other capture is
    // still in use.
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    // Qt takes a plain function pointer as handler, so this has to be static and reach the list
    // through lines(). Messages of other types are dropped while the capture lives.
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtDebugMsg)
            lines() << message;
    }
    QtMessageHandler myPrevious = nullptr;
};

// Where the partner's page sends the browser, without following it.
QUrl redirectOf(const QUrl& url)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // With the manual policy the redirect answer itself is the result and its target can be read;
    // a followed redirect would deliver the target page instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    // The spy is attached in time although the request has already been started, since the reply
    // finishes from the event loop, which first runs in wait().
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(PAGE_WAIT_MS);
    // A relative target is completed with the server's scheme, host and port. Without a redirect
    // the attribute is empty and the requested address itself comes back.
    const QUrl target = url.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    reply->deleteLater();
    return target;
}

// Every character of the text percent-encoded.
QString encodedFully(const QString& text)
{
    QString encoded;
    // Works on UTF-8 bytes, so A becomes %41 and ü becomes %C3%BC. The cast to unsigned char keeps
    // bytes from 0x80 up from turning negative where char is signed.
    for (const char byte : text.toUtf8())
        encoded += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    return encoded;
}

class PartnerWebLogin : public WizardAgainstLoopbackServer
{
protected:
    // The partner's screen shown; its page shows the shop's neutral page,
    // so that only the test's redirects reach the screen.
    template <typename Screen>
    Screen* showPartnerScreen(int connectStrategy, const char* partner)
    {
        KXClientStrategyException strategy;
        strategy.setConnectStrategy(connectStrategy);
        strategy.setPartnerUrls(server.baseUrl().resolved(QUrl(QStringLiteral("/sso"))), redirectUrl(partner));
        setStrategy(strategy);
        createWizard(0, 1);
        // The partner's screen is expected to be the first one of the wizard, which PartnerPaths
        // checks for each strategy.
        auto* screen = qobject_cast<Screen*>(wizard->screens().first());
        wizard->showPage(screen->widget());
        return screen;
    }
    QUrl redirectUrl(const char* partner) const
    {
        return server.baseUrl().resolved(QUrl(QStringLiteral("/%1/redirect.html").arg(partner)));
    }
    // The partner's login page, with the query the screen gives its own.
    QUrl partnerLoginUrl(const char* partner, const QUrl& screenLoginUrl) const
    {
        QUrl url = server.baseUrl().resolved(QUrl(QStringLiteral("/%1/login").arg(partner)));
        // Taking over the query passes on what the screen itself put into its login address, such
        // as the nonce for Fnac.
        url.setQuery(screenLoginUrl.query());
        return url;
    }
    int partnerLogins() const { return journalOf(QStringLiteral("login_request")).size(); }
};
}

namespace {
struct PartnerPathCase
{
    const char* name;
    int connectStrategy;
    QString loginScreen;
};

void PrintTo(const PartnerPathCase& path, std::ostream* os)
{
    *os << path.name;
}

class PartnerPaths : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<PartnerPathCase>
{
};
}

TEST_P(PartnerPaths, OnlyThePartnersLoginPrecedesTheAddress)
{
    KXClientStrategyException strategy;
    strategy.setConnectStrategy(GetParam().connectStrategy);
    setStrategy(strategy);

    createWizard(0, 1);

    // The two positions below are read by index, so a shorter list has to stop the test here.
    ASSERT_GE(wizard->screens().size(), 2);
    EXPECT_EQ(QString::fromLatin1(wizard->screens().at(0)->metaObject()->className()), GetParam().loginScreen);
    EXPECT_EQ(QString::fromLatin1(wizard->screens().at(1)->metaObject()->className()),
              QStringLiteral("KXOrderWizardScreenBillingAddress"));
}

// 6 is 2 and 4 together; with both set, the CDiscount screen has to win.
INSTANTIATE_TEST_SUITE_P(
    Strategies, PartnerPaths,
    ::testing::Values(PartnerPathCase{"CDiscount", 2, QStringLiteral("KXOrderWizardScreenLoginCDiscount")},
                      PartnerPathCase{"Fnac", 4, QStringLiteral("KXOrderWizardScreenLoginFnac")},
                      PartnerPathCase{"BothMeanCDiscount", 6, QStringLiteral("KXOrderWizardScreenLoginCDiscount")}),
    [](const ::testing::TestParamInfo<PartnerPathCase>& info) { return std::string(info.param.name); });

TEST_F(PartnerWebLogin, CDiscountLogsInOncePerShowWithTheDecodedCode)
{
    auto* screen = showPartnerScreen<KXOrderWizardScreenLoginCDiscount>(2, "cdiscount");
    const QUrl issued = redirectOf(partnerLoginUrl("cdiscount", screen->loginUrl()));
    const QString code = QUrlQuery(issued).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    ASSERT_FALSE(code.isEmpty()) << issued.toString().toStdString();
    QUrl redirect = redirectUrl("cdiscount");
    // Even characters that need no escaping are encoded here, so the screen has to decode the code
    // before it sends it.
    redirect.setQuery(QStringLiteral("code=") + encodedFully(code), QUrl::StrictMode);
    // The capture starts only now, so the lines checked below come from the handling of the
    // redirect and not from fetching it.
    DebugCapture debug;

    screen->handleUrlChanged(redirect);
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenBillingAddress"));
    EXPECT_EQ(partnerLogins(), 1);

    // The same address arrives again without a new show, so the count has to stay at 1 and the
    // screen only notes that the host is already logged in.
    screen->handleUrlChanged(redirect);
    EXPECT_EQ(partnerLogins(), 1);
    EXPECT_TRUE(debug.lines().contains(QStringLiteral("127.0.0.1 already logged in.")))
        << debug.lines().join('\n').toStdString();
    // The login code must not turn up in the debug output.
    for (const QString& line : debug.lines())
        EXPECT_FALSE(line.contains(code)) << line.toStdString();

    // A new show is a new login.
    wizard->showPage(screen->widget());
    screen->handleUrlChanged(redirectOf(partnerLoginUrl("cdiscount", screen->loginUrl())));
    EXPECT_EQ(partnerLogins(), 2);
}

TEST_F(PartnerWebLogin, FnacSendsTheRedirectsItemsWithTheNonceOfItsLoginAddress)
{
    auto* screen = showPartnerScreen<KXOrderWizardScreenLoginFnac>(4, "fnac");
    const QString nonce = QUrlQuery(screen->loginUrl()).queryItemValue(QStringLiteral("nonce"));
    EXPECT_EQ(nonce.size(), 32);
    // Asking for the login address twice must give the same nonce. If each call made a new one,
    // the nonce the login page saw would differ from the one sent with the login.
    EXPECT_EQ(QUrlQuery(screen->loginUrl()).queryItemValue(QStringLiteral("nonce")), nonce);

    screen->handleUrlChanged(redirectOf(partnerLoginUrl("fnac", screen->loginUrl())));

    EXPECT_EQ(partnerLogins(), 1);
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenBillingAddress"));
}

namespace {
// The change is a plain function pointer, so only lambdas without captures can be used as cases.
struct ForeignCase
{
    const char* name;
    // Turns the partner's redirect address into another one.
    QUrl (*change)(QUrl);
};

void PrintTo(const ForeignCase& foreign, std::ostream* os)
{
    *os << foreign.name;
}

class ForeignAddress : public PartnerWebLogin, public ::testing::WithParamInterface<ForeignCase>
{
};
}

TEST_P(ForeignAddress, IsNoRedirect)
{
    auto* screen = showPartnerScreen<KXOrderWizardScreenLoginCDiscount>(2, "cdiscount");
    // The starting point is a genuine redirect, and each case alters one part of its address, so a
    // refusal can only be due to that part.
    const QUrl issued = redirectOf(partnerLoginUrl("cdiscount", screen->loginUrl()));

    screen->handleUrlChanged(GetParam().change(issued));

    EXPECT_EQ(partnerLogins(), 0);
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenLoginCDiscount"));
}

INSTANTIATE_TEST_SUITE_P(Addresses, ForeignAddress,
                         ::testing::Values(ForeignCase{"PathInOtherCase",
                                                       [](QUrl url) {
                                                           // Only the case of the letters differs; paths are
                                                           // compared case-sensitively.
                                                           url.setPath(QStringLiteral("/CDiscount/redirect.html"));
                                                           return url;
                                                       }},
                                           ForeignCase{"HostIsAPrefix",
                                                       [](QUrl url) {
                                                           url.setHost(QStringLiteral("127.0.0.10"));
                                                           return url;
                                                       }},
                                           ForeignCase{"OtherPort",
                                                       [](QUrl url) {
                                                           url.setPort(url.port() + 1);
                                                           return url;
                                                       }},
                                           ForeignCase{"PathLongerThanTheRedirect",
                                                       [](QUrl url) {
                                                           // The result, /cdiscount/redirect.html/more, still
                                                           // begins with the expected path, so the whole path
                                                           // has to be compared.
                                                           url.setPath(url.path() + QStringLiteral("/more"));
                                                           return url;
                                                       }}),
                         [](const ::testing::TestParamInfo<ForeignCase>& info) {
                             return std::string(info.param.name);
                         });
