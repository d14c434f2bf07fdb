/*
 * Pauses, opens addresses and files, reads memory figures, starts programs and lists crash logs,
 * using Qt, /proc and xdg-open. The program path kept by setup() is what cloneProgram() starts
 * later. setUrlHandler() keeps its set of schemes in step with QDesktopServices, and
 * openUrlInSystemBrowser() asks that set before it turns to the desktop. A browser that fails to
 * open may be reported by signal long after the call has returned true.
 */
#include "KXPlatformIndependent.h"

#include "KXDirectoryConfig.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

void KXPlatformIndependent::setup(const QString& programPath)
{
    // Resolved against the working directory of this moment, so that cloneProgram() still finds
    // the program after a change of directory.
    myProgramPath = programPath.isNull() ? QString() : QFileInfo(programPath).absoluteFilePath();
}

void KXPlatformIndependent::setup()
{
}

void KXPlatformIndependent::sleep(int microseconds)
{
    // A negative number cast to unsigned long would become an enormous pause.
    if (microseconds > 0)
        QThread::usleep(static_cast<unsigned long>(microseconds));
}

void KXPlatformIndependent::wait(int milliseconds)
{
    if (myWaitFunction) {
        myWaitFunction(milliseconds);
        return;
    }
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void KXPlatformIndependent::setWaitFunction(std::function<void(int)> waitFunction)
{
    myWaitFunction = std::move(waitFunction);
}

void KXPlatformIndependent::setUrlHandler(const QString& scheme, QObject* receiver, const char* method)
{
    if (receiver) {
        QDesktopServices::setUrlHandler(scheme, receiver, method);
        myHandledSchemes.insert(scheme);
    } else {
        QDesktopServices::unsetUrlHandler(scheme);
        myHandledSchemes.remove(scheme);
    }
}

bool KXPlatformIndependent::openUrlInSystemBrowser(const QString& url)
{
    const QUrl address(url);
    // xdg-open runs outside the program and would bypass the registered handler, so these schemes
    // stay with QDesktopServices.
    if (myHandledSchemes.contains(address.scheme()))
        return QDesktopServices::openUrl(address);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (address.isEmpty() || !address.isValid() || opener.isEmpty()) {
        if (!address.isEmpty() && address.isValid() && QDesktopServices::openUrl(address))
            return true;
        emit linkCouldNotBeOpened(url);
        return false;
    }
    // xdg-open tells only by its exit code that the desktop has no browser
    // ("no method available"); started detached, as the desktop services
    // do, that failure would pass unseen. Its answer is awaited by signal,
    // never by the GUI thread; the browser it starts outlives the opener.
    auto* process = new QProcess(this);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process, url](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0)
                    emit linkCouldNotBeOpened(url);
                process->deleteLater();
            });
    connect(process, &QProcess::errorOccurred, this, [this, process, url](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished(), which reports and cleans up;
        // handling them here too would emit the signal twice.
        if (error != QProcess::FailedToStart)
            return;
        emit linkCouldNotBeOpened(url);
        process->deleteLater();
    });
    process->start(opener, {url});
    return true;
}

namespace {
// The value of a "Name:   1234 kB" line of a /proc file, in kB; -1 without it.
qint64 procValueInKB(const QString& file, const QByteArray& name)
{
    QFile proc(file);
    if (!proc.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : proc.readAll().split('\n')) {
        // The colon keeps longer names with the same beginning from matching. "VmRSS:   20480 kB"
        // is cut to "20480 kB", and its first word gives 20480.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
}

qint64 KXPlatformIndependent::residentMemoryInMB() const
{
    const qint64 kb = procValueInKB(QStringLiteral("/proc/self/status"), "VmRSS");
    // -1 / 1024 is 0 in C++ and would pass for a real figure, so the missing value is kept apart.
    return kb < 0 ? -1 : kb / 1024;
}

qint64 KXPlatformIndependent::availableMemoryInMB() const
{
    const qint64 kb = procValueInKB(QStringLiteral("/proc/meminfo"), "MemAvailable");
    return kb < 0 ? -1 : kb / 1024;
}

QString KXPlatformIndependent::defaultFolder() const
{
    return QDir::homePath();
}

QStringList KXPlatformIndependent::pathPrefixesHidingMissingRecentFiles() const
{
    // The closing slash keeps "/home/user" from also covering "/home/user2".
    return {QDir::homePath() + QLatin1Char('/'), QDir::tempPath() + QLatin1Char('/')};
}

bool KXPlatformIndependent::cloneProgram()
{
    return canCloneProgram() && startDetached(myProgramPath, {});
}

bool KXPlatformIndependent::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool KXPlatformIndependent::openWithDesktop(const QString& path)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !opener.isEmpty() && startDetached(opener, {path});
}

QString KXPlatformIndependent::crashLogDirectory()
{
    return KXDirectoryConfig::dataHome() + QStringLiteral("/crashlogs");
}

QList<QFileInfo> KXPlatformIndependent::crashLogsSince(qint64 secondsSinceEpoch) const
{
    QList<QFileInfo> logs;
    // Time alone sorts the newest first; Reversed puts the oldest log at the front.
    const QFileInfoList files = QDir(crashLogDirectory()).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        // Whole seconds are compared strictly: for 100, a log written in second 100 is left out
        // and one of second 101 is listed.
        if (file.lastModified().toSecsSinceEpoch() > secondsSinceEpoch)
            logs << file;
    }
    return logs;
}
