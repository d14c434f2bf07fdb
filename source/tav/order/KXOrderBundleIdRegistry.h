#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QList>

class KXOrderItem;

// Bundle ids of cart positions that are produced together (a photo book
// and its slipcase); order.txt names them. Ids start at 1001; entries are
// never removed.
class KXOrderBundleIdRegistry : public KXSingleton<KXOrderBundleIdRegistry>
{
    friend class KXSingleton<KXOrderBundleIdRegistry>;

public:
    void registerGroup(KXOrderItem* first, KXOrderItem* second);
    void registerGroup(const QList<KXOrderItem*>& positions);
    // The id of the first listed position that has one, else a new one.
    int findGroupId(const QList<KXOrderItem*>& positions);
    bool isRegistered(KXOrderItem* position) const { return myIds.contains(position); }
    int bundleId(KXOrderItem* position) const { return myIds.value(position, -1); }

private:
    KXOrderBundleIdRegistry() = default;
    static int ourCounter;
    QHash<KXOrderItem*, int> myIds;
};
