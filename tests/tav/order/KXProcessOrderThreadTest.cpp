// The order worker against the loopback order server: what the server's
// journal shows of a run, and what the cart keeps of it. What a run leaves
// for the next start, and its retries, are in
// KXProcessOrderThreadRecoveryTest.cpp.
#include "KXProcessOrderThreadFixture.h"

#include "KXFotoModeController.h"
#include "KXGeneralSettings.h"
#include "KXImageDiskHandling.h"
#include "KXLogger.h"
#include "KXNetworkClient.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXPeakMemory.h"
#include "KXProcessOrderWidgetFormBasedPayment.h"
#include "KXSentLogArchive.h"
#include "KXXTCIOrderDeclarationHandler.h"
#include "KXXTCISession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMutex>
#include <QUrl>
#include <gtest/gtest.h>

using namespace processorder;

namespace {
// Every line meant for the program log while it lives: the logger's own
// lines and the messages its handler writes there.
class ProgramLog
{
public:
    ProgramLog()
    {
        theLog = this;
        myPrevious = qInstallMessageHandler(&ProgramLog::message);
        myConnection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine,
                                        [this](const QString& line) { add(line); });
    }
    ~ProgramLog()
    {
        QObject::disconnect(myConnection);
        qInstallMessageHandler(myPrevious);
        theLog = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker locker(&myMutex);
        return myLines;
    }

private:
    static void message(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        theLog->add(text);
        theLog->myPrevious(type, context, text);
    }
    void add(const QString& line)
    {
        QMutexLocker locker(&myMutex);
        myLines << line;
    }

    static ProgramLog* theLog;
    QtMessageHandler myPrevious = nullptr;
    QMetaObject::Connection myConnection;
    mutable QMutex myMutex;
    QStringList myLines;
};
ProgramLog* ProgramLog::theLog = nullptr;
}

TEST_F(OrderRun, ThreeGroupsAreDeclaredUploadedAndFinishedAsOneFamily)
{
    fillThreeGroups();
    // A waiting log that still exists and the program log, which the
    // finished order deletes.
    const QString kept = folder.filePath(QStringLiteral("crash.log"));
    KXCartFixture::writePhoto(kept, Qt::gray);
    KXGeneralSettings::instance()->setCrashLogsYetToSend(
        {QFileInfo(kept), QFileInfo(folder.filePath(QStringLiteral("tav.log")))});

    ASSERT_TRUE(run());

    const auto declarations = entries(DECLARATION, true);
    ASSERT_EQ(declarations.size(), 3);
    EXPECT_EQ(orderLogs(), entries(DECLARATION).size());
    for (int part = 1; part <= 3; ++part) {
        const auto& declaration = declarations.at(part - 1);
        EXPECT_FALSE(declaration.replayed);
        EXPECT_EQ(declaration.details.value(QStringLiteral("current_part")).toInt(), part);
        // The first bill opens the family; the others name it.
        EXPECT_EQ(declaration.details.value(QStringLiteral("family")).toString(),
                  part == 1 ? QString() : cart->orderFamilyId());
    }
    EXPECT_EQ(entries(FINISH, true).size(), 3);
    EXPECT_FALSE(cart->orderFamilyId().isEmpty());
    for (int group : {1, 2, 3})
        EXPECT_FALSE(cart->orderId(KXShippingGroupId(group)).toString().isEmpty()) << group;
    // Every declared file arrived with its size: the server finishes only then.
    int uploads = 0;
    for (const auto& entry : server.journal())
        if (entry.path == QLatin1String("/upload") && entry.errorCode == 0)
            ++uploads;
    EXPECT_GT(uploads, 0);
    for (int group : {1, 2, 3})
        EXPECT_TRUE(transmitted(group)) << group;
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));
    EXPECT_FALSE(logKept());
    // The order's log moved to a dated file beside the program log.
    const QStringList sent = KXSentLogArchive::keptLogs(QDir(folder.path()));
    ASSERT_EQ(sent.size(), 1);
    QFile sentLog(sent.first());
    ASSERT_TRUE(sentLog.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(sentLog.readAll()).contains(QStringLiteral("ORDER TEST before the run")));
    EXPECT_EQ(KXGeneralSettings::instance()->crashLogsYetToSend(), QStringList{QFileInfo(kept).absoluteFilePath()});
    for (int group = 1; group <= 3; ++group)
        EXPECT_FALSE(KXCartFixture::cart()->isFormPaymentCompleted(KXShippingGroupId(group))) << group;
}

