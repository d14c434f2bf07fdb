// What a request asks on its way (a server's or proxy's login, a
// certificate with errors): asked in the GUI thread while the request's
// thread waits, kept in memory for the other threads, never sent
// unencrypted to another machine.
#include "KXHttpPost.h"
#include "KXNetworkAccessManagerSignalDispatcher.h"
#include "KXNetworkClient.h"
#include "KXNetworkQuestions.h"
#include "KXNetworkTransfer.h"
#include "KXTestHttpServer.h"
#include "KXTestHttpsServer.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QThread>
#include <QtConcurrent>
#include <gtest/gtest.h>

namespace {
const qint64 QUESTION_CAP_BYTES = 1024 * 1024;
// The value of the header in HTTP's Basic scheme: the word Basic and the Base64 form of user,
// colon and password. wantLogin() compares the whole header with it, so any other login is turned
// down.
const QByteArray LOGIN = "Basic " + QByteArray("kunde:geheim").toBase64();

// A server (or proxy) that wants the login "kunde"/"geheim" of realm "Testshop".
void wantLogin(KXTestHttpServer* server, int status)
{
    // The status picks the pair of headers: 407 makes the server speak as a proxy, with
    // Proxy-Authenticate and Proxy-Authorization, and 401 as an ordinary server. It is captured by
    // value because the handler outlives this call.
    server->setRequestHandler([status](const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response) {
        const QByteArray given = request.header(status == 407 ? "proxy-authorization" : "authorization");
        if (given == LOGIN) {
            response->body = "ok";
            return true;
        }
        // Reached without a login as well as with a wrong one; both get the challenge again, which
        // is what lets a test count repeated questions.
        response->status = status;
        response->headers << qMakePair(QByteArray(status == 407 ? "Proxy-Authenticate" : "WWW-Authenticate"),
                                       QByteArray("Basic realm=\"Testshop\""));
        return true;
    });
}

// What a question reached, and in which thread.
struct Asked
{
    // One entry for each question, so its size is the number of times the user was asked.
    QList<QUrl> urls;
    QStringList realms;
    // Starts true and is combined with each question, so a single one in another thread turns it
    // false for good. It is also true when nothing was asked, so check the number of questions
    // first.
    bool inGuiThread = true;
};
}

