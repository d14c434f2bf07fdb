// The bounded request of the network client against hostile answers of the
// test server.
#include "KXHttpPost.h"
#include "KXNetworkCancel.h"
#include "KXNetworkClient.h"
#include "KXPeakMemory.h"
#include "KXTestHttpServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
using Mode = KXTestHttpServer::Response::Mode;
using Outcome = KXNetworkAnswer::Outcome;

// Short enough that a silent server costs the test little.
const int TEST_SILENCE_SECONDS = 2;
// The answer's size limit, 1 MiB, passed as the first of the request's limits. It bounds what is
// received and not what is sent: the upload test sends 3 MiB under the same limit.
const qint64 CAP_BYTES = 1024 * 1024;
// A loose bound, 300 times the cap, so that ordinary allocations of the process during a request
// do not fail the test.
const qint64 PEAK_BOUND_BYTES = 300 * 1024 * 1024;

KXTestHttpServer::Response answer(Mode mode, int status = 200, const QByteArray& body = "ok")
{
    KXTestHttpServer::Response response;
    response.mode = mode;
    response.status = status;
    response.body = body;
    response.contentType = "text/plain";
    return response;
}

// The cases fill this struct by position, so the order of the fields matters: a new one belongs at
// the end with a default, or the existing rows shift.
struct ClientCase
{
    const char* name;
    KXTestHttpServer::Response response;
    // The request's own silence time-out, before the test's cap.
    int silenceSeconds;
    // The test cancels as soon as the server has the request.
    bool cancel;
    Outcome outcome;
    // The code of transportError(), which can be set although the outcome is Complete: a redirect
    // gives 21 and an HTTP 500 gives 22.
    int errorCode;
    // The HTTP status the result reports. It is 0 where the request did not complete, even if the
    // server's answer carried a 200, as in the two cases that exceed the cap.
    int status;
    // Another address than the test server's, which then stands in as the
    // proxy of every request: whatever would leave the machine arrives there
    // instead, so its journal shows what was sent.
    const char* foreignAddress = nullptr;
    // Sends the request as Carries::Secret. Over plain http that is refused for another machine,
    // before anything is sent, but allowed for this one.
    bool carriesSecret = false;
    // How many requests the server saw; -1 when Qt decides (it sends once
    // more after a reset).
    int requestsSent = 1;
    // The request's bound on its whole time (0: none).
    int wholeSeconds = 0;
    // How the error's words begin, when they are checked.
    const char* message = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClientCase; otherwise a failing case is not printed by its name.
void PrintTo(const ClientCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

// The default location is relative and stays on the test server. An absolute one makes the fault
// test route everything through the server, so that a followed redirect would show up there as a
// second request.
KXTestHttpServer::Response redirect(const QByteArray& location = "/elsewhere")
{
    KXTestHttpServer::Response response = answer(Mode::Whole, 302, QByteArray());
    response.location = location;
    return response;
}

// A few bytes every few milliseconds: far more than counts as moving (a
// kilobyte a silence window) even when a loaded machine fires the timer
// seldom, for ever.
KXTestHttpServer::Response steadyTrickle()
{
    // 1 MiB in pieces of 32 bytes is 32768 pieces; at 2 ms each they take about 65 seconds, so the
    // body cannot end before the 3 seconds of the whole bound.
    KXTestHttpServer::Response response = answer(Mode::Trickle, 200, QByteArray(1024 * 1024, 'a'));
    // 32 bytes every 2 ms are at most 16000 bytes a second, or 48000 in 3 seconds: far below the
    // cap of 1 MiB, so the request cannot end as TooLarge instead.
    response.trickleIntervalMs = 2;
    response.trickleBytes = 32;
    return response;
}

// The 302 in the text is the status redirect() sets; the two must change together.
const char REDIRECT_MESSAGE[] = "Der Server hat die Anfrage an eine andere Adresse umgeleitet (HTTP 302).";

// Reserved for documentation: never anyone's server.
const char FOREIGN_HOST[] = "http://198.51.100.7";
}

class NetworkClient : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Both settings are static and outlive the test. Without the reset the next test would
        // inherit the short silence, or a proxy address whose server is destroyed with this
        // fixture.
        KXNetworkClient::setLongestSilence(0);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // With an HTTP proxy set, a plain http request goes to the proxy whatever host it names, so
    // requests() of the test server also lists those meant for other machines.
    void sendEverythingToTheServer()
    {
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, server.baseUrl().host(), quint16(server.baseUrl().port())));
    }

    QUrl url(const char* path) const { return server.baseUrl().resolved(QUrl(QString::fromLatin1(path))); }

    KXTestHttpServer server;
};

