#include "KXFotoSafeContainer.h"

#include "KXFileHandler.h"

#include <QDir>

QList<KXFotoSafeContainer*> KXFotoSafeContainer::ourContainers;

KXFotoSafeContainer::KXFotoSafeContainer(const QString& folder) : myFolder(folder)
{
    QDir().mkpath(myFolder);
    ourContainers.append(this);
}

KXFotoSafeContainer::~KXFotoSafeContainer()
{
    ourContainers.removeAll(this);
}

bool KXFotoSafeContainer::cleanUpTemporaryFolder()
{
    return myFolder.isEmpty() || KXFileHandler::recursiveRemove(myFolder, false);
}

void KXFotoSafeContainer::cleanUpTemporaryFolders()
{
    for (KXFotoSafeContainer* container : qAsConst(ourContainers))
        container->cleanUpTemporaryFolder();
}
