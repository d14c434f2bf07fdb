#pragma once

#include <QElapsedTimer>
#include <QTimer>

// A timer on the GUI thread beating every 5 ms: the longest gap between two
// beats is how long the window did not answer. A bound a test may assert,
// not a timing of the work.
class KXHeartbeat
{
public:
    // The goal: the window is never silent beyond 100 ms. Tests fail only
    // far beyond it, as the benchmarks' checks do: on a busy machine the
    // scheduler's pauses are no fault of the program.
    static constexpr qint64 GOAL_MS = 100;
    static constexpr qint64 FAILS_BEYOND_MS = 3 * GOAL_MS;

    KXHeartbeat()
    {
        myTimer.setInterval(5);
        QObject::connect(&myTimer, &QTimer::timeout, [this] { beat(); });
        myClock.start();
        myTimer.start();
    }
    // Up to now, the last stretch included.
    qint64 longestGapMs()
    {
        beat();
        return myLongest;
    }
    qint64 elapsedMs() const { return myClock.elapsed(); }

private:
    void beat()
    {
        const qint64 now = myClock.elapsed();
        myLongest = qMax(myLongest, now - myLast);
        myLast = now;
    }

    QTimer myTimer;
    QElapsedTimer myClock;
    qint64 myLast = 0;
    qint64 myLongest = 0;
};
