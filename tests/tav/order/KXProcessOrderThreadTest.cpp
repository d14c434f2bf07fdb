// The order worker against the loopback order server: what the server's
// journal shows of a run, and what the cart keeps of it.
#include "KXCartFixture.h"

#include "KXBackgroundJobManager.h"
#include "KXCrashPoint.h"
#include "KXDirectoryConfig.h"
#include "KXFotoModeController.h"
#include "KXGeneralSettings.h"
#include "KXImageDiskHandling.h"
#include "KXLogger.h"
#include "KXLoopbackServer.h"
#include "KXNetworkClient.h"
#include "KXNetworkingXTCI.h"
#include "KXOptimizeJob.h"
#include "KXOrder.h"
#include "KXOrderGroup.h"
#include "KXOrderRetryPolicy.h"
#include "KXOrderSaver.h"
#include "KXPeakMemory.h"
#include "KXProcessOrderThread.h"
#include "KXSentLogArchive.h"
#include "KXProcessOrderWidgetFormBasedPayment.h"
#include "KXServerAddress.h"
#include "KXXTCIOrderCalculationHandler.h"
#include "KXXTCIOrderDeclarationHandler.h"
#include "KXXTCISession.h"

#include <QColor>
#include <QCoreApplication>
#include <QMutex>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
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
                    networkMessages << error.errorMessage();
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
    QStringList networkMessages;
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
        freshPreparation();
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

    // Two prints of a photo (group 2), priced by the server: a cart that
    // the cart file keeps whole.
    void fillOneSavedGroup()
    {
        fixture.addPrint(KXCartFixture::writePhoto(folder.filePath(QStringLiteral("a.jpg")), Qt::red), 5001, 2);
        price();
        ASSERT_EQ(cart->orderCalculationResult().bills().size(), 1);
    }
    void price()
    {
        const KXNetworkingError error = KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {});
        ASSERT_FALSE(error.errorOccurred()) << error.errorCode();
    }

    // The preparation folder empty, as the processing screen leaves it, and
    // no file name of it taken yet, as at a start of the program.
    static void freshPreparation()
    {
        QDir(KXImageDiskHandling::instance()->preparationDirectory().absolutePath()).removeRecursively();
        KXImageDiskHandling::deleteInstance();
    }

    // As a new start of the program finds the saved cart.
    void restart()
    {
        KXBackgroundJobManager::instance()->waitUntilIdle(30000);
        freshPreparation();
        KXOrderSaver::deleteInstance();
        KXOrderGroup::deleteInstance();
        cart = KXCartFixture::cart();
        KXNetworkingXTCI::instance()->forgetDeclaredOrder();
        KXOrderSaver::instance()->restoreRecentOrder();
    }

    // Runs the order to the end of the worker's thread.
    bool run(QuestionDesk* desk = nullptr, const std::function<void(KXProcessOrderThread*)>& during = {})
    {
        return run(&worker, desk, during);
    }
    static bool run(KXProcessOrderThread* worker, QuestionDesk* desk = nullptr,
                    const std::function<void(KXProcessOrderThread*)>& during = {})
    {
        std::unique_ptr<QuestionDesk> ownDesk;
        if (!desk) {
            ownDesk = std::make_unique<QuestionDesk>(worker);
            desk = ownDesk.get();
        }
        if (during)
            during(worker);
        worker->start();
        QMetaObject::invokeMethod(worker, &KXProcessOrderThread::startOrder, Qt::QueuedConnection);
        worker->waitAndProcessEvents();
        return worker->success();
    }

    // The declaration the saved cart file keeps for the group: its request
    // key and order id; empty when it keeps none.
    static QStringList savedDeclaration(int group)
    {
        QFile file(KXOrderSaver::cartFile());
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            return {};
        for (QDomElement element = document.documentElement().firstChildElement(QStringLiteral("shippinggroup"));
             !element.isNull(); element = element.nextSiblingElement(QStringLiteral("shippinggroup"))) {
            if (element.attribute(QStringLiteral("id")).toInt() == group)
                return {element.attribute(QStringLiteral("requestkey")), element.attribute(QStringLiteral("orderid"))};
        }
        return {};
    }
    int uploads(bool processedOnly = false) const
    {
        int count = 0;
        for (const auto& entry : server.journal())
            count += entry.path == QLatin1String("/upload") && (!processedOnly || !entry.replayed) ? 1 : 0;
        return count;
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

    bool transmitted(int group) const { return KXCartFixture::cart()->isTransmitted(KXShippingGroupId(group)); }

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

namespace {
// Notes the crash points that a run reaches (in the worker's thread) and
// lets a test look at the program's state at one of them.
class CrashPoints
{
public:
    explicit CrashPoints(const std::function<void(const QString&)>& at = {})
    {
        KXCrashPoint::setObserver([this, at](const QString& point) {
            {
                QMutexLocker locker(&myMutex);
                myReached << point;
            }
            if (at)
                at(point);
        });
    }
    ~CrashPoints() { KXCrashPoint::setObserver({}); }
    QStringList reached() const
    {
        QMutexLocker locker(&myMutex);
        return myReached;
    }

private:
    mutable QMutex myMutex;
    QStringList myReached;
};
}

// The key is on disk before the declaration leaves; the next start finds
// it and declares the same order with it, which the server answers with
// the order it has.
TEST_F(OrderRun, TheRequestKeyIsSavedBeforeTheDeclarationAndServesTheNextStart)
{
    fillOneSavedGroup();
    QStringList savedWhenSent;
    CrashPoints points([&savedWhenSent](const QString& point) {
        if (point == QLatin1String("declaration-sent") && savedWhenSent.isEmpty())
            savedWhenSent = savedDeclaration(2);
    });
    server.failNextUploads(1, 50, 2);
    QuestionDesk desk(&worker);
    desk.retries = {false};

    ASSERT_FALSE(run(&desk));

    const auto first = entries(DECLARATION, true);
    ASSERT_EQ(first.size(), 1);
    const QString key = first.first().requestKey;
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(savedWhenSent, (QStringList{key, QString()}));
    EXPECT_EQ(savedDeclaration(2), (QStringList{key, first.first().orderId}));
    EXPECT_EQ(points.reached(),
              (QStringList{"declaration-sent", "declaration-answered"}));

    restart();
    EXPECT_EQ(cart->orderForShippingGroupId(KXShippingGroupId(2))->requestKey(), key);
    price();
    KXProcessOrderThread next(nullptr, status);
    ASSERT_TRUE(run(&next));

    const auto declarations = entries(DECLARATION);
    ASSERT_EQ(declarations.size(), 2);
    EXPECT_EQ(declarations.last().requestKey, key);
    EXPECT_EQ(server.orderCount(), 1);
    ASSERT_EQ(entries(FINISH, true).size(), 1);
    EXPECT_EQ(entries(FINISH, true).first().requestKey, QStringLiteral("finish-") + key);
    EXPECT_TRUE(transmitted(2));
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));
    EXPECT_TRUE(points.reached().contains(QStringLiteral("upload-1-done")));
    EXPECT_EQ(points.reached().mid(points.reached().size() - 3),
              (QStringList{"finish-sent", "finish-answered", "cart-saving"}));
}

