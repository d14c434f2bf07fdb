/*
 * Measures stalls of the event loop: a blocked loop delivers no timeout, so the next beat sees a
 * longer gap.
 */
#include "Heartbeat.h"

Heartbeat::Heartbeat()
{
    myTimer.setInterval(INTERVAL_MS);
    myTimer.setTimerType(Qt::PreciseTimer);
    connect(&myTimer, &QTimer::timeout, this, &Heartbeat::beat);
    myClock.start();
}

void Heartbeat::start()
{
    myClock.start();
    myLastNs = 0;
    myLongestNs = 0;
    myTimer.start();
}

void Heartbeat::resume()
{
    myLastNs = myClock.nsecsElapsed();
    myTimer.start();
}

void Heartbeat::stop()
{
    // Beating before the timer halts includes a block that lasted right up to this call.
    beat();
    myTimer.stop();
}

void Heartbeat::beat()
{
    const qint64 now = myClock.nsecsElapsed();
    myLongestNs = qMax(myLongestNs, now - myLastNs);
    myLastNs = now;
}
