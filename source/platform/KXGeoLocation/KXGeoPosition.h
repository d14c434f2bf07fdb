#pragma once

#include <QMetaType>
#include <QString>

// A place on earth in decimal degrees (north and east positive).
class KXGeoPosition
{
public:
    KXGeoPosition() = default;
    KXGeoPosition(double latitude, double longitude) : myLatitude(latitude), myLongitude(longitude), myValid(true) {}

    bool isValid() const { return myValid && qAbs(myLatitude) <= 90.0 && qAbs(myLongitude) <= 180.0; }
    double latitude() const { return myLatitude; }
    double longitude() const { return myLongitude; }
    // "50.94130, 6.95830"; for people "50.94130° N, 6.95830° O".
    QString toString(bool readable) const;
    // The text of toString(false); an unreadable text gives an invalid position.
    static KXGeoPosition fromString(const QString& text);

    bool operator==(const KXGeoPosition& other) const
    {
        return myValid == other.myValid && myLatitude == other.myLatitude && myLongitude == other.myLongitude;
    }
    bool operator!=(const KXGeoPosition& other) const { return !(*this == other); }

private:
    double myLatitude = 0.0;
    double myLongitude = 0.0;
    bool myValid = false;
};
Q_DECLARE_METATYPE(KXGeoPosition)
