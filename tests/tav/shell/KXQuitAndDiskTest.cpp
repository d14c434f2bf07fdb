/*
 * Exercises how the program shuts down and how it reacts to a full disk, working on the real
 * singletons. The quitting tests drive the cart check, once directly and once through a close
 * event, then look at the job pool and the cart. The disk tests replace the free-space function
 * and call the controller's check themselves. Pool, cart and recorded prompts are shared by the
 * whole process, so what one test leaves there reaches the next.
 */
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXBackgroundJobManager.h"
#include "KXDiskSpaceChecker.h"
#include "KXMainWindow.h"
#include "KXOrderGroup.h"
#include "KXPromptScript.h"
#include "KXRequest.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

TEST(Quitting, RunningBackgroundSavesAreAwaitedBeforeTheFinalCartSave)
{
    // Jobs of earlier tests may still hold the pool's threads; a job that
    // waits in the queue is not running yet and is dropped at shutdown.
    KXBackgroundJobManager::instance()->waitUntilIdle(30000);
    // Atomic because the pool's thread writes both flags while the test's thread reads them.
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    KXBackgroundJobManager::instance()->pool()->start(QRunnable::create([&started, &finished] {
        started = true;
        // Keeps the job busy well past the moment the cart check begins, so finished can only be
        // true afterwards if the check waited.
        QThread::msleep(300);
        finished = true;
    }));
    // Polls every 5 ms, for about five seconds at most, until the job has left the queue.
    for (int waited = 0; !started && waited < 5000; waited += 5)
        QThread::msleep(5);
    ASSERT_TRUE(started);
    EXPECT_TRUE(KXMainWindow::instance()->checkCart());
    EXPECT_TRUE(finished);
}

TEST(Quitting, CancellingTheCartQuestionKeepsTheWindowOpenAndTheCartFull)
{
    // An article of its own, so that the bundled catalogue stays as it is.
    KXArticleCatalogue::instance()->add(KXArticle(90101, QStringLiteral("Album zum Beenden"), 0x1, 1));
    KXOrderGroup::instance()->addItem(nullptr, KXArticle::createFromArticleId(90101), 1);
    ASSERT_FALSE(KXOrderGroup::instance()->isEmpty());
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    QCloseEvent close;
    // sendEvent delivers at once, so the result can be read on the next line. A QCloseEvent starts
    // out accepted; false means the window refused it.
    QCoreApplication::sendEvent(KXMainWindow::instance(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(KXOrderGroup::instance()->isEmpty());
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
    KXPromptScript::reset();
    KXOrderGroup::instance()->removeAll();
}

// The check stops for good after one warning: each test needs a fresh controller.
class DiskCheck : public ::testing::Test
{
protected:
    void SetUp() override { KXApplicationController::deleteInstance(); }
    void TearDown() override { KXApplicationController::deleteInstance(); }
};

TEST_F(DiskCheck, FullDiskWarnsOnceAndIsNotCheckedAgain)
{
    KXPromptScript::reset();
    qint64 freeKilobytes = 10;
    // The lambda refers to a local variable, so it must be taken out again before the test
    // returns.
    KXDiskSpaceChecker::setFreeSpaceFunction([&freeKilobytes](const QDir&) { return freeKilobytes; });
    KXApplicationController* application = KXApplicationController::instance();
    EXPECT_EQ(application->diskCheckTimer()->interval(), 60000);
    EXPECT_TRUE(application->diskCheckTimer()->isActive());

    application->checkDiskStatus();
    EXPECT_TRUE(application->diskWarningGiven());
    // The disk is still full here; the count staying at one shows that the warning is not
    // repeated.
    application->checkDiskStatus();
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
    KXDiskSpaceChecker::setFreeSpaceFunction(nullptr);
    KXPromptScript::reset();
}

TEST_F(DiskCheck, EnoughSpaceWarnsNothing)
{
    KXPromptScript::reset();
    KXDiskSpaceChecker::setFreeSpaceFunction([](const QDir&) { return qint64(699050); });
    KXApplicationController::instance()->checkDiskStatus();
    EXPECT_FALSE(KXApplicationController::instance()->diskWarningGiven());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    KXDiskSpaceChecker::setFreeSpaceFunction(nullptr);
}