// The server took the declaration and keeps its answer back: a cancel ends
// the wait at once, with no retry question, and the next run gets that
// order's answer under the stored key instead of placing another.
TEST_F(OrderRun, ACancelEndsADeclarationTheServerKeepsAnsweringAndTheKeyServesTheNextRun)
{
    fillOneSavedGroup();
    server.setAnswerDelay(30000);
    QTimer cancelOnceDeclared;
    QObject::connect(&cancelOnceDeclared, &QTimer::timeout, [this] {
        if (!entries(DECLARATION).isEmpty())
            worker.userCancel();
    });
    cancelOnceDeclared.start(20);
    QuestionDesk desk(&worker);

    EXPECT_FALSE(run(&desk));
    cancelOnceDeclared.stop();

    EXPECT_TRUE(desk.networkErrors.isEmpty());
    EXPECT_FALSE(transmitted(2));
    const QString key = entries(DECLARATION).first().requestKey;
    // The answer never came: no order id was stored with the key.
    EXPECT_EQ(savedDeclaration(2), (QStringList{key, QString()}));

    server.setAnswerDelay(0);
    KXProcessOrderThread next(nullptr, status);
    ASSERT_TRUE(run(&next));
    EXPECT_EQ(server.orderCount(), 1);
    EXPECT_EQ(entries(DECLARATION).last().requestKey, key);
    EXPECT_TRUE(transmitted(2));
}

