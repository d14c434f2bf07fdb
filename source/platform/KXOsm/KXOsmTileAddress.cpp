/*
 * Builds the address of a map tile from a pattern that is looked up anew on each call, so a
 * changed setting counts from the next tile on.
 */
#include "KXOsmTileAddress.h"

#include "KXSettings.h"

QString KXOsmTileAddress::pattern()
{
    const QString fromEnvironment = qEnvironmentVariable("TAV_TILE_URL");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return KXSettings(QStringLiteral("Network")).value(QStringLiteral("tileUrl")).toString();
}

void KXOsmTileAddress::setPattern(const QString& pattern)
{
    KXSettings(QStringLiteral("Network")).writeEntry(QStringLiteral("tileUrl"), pattern, true);
}

QUrl KXOsmTileAddress::tileUrl(const QString& style, int zoom, int x, int y)
{
    QString address = pattern();
    if (address.isEmpty())
        return QUrl();
    // "/{z}/{x}/{y}.png" with zoom 3, x 4, y 2 becomes "/3/4/2.png". The style goes in last, so
    // braces inside it are not replaced.
    address.replace(QLatin1String("{z}"), QString::number(zoom))
        .replace(QLatin1String("{x}"), QString::number(x))
        .replace(QLatin1String("{y}"), QString::number(y))
        .replace(QLatin1String("{style}"), style);
    return QUrl(address);
}
