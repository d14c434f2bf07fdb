/*
 * Returns the first occasion in list order that contains the photo.
 */
#include "KXClusterList.h"

KXCluster KXClusterList::findClusterWith(const KXFoto& foto) const
{
    for (const KXCluster& cluster : *this) {
        if (cluster.contains(foto))
            return cluster;
    }
    return KXCluster();
}
