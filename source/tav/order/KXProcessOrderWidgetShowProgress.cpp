/*
 * Shows how far a running task has come, as a line of text above a bar. startNewTask sets name,
 * step count and start time; setProgressWithTime, directly or through indicateProgress and
 * incrementProgress, then moves the step on and decides whether to redraw. The time estimate rests
 * on the task's average speed since its start, so startNewTask or reset has to come before the
 * first step. The disc-burning slots map action flags to such tasks, and completeTask or
 * stopUnfinished sets the final state of the line.
 */
#include "KXProcessOrderWidgetShowProgress.h"

#include "KXPlatformIndependent.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTime>
#include <QVBoxLayout>

namespace {
// The comparison is strict: a step 1000 ms after the last redraw is still held back, one at 1001
// ms is drawn.
const qint64 REFRESH_INTERVAL_MS = 1000;

// Disc action bits as the burners report them.
enum BurnAction : uint { BURN = 16, CLOSE_SESSION = 32, VERIFY = 64, FINALISE = 128 };

qint64 steadyMilliseconds()
{
    static QElapsedTimer timer;
    // A fresh QElapsedTimer is invalid until started, so the first call sets the zero point that
    // later calls in the process share.
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}
}

KXProcessOrderWidgetShowProgress::KXProcessOrderWidgetShowProgress(QWidget* parent)
    : QWidget(parent), myClock(&steadyMilliseconds)
{
    myBar = new QProgressBar(this);
    myLabel = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(myLabel);
    layout->addWidget(myBar);
    myLastShown = myClock();
    myTaskStart = myLastShown;
}

void KXProcessOrderWidgetShowProgress::setClock(std::function<qint64()> clock)
{
    myClock = std::move(clock);
    // Readings of two clocks can't be compared, so both marks are taken again from the new one.
    myLastShown = myClock();
    myTaskStart = myLastShown;
}

QString KXProcessOrderWidgetShowProgress::labelText() const
{
    return myLabel->text();
}

int KXProcessOrderWidgetShowProgress::barValue() const
{
    return myBar->value();
}

int KXProcessOrderWidgetShowProgress::barMaximum() const
{
    return myBar->maximum();
}

void KXProcessOrderWidgetShowProgress::startNewTask(QString theTaskDescription, int theStepCount,
                                                    bool theShowRemainingTime, bool theShowSpeed)
{
    // Comes first so that the step and the start time of the previous task don't enter the new
    // estimate.
    reset();
    myLabel->setText(theTaskDescription);
    myTaskName = theTaskDescription;
    myBar->setRange(0, theStepCount);
    myShowRemainingTime = theShowRemainingTime;
    myShowSpeed = theShowSpeed;
}

void KXProcessOrderWidgetShowProgress::reset()
{
    myBar->reset();
    myCurrentStep = 0;
    KXPlatformIndependent::instance()->applicationProgressReset(0);
    myTaskStart = myClock();
}

void KXProcessOrderWidgetShowProgress::endTask()
{
    KXPlatformIndependent::instance()->applicationProgressReset(0);
}

void KXProcessOrderWidgetShowProgress::setProgressWithTime(int theStep)
{
    // Progress never runs backwards within a task: a report of 30 after 40 leaves the step at 40.
    myCurrentStep = qMax(myCurrentStep, theStep);
    const qint64 now = myClock();
    // A step that isn't due is still remembered above, so the next redraw shows the newest state.
    // The first and last step skip the wait; otherwise a quick task could end with its bar short
    // of full.
    const bool due =
        now - myLastShown > REFRESH_INTERVAL_MS || myCurrentStep == 0 || myCurrentStep == myBar->maximum();
    if (!due)
        return;
    myLastShown = now;
    myLabel->setText(myTaskName + progressTimeText());
    myBar->setValue(myCurrentStep);
    // repaint() draws at once, without waiting for the event loop, which may not run while the
    // task is working.
    myBar->repaint();
    myLabel->repaint();
    KXPlatformIndependent::instance()->applicationProgressUpdate(theStep, myBar->maximum(), myTaskName, nullptr);
}

void KXProcessOrderWidgetShowProgress::indicateProgress(int theSteps)
{
    setProgressWithTime(myCurrentStep + theSteps);
}

void KXProcessOrderWidgetShowProgress::incrementProgress()
{
    setProgressWithTime(myCurrentStep + 1);
}

