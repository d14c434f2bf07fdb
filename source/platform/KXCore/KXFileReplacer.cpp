#include "KXFileReplacer.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

bool systemCopy(const QString& from, const QString& to)
{
    return QFile::copy(from, to);
}

// The copy must be on the disk before it takes the target's name, or a
// power cut right after the rename could leave an empty project file.
bool flushToDisk(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
}

KXFileReplacer::CopyFunction& copyFunction()
{
    static KXFileReplacer::CopyFunction function = systemCopy;
    return function;
}

KXFileReplacer::RenameFunction& renameFunction()
{
    static KXFileReplacer::RenameFunction function = ::rename;
    return function;
}

}

bool KXFileReplacer::replaceWithCopy(const QString& source, const QString& target, const QString& keepOldAs)
{
    if (!QFileInfo(source).isFile())
        return false;
    if (!keepOldAs.isEmpty() && QFileInfo::exists(keepOldAs))
        return false;
    // A copy beside the target is ours alone: one left by a replace that
    // was cut off (a kill, a power cut) goes now, so there is never more
    // than the one of this replace.
    const QString copy = target + QLatin1String(REPLACING_TAG);
    removeLeftovers(target);
    if (!copyFunction()(source, copy) || !flushToDisk(copy)) {
        QFile::remove(copy);
        return false;
    }
    // The old target is copied, not moved, so that the target's name never
    // stands empty.
    if (!keepOldAs.isEmpty() && QFileInfo::exists(target) && !copyFunction()(target, keepOldAs)) {
        QFile::remove(keepOldAs);
        QFile::remove(copy);
        return false;
    }
    if (renameFunction()(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0) {
        if (!keepOldAs.isEmpty())
            QFile::remove(keepOldAs);
        QFile::remove(copy);
        return false;
    }
    return true;
}

void KXFileReplacer::removeLeftovers(const QString& target)
{
    const QFileInfo file(target);
    const QString prefix = file.fileName() + QLatin1String(REPLACING_TAG);
    const QFileInfoList beside = file.dir().entryInfoList({prefix + QLatin1Char('*')},
                                                          QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& leftover : beside) {
        const QString rest = leftover.fileName().mid(prefix.size());
        bool numbered = false;
        rest.toUInt(&numbered);
        // The names an earlier version gave them: "<tag>", "<tag>2", "<tag>3", ...
        if (rest.isEmpty() || numbered) {
            qWarning().noquote() << "left over from an interrupted save, removed:" << leftover.absoluteFilePath();
            QFile::remove(leftover.absoluteFilePath());
        }
    }
}

QString KXFileReplacer::freeNameBeside(const QString& file, const QString& tag)
{
    QString name = file + tag;
    for (int number = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++number)
        name = file + tag + QString::number(number);
    return name;
}

void KXFileReplacer::setFileOperations(CopyFunction copy, RenameFunction rename)
{
    copyFunction() = copy ? copy : systemCopy;
    renameFunction() = rename ? rename : ::rename;
}
