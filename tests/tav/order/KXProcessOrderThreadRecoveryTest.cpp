// The order worker against the loopback order server after a kill, a lost
// answer or a cart that cannot be saved: what the next run finds and sends,
// and how often a run tries again.
#include "KXProcessOrderThreadFixture.h"

#include "KXCrashPoint.h"
#include "KXDirectoryConfig.h"
#include "KXNetworkClient.h"
#include "KXNetworkingXTCI.h"
#include "KXOrder.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderRetryPolicy.h"
#include "KXOrderSaver.h"
#include "KXXTCIOrderDeclarationHandler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

using namespace processorder;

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
