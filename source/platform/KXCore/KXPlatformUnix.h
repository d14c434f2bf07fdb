#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

// Runs external command-line tools. A run succeeds when the tool started,
// ended by itself and answered exit code 0; the call returns only when the
// tool has ended, so the caller's thread is blocked meanwhile (its output
// reaches the process's readyRead receivers on the way, in this thread).
class KXPlatformUnix
{
public:
    static bool runProcess(QProcess* process, const QString& program, const QStringList& arguments);
    // The same, asking stopRequested every few milliseconds: when it
    // answers true the tool is killed, and the run fails.
    static bool runProcess(QProcess* process, const QString& program, const QStringList& arguments,
                           const std::function<bool()>& stopRequested);
};
