#include "KXPlatformUnix.h"

#include <QProcess>

namespace {
// Short enough that a stop is seen at once, long enough not to spin.
constexpr int RUN_PROCESS_POLL_MS = 50;
}

bool KXPlatformUnix::runProcess(QProcess* process, const QString& program, const QStringList& arguments)
{
    return runProcess(process, program, arguments, nullptr);
}

bool KXPlatformUnix::runProcess(QProcess* process, const QString& program, const QStringList& arguments,
                                const std::function<bool()>& stopRequested)
{
    if (!process)
        return false;
    process->start(program, arguments, QIODevice::ReadWrite);
    if (!process->waitForStarted(-1))
        return false;
    // The tools read nothing from us; an open input would keep some waiting.
    process->closeWriteChannel();
    bool stopped = false;
    while (process->state() != QProcess::NotRunning) {
        if (!stopped && stopRequested && stopRequested()) {
            stopped = true;
            process->kill();
        }
        process->waitForFinished(stopRequested ? RUN_PROCESS_POLL_MS : -1);
    }
    return !stopped && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}
