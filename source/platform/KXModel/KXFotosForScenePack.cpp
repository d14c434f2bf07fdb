/*
 * Counts the photos over all groups and checks that the groups match the pages one to one, none of
 * them empty.
 */
#include "KXFotosForScenePack.h"

int KXFotosForScenePack::countFotos() const
{
    int count = 0;
    for (const KXFotoList& group : myGroups)
        count += group.size();
    return count;
}

bool KXFotosForScenePack::checkCountPages(int pages) const
{
    if (myGroups.size() != pages)
        return false;
    for (const KXFotoList& group : myGroups) {
        if (group.isEmpty())
            return false;
    }
    return true;
}
