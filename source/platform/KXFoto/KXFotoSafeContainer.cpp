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

KXFotoList KXFotoSafeContainer::excludeSafeChildren(const KXFotoList& fotos) const
{
    if (myFolder.isEmpty())
        return fotos;
    const QString prefix = QDir(myFolder).absolutePath() + QLatin1Char('/');
    KXFotoList result;
    for (const KXFoto& foto : fotos) {
        if (!foto.path().startsWith(prefix))
            result << foto;
    }
    return result;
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

bool KXFotoSafeContainer::livesInMyDirectories(const KXFoto& foto, int location) const
{
    if (myFolder.isEmpty() || !foto.isValid() || location == 0)
        return false;
    return foto.path().startsWith(QDir(myFolder).absolutePath() + QLatin1Char('/'));
}
