/*
 * Formats a position with five decimals: latitude -33.5 and longitude 151.2 give "-33.50000,
 * 151.20000", or readable "33.50000° S, 151.20000° O"; zero counts as N and O.
 */
#include "KXGeoPosition.h"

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