// The logins, the signal connections, the silence cap and the proxy are shared by the whole
// process, so the fixture clears them around each test; the tests would otherwise depend on their
// order.
class NetworkQuestions : public ::testing::Test
{
protected:
    void SetUp() override { KXNetworkQuestions::forgetLogins(); }
    void TearDown() override
    {
        // The connected lambdas hold this fixture or locals of a test. They must be gone before
        // those are destroyed, or a later question would call into freed memory.
        QObject::disconnect(dispatcher(), nullptr, nullptr, nullptr);
        KXNetworkQuestions::forgetLogins();
        KXNetworkClient::setLongestSilence(0);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    static KXNetworkAccessManagerSignalDispatcher* dispatcher() { return KXNetworkAccessManagerSignalDispatcher::instance(); }

    // Answers every login question with the user and password given.
    void answerLogins(const QString& user, const QString& password, int answeredAfterMs = 0)
    {
        // Stands in for the login dialog: it notes the question, lets the given time pass and
        // fills in the authenticator. Whoever emitted the signal reads the answer from that
        // object, so it must be filled before this returns.
        const auto fill = [this, user, password, answeredAfterMs](const QUrl& url, QAuthenticator* authenticator) {
            asked.urls << url;
            asked.realms << authenticator->realm();
            asked.inGuiThread = asked.inGuiThread && QThread::currentThread() == qApp->thread();
            QElapsedTimer thinking;
            thinking.start();
            // Waits by processing events instead of sleeping, so that the GUI thread goes on
            // serving timers and sockets, as it does while a real dialog is open.
            while (thinking.elapsed() < answeredAfterMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            authenticator->setUser(user);
            authenticator->setPassword(password);
        };
        // The dispatcher is sender and context object of both connections, so the one disconnect
        // in TearDown() removes them together.
        QObject::connect(dispatcher(), &KXNetworkAccessManagerSignalDispatcher::authenticationRequired, dispatcher(), fill);
        QObject::connect(dispatcher(), &KXNetworkAccessManagerSignalDispatcher::proxyAuthenticationRequired, dispatcher(),
                         [fill](const QUrl& url, QAuthenticator* authenticator, const QString&) { fill(url, authenticator); });
    }

    // Runs in the calling thread, which is the test's own GUI thread unless postFromWorker() calls
    // it.
    KXNetworkAnswer post(const QUrl& url) { return KXHttpPost::send(url, "<a/>", "text/xml", {}, {QUESTION_CAP_BYTES, 60}); }
    // From a worker thread of its own (an order run's thread, say).
    KXNetworkAnswer postFromWorker(const QUrl& url)
    {
        // A pool of its own gives each call a fresh thread, so a login found by a later call
        // cannot come from something kept in the earlier thread.
        QThreadPool pool;
        QFuture<KXNetworkAnswer> answer = QtConcurrent::run(&pool, [this, url] { return post(url); });
        // The worker's question is answered in this thread. Blocking on the result straight away
        // would leave the two waiting for each other, so events are processed until the answer is
        // there.
        while (!answer.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return answer.result();
    }

    KXTestHttpServer server;
    Asked asked;
};

TEST_F(NetworkQuestions, AWorkersLoginIsAskedInTheGuiThreadAndTheRequestGoesAgainWithIt)
{
    wantLogin(&server, 401);
    answerLogins(QStringLiteral("kunde"), QStringLiteral("geheim"));

    const KXNetworkAnswer answer = postFromWorker(server.baseUrl().resolved(QUrl(QStringLiteral("/xtci"))));

    EXPECT_TRUE(answer.isOk()) << answer.transportError().errorMessage().toStdString();
    ASSERT_EQ(asked.urls.size(), 1);
    EXPECT_EQ(asked.urls.first().path(), QStringLiteral("/xtci"));
    EXPECT_EQ(asked.realms.first(), QStringLiteral("Testshop"));
    EXPECT_TRUE(asked.inGuiThread);
    // The first request goes without a login and gets the 401; the second carries the answer given
    // to the question.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().last().header("authorization"), LOGIN);
}

// Three requests run in a worker, in the GUI thread and in another worker. The server wants the
// login from each of them, yet the user is asked once, so the later two take it from the shared
// memory.
TEST_F(NetworkQuestions, TheLoginGivenOnceServesTheRequestsOfOtherThreads)
{
    wantLogin(&server, 401);
    answerLogins(QStringLiteral("kunde"), QStringLiteral("geheim"));
    const QUrl url = server.baseUrl().resolved(QUrl(QStringLiteral("/xtci")));

    EXPECT_TRUE(postFromWorker(url).isOk());
    EXPECT_TRUE(post(url).isOk());
    EXPECT_TRUE(postFromWorker(url).isOk());

    EXPECT_EQ(asked.urls.size(), 1);
}

// The sequence is a request without login, the first question, a request with the wrong login,
// then the second question. That one leaves the authenticator empty, which counts as a refusal: no
// third request follows, so questions and requests both come to 2.
TEST_F(NetworkQuestions, AWrongLoginIsAskedForAgainAndARefusalEndsTheRequest)
{
    wantLogin(&server, 401);
    int questions = 0;
    QObject::connect(dispatcher(), &KXNetworkAccessManagerSignalDispatcher::authenticationRequired, dispatcher(),
                     [&questions](const QUrl&, QAuthenticator* authenticator) {
                         // The first answer is wrong, the second question is cancelled.
                         if (++questions == 1) {
                             authenticator->setUser(QStringLiteral("kunde"));
                             authenticator->setPassword(QStringLiteral("falsch"));
                         }
                     });

    const KXNetworkAnswer answer = post(server.baseUrl().resolved(QUrl(QStringLiteral("/xtci"))));

    EXPECT_EQ(questions, 2);
    EXPECT_EQ(answer.httpStatus, 401);
    EXPECT_EQ(answer.transportError().errorCode(), 26);
    EXPECT_EQ(server.requests().size(), 2);
}

// Nothing is connected to the dispatcher here, so no one can answer. The request must end with the
// login error instead of waiting.
TEST_F(NetworkQuestions, WithoutPromptsALoginIsRefusedAtOnce)
{
    wantLogin(&server, 401);
    QElapsedTimer took;
    took.start();

    const KXNetworkAnswer answer = postFromWorker(server.baseUrl().resolved(QUrl(QStringLiteral("/xtci"))));

    EXPECT_EQ(answer.transportError().errorCode(), 26);
    EXPECT_EQ(answer.transportError().errorMessage(),
              QStringLiteral("Der Server hat die Anmeldung nicht angenommen (HTTP 401). Bitte prüfen Sie Benutzername "
                             "und Passwort und versuchen Sie es noch einmal."));
    // Far below the request's 60 seconds of allowed silence, so a pass shows that the refusal
    // ended the request and not the time-out.
    EXPECT_LT(took.elapsed(), 10000);
}

// The time the user takes is no silence of the server.
TEST_F(NetworkQuestions, TheUsersTimeToAnswerDoesNotCountAsSilence)
{
    wantLogin(&server, 401);
    KXNetworkClient::setLongestSilence(1);
    // 2500 ms of thinking against a cap of 1 second: if the silence clock ran on during the
    // question, the request would end as Silent.
    answerLogins(QStringLiteral("kunde"), QStringLiteral("geheim"), 2500);

    const KXNetworkAnswer answer = postFromWorker(server.baseUrl().resolved(QUrl(QStringLiteral("/xtci"))));

    EXPECT_TRUE(answer.isOk()) << answer.transportError().errorMessage().toStdString();
}

// Another machine behind plain http never gets a login: the server of the
// test stands in as the proxy, so whatever would leave arrives there.
TEST_F(NetworkQuestions, ALoginForAnotherMachineWithoutHttpsIsNeitherAskedNorSent)
{
    wantLogin(&server, 401);
    // The right login is on offer, so an empty list of questions shows that none was asked, not
    // merely that none could be answered.
    answerLogins(QStringLiteral("kunde"), QStringLiteral("geheim"));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, server.baseUrl().host(), quint16(server.baseUrl().port())));

    const KXNetworkAnswer answer = post(QUrl(QStringLiteral("http://198.51.100.7/xtci")));

    EXPECT_TRUE(asked.urls.isEmpty());
    EXPECT_EQ(int(answer.outcome), int(KXNetworkAnswer::Outcome::Refused));
    EXPECT_EQ(answer.transportError().errorCode(), 25);
    EXPECT_TRUE(answer.transportError().errorMessage().startsWith(
        QStringLiteral("http://198.51.100.7 verlangt eine Anmeldung, ist aber nicht verschlüsselt")));
    // The one request is the first attempt, which went out without a login. The 401 to it ends as
    // Refused, with nothing sent again.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().header("authorization").isEmpty());
}

// The requested address is another machine behind plain http, but the login is for the proxy, and
// that runs on this machine. The question must therefore name the proxy's address and port, not
// the requested one.
TEST_F(NetworkQuestions, AProxyOnThisMachineIsGivenItsLogin)
{
    wantLogin(&server, 407);
    answerLogins(QStringLiteral("kunde"), QStringLiteral("geheim"));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, server.baseUrl().host(), quint16(server.baseUrl().port())));

    const KXNetworkAnswer answer = postFromWorker(QUrl(QStringLiteral("http://198.51.100.7/xtci")));

    EXPECT_TRUE(answer.isOk()) << answer.transportError().errorMessage().toStdString();
    ASSERT_EQ(asked.urls.size(), 1);
    EXPECT_EQ(asked.urls.first(), QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    EXPECT_EQ(server.requests().last().header("proxy-authorization"), LOGIN);
}

