#include "KXFileHandler.h"

#include <QDir>
#include <QFileInfo>

bool KXFileHandler::recursiveRemove(const QString& path, bool keepRoot)
{
    QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isDir() || info.isSymLink())
        return QFile::remove(path);
    QDir dir(path);
    if (!keepRoot)
        return dir.removeRecursively();
    bool ok = true;
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        ok = recursiveRemove(entry.absoluteFilePath(), false) && ok;
    return ok;
}
