/*
 * Tests the proxy preferences box from the typed input to the proxy that is stored and in force.
 * One test runs through the modes and opens a second box to see the stored result; the other sends
 * a connection test through a small local server that plays the proxy. Both share a fixture whose
 * helper operates the widgets. The stored configuration and Qt's application proxy are
 * process-wide, so TearDown resets both.
 */
#include "KXPreferencesNetworkingTest.h"
#include "KXPreferencesProxy.h"
#include "KXProxyConfiguration.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {
struct ProxyCase
{
    const char* name;
    const char* button;
    QString host;
    int port;
    KXProxyConfiguration::Mode storedMode;
    QNetworkProxy::ProxyType applied;
};

class ProxyBox : public ::testing::TestWithParam<ProxyCase>
{
protected:
    void TearDown() override
    {
        // Both calls are needed: store replaces the saved choice, apply the proxy in force.
        // Otherwise later network tests could be sent to proxy.example.
        const KXProxyConfiguration direct;
        direct.store();
        direct.apply();
    }

    // Fills host and port whatever the mode, so the None case also carries a host that must have
    // no effect.
    static void type(KXPreferencesProxy& box, const char* button, const QString& host, int port)
    {
        box.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        box.findChild<QLineEdit*>(QStringLiteral("proxyHost"))->setText(host);
        box.findChild<QSpinBox*>(QStringLiteral("proxyPort"))->setValue(port);
    }
};
}

// Accepting stores the proxy and makes it the program's at once; a manual
// proxy without a host would cut every connection off and counts as none.
TEST_P(ProxyBox, AcceptingStoresTheProxyAndAppliesIt)
{
    const ProxyCase& testCase = GetParam();
    KXPreferencesProxy box(nullptr);
    box.readFromConfig();
    type(box, testCase.button, testCase.host, testCase.port);
    box.writeToConfig();

    const KXProxyConfiguration stored = KXProxyConfiguration::stored();
    EXPECT_EQ(stored.mode, testCase.storedMode);
    // In system mode the proxy in force depends on the machine running the test, so only the
    // stored mode is compared.
    if (testCase.storedMode != KXProxyConfiguration::SystemProxy) {
        const QNetworkProxy applied = QNetworkProxy::applicationProxy();
        EXPECT_EQ(applied.type(), testCase.applied);
        if (testCase.applied == QNetworkProxy::HttpProxy) {
            EXPECT_EQ(applied.hostName(), testCase.host);
            EXPECT_EQ(int(applied.port()), testCase.port);
        }
    }

    // A new box has none of the typed input, so its mode can only come from the store.
    KXPreferencesProxy reopened(nullptr);
    reopened.readFromConfig();
    EXPECT_EQ(reopened.configuration().mode, testCase.storedMode);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ProxyBox,
    ::testing::Values(ProxyCase{"Manual", "proxyManual", QStringLiteral("proxy.example"), 3128,
                                KXProxyConfiguration::ManualProxy, QNetworkProxy::HttpProxy},
                      ProxyCase{"ManualWithoutHost", "proxyManual", QString(), 3128, KXProxyConfiguration::NoProxy,
                                QNetworkProxy::NoProxy},
                      ProxyCase{"System", "proxySystem", QString(), 8080, KXProxyConfiguration::SystemProxy,
                                QNetworkProxy::NoProxy},
                      ProxyCase{"None", "proxyNone", QStringLiteral("proxy.example"), 3128,
                                KXProxyConfiguration::NoProxy, QNetworkProxy::NoProxy}),
    [](const auto& info) { return std::string(info.param.name); });

// The connection test goes the way the box shows, before anything is stored:
// a proxy on this machine receives the request for the server's address.
TEST_F(ProxyBox, TheConnectionTestGoesThroughTheTypedProxy)
{
    QTcpServer proxyServer;
    // Without a port argument the system picks a free one, which serverPort reports below.
    ASSERT_TRUE(proxyServer.listen(QHostAddress::LocalHost));
    QByteArray requestLine;
    QObject::connect(&proxyServer, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = proxyServer.nextPendingConnection();
        // client is captured by value because the local pointer is gone by the time readyRead
        // fires.
        QObject::connect(client, &QTcpSocket::readyRead, [client, &requestLine] {
            const QByteArray request = client->readAll();
            if (requestLine.isEmpty())
                requestLine = request.left(request.indexOf("\r\n"));
            client->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
        });
    });

    KXPreferencesProxy proxy(nullptr);
    proxy.readFromConfig();
    type(proxy, "proxyManual", QStringLiteral("127.0.0.1"), proxyServer.serverPort());
    KXPreferencesNetworkingTest test(nullptr, &proxy);
    // Names under .invalid never resolve, so the test can succeed only if the request went to the
    // proxy.
    test.setTarget([] { return QUrl(QStringLiteral("http://tav-server.invalid/ping")); });
    QSignalSpy finished(&test, &KXPreferencesNetworkingTest::testFinished);
    test.startTest();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.first().first().toBool()) << test.resultText().toStdString();
    // A client sends a proxy the absolute address; a server reached directly would see only the
    // path /ping.
    EXPECT_TRUE(requestLine.startsWith("HEAD http://tav-server.invalid/ping")) << requestLine.constData();
    EXPECT_EQ(KXProxyConfiguration::stored().mode, KXProxyConfiguration::NoProxy);
}
