#pragma once

#include "KXCluster.h"

#include <QList>

// The occasions of a set of photos, earliest first.
class KXClusterList : public QList<KXCluster>
{
public:
    using QList<KXCluster>::QList;
    // The occasion that holds the photo; an empty one when none does.
    KXCluster findClusterWith(const KXFoto& foto) const;
};
