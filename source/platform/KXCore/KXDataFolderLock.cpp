#include "KXDataFolderLock.h"

#include <QDir>
#include <QFileInfo>

KXDataFolderLock::KXDataFolderLock(const QString& dataFolder)
    : myDataFolder(QDir(dataFolder).absolutePath()), myLock(std::make_unique<QLockFile>(lockFile(dataFolder)))
{
    // Never stale by age: a program may run for days. A lock whose process
    // is gone counts as stale all the same (QLockFile asks the system).
    myLock->setStaleLockTime(0);
}

KXDataFolderLock::~KXDataFolderLock() = default;

QString KXDataFolderLock::lockFile(const QString& dataFolder)
{
    return QDir(dataFolder).absoluteFilePath(QStringLiteral("tav.lock"));
}

bool KXDataFolderLock::tryLock()
{
    if (myLock->isLocked())
        return true;
    QDir().mkpath(myDataFolder);
    return myLock->tryLock(0);
}

bool KXDataFolderLock::isLocked() const
{
    return myLock->isLocked();
}

void KXDataFolderLock::unlock()
{
    myLock->unlock();
}

QString KXDataFolderLock::holder() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!myLock->getLockInfo(&pid, &host, &program))
        return QString();
    const QString name = QFileInfo(program).fileName();
    return QStringLiteral("%1 (Prozess %2)").arg(name.isEmpty() ? QStringLiteral("?") : name).arg(pid);
}

qint64 KXDataFolderLock::holderProcessId() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    return myLock->getLockInfo(&pid, &host, &program) ? pid : 0;
}
