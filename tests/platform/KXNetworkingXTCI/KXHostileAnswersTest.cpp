// The order server's requests (pricing, declaration, upload, finish) meet
// a hostile loopback server: each fault ends bounded, with its own German
// message, and none costs the client much memory.
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"
#include "KXNetworkClient.h"
#include "KXNetworkingActionOrderCalculationRequest.h"
#include "KXNetworkingController.h"
#include "KXNetworkingXTCI.h"
#include "KXPeakMemory.h"
#include "KXRequest.h"
#include "KXServerAddress.h"
#include "KXXTCISession.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The test's cap on every silence time-out: a silent server costs little.
const int TEST_SILENCE_SECONDS = 2;
// 300 * 1024 * 1024 is 314,572,800, which still fits an int, so the product does not overflow
// before it is widened.
const qint64 PEAK_BOUND_BYTES = 300 * 1024 * 1024;
// Large enough that a reset comes while the upload is still on its way.
const int PHOTO_BYTES = 4 * 1024 * 1024;
// More than the network layer's own resends of a request whose connection
// closed unanswered: every attempt meets the hostile server.
const int HOSTILE_COUNT = 8;

struct HostileCase
{
    // Kind and target are put into the control JSON and the test name as they stand, so they have
    // to be plain words with underscores at most.
    const char* kind;
    const char* target;
    int errorCode;
    // The core of the German message.
    QString message;
};

void PrintTo(const HostileCase& testCase, std::ostream* os)
{
    *os << testCase.kind << " on " << testCase.target;
}

// Crosses the four requests with the nine kinds of fault, which makes 36 cases. The code and
// message belong to the kind alone: a fault must read the same whichever request meets it.
std::vector<HostileCase> allCases()
{
    // Each kind is paired with its code and message core. The "2 Sekunden" in two of the messages
    // follows from TEST_SILENCE_SECONDS, so they have to change together.
    const QList<std::pair<const char*, std::pair<int, QString>>> kinds{
        {"malformed", {21, QStringLiteral("Antwort des Servers unlesbar")}},
        {"entities", {21, QStringLiteral("Antwort des Servers unlesbar")}},
        {"huge", {23, QStringLiteral("Antwort zu groß")}},
        // Bytes came, too few to count as an answer: named as a trickle.
        {"trickle", {KXNetworkingError::SERVER_TOO_SLOW, QStringLiteral("Der Server antwortet sehr langsam: in 2 Sekunden")}},
        {"silence", {24, QStringLiteral("Keine Antwort seit 2 Sekunden")}},
        {"reset", {20, QStringLiteral("Server nicht erreichbar")}},
        {"http500", {22, QStringLiteral("Serverfehler (HTTP 500)")}},
        {"redirect", {21, QStringLiteral("Der Server hat die Anfrage an eine andere Adresse umgeleitet (HTTP 302)")}},
        {"content_type", {21, QStringLiteral("Antwort des Servers unlesbar")}}};
    std::vector<HostileCase> cases;
    for (const char* target : {"calculation", "declaration", "upload", "finish"}) {
        for (const auto& kind : kinds)
            cases.push_back(HostileCase{kind.first, target, kind.second.first, kind.second.second});
    }
    return cases;
}
}

class HostileAnswers : public ::testing::TestWithParam<HostileCase>
{
protected:
    void SetUp() override
    {
        KXServerAddress::setBaseUrl(server.baseUrl());
        // Opened locally under a made-up id, so a test can start with the order requests and needs
        // no login.
        KXXTCISession::instance()->open(QStringLiteral("sitzung-1"), true);
        KXRequest::clearRecording();
        // The declared order and the cancel mark live in a singleton and would carry over from the
        // test before.
        xtci()->forgetDeclaredOrder();
        xtci()->setCancelled(false);
        photo = folder.filePath(QStringLiteral("urlaub.jpg"));
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 4 * 1024 * 1024 is 4,194,304 bytes, the same number the declaration gives as the file
        // size.
        file.write(QByteArray(PHOTO_BYTES, 'x'));
    }
    void TearDown() override
    {
        // The cap is a static setting; left in place it would also shorten the waits of later
        // tests.
        KXNetworkClient::setLongestSilence(0);
        KXServerAddress::setBaseUrl(QUrl());
        KXXTCISession::instance()->close();
        xtci()->forgetDeclaredOrder();
    }
    static KXNetworkingXTCI* xtci() { return KXNetworkingXTCI::instance(); }