namespace {
struct DiscFolderCase
{
    const char* name;
    bool threeGroups;
    QString folder;
};
void PrintTo(const DiscFolderCase& c, std::ostream* os)
{
    *os << c.name;
}
}

class DiscInputFolders : public OrderRun, public ::testing::WithParamInterface<DiscFolderCase>
{
};

// An order handed in on a disc prepares its bills in the sub-folder named
// after the cart's shipping group for transmission: the one group of the
// cart, or 0 for a cart of several.
TEST_P(DiscInputFolders, BillsArePreparedInTheFolderOfTheGroupForTransmission)
{
    status.setOrderSource(KXOrderSource(1, 1));
    worker.setAPMStatus(status);
    if (GetParam().threeGroups)
        fillThreeGroups();
    else
        fillOneSavedGroup();
    const QDir preparation(KXImageDiskHandling::instance()->preparationDirectory().absolutePath());

    run();

    const QStringList folders = preparation.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(folders, QStringList{GetParam().folder});
    EXPECT_FALSE(QDir(preparation.filePath(GetParam().folder)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Carts, DiscInputFolders,
                         ::testing::Values(DiscFolderCase{"OneGroup", false, QStringLiteral("2")},
                                           DiscFolderCase{"ThreeGroups", true, QStringLiteral("0")}),
                         [](const ::testing::TestParamInfo<DiscFolderCase>& info) { return std::string(info.param.name); });

// A photo that breaks while the run reads it must not stop the run with the
// photo prints mode's question: the warnings are off from the first task on
// and on again once the run has ended.
TEST_F(OrderRun, KeepsThePhotoPrintsWarningsOffWhileItRuns)
{
    fillThreeGroups();
    QObject guiSide;
    QList<bool> warningsDuringTasks;
    QObject::connect(
        &worker, &KXProcessOrderThread::startNewTask, &guiSide,
        [&warningsDuringTasks] { warningsDuringTasks << KXFotoModeController::instance()->warningsEnabled(); },
        Qt::BlockingQueuedConnection);

    ASSERT_TRUE(run());

    ASSERT_FALSE(warningsDuringTasks.isEmpty());
    EXPECT_FALSE(warningsDuringTasks.contains(true));
    EXPECT_TRUE(KXFotoModeController::instance()->warningsEnabled());
}

TEST_F(OrderRun, AFailedSecondBillLeavesTheFirstTransmittedAndSaved)
{
    fillThreeGroups();
    // The photo of the prints is gone: their production fails.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("a.jpg"))));

    EXPECT_FALSE(run());

    EXPECT_EQ(entries(DECLARATION, true).size(), 1);
    EXPECT_EQ(entries(FINISH, true).size(), 1);
    EXPECT_TRUE(transmitted(1));
    EXPECT_FALSE(transmitted(2));
    EXPECT_FALSE(transmitted(3));
    // The prints of group 2 stay in the saved cart for the next attempt.
    EXPECT_TRUE(QFile::exists(KXOrderSaver::cartFile()));
    EXPECT_FALSE(worker.errorHistroy().isEmpty());
    EXPECT_TRUE(logKept());
}

namespace {
struct ShownForm
{
    bool late;
    bool hint;
    int finishesBefore;
};
}

// A payment after the upload: no form while the files go out; each bill's
// form comes once its order is finished, asks plainly for the payment, and
// the worker waits for it before the next bill.
TEST_F(OrderRun, ALatePaymentFormFollowsTheFinishedBill)
{
    payOnWebForm(true);
    fillThreeGroups();
    QuestionDesk desk(&worker);
    QList<ShownForm> forms;
    int paymentsDuringUpload = 0;
    QObject::connect(&worker, &KXProcessOrderThread::isLatePayment, &desk, [&] { ++paymentsDuringUpload; },
                     Qt::QueuedConnection);
    QStringList paymentAddresses;
    ProgramLog logged;
    QObject::connect(&worker, &KXProcessOrderThread::startFormBasedPayment, &desk,
                     [&](const QString& start, const QString& success, const QString&, bool late, bool hint) {
                         paymentAddresses << start << success;
                         forms << ShownForm{late, hint, static_cast<int>(entries(FINISH, true).size())};
                         QMetaObject::invokeMethod(
                             &worker, [this, success] { worker.formBasedPaymentSuccess(success); },
                             Qt::QueuedConnection);
                     },
                     Qt::QueuedConnection);

    ASSERT_TRUE(run(&desk));

    EXPECT_EQ(paymentsDuringUpload, 0);
    ASSERT_EQ(forms.size(), 3);
    // Each paid bill's confirmation asks for no further payment.
    for (int group = 1; group <= 3; ++group)
        EXPECT_TRUE(KXCartFixture::cart()->isFormPaymentCompleted(KXShippingGroupId(group))) << group;
    for (int i = 0; i < forms.size(); ++i) {
        EXPECT_TRUE(forms.at(i).late) << i;
        EXPECT_TRUE(forms.at(i).hint) << i;
        EXPECT_EQ(forms.at(i).finishesBefore, i + 1) << i;
        EXPECT_EQ(KXProcessOrderWidgetFormBasedPayment::paymentHint(forms.at(i).late),
                  QStringLiteral("Bitte füllen Sie dieses Formular aus, um zu bezahlen."));
    }
    // The log names neither the payment addresses' queries (order and
    // authorisation) nor the session.
    ASSERT_FALSE(paymentAddresses.isEmpty());
    const QString session = KXXTCISession::instance()->sessionID();
    for (const QString& line : logged.lines()) {
        for (const QString& address : paymentAddresses) {
            const QString query = QUrl(address).query();
            EXPECT_TRUE(query.isEmpty() || !line.contains(query)) << line.toStdString();
        }
        EXPECT_TRUE(session.isEmpty() || !line.contains(session)) << line.toStdString();
    }
}

// A payment before the upload that went through marks its group paid; a run
// without a web form marks nothing.
TEST_F(OrderRun, OnlyAPaymentThatWentThroughMarksItsGroupPaid)
{
    payOnWebForm(false);
    fillThreeGroups();
    QuestionDesk desk(&worker);
    QObject::connect(&worker, &KXProcessOrderThread::startFormBasedPayment, &desk,
                     [&](const QString&, const QString& success) {
                         QMetaObject::invokeMethod(
                             &worker, [this, success] { worker.formBasedPaymentSuccess(success); },
                             Qt::QueuedConnection);
                     },
                     Qt::QueuedConnection);

    ASSERT_TRUE(run(&desk));

    for (int group = 1; group <= 3; ++group)
        EXPECT_TRUE(KXCartFixture::cart()->isFormPaymentCompleted(KXShippingGroupId(group))) << group;
}

// A finish that failed asks for no payment, even when its answer names a
// form: the customer would pay for an order the run reports as not placed,
// and the run would wait for that form.
TEST_F(OrderRun, AFailedFinishShowsNoPaymentForm)
{
    payOnWebForm(true);
    fillOneSavedGroup();
    server.failNextFinishes(1, 60, 1, QStringLiteral("Abschluss misslungen"));
    server.askPaymentWithFailedFinishes(true);
    QuestionDesk desk(&worker);
    int forms = 0;
    QObject::connect(&worker, &KXProcessOrderThread::startFormBasedPayment, &desk, [&forms] { ++forms; },
                     Qt::QueuedConnection);

    EXPECT_FALSE(run(&desk));

    QCoreApplication::processEvents();
    EXPECT_EQ(forms, 0);
    ASSERT_EQ(entries(FINISH).size(), 1);
    EXPECT_EQ(entries(FINISH).first().errorCode, 60);
    EXPECT_FALSE(transmitted(2));
}

// The form never answers: a cancel alone ends the wait for it, and the bill
// is not finished.
TEST_F(OrderRun, ACancelWhileThePaymentIsOpenEndsTheRunUnfinished)
{
    payOnWebForm(false);
    fillThreeGroups();
    QuestionDesk desk(&worker);
    bool pendingAtCancel = false;
    QObject::connect(&worker, &KXProcessOrderThread::startFormBasedPayment, &desk,
                     [&] {
                         pendingAtCancel = worker.isPaymentPending();
                         worker.userCancel();
                     },
                     Qt::QueuedConnection);

    EXPECT_FALSE(run(&desk));

    EXPECT_TRUE(pendingAtCancel);
    EXPECT_EQ(entries(DECLARATION, true).size(), 1);
    EXPECT_TRUE(entries(FINISH).isEmpty());
    EXPECT_FALSE(transmitted(1));
    EXPECT_TRUE(logKept());
}

TEST_F(OrderRun, ARetryAfterALostAnswerGetsTheFirstAnswerAndMakesNoSecondOrder)
{
    fillThreeGroups();
    // Processed, then the connection closed unanswered (twice: the network
    // layer resends once by itself).
    server.dropNextReplies(2);
    QuestionDesk desk(&worker);
    desk.retries = {true};

    ASSERT_TRUE(run(&desk));

    EXPECT_EQ(desk.networkErrors.size(), 1);
    EXPECT_EQ(server.orderCount(), 3);
    const auto answered = entries(DECLARATION, true);
    ASSERT_EQ(answered.size(), 3);
    EXPECT_TRUE(answered.first().replayed);
    EXPECT_EQ(answered.first().requestKey, entries(DECLARATION).first().requestKey);
    EXPECT_EQ(entries(FINISH, true).size(), 3);
}

TEST_F(OrderRun, ACancelDuringTheUploadFinishesNothingFurther)
{
    fillThreeGroups();
    server.setUploadDelay(200);

    EXPECT_FALSE(run(nullptr, [](KXProcessOrderThread* worker) {
        QObject::connect(worker, &KXProcessOrderThread::currentlyProcessedImage, worker,
                         [worker] { worker->userCancel(); }, Qt::DirectConnection);
    }));

    // The book (group 1) declares no files: the cancel comes in the prints.
    EXPECT_TRUE(worker.cancelled());
    EXPECT_EQ(entries(FINISH).size(), 1);
    EXPECT_TRUE(transmitted(1));
    EXPECT_FALSE(transmitted(2));
    EXPECT_FALSE(transmitted(3));
}

struct UploadFailure
{
    const char* name;
    int severity;
    bool answer;
    bool uploadedAgain;
};

class UploadFailures : public OrderRun, public ::testing::WithParamInterface<UploadFailure>
{
};

// "Ja" to the question after an upload error sends the files again, but
// never after an error the client calls final (severity 1), whatever the
// answer; otherwise the run ends with the group still in the saved cart, its
// declaration kept for the next run.
TEST_P(UploadFailures, TheAnswerDecidesWhetherTheUploadGoesOn)
{
    fillThreeGroups();
    server.failNextUploads(1, 50, GetParam().severity);
    QuestionDesk desk(&worker);
    desk.retries = {GetParam().answer};

    EXPECT_EQ(run(&desk), GetParam().uploadedAgain);

    EXPECT_EQ(desk.networkErrors, QList<int>{50});
    // The book (group 1) declares no files: the prints fail.
    EXPECT_TRUE(transmitted(1));
    EXPECT_EQ(transmitted(2), GetParam().uploadedAgain);
    EXPECT_EQ(entries(FINISH, true).size(), GetParam().uploadedAgain ? 3 : 1);
    if (!GetParam().uploadedAgain) {
        const auto declarations = entries(DECLARATION, true);
        ASSERT_EQ(declarations.size(), 2);
        EXPECT_EQ(savedDeclaration(2), (QStringList{declarations.last().requestKey, declarations.last().orderId}));
    }
}

INSTANTIATE_TEST_SUITE_P(Severity, UploadFailures,
                         ::testing::Values(UploadFailure{"FinalYes", 1, true, false},
                                           UploadFailure{"PassingYes", 2, true, true},
                                           UploadFailure{"PassingNo", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderRun, AnUnwritablePreparationFolderIsNamedAndNothingIsSent)
{
    fillThreeGroups();
    KXImageDiskHandling* disk = KXImageDiskHandling::instance();
    const QString blocker = folder.filePath(QStringLiteral("file"));
    KXCartFixture::writePhoto(blocker, Qt::blue);
    disk->useTempDir(QDir(blocker + QStringLiteral("/sub")));
    QuestionDesk desk(&worker);

    const bool ok = run(&desk);
    disk->resetTempDir();

    EXPECT_FALSE(ok);
    ASSERT_EQ(desk.failures.size(), 1);
    EXPECT_EQ(desk.failures.first(),
              QStringLiteral("Es konnten keine Dateien nach %1 geschrieben werden").arg(blocker + QStringLiteral("/sub")));
    EXPECT_TRUE(entries(DECLARATION).isEmpty());
}

// A hostile server at one step of the order: the run ends with that
// fault's own error, costs little memory and leaves the cart as it was,
// nothing of it marked sent.
struct HostileStep
{
    const char* kind;
    const char* step;
    int errorCode;
    // How the words the user sees begin: its own cause.
    const char* message;
};

void PrintTo(const HostileStep& step, std::ostream* os)
{
    *os << step.kind << " at " << step.step;
}

class HostileServer : public OrderRun, public ::testing::WithParamInterface<HostileStep>
{
protected:
    void TearDown() override
    {
        KXNetworkClient::setLongestSilence(0);
        OrderRun::TearDown();
    }
};

TEST_P(HostileServer, EndsTheRunWithItsOwnErrorAndKeepsTheCart)
{
    fillOneSavedGroup();
    // More than the network layer's own resends of an unanswered request.
    ASSERT_TRUE(server.control(QJsonObject{
        {QStringLiteral("hostile"), QJsonObject{{QStringLiteral("kind"), QLatin1String(GetParam().kind)},
                                                {QStringLiteral("on"), QLatin1String(GetParam().step)},
                                                {QStringLiteral("count"), 8}}}}));
    KXNetworkClient::setLongestSilence(2);
    QuestionDesk desk(&worker);
    const KXPeakMemory memory;

    EXPECT_FALSE(run(&desk));

    EXPECT_LT(memory.growthBytes(), 300 * 1024 * 1024);
    EXPECT_EQ(desk.networkErrors, QList<int>{GetParam().errorCode});
    ASSERT_EQ(desk.networkMessages.size(), 1);
    EXPECT_TRUE(desk.networkMessages.first().startsWith(QString::fromUtf8(GetParam().message)))
        << desk.networkMessages.first().toStdString();
    EXPECT_FALSE(transmitted(2));
    // The server finished nothing: every finish that reached it met the fault.
    for (const KXLoopbackJournal::Entry& finish : entries(FINISH))
        EXPECT_TRUE(finish.details.contains(QStringLiteral("hostile")));
    restart();
    const QList<KXOrderItem*> items = cart->allActiveOrderItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->amount(), 2u);
    EXPECT_FALSE(transmitted(2));
}

std::vector<HostileStep> hostileSteps()
{
    const char* const unreadable = "Antwort des Servers unlesbar.";
    const QList<HostileStep> kinds{{"malformed", nullptr, 21, unreadable},
                                   {"entities", nullptr, 21, unreadable},
                                   {"huge", nullptr, 23, "Antwort zu groß."},
                                   {"trickle", nullptr, KXNetworkingError::SERVER_TOO_SLOW, "Der Server antwortet sehr langsam: in 2 Sekunden"},
                                   {"silence", nullptr, 24, "Keine Antwort seit 2 Sekunden."},
                                   {"reset", nullptr, 20, "Server nicht erreichbar."},
                                   {"http500", nullptr, 22, "Serverfehler (HTTP 500)."},
                                   {"redirect", nullptr, 21, "Der Server hat die Anfrage an eine andere Adresse umgeleitet (HTTP 302)."},
                                   {"content_type", nullptr, 21, unreadable}};
    std::vector<HostileStep> steps;
    for (const char* step : {"declaration", "upload", "finish"}) {
        for (const HostileStep& kind : kinds)
            steps.push_back(HostileStep{kind.kind, step, kind.errorCode, kind.message});
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(Table, HostileServer, ::testing::ValuesIn(hostileSteps()),
                         [](const ::testing::TestParamInfo<HostileStep>& info) {
                             return std::string(info.param.kind) + "_" + info.param.step;
                         });

struct DuplicateAnswer
{
    const char* name;
    bool sendAnyway;
    bool expectedSuccess;
    int expectedOrders;
};

class DuplicateOrders : public OrderRun, public ::testing::WithParamInterface<DuplicateAnswer>
{
};

// The server knows the first bill already (an earlier attempt whose end the
// program did not see): the user decides whether it goes out once more.
TEST_P(DuplicateOrders, TheUsersAnswerDecidesWhetherTheOrderIsSentAgain)
{
    fillThreeGroups();
    KXXTCIOrderDeclarationHandler earlier;
    earlier.setRequestKey(QStringLiteral("earlier-attempt"));
    ASSERT_TRUE(earlier.transmitOrder(nullptr, cart->orderCalculationResult().bills().first(), status, true).isSuccess());
    QuestionDesk desk(&worker);
    desk.retries = {GetParam().sendAnyway};

    EXPECT_EQ(run(&desk), GetParam().expectedSuccess);

    EXPECT_EQ(desk.duplicateQuestions, 1);
    EXPECT_EQ(server.orderCount(), GetParam().expectedOrders);
    const auto declarations = entries(DECLARATION);
    ASSERT_GE(declarations.size(), 2);
    EXPECT_EQ(declarations.at(1).errorCode, 10);
    EXPECT_EQ(orderLogs(), declarations.size());
    if (GetParam().sendAnyway)
        EXPECT_NE(declarations.at(2).requestKey, declarations.at(1).requestKey);
    else
        EXPECT_EQ(declarations.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Answer, DuplicateOrders,
                         ::testing::Values(DuplicateAnswer{"No", false, false, 1},
                                           DuplicateAnswer{"Yes", true, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });
