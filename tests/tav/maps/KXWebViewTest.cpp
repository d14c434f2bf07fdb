/*
 * Checks running scripts in a web view and loading pages from an HTTPS server on the loopback
 * address. Script tests load a small page, wait for loadFinished and only then let
 * KXJavaScriptExecutor evaluate a script, whose value comes back as a QVariant that is invalid
 * when there is none. Certificate tests switch acceptance through TAV_TEST_ACCEPT_LOOPBACK_CERT,
 * which belongs to the whole process and so has to be removed after each test.
 */
#include "KXJavaScriptExecutor.h"
#include "KXLegacyWebTestSupport.h"
#include "KXTestHttpsServer.h"
#include "KXWebView.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ScriptCase
{
    // Becomes the end of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    const char* script;
    QVariant expected;
};

class KXJavaScriptExecutorTest : public ::testing::TestWithParam<ScriptCase>
{
};

TEST_P(KXJavaScriptExecutorTest, GivesTheScriptsValueOrNone)
{
    QWidget parent;
    KXWebView* view = KXWebView::createWebView(&parent);
    // The spy has to exist before setHtml() so that it sees the signal. The page defines
    // getPrintMapUrl(), so the script may run only once loading has finished.
    QSignalSpy finished(view, &KXWebView::loadFinished);
    view->setHtml(QStringLiteral("<html><head><script>function getPrintMapUrl() { return \"https://x/?a=1\"; }"
                                 "</script></head><body></body></html>"));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(KXJavaScriptExecutor(view).execute(QString::fromLatin1(GetParam().script)), GetParam().expected);
}

// A call of an unknown function, a syntax error and a script that yields undefined all give an
// invalid QVariant, so the caller cannot tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KXJavaScriptExecutorTest,
    ::testing::Values(ScriptCase{"definedFunction", "getPrintMapUrl()", QVariant(QStringLiteral("https://x/?a=1"))},
                      ScriptCase{"undefinedFunction", "getSomethingElse()", QVariant()},
                      ScriptCase{"syntaxError", "getPrintMapUrl(", QVariant()},
                      ScriptCase{"nothingReturned", "undefined", QVariant()}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(KXJavaScriptExecutorTest, ScriptThatTakesTooLongGivesNone)
{
    QWidget parent;
    KXWebView* view = KXWebView::createWebView(&parent);
    QSignalSpy finished(view, &KXWebView::loadFinished);
    view->setHtml(QStringLiteral("<html><body></body></html>"));
    ASSERT_TRUE(finished.wait(20000));
    // The loop keeps the page busy for 1500 ms against a limit of 300 ms, so execute() has to give
    // up about 1200 ms before 'late' could be returned.
    const QString busy = QStringLiteral("var start = Date.now(); while (Date.now() - start < 1500) {} 'late'");
    EXPECT_FALSE(KXJavaScriptExecutor(view, 300).execute(busy).isValid());
    // The view still answers afterwards; the late value goes nowhere.
    EXPECT_EQ(KXJavaScriptExecutor(view).execute(QStringLiteral("1 + 1")).toInt(), 2);
}

// The loopback server's certificate is trusted only while the test variable is set.
class KXWebViewLoopbackCertificateTest : public ::testing::TestWithParam<bool>
{
protected:
    // Runs after a failed ASSERT as well, so a case that set the variable cannot change the tests
    // after it.
    void TearDown() override { qunsetenv("TAV_TEST_ACCEPT_LOOPBACK_CERT"); }
};

TEST_P(KXWebViewLoopbackCertificateTest, PageOnTheHttpsServerLoadsOnlyWhenAccepted)
{
    const bool accept = GetParam();
    if (accept)
        qputenv("TAV_TEST_ACCEPT_LOOPBACK_CERT", "1");
    KXTestHttpsServer server;
    ASSERT_TRUE(server.isReady());
    server.setResponse("/page", pageAnswering(QStringLiteral("https://answer/")));
    QWidget parent;
    KXWebView* view = KXWebView::createWebView(&parent);
    const QUrl page = server.baseUrl().resolved(QUrl(QStringLiteral("page")));
    view->load(page);
    // With the variable unset the load must fail. The page's function then does not exist, and the
    // script below gives an invalid QVariant instead of the address.
    EXPECT_EQ(waitForLoadAt(view, page), accept);
    EXPECT_EQ(KXJavaScriptExecutor(view).execute(QStringLiteral("getPrintMapUrl()")),
              accept ? QVariant(QStringLiteral("https://answer/")) : QVariant());
}

INSTANTIATE_TEST_SUITE_P(Variable, KXWebViewLoopbackCertificateTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "set" : "unset");
                         });

TEST(KXWebViewTest, OnlyTheLoopbackAddressMayBeAcceptedAndOnlyUnderTheVariable)
{
    const QUrl loopback(QStringLiteral("https://127.0.0.1:4443/"));
    EXPECT_FALSE(KXWebView::acceptsUntrustedCertificate(loopback));
    qputenv("TAV_TEST_ACCEPT_LOOPBACK_CERT", "1");
    EXPECT_TRUE(KXWebView::acceptsUntrustedCertificate(loopback));
    EXPECT_FALSE(KXWebView::acceptsUntrustedCertificate(QUrl(QStringLiteral("https://127.0.0.2/"))));
    EXPECT_FALSE(KXWebView::acceptsUntrustedCertificate(QUrl(QStringLiteral("https://localhost/"))));
    qunsetenv("TAV_TEST_ACCEPT_LOOPBACK_CERT");
}

} // namespace
