#pragma once

#include "KXDesignElementID.h"
#include "KXJigType.h"

#include <QList>

// The design elements a produced piece was made of, for one kind of jig
// (a photo's mask, a clipart, a page's design style). The order server
// learns from them which designs were ordered. Ids that are none are left
// out, so a record built of an empty id says nothing.
class KXDesignProperties
{
public:
    explicit KXDesignProperties(const KXJigType& jigType = 0) : myJigType(jigType) {}

    KXJigType jigType() const { return myJigType; }
    void insertDesignElementID(const KXDesignElementID& id);
    QList<KXDesignElementID> designElementIDs() const { return myIds; }
    bool isEmpty() const { return myIds.isEmpty(); }

private:
    KXJigType myJigType;
    QList<KXDesignElementID> myIds;
};
