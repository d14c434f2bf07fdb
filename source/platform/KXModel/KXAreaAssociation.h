#pragma once

#include "KXGeoPosition.h"
#include "KXRelativePinAnchorPoint.h"

#include <QPointer>
#include <QString>

class KXAreaAbstract;

// How an area follows another one (a pin its map): the leader's stored
// name (KXAreaAbstract::areaID), the place on earth the follower marks and
// which point of the follower lies on that place. The follower is filled in by
// KXAreaAbstract::findFollowerInformation and is not stored.
class KXAreaAssociation
{
public:
    KXAreaAssociation() = default;
    KXAreaAssociation(const QString& leaderID, const KXGeoPosition& linkedGeoPosition,
                      const KXRelativePinAnchorPoint& anchor)
        : myLeaderID(leaderID), myPosition(linkedGeoPosition), myAnchor(anchor) {}

    bool isValid() const { return !myLeaderID.isEmpty(); }
    QString leaderID() const { return myLeaderID; }
    KXGeoPosition linkedGeoPosition() const { return myPosition; }
    KXRelativePinAnchorPoint anchor() const { return myAnchor; }
    KXAreaAbstract* follower() const { return myFollower; }
    void setFollower(KXAreaAbstract* follower) { myFollower = follower; }

    bool operator==(const KXAreaAssociation& other) const
    {
        return myLeaderID == other.myLeaderID && myPosition == other.myPosition && myAnchor == other.myAnchor;
    }
    bool operator!=(const KXAreaAssociation& other) const { return !(*this == other); }

private:
    QString myLeaderID;
    KXGeoPosition myPosition;
    KXRelativePinAnchorPoint myAnchor = KXRelativePinAnchorPoint::center();
    QPointer<KXAreaAbstract> myFollower;
};
