/*
 * Holds the root folders in the order they were added, in one instance shared through KXSingleton.
 */
#pragma once

#include "KXSingleton.h"

#include <QStringList>

// The photo browser's source nodes (folders, devices, services).
class KXFotoSourceNodeRegistry : public KXSingleton<KXFotoSourceNodeRegistry>
{
    // Lets KXSingleton use the private constructor, which other code cannot call.
    friend class KXSingleton<KXFotoSourceNodeRegistry>;

public:
    QStringList rootFolders() const { return myRootFolders; }
    void addRootFolder(const QString& folder);

private:
    KXFotoSourceNodeRegistry() = default;
    QStringList myRootFolders;
};
