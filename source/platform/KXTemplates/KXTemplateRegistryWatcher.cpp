#include "KXTemplateRegistryWatcher.h"

#include "KXDirectoryConfig.h"

#include <QDirIterator>

void KXTemplateRegistryWatcher::initTemplateRegistry()
{
    myFiles.clear();
    QDirIterator it(KXDirectoryConfig::resource(QStringLiteral("templates")), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        myFiles << it.next();
    myFiles.sort();
    myInitialized = true;
    emit templatesReloaded();
}