// Adds the parameter to the plain fixture through WithParamInterface, so that the TEST_F tests and
// the parameterized ones share the server and the clean-up.
class NetworkClientFault : public NetworkClient, public ::testing::WithParamInterface<ClientCase>
{
};

TEST_P(NetworkClientFault, EndsBoundedWithItsOwnError)
{
    // The handler below holds the cancel and the case by reference, so both must live until send()
    // has returned.
    KXNetworkCancel cancel;
    const ClientCase testCase = GetParam();
    server.setRequestHandler([&](const KXTestHttpServer::Request&, KXTestHttpServer::Response* response) {
        *response = testCase.response;
        // Cancelling from inside the handler means the request has already reached the server, so
        // the case covers a request that is under way and still counts as one sent.
        if (testCase.cancel)
            cancel.cancel();
        return true;
    });
    // The cap wins over the longer time-out of each case: 60 seconds become 2, which is the number
    // the expected messages name.
    KXNetworkClient::setLongestSilence(TEST_SILENCE_SECONDS);
    const QUrl address =
        testCase.foreignAddress ? QUrl(QString::fromLatin1(testCase.foreignAddress)) : url("/xtci");
    if (testCase.foreignAddress || testCase.response.location.startsWith("http"))
        sendEverythingToTheServer();
    // Made after the case and its body are in memory, so the 2 MiB of the announced-length case
    // are not part of the growth measured for the request.
    const KXPeakMemory memory;

    const KXNetworkAnswer result =
        KXHttpPost::send(address, "<a/>", "text/xml", {}, {CAP_BYTES, testCase.silenceSeconds, testCase.wholeSeconds}, &cancel,
                         testCase.carriesSecret ? KXHttpPost::Carries::Secret : KXHttpPost::Carries::Nothing);

    EXPECT_EQ(int(result.outcome), int(testCase.outcome));
    EXPECT_EQ(result.httpStatus, testCase.status);
    EXPECT_EQ(result.transportError().errorCode(), testCase.errorCode);
    // A request that was cut off hands over no partial body, even when bytes had arrived, as they
    // do in the trickle cases.
    if (!result.isComplete()) {
        EXPECT_TRUE(result.body.isEmpty());
    }
    EXPECT_LT(memory.growthBytes(), PEAK_BOUND_BYTES);
    if (testCase.message) {
        EXPECT_TRUE(result.transportError().errorMessage().startsWith(QString::fromUtf8(testCase.message)))
            << result.transportError().errorMessage().toStdString();
    }
    if (testCase.outcome == Outcome::Silent) {
        EXPECT_EQ(result.transportError().errorMessage(),
                  QStringLiteral("Keine Antwort seit 2 Sekunden. Bitte versuchen Sie es später noch einmal."));
    }
    // A redirect is not followed; a refused request never leaves.
    if (testCase.requestsSent >= 0) {
        EXPECT_EQ(server.requests().size(), testCase.requestsSent);
    }
    // The address of this case ends in "?login=a", but the expected message shows it without the
    // query, so that what the query carries does not appear in an error text.
    if (testCase.outcome == Outcome::Refused) {
        EXPECT_EQ(result.transportError().errorMessage(),
                  QStringLiteral("Die Adresse http://198.51.100.7/xtci ist nicht verschlüsselt (kein https). "
                                 "Anmeldedaten werden nur verschlüsselt gesendet; die Anfrage wurde nicht gesendet. "
                                 "Bitte prüfen Sie die Serveradresse in den Einstellungen."));
    }
}