// Killed after the server finished the order and before the cart was
// saved: the next start finds the group unfinished and orders it again
// under its key; the server knows it (code 13, or its stored answers) and
// nothing is ordered, uploaded or finished a second time.
TEST_F(OrderRun, AnOrderFinishedBeforeTheLastSaveIsNotPlacedTwice)
{
    fillOneSavedGroup();
    QByteArray cartAtFinish;
    CrashPoints points([&cartAtFinish](const QString& point) {
        if (point != QLatin1String("finish-answered"))
            return;
        QFile file(KXOrderSaver::cartFile());
        if (file.open(QIODevice::ReadOnly))
            cartAtFinish = file.readAll();
    });
    ASSERT_TRUE(run());
    ASSERT_FALSE(cartAtFinish.isEmpty());
    const int uploadsBefore = uploads();
    const int journalBefore = server.journal().size();
    {
        QFile file(KXOrderSaver::cartFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cartAtFinish);
    }

    restart();
    ASSERT_FALSE(transmitted(2));
    price();
    KXProcessOrderThread next(nullptr, status);
    QuestionDesk desk(&next);
    ASSERT_TRUE(run(&next, &desk));

    EXPECT_TRUE(desk.networkErrors.isEmpty());
    EXPECT_TRUE(transmitted(2));
    EXPECT_EQ(server.orderCount(), 1);
    const auto journal = server.journal().mid(journalBefore);
    for (const auto& entry : journal) {
        if (entry.request == DECLARATION || entry.request == FINISH || entry.path == QLatin1String("/upload")) {
            EXPECT_TRUE(entry.replayed || entry.errorCode == KXProcessOrderThread::ORDER_FINISHED_BEFORE)
                << entry.path.toStdString() << " " << entry.request.toStdString();
        }
    }
    EXPECT_EQ(uploads(true), uploadsBefore);
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));
}

struct FinishedBefore
{
    const char* name;
    bool atDeclaration;
    int finishes;
};

class OrdersFinishedBefore : public OrderRun, public ::testing::WithParamInterface<FinishedBefore>
{
};

// Code 13 says the order was finished before: the group counts as ordered,
// without an upload and without a second finish.
TEST_P(OrdersFinishedBefore, MarkTheGroupTransmittedWithoutSendingMore)
{
    fillOneSavedGroup();
    const QString message = QStringLiteral("Die Bestellung 7 wurde bereits abgeschlossen.");
    if (GetParam().atDeclaration)
        server.failNextRequests(1, KXProcessOrderThread::ORDER_FINISHED_BEFORE, 0, message);
    else
        server.failNextFinishes(1, KXProcessOrderThread::ORDER_FINISHED_BEFORE, 0, message);
    QuestionDesk desk(&worker);

    ASSERT_TRUE(run(&desk));

    EXPECT_TRUE(desk.networkErrors.isEmpty());
    EXPECT_TRUE(transmitted(2));
    EXPECT_EQ(entries(FINISH).size(), GetParam().finishes);
    if (GetParam().atDeclaration) {
        EXPECT_EQ(uploads(), 0);
    }
    EXPECT_TRUE(worker.isOrderDeclarationTransmitted());
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));
}

