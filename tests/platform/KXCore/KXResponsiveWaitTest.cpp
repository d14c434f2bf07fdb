#include "KXCancelTheWait.h"
#include "KXHeartbeat.h"
#include "KXResponsiveWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>
#include <gtest/gtest.h>

// Work of another thread that does not end by itself: the window answers
// while it runs, the dialog comes after its delay, and cancelling it ends
// the wait and tells the work to stop.
TEST(ResponsiveWait, TheUserCanGiveUpAWaitThatLastsWhileTheWindowAnswers)
{
    QObject context;
    KXResponsiveWait wait(QStringLiteral("Warten"));
    const std::shared_ptr<std::atomic<bool>> stop = wait.stopFlag();
    const QFuture<bool> work = QtConcurrent::run([stop] {
        while (!stop->load())
            QThread::msleep(5);
        return true;
    });
    cancelTheWaitWhenShown(&context);
    KXHeartbeat heartbeat;

    EXPECT_FALSE(wait.waitFor(work));

    EXPECT_TRUE(wait.wasCancelled());
    EXPECT_TRUE(wait.dialogShown());
    EXPECT_GE(heartbeat.elapsedMs(), KXResponsiveWait::DIALOG_DELAY_MS);
    EXPECT_LT(heartbeat.longestGapMs(), KXHeartbeat::FAILS_BEYOND_MS);
    EXPECT_TRUE(work.result()) << "the work learned to stop";
}

// Work on the GUI thread in short steps: timers run between them.
TEST(ResponsiveWait, WorkInStepsLetsTheTimersRun)
{
    KXResponsiveWait wait(QStringLiteral("Arbeiten"));
    bool fired = false;
    QTimer::singleShot(30, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200 && !fired) {
        QThread::usleep(500);
        EXPECT_TRUE(wait.keepAnswering());
    }
    EXPECT_TRUE(fired);
    EXPECT_FALSE(wait.dialogShown()) << "short work asks nothing";
}
