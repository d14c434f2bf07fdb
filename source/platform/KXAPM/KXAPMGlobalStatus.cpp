/*
 * Stores status changes and signals the order source only when it differs.
 */
#include "KXAPMGlobalStatus.h"

void KXAPMGlobalStatus::setPriceKey(const KXAPMPriceKey& key)
{
    // Read before the key is stored, since the comparison needs the old source.
    const KXOrderSource before = myStatus.orderSource();
    myStatus.setPriceKey(key);
    if (before != key.orderSource())
        emit orderSourceChanged(key.orderSource());
}

void KXAPMGlobalStatus::setOrderSource(const KXOrderSource& source)
{
    if (source == myStatus.orderSource())
        return;
    myStatus.setOrderSource(source);
    emit orderSourceChanged(source);
}
