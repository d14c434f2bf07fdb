/*
 * Writes the bare names of the template files the watcher found, having it load them first if that
 * has not happened yet.
 */
#include "KXTemplateWhiteListGenerator.h"

#include "KXDirectoryConfig.h"
#include "KXTemplateRegistryWatcher.h"

#include <QFileInfo>
#include <QSaveFile>

QString KXTemplateWhiteListGenerator::whiteListFile()
{
    return KXDirectoryConfig::dataHome() + QStringLiteral("/template-whitelist.txt");
}

bool KXTemplateWhiteListGenerator::generateWhiteListFile()
{
    KXTemplateRegistryWatcher* watcher = KXTemplateRegistryWatcher::instance();
    if (!watcher->isInitialized())
        watcher->initTemplateRegistry();
    // QSaveFile replaces the old list only in commit(), so a failed write leaves the previous one
    // in place.
    QSaveFile file(whiteListFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& path : watcher->templateFiles())
        file.write((QFileInfo(path).fileName() + QLatin1Char('\n')).toUtf8());
    return file.commit();
}
