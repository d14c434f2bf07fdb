#include "KXFileReplacer.h"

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
    const QString copy = freeNameBeside(target, QStringLiteral(".replacing"));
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
