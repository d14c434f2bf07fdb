/*
 * Copies the observer under a mutex, calls the copy, and only then compares the point with the
 * environment.
 */
#include "KXCrashPoint.h"

#include <QMutex>
#include <QMutexLocker>

#include <csignal>
#include <cstdio>

namespace {
QMutex ourObserverMutex;
KXCrashPoint::Observer ourObserver;
}

void KXCrashPoint::reach(const QString& point)
{
    Observer observer;
    {
        // The lock ends before the call, so an observer may itself call setObserver or reach
        // without blocking on this mutex.
        QMutexLocker locker(&ourObserverMutex);
        observer = ourObserver;
    }
    if (observer)
        observer(point);
    // Read each time: a test may name another point for the next run.
    if (qEnvironmentVariable("TAV_CRASH_AT") != point)
        return;
    std::fprintf(stderr, "TAV_CRASH_AT %s\n", point.toUtf8().constData());
    std::fflush(stderr);
    std::raise(SIGKILL);
}

void KXCrashPoint::setObserver(const Observer& observer)
{
    QMutexLocker locker(&ourObserverMutex);
    ourObserver = observer;
}
