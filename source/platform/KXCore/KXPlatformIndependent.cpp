#include "KXPlatformIndependent.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QUrl>

void KXPlatformIndependent::setup(const QString& programPath)
{
    myProgramPath = programPath.isNull() ? QString() : QFileInfo(programPath).absoluteFilePath();
}

void KXPlatformIndependent::setup()
{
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

bool KXPlatformIndependent::openUrlInSystemBrowser(const QString& url)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return true;
    emit linkCouldNotBeOpened(url);
    return false;
}

QStringList KXPlatformIndependent::pathPrefixesHidingMissingRecentFiles() const
{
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
