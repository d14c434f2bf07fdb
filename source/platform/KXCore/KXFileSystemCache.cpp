/*
 * Writes a sorted list of the resource folder's files, as paths relative to it, to "ls-R" in the
 * data home.
 */
#include "KXFileSystemCache.h"

#include "KXDirectoryConfig.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>

QString KXFileSystemCache::lsRFile()
{
    return KXDirectoryConfig::dataHome() + QStringLiteral("/ls-R");
}

bool KXFileSystemCache::createLsRFile()
{
    const QDir root(KXDirectoryConfig::resourceDirectory());
    QStringList paths;
    QDirIterator it(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << root.relativeFilePath(it.next());
    paths.sort();
    // QSaveFile replaces the old listing only in commit(), which also answers false when a write
    // before it failed.
    QSaveFile file(lsRFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(paths.join(QLatin1Char('\n')).toUtf8());
    file.write("\n");
    return file.commit();
}