INSTANTIATE_TEST_SUITE_P(Answer, OrdersFinishedBefore,
                         ::testing::Values(FinishedBefore{"AtTheDeclaration", true, 0},
                                           FinishedBefore{"AtTheFinish", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// The finished orders of a group at the server, each as the copies it
// orders of each photo (by the photo's file name in the part's text).
QList<QMap<QString, int>> finishedPrints(const KXLoopbackServer& server, int group, const QStringList& photos)
{
    QList<QMap<QString, int>> orders;
    for (const QJsonValue& value : server.uploads().listing().value(QStringLiteral("orders")).toArray()) {
        const QJsonObject order = value.toObject();
        if (order.value(QStringLiteral("group")).toInt() != group ||
            order.value(QStringLiteral("state")).toString() != QLatin1String("finished"))
            continue;
        QMap<QString, int> copies;
        for (const QJsonValue& position : order.value(QStringLiteral("positions")).toArray()) {
            for (const QJsonValue& part : position.toObject().value(QStringLiteral("parts")).toArray()) {
                const QString text = part.toObject().value(QStringLiteral("text")).toString();
                for (const QString& photo : photos) {
                    if (text.contains(photo + QStringLiteral(".jpg")))
                        copies[photo] += part.toObject().value(QStringLiteral("quantity")).toInt();
                }
            }
        }
        orders << copies;
    }
    return orders;
}

void replaceFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QMap<int, unsigned> amountsById(const KXOrderItemList& positions)
{
    QMap<int, unsigned> amounts;
    for (const KXOrderItem* position : positions)
        amounts.insert(position->ID(), position->amount());
    return amounts;
}
}

// Killed after the server finished the order, before the cart was saved;
// then the group was changed (a count raised, a print added) and ordered
// again: the order finished under the key holds the old state, so the
// raised count and the new print stay in the cart, under no key, named in
// a sentence, and the next run orders them once.
TEST_F(OrderRun, AGroupChangedAfterItsOrderWasFinishedKeepsWhatTheOrderDoesNotHold)
{
    fillOneSavedGroup();
    QByteArray cartAtFinish;
    CrashPoints points([&cartAtFinish](const QString& point) {
        QFile file(KXOrderSaver::cartFile());
        if (point == QLatin1String("finish-answered") && file.open(QIODevice::ReadOnly))
            cartAtFinish = file.readAll();
    });
    ASSERT_TRUE(run());
    ASSERT_FALSE(cartAtFinish.isEmpty());
    replaceFile(KXOrderSaver::cartFile(), cartAtFinish);
    restart();
    ASSERT_EQ(cart->allActiveOrderItems().size(), 1);
    KXOrderItem* raised = cart->allActiveOrderItems().first();
    raised->setAmount(9);
    const KXOrderItem* added =
        fixture.addPrint(KXCartFixture::writePhoto(folder.filePath(QStringLiteral("b.jpg")), Qt::blue), 5001, 1);
    price();
    KXProcessOrderThread next(nullptr, status);
    QuestionDesk desk(&next);

    EXPECT_FALSE(run(&next, &desk));

    EXPECT_TRUE(desk.networkErrors.isEmpty());
    EXPECT_FALSE(transmitted(2));
    EXPECT_EQ(server.orderCount(), 1);
    EXPECT_EQ(amountsById(cart->allActiveOrderItems()), (QMap<int, unsigned>{{raised->ID(), 7u}, {added->ID(), 1u}}));
    const QString reason = next.keptInCartReason();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Die Bestellung %1 war schon abgeschlossen, bevor der Warenkorb "
                                                 "geändert wurde")
                                      .arg(entries(DECLARATION, true).first().orderId)))
        << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("• 7 × Fotoabzug 10x15 Standard"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("• 1 × Fotoabzug 10x15 Standard, Foto „b.jpg“"))) << reason.toStdString();
    // The rest is a new order: the file keeps no key for the group.
    EXPECT_TRUE(savedDeclaration(2).isEmpty());

    price();
    KXProcessOrderThread last(nullptr, status);
    ASSERT_TRUE(run(&last));
    EXPECT_TRUE(transmitted(2));
    const QStringList photos{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(finishedPrints(server, 2, photos),
              (QList<QMap<QString, int>>{{{QStringLiteral("a"), 2}}, {{QStringLiteral("a"), 7}, {QStringLiteral("b"), 1}}}));
}

