// Upload and finish of a declared order against the loopback order server.
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"
#include "KXNetworkingXTCI.h"
#include "KXServerAddress.h"
#include "KXXTCISession.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {
const int DECLARATION_TIMEOUT_SECONDS = 30;

// Keeps the order of the journal, which the tests rely on when they read the first, second and
// third attempt by index.
QList<KXLoopbackJournal::Entry> entriesOf(const KXLoopbackServer& server, const QString& request)
{
    QList<KXLoopbackJournal::Entry> found;
    for (const KXLoopbackJournal::Entry& entry : server.journal()) {
        if (entry.request == request)
            found << entry;
    }
    return found;
}
}

// Two photo files, a server and a client without a remembered order.
class OrderUpload : public ::testing::Test
{
protected:
    // The client and the session are singletons, so an order or a cancel flag left by an earlier
    // test has to be cleared before this one declares its own. The session text opened here is the
    // one PaymentRedirect later looks for in the journal.
    void SetUp() override
    {
        KXServerAddress::setBaseUrl(server.baseUrl());
        KXXTCISession::instance()->open(QStringLiteral("sitzung-geheim-77"), true);
        xtci()->forgetDeclaredOrder();
        xtci()->setCancelled(false);
        first = writeFile(QStringLiteral("urlaub 1.jpg"), 1000);
        second = writeFile(QStringLiteral("urlaub-2.jpg"), 2500);
    }
    void TearDown() override
    {
        KXServerAddress::setBaseUrl(QUrl());
        KXXTCISession::instance()->close();
        xtci()->forgetDeclaredOrder();
    }
    static KXNetworkingXTCI* xtci() { return KXNetworkingXTCI::instance(); }

    // Returns the full path, which is also the key under which the server lists the file. The file
    // is closed when the function returns, so its size on disk is complete before anyone declares
    // it.
    QString writeFile(const QString& name, int size)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return path;
    }
    // Declares both files (the first in two parts) and returns the order id.
    QString declare()
    {
        // Three parts name two files, with the sizes 1000, 1000 and 2500. The upload has to reduce
        // them to one transfer per file.
        QString parts = QStringLiteral("<parts>");
        for (const QString& path : {first, first, second})
            parts += QStringLiteral("<part type=\"file\" filename=\"%1\" filesize=\"%2\"/>")
                         .arg(path.toHtmlEscaped())
                         .arg(QFileInfo(path).size());
        parts += QStringLiteral("</parts>");
        // This relies on toXml() writing the empty list exactly as <parts/>. With any other
        // spelling nothing is replaced and the order is declared without these files.
        const QString text = QString::fromUtf8(KXDeclarationText().toXml()).replace(QStringLiteral("<parts/>"), parts);
        // The client remembers the order declared here, which is why bulkUpload() and
        // sendOrderFinish() are called without an order id.
        const KXNetworkingResult result =
            xtci()->sendXTCIRequestAsAction(text, QString(), DECLARATION_TIMEOUT_SECONDS, QStringLiteral("rechnung-1"));
        EXPECT_FALSE(result.errorOccurred()) << result.error().errorMessage().toStdString();
        return result.contentNode().firstChildElement(QStringLiteral("order_id")).text();
    }
    void control(const QByteArray& json)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(KXLoopbackTestClient(server.baseUrl()).post("/control", json).status, 200);
    }

    // Built with the fixture and so already there when SetUp() asks for its address. Each test
    // gets a new fixture and with it an empty journal.
    KXLoopbackServer server;
    QTemporaryDir folder;
    QString first;
    QString second;
};

