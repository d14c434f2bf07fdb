#pragma once

#include <QElapsedTimer>
#include <QTimer>

// The longest time the GUI thread did not come to its timer, from its
// construction on: a window that answers keeps it short.
class KXHeartbeat
{
public:
    KXHeartbeat()
    {
        myTimer.setInterval(5);
        QObject::connect(&myTimer, &QTimer::timeout, [this] { beat(); });
        myClock.start();
        myTimer.start();
    }
    qint64 longestGapMs()
    {
        beat();
        return myLongest;
    }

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
