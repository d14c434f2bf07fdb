#include "KXThreadPriority.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

void KXThreadPriority::lowerCurrentThread(int niceness)
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
#ifdef Q_OS_LINUX
    // QThread::setPriority changes nothing under the normal scheduling
    // policy; a thread's own niceness does. Relative to the thread's, so a
    // program started with nice never gets raised.
    const id_t thread = id_t(gettid());
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        setpriority(PRIO_PROCESS, thread, qMin(19, current + niceness));
#endif
}
