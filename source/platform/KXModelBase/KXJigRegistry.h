#pragma once

#include "KXJigKey.h"
#include "KXSingleton.h"

#include <QHash>

// The design elements known to the program, by key. Elements that come with
// the program cannot be deleted; the user's own (and downloaded) ones can.
class KXJigRegistry : public KXSingleton<KXJigRegistry>
{
    friend class KXSingleton<KXJigRegistry>;

public:
    void registerJig(const KXJigKey& key, bool canBeDeleted);
    bool contains(const KXJigKey& key) const { return myDeletable.contains(key); }
    // False for a key without element.
    bool canBeDeleted(const KXJigKey& key) const { return myDeletable.value(key, false); }
    // Takes a deletable element away for good; others stay.
    bool deleteJig(const KXJigKey& key);
    void clear() { myDeletable.clear(); }

private:
    KXJigRegistry() = default;
    QHash<KXJigKey, bool> myDeletable;
};
