/*
 * Adds a root folder unless the same text is listed already.
 */
#include "KXFotoSourceNodeRegistry.h"

void KXFotoSourceNodeRegistry::addRootFolder(const QString& folder)
{
    if (!myRootFolders.contains(folder))
        myRootFolders << folder;
}