// The order under the key is still open (the upload failed): the changed
// group is declared anew under that key, and its one order holds the change.
TEST_F(OrderRun, AGroupChangedWhileItsOrderIsOpenIsDeclaredAnewUnderItsKey)
{
    fillOneSavedGroup();
    server.failNextUploads(1, 50, 2);
    QuestionDesk desk(&worker);
    ASSERT_FALSE(run(&desk));
    const QString key = entries(DECLARATION, true).first().requestKey;
    restart();
    cart->allActiveOrderItems().first()->setAmount(3);
    price();
    KXProcessOrderThread next(nullptr, status);

    ASSERT_TRUE(run(&next));

    EXPECT_EQ(server.orderCount(), 1);
    EXPECT_EQ(entries(DECLARATION).last().requestKey, key);
    EXPECT_TRUE(entries(DECLARATION).last().details.value(QStringLiteral("declared_anew")).toBool());
    EXPECT_EQ(finishedPrints(server, 2, {QStringLiteral("a")}), (QList<QMap<QString, int>>{{{QStringLiteral("a"), 3}}}));
    EXPECT_TRUE(transmitted(2));
}

// Nothing is sent while the cart cannot be saved: the key would not be on
// disk, and a run after a crash would order again under a new one.
TEST_F(OrderRun, ACartThatCannotBeSavedStopsTheOrderBeforeAnythingLeaves)
{
    fillOneSavedGroup();
    const QString cartFolder = KXDirectoryConfig::shopCartPath();
    ASSERT_TRUE(QDir(cartFolder).removeRecursively());
    replaceFile(cartFolder, "kein Ordner");
    QuestionDesk desk(&worker);

    const bool ok = run(&desk);
    QFile::remove(cartFolder);

    EXPECT_FALSE(ok);
    ASSERT_EQ(desk.failures.size(), 1);
    EXPECT_TRUE(desk.failures.first().startsWith(
        QStringLiteral("Der Warenkorb konnte im Ordner „%1“ nicht gespeichert werden. Die Bestellung wurde deshalb "
                       "nicht gesendet")
            .arg(QDir::toNativeSeparators(cartFolder))))
        << desk.failures.first().toStdString();
    EXPECT_TRUE(entries(DECLARATION).isEmpty());
    EXPECT_EQ(uploads(), 0);
    EXPECT_FALSE(transmitted(2));
}

// The server finished the order and every answer to the finish was lost:
// the run says that whether it was finished is open, and the next run
// settles it through the server's code 13, ordering nothing twice.
TEST_F(OrderRun, AFinishWhoseAnswersWereLostSaysSoAndTheNextRunSettlesIt)
{
    fillOneSavedGroup();
    CrashPoints points([this](const QString& point) {
        if (point == QLatin1String("upload-1-done"))
            QMetaObject::invokeMethod(&server, [this] { server.dropNextReplies(100); }, Qt::BlockingQueuedConnection);
    });
    QuestionDesk desk(&worker);
    desk.retries = {true, true, false};

    EXPECT_FALSE(run(&desk));

    EXPECT_EQ(desk.networkErrors.size(), 3);
    EXPECT_FALSE(transmitted(2));
    EXPECT_TRUE(worker.keptInCartReason().startsWith(
        QStringLiteral("Der Abschluss der Bestellung wurde gesendet, aber keine Antwort des Servers kam an")))
        << worker.keptInCartReason().toStdString();
    EXPECT_TRUE(worker.keptInCartReason().contains(QStringLiteral("nicht ein zweites Mal bestellt")));
    EXPECT_EQ(finishedPrints(server, 2, {QStringLiteral("a")}).size(), 1);

    server.dropNextReplies(0);
    restart();
    price();
    KXProcessOrderThread next(nullptr, status);
    const int finishesBefore = entries(FINISH).size();
    ASSERT_TRUE(run(&next));
    EXPECT_TRUE(transmitted(2));
    EXPECT_EQ(server.orderCount(), 1);
    EXPECT_EQ(entries(FINISH).size(), finishesBefore);
    EXPECT_TRUE(next.keptInCartReason().isEmpty());
}

