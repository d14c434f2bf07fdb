#include "KXTemplateRegistryWatcher.h"

#include "KXDirectoryConfig.h"
#include "KXTemplateRegistry.h"

#include <QDirIterator>

void KXTemplateRegistryWatcher::initTemplateRegistry(const QString& folder)
{
    const QString path = folder.isEmpty() ? KXDirectoryConfig::resource(QStringLiteral("templates")) : folder;
    myFiles.clear();
    QDirIterator it(path, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        myFiles << it.next();
    myFiles.sort();
    KXTemplateRegistry::instance()->reload(path);
    myInitialized = true;
    emit templatesReloaded();
}
