#pragma once

#include "KXDesignElementID.h"

#include <QHash>
#include <QSet>

// Key of a design element of the content panes (a "jig"): under it the jig
// registry keeps the element and the status repository its status.
class KXJigKey
{
public:
    KXJigKey() = default;
    explicit KXJigKey(const KXDesignElementID& id) : myId(id) {}
    bool isValid() const { return myId.isValid(); }
    KXDesignElementID designElementID() const { return myId; }
    QString toString() const { return myId.toString(); }
    bool operator==(const KXJigKey& other) const { return myId == other.myId; }
    bool operator!=(const KXJigKey& other) const { return myId != other.myId; }

private:
    KXDesignElementID myId;
};

inline uint qHash(const KXJigKey& key, uint seed = 0)
{
    return qHash(key.designElementID(), seed);
}

using KXJigKeySet = QSet<KXJigKey>;
