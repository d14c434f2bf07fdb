/*
 * Collects distinct, valid, nonzero ids in the order of their insertion.
 */
#include "KXDesignProperties.h"

void KXDesignProperties::insertDesignElementID(const KXDesignElementID& id)
{
    if (id.isValid() && id.id() != 0 && !myIds.contains(id))
        myIds << id;
}
