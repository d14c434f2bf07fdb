/*
 * Gives benchmarks elapsed time in fractional milliseconds and the system load, an empty string
 * where /proc/loadavg cannot be opened.
 */
#include "BenchClock.h"

#include <QFile>

double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QString();
}
