/*
 * Takes the processor count from the calling thread's affinity mask on Linux, else from Qt's
 * count.
 */
#include "KXProcessors.h"

#include <QThread>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

int KXProcessors::usable()
{
#ifdef Q_OS_LINUX
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return CPU_COUNT(&allowed);
#endif
    return qMax(1, QThread::idealThreadCount());
}