// The last argument names each test after its case. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Faults, NetworkClientFault,
    ::testing::Values(
        ClientCase{"CapExceededWhileReading", answer(Mode::Huge), 60, false, Outcome::TooLarge, 23, 0},
        ClientCase{"CapExceededByTheAnnouncedLength", answer(Mode::Whole, 200, QByteArray(2 * CAP_BYTES, 'a')), 60,
                   false, Outcome::TooLarge, 23, 0},
        ClientCase{"Silence", answer(Mode::Silence), 60, false, Outcome::Silent, 24, 0},
        // Bytes came, too few to count as moving: named as a trickle.
        ClientCase{"TrickleIsNamedAsSuch", answer(Mode::Trickle, 200, QByteArray(4096, 'a')), 60, false,
                   Outcome::Trickle, 30, 0, nullptr, false, 1, 0,
                   "Der Server antwortet sehr langsam: in 2 Sekunden wurden nur"},
        ClientCase{"ATrickleThatKeepsMovingEndsAtTheWholeBound", steadyTrickle(), 60, false, Outcome::Trickle, 30, 0,
                   nullptr, false, 1, 3, "Der Server antwortet sehr langsam: in 3 Sekunden wurden nur"},
        ClientCase{"Reset", answer(Mode::Reset), 60, false, Outcome::NotReachable, 20, 0, nullptr, false, -1},
        ClientCase{"Redirect", redirect(), 60, false, Outcome::Complete, 21, 302, nullptr, false, 1, 0,
                   REDIRECT_MESSAGE},
        ClientCase{"RedirectToAnotherHost", redirect(QByteArray(FOREIGN_HOST) + "/xtci"), 60, false,
                   Outcome::Complete, 21, 302, nullptr, false, 1, 0, REDIRECT_MESSAGE},
        ClientCase{"PasswordOverHttpToAnotherHost", answer(Mode::Whole), 60, false, Outcome::Refused, 25, 0,
                   "http://198.51.100.7/xtci?login=a", true, 0},
        ClientCase{"PasswordOverHttpToThisMachine", answer(Mode::Whole), 60, false, Outcome::Complete, 0, 200, nullptr,
                   true},
        ClientCase{"ServerError", answer(Mode::Whole, 500), 60, false, Outcome::Complete, 22, 500},
        // Far longer than the test's cap on silence: only the cancel ends it.
        ClientCase{"CancelOfAStalledRequest", answer(Mode::Silence), 3600, true, Outcome::Cancelled, 20, 0}),
    [](const ::testing::TestParamInfo<ClientCase>& info) { return std::string(info.param.name); });

// The reverse of the fault cases: here the cap of 60 seconds is longer than the request's own 1
// second, and the shorter one holds. The result reports the time-out that applied, not the cap.
TEST_F(NetworkClient, LongestSilenceOnlyShortensTheRequestsOwn)
{
    server.setRequestHandler([](const KXTestHttpServer::Request&, KXTestHttpServer::Response* response) {
        *response = answer(Mode::Silence);
        return true;
    });
    KXNetworkClient::setLongestSilence(60);

    const KXNetworkAnswer result = KXHttpPost::send(url("/xtci"), "<a/>", "text/xml", {}, {CAP_BYTES, 1});

    EXPECT_EQ(int(result.outcome), int(Outcome::Silent));
    EXPECT_EQ(result.silenceSeconds, 1);
}

