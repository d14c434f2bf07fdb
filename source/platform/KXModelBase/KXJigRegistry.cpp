/*
 * Keeps one deletable flag per known element; registering a key again replaces its flag.
 */
#include "KXJigRegistry.h"

void KXJigRegistry::registerJig(const KXJigKey& key, bool canBeDeleted)
{
    if (key.isValid())
        myDeletable.insert(key, canBeDeleted);
}

// Unknown keys are refused too.
bool KXJigRegistry::deleteJig(const KXJigKey& key)
{
    if (!canBeDeleted(key))
        return false;
    myDeletable.remove(key);
    return true;
}
