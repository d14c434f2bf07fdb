/*
 * Writes a position as text and reads the plain form back. Both forms keep five decimals, roughly
 * a metre, so a round trip may move a position slightly.
 */
#include "KXGeoPosition.h"

#include <QStringList>
#include <QtMath>

QString KXGeoPosition::toString(bool readable) const
{
    if (!readable)
        return QStringLiteral("%1, %2").arg(myLatitude, 0, 'f', 5).arg(myLongitude, 0, 'f', 5);
    return QStringLiteral("%1° %2, %3° %4")
        .arg(qAbs(myLatitude), 0, 'f', 5)
        .arg(myLatitude < 0 ? QStringLiteral("S") : QStringLiteral("N"))
        .arg(qAbs(myLongitude), 0, 'f', 5)
        .arg(myLongitude < 0 ? QStringLiteral("W") : QStringLiteral("O"));
}

KXGeoPosition KXGeoPosition::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return KXGeoPosition();
    bool latitudeOk = false;
    bool longitudeOk = false;
    const double latitude = parts.at(0).trimmed().toDouble(&latitudeOk);
    const double longitude = parts.at(1).trimmed().toDouble(&longitudeOk);
    if (!latitudeOk || !longitudeOk)
        return KXGeoPosition();
    const KXGeoPosition position(latitude, longitude);
    // Two readable numbers are not enough: "95, 7" parses, but latitude 95 is beyond 90 and gives
    // the default, invalid position.
    return position.isValid() ? position : KXGeoPosition();
}
