#include "KXFileHandler.h"

#include "KXErrorHistory.h"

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

bool KXFileHandler::copyFile(const QString& from, const QString& to, KXErrorHistory* history)
{
    if (QFileInfo(to).exists())
        QFile::remove(to);
    if (QFile::copy(from, to))
        return true;
    if (history)
        history->append(256, QStringLiteral("Die Datei „%1“ konnte nicht nach „%2“ kopiert werden.")
                                 .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)));
    return false;
}