namespace {
// A run whose prompts take their defaults, pausing 1 ms as the base.
class ScriptedRun
{
public:
    ScriptedRun()
    {
        qputenv("TAV_PROMPTS", "defaults");
        qputenv("TAV_ORDER_RETRY_BASE_MS", "1");
    }
    ~ScriptedRun()
    {
        qunsetenv("TAV_PROMPTS");
        qunsetenv("TAV_ORDER_RETRY_BASE_MS");
    }
};
}

// A scripted run against a server that refuses every declaration: a few
// paced attempts, then it gives up; the order log keeps one file for the
// key and the folder no more than its few newest.
TEST_F(OrderRun, AScriptedRunGivesUpAfterItsAttemptsAndKeepsFewLogs)
{
    fillOneSavedGroup();
    ASSERT_TRUE(QDir().mkpath(orderLogFolder()));
    for (int day = 1; day <= 12; ++day) {
        QFile old(orderLogFolder() + QStringLiteral("/order_202001%1").arg(day, 2, 10, QLatin1Char('0')) +
                   QStringLiteral("000000"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    server.failNextRequests(100, 50, 0);
    QuestionDesk desk(&worker);
    desk.retries = QVector<bool>(20, true).toList();
    ScriptedRun scripted;

    EXPECT_FALSE(run(&desk));

    EXPECT_EQ(entries(DECLARATION).size(), KXOrderRetryPolicy::SCRIPTED_ATTEMPTS);
    EXPECT_EQ(desk.networkErrors.size(), KXOrderRetryPolicy::SCRIPTED_ATTEMPTS);
    EXPECT_FALSE(transmitted(2));
    const QStringList logs = QDir(orderLogFolder()).entryList(QDir::Files);
    EXPECT_EQ(logs.size(), KXXTCIOrderDeclarationHandler::ORDER_LOGS_KEPT);
    EXPECT_EQ(logs.filter(QRegularExpression(QStringLiteral("^order_\\d{14}_[0-9a-f]{12}"))).size(), 1);
}

struct RetryCase
{
    const char* name;
    bool scripted;
    bool answeredYes;
    bool finalError;
    int attemptsBefore;
    bool expected;
};

class RetryPolicy : public ::testing::TestWithParam<RetryCase>
{
};

TEST_P(RetryPolicy, DecidesAsTheRunKindAndTheAnswerSay)
{
    qputenv("TAV_ORDER_RETRY_BASE_MS", "0");
    KXOrderRetryPolicy policy(GetParam().scripted);
    for (int i = 1; i < GetParam().attemptsBefore; ++i)
        ASSERT_TRUE(policy.tryAgain(true, false, {}));
    EXPECT_EQ(policy.tryAgain(GetParam().answeredYes, GetParam().finalError, [] { return false; }),
              GetParam().expected);
    qunsetenv("TAV_ORDER_RETRY_BASE_MS");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetryPolicy,
    ::testing::Values(RetryCase{"PersonYes", false, true, false, 1, true},
                      RetryCase{"PersonYesAfterManyAndFinal", false, true, true, 12, true},
                      RetryCase{"PersonNo", false, false, false, 1, false},
                      RetryCase{"ScriptedYes", true, true, false, 1, true},
                      RetryCase{"ScriptedAtTheBound", true, true, false, KXOrderRetryPolicy::SCRIPTED_ATTEMPTS, false},
                      RetryCase{"ScriptedFinalError", true, true, true, 1, false},
                      RetryCase{"ScriptedNo", true, false, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RetryPause, DoublesFromTheBaseUpToThirtySeconds)
{
    const QList<int> pauses{KXOrderRetryPolicy::delayBeforeAttempt(2, 1000), KXOrderRetryPolicy::delayBeforeAttempt(3, 1000),
                            KXOrderRetryPolicy::delayBeforeAttempt(5, 1000), KXOrderRetryPolicy::delayBeforeAttempt(7, 1000),
                            KXOrderRetryPolicy::delayBeforeAttempt(40, 1000)};
    EXPECT_EQ(pauses, (QList<int>{1000, 2000, 8000, 30000, 30000}));
}

// A step of a scripted run starts no attempt once it has lasted its
// patience, whatever attempts are left.
TEST(RetryPatience, AScriptedStepStartsNoAttemptBeyondItsPatience)
{
    qputenv("TAV_ORDER_RETRY_BASE_MS", "0");
    qint64 now = 0;
    KXOrderRetryPolicy policy(true, [&now] { return now; });
    now = KXOrderRetryPolicy::SCRIPTED_STEP_PATIENCE_MS - 1;
    EXPECT_TRUE(policy.tryAgain(true, false, {}));
    now = KXOrderRetryPolicy::SCRIPTED_STEP_PATIENCE_MS + 1;
    EXPECT_FALSE(policy.tryAgain(true, false, {}));
    // A person's "Ja" is never bounded.
    KXOrderRetryPolicy person(false, [] { return qint64(24) * 3600 * 1000; });
    EXPECT_TRUE(person.tryAgain(true, false, {}));
    qunsetenv("TAV_ORDER_RETRY_BASE_MS");
}

// With the order server's silences, a person hears of a silent server
// within a minute, and a scripted run gives a silent step minutes, not an
// hour.
TEST(RetryPatience, EveryOrderStepIsBoundedWithTheServersSilences)
{
    for (const int silence : {KXNetworkingXTCI::CALCULATION_SILENCE_SECONDS, KXNetworkingXTCI::DECLARATION_SILENCE_SECONDS,
                              KXNetworkingXTCI::UPLOAD_SILENCE_SECONDS, KXNetworkingXTCI::FINISH_SILENCE_SECONDS}) {
        EXPECT_LE(silence, 60);
        EXPECT_LE(KXOrderRetryPolicy::worstCaseStepMs(silence), qint64(7) * 60 * 1000) << silence;
    }
}

// A scripted run against a server that takes the declaration and never
// answers: five attempts of the silence each, then the run ends.
TEST_F(OrderRun, AScriptedRunGivesASilentServerItsBoundedPatience)
{
    fillOneSavedGroup();
    ASSERT_TRUE(server.control(QJsonObject{
        {QStringLiteral("hostile"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("silence")},
                                                {QStringLiteral("on"), QStringLiteral("declaration")},
                                                {QStringLiteral("count"), 100}}}}));
    KXNetworkClient::setLongestSilence(1);
    QuestionDesk desk(&worker);
    desk.retries = QVector<bool>(20, true).toList();
    ScriptedRun scripted;
    QElapsedTimer clock;
    clock.start();

    EXPECT_FALSE(run(&desk));
    KXNetworkClient::setLongestSilence(0);

    EXPECT_EQ(desk.networkErrors, QVector<int>(KXOrderRetryPolicy::SCRIPTED_ATTEMPTS, 24).toList());
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_FALSE(transmitted(2));
}

TEST(CrashPointDeathTest, KillsTheProcessOnlyAtTheNamedPoint)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    qputenv("TAV_CRASH_AT", "finish-answered");
    KXCrashPoint::reach(QStringLiteral("finish-sent"));
    EXPECT_EXIT(KXCrashPoint::reach(QStringLiteral("finish-answered")), ::testing::KilledBySignal(SIGKILL),
                "TAV_CRASH_AT finish-answered");
    qunsetenv("TAV_CRASH_AT");
}
