#include "KXResponsiveWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>
#include <gtest/gtest.h>

namespace {
// Presses "Abbrechen" of the wait's dialog once it is there.
void cancelTheDialogWhenShown(QObject* context)
{
    auto* looking = new QTimer(context);
    QObject::connect(looking, &QTimer::timeout, context, [looking] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (dialog && dialog->objectName() == QLatin1String("KXResponsiveWait") && dialog->isVisible()) {
                looking->stop();
                dialog->findChild<QPushButton*>()->click();
            }
        }
    });
    looking->start(20);
}
}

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
    cancelTheDialogWhenShown(&context);
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longest = qMax(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    beat.start(5);

    EXPECT_FALSE(wait.waitFor(work));

    EXPECT_TRUE(wait.wasCancelled());
    EXPECT_TRUE(wait.dialogShown());
    EXPECT_GE(clock.elapsed(), KXResponsiveWait::DIALOG_DELAY_MS);
    EXPECT_LT(longest, 100);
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
