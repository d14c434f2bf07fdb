#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;

// The progress line of order processing: task name, estimated time left,
// optionally the transfer speed, and a bar. The line is redrawn at most
// once a second, except at the first and the last step. Time comes from a
// millisecond clock that tests may replace.
class KXProcessOrderWidgetShowProgress : public QWidget
{
    Q_OBJECT

public:
    explicit KXProcessOrderWidgetShowProgress(QWidget* parent = nullptr);

    // Monotonic milliseconds; the default is a steady clock.
    void setClock(std::function<qint64()> clock);

    QString labelText() const;
    int barValue() const;
    int barMaximum() const;
    // " (…)" for the current step, or empty.
    QString progressTimeText() const;
    static QString timeLeftString(int remainingSeconds, int remainingSteps, const QString& speedText);

public slots:
    void setProgressWithTime(int theStep);
    void reset();
    void endTask();
    void startNewTask(QString theTaskDescription, int theStepCount, bool theShowRemainingTime, bool theShowSpeed);
    void indicateProgress(int theSteps);
    void incrementProgress();
    void beginCDBurnAction(uint flag);
    void endCDBurnAction(uint flag);
    // A run that failed: the task stops where it stood, its bar at the
    // steps done (a busy bar at none), never full, and the line says the
    // task was not finished.
    void stopUnfinished();
    // A run that succeeded: the last task shows done, also one that had no
    // steps of its own (a busy bar while its answer was awaited).
    void completeTask();

private:
    QProgressBar* myBar = nullptr;
    QLabel* myLabel = nullptr;
    QString myTaskName;
    std::function<qint64()> myClock;
    qint64 myTaskStart = 0;
    qint64 myLastShown = 0;
    int myCurrentStep = 0;
    bool myShowRemainingTime = true;
    bool myShowSpeed = false;
};
