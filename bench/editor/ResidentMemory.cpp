/*
 * Reads the process's own memory figures from Linux's /proc; both getters pick one field of the
 * status file, turn kB into MB and give 0 when file or field is missing.
 */
#include "ResidentMemory.h"

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

namespace {
double statusMB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}
}

double ResidentMemory::currentMB()
{
    return statusMB("VmRSS");
}

double ResidentMemory::peakMB()
{
    return statusMB("VmHWM");
}

void ResidentMemory::resetPeak()
{
    // Trimming comes first, because the peak restarts from whatever is still resident.
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}