QString KXProcessOrderWidgetShowProgress::progressTimeText() const
{
    // At step 0 there is no speed to estimate from.
    if (myCurrentStep == 0 || !myShowRemainingTime)
        return QString();
    // With 25 of 100 steps done after 5 seconds, the speed is 5 steps a second, and the remaining
    // 75 steps give 15 seconds.
    const double seconds = double(myClock() - myTaskStart) / 1000.0;
    const double speed = myCurrentStep / seconds;
    const int remainingSteps = myBar->maximum() - myCurrentStep;
    // An instant step gives an infinite speed and thus no time left.
    const double remaining = speed > 0 ? remainingSteps / speed : 0.0;
    // The cap of 86399 seconds, 23:59:59, keeps the QTime in timeLeftString from wrapping past
    // midnight and the conversion to int within range.
    const int remainingSeconds = remaining < 24 * 3600 ? int(remaining) : 24 * 3600 - 1;
    const QString speedText =
        myShowSpeed ? QStringLiteral("%1 KB/s, ").arg(speed / 1024.0, 0, 'f', 2) : QString();
    return QLatin1Char(' ') + timeLeftString(remainingSeconds, remainingSteps, speedText);
}

QString KXProcessOrderWidgetShowProgress::timeLeftString(int remainingSeconds, int remainingSteps,
                                                         const QString& speedText)
{
    const QTime t = QTime(0, 0).addSecs(remainingSeconds);
    if (remainingSteps < 1)
        return tr("(Abschließende Aktionen)");
    // arg() fills the lowest-numbered marker left, so the speed, though first in the text, has the
    // highest number and is passed last. 3725 seconds give 1 Std. 2 Min. 5 Sek.
    if (t.hour() > 0)
        return tr("(%4Geschätzte Dauer: %1 Std. %2 Min. %3 Sek.)")
            .arg(t.hour())
            .arg(t.minute())
            .arg(t.second())
            .arg(speedText);
    if (t.minute() < 1)
        return tr("(%2Geschätzte Dauer: %1 Sek.)").arg(t.second()).arg(speedText);
    return tr("(%3Geschätzte Dauer: %1 Min. %2 Sek.)").arg(t.minute()).arg(t.second()).arg(speedText);
}

void KXProcessOrderWidgetShowProgress::beginCDBurnAction(uint flag)
{
    // The whole value is compared, so a combination of several bits ends in the default branch.
    // Actions started with 0 steps show Qt's busy bar, as they have no count to report.
    switch (flag) {
    case BURN:
        startNewTask(tr("CD Brennen"), 100, true, false);
        break;
    case CLOSE_SESSION:
        startNewTask(tr("Session schließen"), 0, false, false);
        break;
    case VERIFY:
        startNewTask(tr("CD Überprüfen"), 100, true, false);
        break;
    case FINALISE:
        startNewTask(tr("Finalisieren"), 0, false, false);
        break;
    default:
        myLabel->clear();
        myBar->setRange(0, 0);
        break;
    }
}

void KXProcessOrderWidgetShowProgress::endCDBurnAction(uint flag)
{
    switch (flag) {
    case BURN:
        myLabel->setText(tr("CD-Brennen beendet."));
        break;
    case CLOSE_SESSION:
        myLabel->setText(tr("Session geschlossen."));
        break;
    case VERIFY:
        myLabel->setText(tr("CD-Überprüfen beendet."));
        break;
    case FINALISE:
        myLabel->setText(tr("Finalisieren beendet."));
        break;
    default:
        myLabel->clear();
        break;
    }
    myBar->setRange(0, 0);
}

void KXProcessOrderWidgetShowProgress::stopUnfinished()
{
    // A busy bar has maximum 0 and gets the range 0 to 1, so it stands at 0. A task at 100 of 100
    // is set back to 99.
    const int maximum = qMax(1, myBar->maximum());
    myBar->setRange(0, maximum);
    // A task whose last step was reported still failed afterwards.
    myBar->setValue(qMin(myCurrentStep, maximum - 1));
    myLabel->setText(myTaskName.isEmpty() ? tr("Nicht abgeschlossen")
                                          : tr("%1 – nicht abgeschlossen").arg(myTaskName));
    KXPlatformIndependent::instance()->applicationProgressReset(0);
}

void KXProcessOrderWidgetShowProgress::completeTask()
{
    // A busy bar becomes 1 of 1 here, because a range of 0 to 0 could not show as full.
    const int maximum = qMax(1, myBar->maximum());
    myBar->setRange(0, maximum);
    myCurrentStep = maximum;
    myBar->setValue(maximum);
    myLabel->setText(myTaskName);
    KXPlatformIndependent::instance()->applicationProgressReset(0);
}
