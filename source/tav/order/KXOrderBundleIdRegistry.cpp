/*
 * Gives positions that belong together one common number, held in a hash keyed by the position's
 * pointer.
 */
#include "KXOrderBundleIdRegistry.h"

int KXOrderBundleIdRegistry::ourCounter = 1000;

void KXOrderBundleIdRegistry::registerGroup(KXOrderItem* first, KXOrderItem* second)
{
    registerGroup(QList<KXOrderItem*>{first, second});
}

void KXOrderBundleIdRegistry::registerGroup(const QList<KXOrderItem*>& positions)
{
    const int id = findGroupId(positions);
    for (KXOrderItem* position : positions)
        myIds.insert(position, id);
}

int KXOrderBundleIdRegistry::findGroupId(const QList<KXOrderItem*>& positions)
{
    for (KXOrderItem* position : positions) {
        if (myIds.contains(position))
            return myIds.value(position);
    }
    // The new id is not stored here; registerGroup does that. A direct call for unregistered
    // positions uses up a number each time.
    return ++ourCounter;
}