// On the GUI thread a waiting request runs beside the window: once the
// wait lasts, its dialog offers "Abbrechen", which ends the request at once.
TEST_F(NetworkClient, TheUserEndsAStalledRequestOfTheGuiThreadWithAbbrechen)
{
    server.setRequestHandler([](const KXTestHttpServer::Request&, KXTestHttpServer::Response* response) {
        *response = answer(Mode::Silence);
        return true;
    });
    // Filled by the timer below, which must outlive neither this string nor the server; it is
    // declared after both and so is destroyed first.
    QString dialogText;
    QTimer looking;
    // This can fire only while send() is waiting, because send() blocks the test body in the same
    // thread. It therefore also shows that the wait keeps processing the window's events.
    QObject::connect(&looking, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (dialog && dialog->isVisible() && dialog->objectName() == QLatin1String("KXResponsiveWait")) {
                // The label is read before the click, since the dialog may be gone once the wait
                // has ended.
                dialogText = dialog->labelText();
                // Stopped before the click, so that no later tick finds the dialog while it closes
                // and clicks a second time.
                looking.stop();
                // Takes the first push button found in the dialog, which works as long as the
                // cancel button is the only one.
                dialog->findChild<QPushButton*>()->click();
            }
        }
    });
    looking.start(20);

    KXNetworkAnswer result;
    {
        // The text lasts as long as this object, so the request has to run inside the block; the
        // test later expects it as the label of the dialog.
        const KXNetworkClient::WaitText text(QStringLiteral("Anmeldung..."));
        // With 3600 seconds of allowed silence and no cap set in this test, it is the click that
        // ends the request.
        result = KXHttpPost::send(url("/xtci"), "<a/>", "text/xml", {}, {CAP_BYTES, 3600});
    }

    EXPECT_EQ(int(result.outcome), int(Outcome::Cancelled));
    EXPECT_EQ(result.transportError().errorMessage(), QStringLiteral("Die Anfrage wurde abgebrochen."));
    EXPECT_EQ(dialogText, QStringLiteral("Anmeldung..."));
    EXPECT_EQ(server.requests().size(), 1);
}

// Sends a file three times the size of CAP_BYTES and compares what the server received byte for
// byte, along with the extra header and the server's answer.
TEST_F(NetworkClient, UploadStreamsTheFileFromDisk)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("foto.jpg"));
    QByteArray content(3 * 1024 * 1024, 'x');
    // One byte that differs gives the content a position: in a body of nothing but 'x', blocks
    // swapped or shifted on the way would go unnoticed.
    content[12345] = 'y';
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out what QFile still buffers; the upload reads the file by its path and would
    // otherwise find it too short.
    file.close();
    server.setResponse("/upload", "angekommen");

    const KXNetworkAnswer result = KXHttpPost::sendFile(url("/upload"), path, "application/octet-stream",
                                                        {{"X-File-Name", "foto.jpg"}}, {CAP_BYTES, 60});

    EXPECT_TRUE(result.isOk());
    EXPECT_EQ(result.body, QByteArray("angekommen"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().body, content);
    EXPECT_EQ(server.requests().first().header("x-file-name"), QByteArray("foto.jpg"));
}

namespace {
struct DownloadCase
{
    const char* name;
    KXTestHttpServer::Response response;
    // True if the new body must replace the file. Otherwise the request has to fail and the old
    // content must still be there.
    bool stored;
};

void PrintTo(const DownloadCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}
}

class NetworkClientDownload : public NetworkClient, public ::testing::WithParamInterface<DownloadCase>
{
};

// The target already exists with the content "alt", so each case can tell a replaced file from an
// untouched one. A 404 arrives in full and still must not replace it, and an answer beyond the cap
// must leave neither a cut-off target nor a temporary file.
TEST_P(NetworkClientDownload, TargetIsRenamedIntoPlaceOnlyWhenComplete)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("styles.json"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    const KXTestHttpServer::Response response = GetParam().response;
    // The response is captured by value, and the handler's parameter hides the function answer()
    // inside the lambda.
    server.setRequestHandler([response](const KXTestHttpServer::Request&, KXTestHttpServer::Response* answer) {
        *answer = response;
        return true;
    });
    KXNetworkRequest request;
    request.method = KXNetworkRequest::Method::Get;
    request.url = url("/styles.json");
    request.downloadFile = target;
    request.limits = {CAP_BYTES, 60};

    const KXNetworkAnswer result = KXNetworkClient::forCurrentThread()->send(request);

    EXPECT_EQ(result.isOk(), GetParam().stored);
    QFile stored(target);
    // Opening must succeed in the failing cases too: a failed download may not remove the old
    // file.
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), GetParam().stored ? GetParam().response.body : QByteArray("alt"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("styles.json")});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NetworkClientDownload,
    ::testing::Values(DownloadCase{"Complete", answer(Mode::Whole, 200, R"({"styles": []})"), true},
                      DownloadCase{"TooLarge", answer(Mode::Huge), false},
                      DownloadCase{"NotFound", answer(Mode::Whole, 404, "nicht da"), false}),
    [](const ::testing::TestParamInfo<DownloadCase>& info) { return std::string(info.param.name); });