    // Takes the shared declaration text and swaps its empty parts element for one that names the
    // photo. The path is escaped because it stands inside an XML attribute. If the shared text no
    // longer held "<parts/>", nothing would be replaced and no photo would be declared.
    QString declarationText() const
    {
        const QString part = QStringLiteral("<parts><part type=\"file\" filename=\"%1\" filesize=\"%2\"/></parts>")
                                 .arg(photo.toHtmlEscaped())
                                 .arg(PHOTO_BYTES);
        return QString::fromUtf8(KXDeclarationText().toXml()).replace(QStringLiteral("<parts/>"), part);
    }
    // Keeps only the error. The upload and the finish take no order of their own and rely on the
    // one declared here.
    KXNetworkingError declare()
    {
        return xtci()
            ->sendXTCIRequestAsAction(declarationText(), QString(), KXNetworkingXTCI::DECLARATION_SILENCE_SECONDS,
                                      QStringLiteral("rechnung-1"))
            .error();
    }
    // The request of the case's target, once the steps before it went well.
    KXNetworkingError sendTarget(const QString& target)
    {
        // Only the pricing goes through a controller, which is what shows the prompt checked at
        // the end of the test. The others hand back their error directly.
        if (target == QLatin1String("calculation")) {
            KXNetworkingController controller(new KXNetworkingActionOrderCalculationRequest(
                QString::fromUtf8(calculationXml({{1001, 1}})), QStringLiteral("Bestellung berechnen...")));
            controller.run();
            return controller.error();
        }
        if (target == QLatin1String("declaration"))
            return declare();
        if (target == QLatin1String("upload"))
            return xtci()->bulkUpload();
        return xtci()->sendOrderFinish(QString(), nullptr, nullptr, nullptr, nullptr, nullptr).error();
    }
    // Takes the order up to the step before the target: nothing for calculation and declaration,
    // the declaration for an upload, declaration and upload for a finish. It returns void because
    // the ASSERT macros leave a function without a value.
    void prepare(const QString& target)
    {
        if (target == QLatin1String("upload") || target == QLatin1String("finish")) {
            ASSERT_FALSE(declare().errorOccurred());
        }
        if (target == QLatin1String("finish")) {
            ASSERT_FALSE(xtci()->bulkUpload().errorOccurred());
        }
    }
    // For a reset during the upload the server gets {"hostile": {"kind": "reset", "on": "upload",
    // "count": 8}}.
    void makeHostile(const HostileCase& testCase)
    {
        const QByteArray control = QStringLiteral("{\"hostile\": {\"kind\": \"%1\", \"on\": \"%2\", \"count\": %3}}")
                                       .arg(QLatin1String(testCase.kind), QLatin1String(testCase.target))
                                       .arg(HOSTILE_COUNT)
                                       .toUtf8();
        ASSERT_EQ(KXLoopbackTestClient(server.baseUrl()).post("/control", control).status, 200);
    }

    KXLoopbackServer server;
    QTemporaryDir folder;
    QString photo;
};

TEST_P(HostileAnswers, EndWithTheirOwnGermanMessageAndLittleMemory)
{
    const HostileCase testCase = GetParam();
    const QString target = QString::fromLatin1(testCase.target);
    // The order matters: the earlier steps have to succeed, so the server turns hostile only after
    // them, and the short silence cap comes last so that it does not cut them off.
    prepare(target);
    makeHostile(testCase);
    KXNetworkClient::setLongestSilence(TEST_SILENCE_SECONDS);
    // Created after the preparation, directly before the request whose memory use is to be judged.
    const KXPeakMemory memory;

    const KXNetworkingError error = sendTarget(target);

    EXPECT_LT(memory.growthBytes(), PEAK_BOUND_BYTES);
    EXPECT_EQ(error.errorCode(), testCase.errorCode);
    EXPECT_EQ(error.severity(), 0);
    EXPECT_TRUE(error.errorMessage().contains(testCase.message)) << error.errorMessage().toStdString();
    // A matching error alone could have another cause, so the journal must also show at least one
    // entry marked as hostile.
    bool metHostility = false;
    for (const KXLoopbackJournal::Entry& entry : server.journal())
        metHostility = metHostility || entry.details.contains(QStringLiteral("hostile"));
    EXPECT_TRUE(metHostility);
    // The pricing shows its failure as the user sees it.
    if (target == QLatin1String("calculation")) {
        ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
        EXPECT_EQ(KXRequest::recordedPrompts().first().text, error.errorMessage());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileAnswers, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             // "content_type" on "upload": UploadContentType.
                             QString name;
                             // GoogleTest wants names that are unique and free of spaces and
                             // punctuation. Target and kind together are unique; "finish" and
                             // "http500" become FinishHttp500.
                             for (const QString& word : QStringLiteral("%1_%2")
                                                            .arg(QLatin1String(info.param.target),
                                                                 QLatin1String(info.param.kind))
                                                            .split(QLatin1Char('_')))
                                 name += word.left(1).toUpper() + word.mid(1);
                             return name.toStdString();
                         });
