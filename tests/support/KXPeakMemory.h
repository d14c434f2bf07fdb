#pragma once

#include <QByteArray>
#include <QFile>

// How much memory a call took at its peak, from the process's figures in
// /proc/self/status: a bound a test may assert, not a timing. Where Linux
// lets a process start a new peak (clear_refs), the peak of the call is
// measured from the resident size before it; elsewhere the growth of the
// process's lifelong peak stands for it.
class KXPeakMemory
{
public:
    KXPeakMemory()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        myBaseline = peakReset ? figure("VmRSS:") : figure("VmHWM:");
    }

    // Bytes beyond the baseline at the peak since construction.
    qint64 growthBytes() const { return qMax<qint64>(0, figure("VmHWM:") - myBaseline); }

    static qint64 figure(const QByteArray& name)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(name))
                return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return 0;
    }

private:
    qint64 myBaseline = 0;
};