// The proxy the preferences name is asked for its login wherever it runs; a
// server on another machine behind plain http that asks for a proxy's login
// (no proxy between) gets none.
TEST_F(NetworkQuestions, AProxyOnAnotherMachineIsAskedForItsLoginAServerAskingForOneIsNot)
{
    answerLogins(QStringLiteral("kunde"), QStringLiteral("geheim"));
    KXNetworkRequest request;
    request.url = QUrl(QStringLiteral("http://198.51.100.7/xtci"));
    KXNetworkTransfer throughProxy(request, 60, nullptr, [](const KXNetworkAnswer&) {});
    QAuthenticator proxyLogin;
    // Calls the question directly, without a proxy to connect to. The proxy passed in decides: one
    // with a host is asked for under its own address and port.
    KXNetworkQuestions::answerProxyLogin(
        {&throughProxy}, QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.firma.example"), 3128), &proxyLogin);
    ASSERT_EQ(asked.urls.size(), 1);
    EXPECT_EQ(asked.urls.first(), QUrl(QStringLiteral("http://proxy.firma.example:3128")));
    EXPECT_EQ(proxyLogin.user(), QStringLiteral("kunde"));
    EXPECT_EQ(proxyLogin.password(), QStringLiteral("geheim"));

    KXNetworkTransfer direct(request, 60, nullptr, [](const KXNetworkAnswer&) {});
    QAuthenticator serverAsked;
    // The type NoProxy stands for a server that asks for a proxy's login itself. The count of
    // questions stays at the 1 from above and the authenticator stays empty.
    KXNetworkQuestions::answerProxyLogin({&direct}, QNetworkProxy(QNetworkProxy::NoProxy), &serverAsked);
    EXPECT_EQ(asked.urls.size(), 1);
    EXPECT_TRUE(serverAsked.user().isEmpty());
}

// Has its own fixture because it needs a server speaking https, whose certificate raises the
// errors the question is about.
class NetworkCertificates : public ::testing::Test
{
protected:
    void TearDown() override { QObject::disconnect(KXNetworkAccessManagerSignalDispatcher::instance(), nullptr, nullptr, nullptr); }
    KXTestHttpsServer server;
};

// A certificate accepted with its errors counts for that request alone.
TEST_F(NetworkCertificates, AcceptedForOneRequestAndAskedAgainForTheNext)
{
    ASSERT_TRUE(server.isReady());
    server.setResponse("/xtci", "ok");
    QStringList hosts;
    QStringList errors;
    QObject::connect(KXNetworkAccessManagerSignalDispatcher::instance(),
                     &KXNetworkAccessManagerSignalDispatcher::askIgnoreSSLErrors, KXNetworkAccessManagerSignalDispatcher::instance(),
                     [&](const QString& host, const QStringList& list, bool* result) {
                         // The host is added before the count is compared: the sizes 1 and 2
                         // accept the certificate, 3 refuses it. Each of the three requests has to
                         // ask, or the third would pass on an earlier consent.
                         hosts << host;
                         errors << list;
                         *result = hosts.size() < 3;
                     });
    const QUrl url = server.baseUrl().resolved(QUrl(QStringLiteral("/xtci")));

    EXPECT_TRUE(KXHttpPost::send(url, "<a/>", "text/xml", {}, {QUESTION_CAP_BYTES, 60}).isOk());
    EXPECT_TRUE(KXHttpPost::send(url, "<a/>", "text/xml", {}, {QUESTION_CAP_BYTES, 60}).isOk());
    const KXNetworkAnswer refused = KXHttpPost::send(url, "<a/>", "text/xml", {}, {QUESTION_CAP_BYTES, 60});

    EXPECT_EQ(hosts, (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")}));
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(int(refused.outcome), int(KXNetworkAnswer::Outcome::Untrusted));
    EXPECT_EQ(refused.transportError().errorCode(), 28);
    // The refused request ends during the TLS handshake, before any HTTP is sent, so the server
    // has seen the two accepted ones.
    EXPECT_EQ(server.requests().size(), 2);
}
