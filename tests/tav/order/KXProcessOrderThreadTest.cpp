// The order worker against the loopback order server: what the server's
// journal shows of a run, and what the cart keeps of it.
#include "KXCartFixture.h"

#include "KXDirectoryConfig.h"
#include "KXGeneralSettings.h"
#include "KXImageDiskHandling.h"
#include "KXLogger.h"
#include "KXLoopbackServer.h"
#include "KXNetworkingXTCI.h"
#include "KXOptimizeJob.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXProcessOrderThread.h"
#include "KXProcessOrderWidgetFormBasedPayment.h"
#include "KXServerAddress.h"
#include "KXXTCIOrderCalculationHandler.h"
#include "KXXTCIOrderDeclarationHandler.h"
#include "KXXTCISession.h"

#include <QColor>
#include <QCoreApplication>
#include <QMutex>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
const QString DECLARATION = QStringLiteral("orderdeclaration_request");
const QString FINISH = QStringLiteral("orderfinish_request");
// PayPal: paid on the provider's web form.
constexpr int FORM_PAYMENT = 3;

// Stands in for the screen: answers the worker's questions in the GUI
// thread, blocking the worker as the screen does, and notes them.
class QuestionDesk : public QObject
{
public:
    explicit QuestionDesk(KXProcessOrderThread* worker)
    {
        connect(worker, &KXProcessOrderThread::networkingError, this,
                [this](const KXNetworkingError& error, bool* retry) {
                    networkErrors << error.errorCode();
                    *retry = !retries.isEmpty() && retries.takeFirst();
                },
                Qt::BlockingQueuedConnection);
        connect(worker, &KXProcessOrderThread::duplicateOrderError, this,
                [this](const KXNetworkingResult&, bool* retry) {
                    ++duplicateQuestions;
                    *retry = !retries.isEmpty() && retries.takeFirst();
                },
                Qt::BlockingQueuedConnection);
        connect(worker, &KXProcessOrderThread::failure, this, [this](const QString& text) { failures << text; },
                Qt::BlockingQueuedConnection);
        connect(worker, &KXProcessOrderThread::pleasePrepareInMainThread, this,
                [](KXOptimizeJob* job, KXErrorHistory* history) {
                    job->preparationFinishedInMainThread(job->prepareInMainThread(history));
                },
                Qt::QueuedConnection);
    }

    QList<bool> retries;
    QList<int> networkErrors;
    int duplicateQuestions = 0;
    QStringList failures;
};
}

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

class OrderRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXCartFixture::clearCartFolders();
        KXServerAddress::setBaseUrl(server.baseUrl());
        KXNetworkingXTCI::instance()->forgetDeclaredOrder();
        myPreviousLog = KXLogger::instance()->logFile();
        KXLogger::instance()->setLogFile(folder.filePath(QStringLiteral("tav.log")));
        KXLogger::instance()->log(LINE_BEFORE_ORDER);
        QDir(orderLogFolder()).removeRecursively();
        myPreviousWaitingLogs = KXGeneralSettings::instance()->crashLogsYetToSend();
    }
    void TearDown() override
    {
        KXLogger::instance()->setLogFile(myPreviousLog);
        QList<QFileInfo> waiting;
        for (const QString& path : myPreviousWaitingLogs)
            waiting << QFileInfo(path);
        KXGeneralSettings::instance()->setCrashLogsYetToSend(waiting);
        KXServerAddress::setBaseUrl(QUrl());
        KXCartFixture::clearCartFolders();
    }

    // A photo book (group 1), two prints of a photo (group 2) and a canvas
    // (group 3), priced by the server.
    void fillThreeGroups()
    {
        KXTestOrderableItem* book = fixture.item();
        book->jobLines = QStringList{QStringLiteral("book")};
        fixture.add(book, 1001);
        fixture.addPrint(KXCartFixture::writePhoto(folder.filePath(QStringLiteral("a.jpg")), Qt::red), 5001, 2);
        KXTestOrderableItem* canvas = fixture.item();
        canvas->jobLines = QStringList{QStringLiteral("canvas")};
        fixture.add(canvas, 6001);
        const KXNetworkingError error = KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {});
        ASSERT_FALSE(error.errorOccurred()) << error.errorCode();
        ASSERT_EQ(cart->orderCalculationResult().bills().size(), 3);
    }

    // Runs the order to the end of the worker's thread.
    bool run(QuestionDesk* desk = nullptr, const std::function<void(KXProcessOrderThread*)>& during = {})
    {
        std::unique_ptr<QuestionDesk> ownDesk;
        if (!desk) {
            ownDesk = std::make_unique<QuestionDesk>(&worker);
            desk = ownDesk.get();
        }
        if (during)
            during(&worker);
        worker.start();
        QMetaObject::invokeMethod(&worker, &KXProcessOrderThread::startOrder, Qt::QueuedConnection);
        worker.waitAndProcessEvents();
        return worker.success();
    }

    QList<KXLoopbackJournal::Entry> entries(const QString& request, bool acceptedOnly = false) const
    {
        QList<KXLoopbackJournal::Entry> found;
        for (const KXLoopbackJournal::Entry& entry : server.journal())
            if (entry.request == request && (!acceptedOnly || (entry.status == 200 && entry.errorCode == 0)))
                found << entry;
        return found;
    }

    // Each declaration attempt leaves its own order log.
    static QString orderLogFolder() { return KXDirectoryConfig::resource(QStringLiteral("orderlog"), true); }
    static int orderLogs() { return QDir(orderLogFolder()).entryList(QDir::Files).size(); }

    bool transmitted(int group) const { return cart->isTransmitted(KXShippingGroupId(group)); }

    // The log written before the run is still there.
    bool logKept() const
    {
        QFile log(folder.filePath(QStringLiteral("tav.log")));
        return log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(LINE_BEFORE_ORDER);
    }

    // Bills are paid on a web form; with a late payment only after the upload.
    void payOnWebForm(bool late)
    {
        KXLoopbackScenario scenario = server.scenario();
        scenario.latePayment = late;
        server.setScenario(scenario);
        status.setPaymentMethod(FORM_PAYMENT);
        worker.setAPMStatus(status);
    }

    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();
    QTemporaryDir folder;
    KXLoopbackServer server;
    KXAPMStatus status;
    KXProcessOrderThread worker{nullptr, status};

private:
    const QString LINE_BEFORE_ORDER = QStringLiteral("ORDER TEST before the run");
    QString myPreviousLog;
    QStringList myPreviousWaitingLogs;
};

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
    EXPECT_EQ(KXGeneralSettings::instance()->crashLogsYetToSend(), QStringList{QFileInfo(kept).absoluteFilePath()});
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
    int expectedQuestions;
    bool expectedSuccess;
};

class UploadFailures : public OrderRun, public ::testing::WithParamInterface<UploadFailure>
{
};

// A final upload error (severity 1) is not retried whatever the user says;
// another one is, while the user asks for it.
TEST_P(UploadFailures, RetriedOnlyWhenTheErrorAllowsIt)
{
    fillThreeGroups();
    server.failNextUploads(1, 50, GetParam().severity);
    QuestionDesk desk(&worker);
    desk.retries = {true, true};

    EXPECT_EQ(run(&desk), GetParam().expectedSuccess);

    EXPECT_EQ(desk.networkErrors.size(), GetParam().expectedQuestions);
}

INSTANTIATE_TEST_SUITE_P(Severity, UploadFailures,
                         ::testing::Values(UploadFailure{"Final", 1, 1, false}, UploadFailure{"Passing", 2, 1, true}),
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