TEST_F(OrderUpload, EveryDeclaredFileArrivesOnceWithItsSize)
{
    const QString orderId = declare();
    // The spies have to exist before bulkUpload(), as they record only signals sent after their
    // creation.
    QSignalSpy tasks(xtci(), &KXNetworkingXTCI::startNewTask);
    QSignalSpy progress(xtci(), &KXNetworkingXTCI::indicateProgress);
    QSignalSpy files(xtci(), &KXNetworkingXTCI::processingImage);

    const KXNetworkingError error = xtci()->bulkUpload();

    EXPECT_FALSE(error.errorOccurred()) << error.errorMessage().toStdString();
    // The first file was declared in two parts but counts once, with 1000 and not 2000 bytes.
    const QMap<QString, qint64> expected{{first, 1000}, {second, 2500}};
    EXPECT_EQ(server.uploads().arrivedFiles(orderId), expected);
    const QList<KXLoopbackJournal::Entry> uploads = entriesOf(server, QStringLiteral("upload"));
    ASSERT_EQ(uploads.size(), 2);
    for (const KXLoopbackJournal::Entry& entry : uploads) {
        const QString file = entry.details.value(QStringLiteral("file")).toString();
        EXPECT_EQ(entry.details.value(QStringLiteral("size")).toInt(), expected.value(file)) << file.toStdString();
        EXPECT_EQ(entry.details.value(QStringLiteral("order_id")).toString(), orderId);
        // Only the start of the key is fixed here: "upload-" and the order id. What follows is
        // left open.
        EXPECT_TRUE(entry.requestKey.startsWith(QStringLiteral("upload-") + orderId));
        EXPECT_EQ(entry.errorCode, 0);
    }
    ASSERT_EQ(tasks.size(), 1);
    // The second argument of the signal is the total of the task: 1000 + 2500 = 3500 bytes.
    EXPECT_EQ(tasks.at(0).at(1).toInt(), 3500);
    // Adds up the steps, so the check holds however many signals the progress is split into, as
    // long as they reach the announced total.
    int steps = 0;
    for (const QList<QVariant>& signal : progress)
        steps += signal.at(0).toInt();
    EXPECT_EQ(steps, 3500);
    EXPECT_EQ(files.size(), 2);
}

namespace {
// One way in which the second file no longer matches its declaration, with the result expected
// from bulkUpload().
struct RefusalCase
{
    const char* name;
    // What happens to the second file after its declaration.
    bool remove;
    // Either the client's own code for a file it cannot send, or the code with which the server
    // refused it.
    int errorCode;
    // Tells whether the second file causes a request at all, and so whether the journal shows two
    // uploads or one.
    bool reachesServer;
};

// GoogleTest finds this by the argument's type and prints the name instead of the bytes of the
// struct.
void PrintTo(const RefusalCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}
}

class OrderUploadRefusal : public OrderUpload, public ::testing::WithParamInterface<RefusalCase>
{
};

// The first file goes through unchanged in both cases; the second is removed or cut by one byte,
// from 2500 to 2499, after the order was declared with its full size.
TEST_P(OrderUploadRefusal, FileNotAsDeclaredIsRefusedAndTheFinishWaitsForIt)
{
    const QString orderId = declare();
    QFile file(second);
    if (GetParam().remove)
        ASSERT_TRUE(file.remove());
    else
        ASSERT_TRUE(file.resize(2499));

    const KXNetworkingError error = xtci()->bulkUpload();

    EXPECT_EQ(error.errorCode(), GetParam().errorCode);
    EXPECT_EQ(error.severity(), 1);
    // The server lists a declared file that has not arrived with -1. A file missing from the map
    // would give 0, so this also shows that the order still expects it.
    EXPECT_EQ(server.uploads().arrivedFiles(orderId).value(second), -1);
    // A missing file is noticed before anything is sent, which leaves one entry for the first
    // file. A short one is sent and refused by the server, which makes two.
    EXPECT_EQ(entriesOf(server, QStringLiteral("upload")).size(), GetParam().reachesServer ? 2 : 1);
    // The finish must fail while a file is outstanding. The null pointers stand for results this
    // test does not want.
    const KXNetworkingResult finish = xtci()->sendOrderFinish(QString(), nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(finish.errorCode(), int(KXLoopbackUploads::FILES_MISSING));
    EXPECT_FALSE(server.uploads().isFinished(orderId));
}

// The name becomes part of the test's name, so it may hold only letters and digits and has to be
// unique in the table.
INSTANTIATE_TEST_SUITE_P(Files, OrderUploadRefusal,
                         ::testing::Values(RefusalCase{"Missing", true, 40, false},
                                           RefusalCase{"Short", false, int(KXLoopbackUploads::WRONG_SIZE), true}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The parameter is the severity that the server gives its error.
class OrderUploadFault : public OrderUpload, public ::testing::WithParamInterface<int>
{
};

TEST_P(OrderUploadFault, ErrorKeepsItsSeverityAndARetrySendsOnlyWhatIsMissing)
{
    const QString orderId = declare();
    // With a count of 1 the server refuses the next upload and accepts those after it.
    control(QStringLiteral("{\"upload_fail\": {\"count\": 1, \"code\": 50, \"severity\": %1}}").arg(GetParam()).toUtf8());

    const KXNetworkingError error = xtci()->bulkUpload();
    EXPECT_EQ(error.errorCode(), 50);
    EXPECT_EQ(error.severity(), GetParam());

    // The single fault is used up, so the same order can be completed by calling again, without a
    // new declaration.
    EXPECT_FALSE(xtci()->bulkUpload().errorOccurred());
    EXPECT_EQ(server.uploads().arrivedFiles(orderId), (QMap<QString, qint64>{{first, 1000}, {second, 2500}}));
    // The refused attempt and one upload per file.
    EXPECT_EQ(entriesOf(server, QStringLiteral("upload")).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Severities, OrderUploadFault, ::testing::Values(1, 2));

// The parameter says whether the scenario offers late payment.
class OrderFinish : public OrderUpload, public ::testing::WithParamInterface<bool>
{
};

TEST_P(OrderFinish, FinishGivesOrderIdDepositFormAndLatePaymentAddresses)
{
    KXLoopbackScenario scenario;
    scenario.latePayment = GetParam();
    // Set before the order is declared, so the declaration, upload and finish all run under the
    // same scenario.
    server.setScenario(scenario);
    const QString orderId = declare();
    ASSERT_FALSE(xtci()->bulkUpload().errorOccurred());
    QString finishedId, start, success, failure, deposit;

    const KXNetworkingResult result = xtci()->sendOrderFinish(QString(), &finishedId, &start, &success, &failure, &deposit);

    EXPECT_FALSE(result.errorOccurred()) << result.error().errorMessage().toStdString();
    // The paths below are appended without a slash, so this text has to end in one.
    const QString base = server.baseUrl().toString();
    EXPECT_EQ(finishedId, orderId);
    EXPECT_EQ(deposit, base + QStringLiteral("deposit?order=") + orderId);
    // Without late payment the three payment addresses come back empty, while the deposit form is
    // given in both cases.
    EXPECT_EQ(start, GetParam() ? base + QStringLiteral("pay?order=") + orderId : QString());
    EXPECT_EQ(success, GetParam() ? base + QStringLiteral("pay/success") : QString());
    EXPECT_EQ(failure, GetParam() ? base + QStringLiteral("pay/failure") : QString());
    EXPECT_TRUE(server.uploads().isFinished(orderId));
    const QList<KXLoopbackJournal::Entry> finishes = entriesOf(server, QStringLiteral("orderfinish_request"));
    ASSERT_EQ(finishes.size(), 1);
    EXPECT_EQ(finishes.at(0).orderId, orderId);
    // The key depends on nothing but the order, so a repeated finish carries the same key and the
    // server can recognise it.
    EXPECT_EQ(finishes.at(0).requestKey, QStringLiteral("finish-") + orderId);
}

INSTANTIATE_TEST_SUITE_P(LatePayment, OrderFinish, ::testing::Bool());

// Finishes the same order three times. The first attempt meets the fault and gets 60, the second
// is carried out, and the third gets the stored answer of the second.
TEST_F(OrderUpload, FinishErrorIsNotStoredUnderTheKeyButASuccessIsReplayed)
{
    const QString orderId = declare();
    ASSERT_FALSE(xtci()->bulkUpload().errorOccurred());
    control("{\"finish_fail\": {\"count\": 1, \"code\": 60, \"severity\": 0}}");

    EXPECT_EQ(xtci()->sendOrderFinish(QString(), nullptr, nullptr, nullptr, nullptr, nullptr).errorCode(), 60);
    EXPECT_FALSE(xtci()->sendOrderFinish(QString(), nullptr, nullptr, nullptr, nullptr, nullptr).errorOccurred());
    EXPECT_FALSE(xtci()->sendOrderFinish(QString(), nullptr, nullptr, nullptr, nullptr, nullptr).errorOccurred());

    const QList<KXLoopbackJournal::Entry> finishes = entriesOf(server, QStringLiteral("orderfinish_request"));
    ASSERT_EQ(finishes.size(), 3);
    EXPECT_EQ(finishes.at(0).errorCode, 60);
    // Had the error been stored under the key, this attempt would have been answered with it as a
    // replay and the order could not be finished any more.
    EXPECT_FALSE(finishes.at(1).replayed);
    EXPECT_TRUE(finishes.at(2).replayed);
    EXPECT_TRUE(server.uploads().isFinished(orderId));
}

namespace {
// One way through the payment form, with the page it has to lead to.
struct PaymentCase
{
    const char* name;
    // The query of the form's link; empty: the automatic outcome.
    const char* outcome;
    // The outcome set on the server through /control; it decides when the link names none.
    const char* automatic;
    const char* target;
    // Also decides whether the redirect has to carry an authorisation.
    bool paid;
};

void PrintTo(const PaymentCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}
}

class PaymentRedirect : public OrderUpload, public ::testing::WithParamInterface<PaymentCase>
{
};

TEST_P(PaymentRedirect, FormRedirectsToTheOutcomeAndTheJournalKeepsNoAuthorisation)
{
    // Set before the declaration, so the requests that carry the session are written to the file
    // as well.
    const QString journalPath = folder.filePath(QStringLiteral("journal.jsonl"));
    ASSERT_TRUE(server.setJournalFile(journalPath));
    const QString orderId = declare();
    control(QStringLiteral("{\"payment\": \"%1\"}").arg(QLatin1String(GetParam().automatic)).toUtf8());
    const KXLoopbackTestClient client(server.baseUrl());

    QByteArray form = "/pay?order=" + orderId.toUtf8();
    // Looks at the first character: for an empty text that is the terminator, so the parameter is
    // left out and the server's setting decides.
    if (*GetParam().outcome)
        form += QByteArray("&outcome=") + GetParam().outcome;
    const KXLoopbackTestClient::Reply redirect = client.get(form);

    ASSERT_EQ(redirect.status, 302);
    // Resolving against the base works for a relative as well as an absolute Location.
    const QUrl target = server.baseUrl().resolved(QUrl(QString::fromUtf8(redirect.location)));
    EXPECT_EQ(target.path(), QString::fromLatin1(GetParam().target));
    // The test client takes a path, so scheme and host are cut off; path and query remain.
    EXPECT_EQ(client.get(target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)).status, 200);
    EXPECT_EQ(server.isPaid(orderId), GetParam().paid);
    QFile journal(journalPath);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray lines = journal.readAll();
    EXPECT_FALSE(lines.contains("sitzung-geheim-77"));
    const QString authorisation = QUrlQuery(target).queryItemValue(QStringLiteral("auth"));
    // An authorisation belongs to a paid outcome and must be absent from a failed one.
    EXPECT_EQ(!authorisation.isEmpty(), GetParam().paid);
    // An empty text is contained in every byte array, so the search would fail for the unpaid
    // cases without this condition.
    if (!authorisation.isEmpty()) {
        EXPECT_FALSE(lines.contains(authorisation.toUtf8()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PaymentRedirect,
    ::testing::Values(PaymentCase{"PayLink", "success", "ask", "/pay/success", true},
                      PaymentCase{"CancelLink", "failure", "ask", "/pay/failure", false},
                      PaymentCase{"AutomaticSuccess", "", "success", "/pay/success", true},
                      PaymentCase{"AutomaticFailure", "", "failure", "/pay/failure", false}),
    [](const ::testing::TestParamInfo<PaymentCase>& info) { return std::string(info.param.name); });

// The order is paid before it is finished. The address reached after paying goes into the finish,
// which then has no payment left to start.
TEST_F(OrderUpload, ReachedPaymentAddressPaysTheLatePaymentAtTheFinish)
{
    KXLoopbackScenario scenario;
    scenario.latePayment = true;
    server.setScenario(scenario);
    const QString orderId = declare();
    ASSERT_FALSE(xtci()->bulkUpload().errorOccurred());
    const KXLoopbackTestClient::Reply redirect =
        KXLoopbackTestClient(server.baseUrl()).get("/pay?order=" + orderId.toUtf8() + "&outcome=success");
    const QString reached = server.baseUrl().resolved(QUrl(QString::fromUtf8(redirect.location))).toString();
    // Filled beforehand, so the check at the end fails if the finish leaves the parameter
    // untouched.
    QString start = QStringLiteral("unverändert");

    EXPECT_FALSE(xtci()->sendOrderFinish(reached, nullptr, &start, nullptr, nullptr, nullptr).errorOccurred());

    EXPECT_TRUE(start.isEmpty());
}

TEST_F(OrderUpload, CancelStopsBeforeTheNextFileAndARetrySendsTheRest)
{
    const QString orderId = declare();
    // Once the first file has arrived.
    QMetaObject::Connection cancelOnFirst =
        QObject::connect(xtci(), &KXNetworkingXTCI::indicateProgress, [] { xtci()->setCancelled(true); });

    // A cancelled upload is not reported as an error; the caller has to know from its own flag
    // that files may be outstanding.
    EXPECT_FALSE(xtci()->bulkUpload().errorOccurred());
    // The client outlives the test, and a connection left in place would cancel the retry below
    // and later uploads too.
    QObject::disconnect(cancelOnFirst);
    EXPECT_EQ(server.uploads().arrivedFiles(orderId), (QMap<QString, qint64>{{first, 1000}, {second, -1}}));

    // The flag is the caller's: it holds until taken back.
    xtci()->setCancelled(false);
    EXPECT_FALSE(xtci()->bulkUpload().errorOccurred());
    EXPECT_EQ(server.uploads().arrivedFiles(orderId), (QMap<QString, qint64>{{first, 1000}, {second, 2500}}));
    // One upload from each run: the retry skips the first file, as sending it again would make
    // three.
    EXPECT_EQ(entriesOf(server, QStringLiteral("upload")).size(), 2);
}

TEST_F(OrderUpload, CancelEndsAStalledUploadAtOnceAndARetrySendsIt)
{
    const QString orderId = declare();
    // The server leaves one upload without an answer.
    control(R"({"hostile": {"kind": "silence", "on": "upload", "count": 1}})");
    // The stalled upload would wait far longer than the test runs: only the
    // cancel can end it, whether it comes before or after the server read it.
    QTimer::singleShot(100, [] { xtci()->setCancelled(true); });

    // The timer fires in this thread, so it depends on bulkUpload() running an event loop while it
    // waits.
    EXPECT_FALSE(xtci()->bulkUpload().errorOccurred());
    // Neither file counts as arrived: the stalled one was given up and the second was not begun.
    EXPECT_EQ(server.uploads().arrivedFiles(orderId), (QMap<QString, qint64>{{first, -1}, {second, -1}}));

    xtci()->setCancelled(false);
    EXPECT_FALSE(xtci()->bulkUpload().errorOccurred());
    EXPECT_EQ(server.uploads().arrivedFiles(orderId), (QMap<QString, qint64>{{first, 1000}, {second, 2500}}));
}

TEST_F(OrderUpload, CancelGivenBeforeTheUploadStartsSendsNothing)
{
    const QString orderId = declare();
    // Set after declare(), so the order exists and only the upload is affected.
    xtci()->setCancelled(true);

    EXPECT_FALSE(xtci()->bulkUpload().errorOccurred());
    xtci()->setCancelled(false);

    EXPECT_EQ(server.uploads().arrivedFiles(orderId), (QMap<QString, qint64>{{first, -1}, {second, -1}}));
    // The empty journal shows that no upload request went out at all, not just that no file was
    // accepted.
    EXPECT_TRUE(entriesOf(server, QStringLiteral("upload")).isEmpty());
}
