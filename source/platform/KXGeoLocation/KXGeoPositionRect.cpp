#include "KXGeoPositionRect.h"

#include <QStringList>

bool KXGeoPositionRect::isValid() const
{
    return myNorthWest.isValid() && mySouthEast.isValid() && myNorthWest.latitude() >= mySouthEast.latitude();
}

KXGeoPosition KXGeoPositionRect::center() const
{
    if (!isValid())
        return KXGeoPosition();
    return KXGeoPosition((myNorthWest.latitude() + mySouthEast.latitude()) / 2,
                         (myNorthWest.longitude() + mySouthEast.longitude()) / 2);
}

QString KXGeoPositionRect::toString(bool readable) const
{
    return myNorthWest.toString(readable) + QStringLiteral("; ") + mySouthEast.toString(readable);
}

KXGeoPositionRect KXGeoPositionRect::fromString(const QString& text)
{
    const QStringList corners = text.split(QLatin1Char(';'));
    if (corners.size() != 2)
        return KXGeoPositionRect();
    const KXGeoPosition northWest = KXGeoPosition::fromString(corners.at(0));
    const KXGeoPosition southEast = KXGeoPosition::fromString(corners.at(1));
    if (!northWest.isValid() || !southEast.isValid())
        return KXGeoPositionRect();
    return KXGeoPositionRect(northWest, southEast);
}
