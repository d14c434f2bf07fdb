/*
 * Stores the default track configuration as seven separate entries and the instant-adding switch
 * as another. Entries of the configuration are addressed by their index in one key table, so
 * reading, writing and resetting must agree on its order. The line colour entry doubles as the
 * sign that a configuration was stored at all.
 */
#include "KXGeoLocationSettings.h"

namespace {
// New keys belong at the end: the indices are written out in the getter and the setter, and
// reset() counts to 7.
const char* const theKeys[] = {"track/lineColor",      "track/lineWidth",   "track/fillColor", "track/haloWidth",
                               "track/displayOptions", "track/markerShape", "track/trackShape"};
QString key(int i)
{
    return QString::fromLatin1(theKeys[i]);
}
}

KXGPXTrackConfiguration KXGeoLocationSettings::defaultTrackConfiguration() const
{
    const KXGPXTrackConfiguration factory = KXGPXTrackConfiguration::defaultValue();
    if (!doesEntryExist(key(0)))
        return factory;
    // A text that is no colour gives an invalid QColor, and the factory colour replaces it below.
    const QColor line(value(key(0)).toString());
    const QColor fill(value(key(2)).toString());
    return KXGPXTrackConfiguration(line.isValid() ? line : factory.lineColor(),
                                   KXDistance(value(key(1), factory.lineWidth().value()).toDouble()),
                                   fill.isValid() ? fill : factory.fillColor(),
                                   KXDistance(value(key(3), factory.haloWidth().value()).toDouble()),
                                   value(key(4), factory.currentDisplayOptions().value()).toInt(),
                                   value(key(5), factory.markerShape().value()).toInt(),
                                   value(key(6), factory.trackShape().value()).toInt());
}

void KXGeoLocationSettings::setDefaultTrackConfiguration(const KXGPXTrackConfiguration& configuration)
{
    // HexArgb keeps the alpha channel, which a plain name() would drop; QColor reads the #AARRGGBB
    // text back.
    writeEntry(key(0), configuration.lineColor().name(QColor::HexArgb));
    writeEntry(key(1), configuration.lineWidth().value());
    writeEntry(key(2), configuration.fillColor().name(QColor::HexArgb));
    writeEntry(key(3), configuration.haloWidth().value());
    writeEntry(key(4), configuration.currentDisplayOptions().value());
    writeEntry(key(5), configuration.markerShape().value());
    writeEntry(key(6), configuration.trackShape().value(), true);
}

bool KXGeoLocationSettings::instantlyAddLocations() const
{
    return value(QStringLiteral("instantlyAddLocations"), false).toBool();
}

void KXGeoLocationSettings::setInstantlyAddLocations(bool instantly)
{
    writeEntry(QStringLiteral("instantlyAddLocations"), instantly, true);
}

void KXGeoLocationSettings::reset()
{
    for (int i = 0; i < 7; ++i)
        deleteEntry(key(i));
    deleteEntry(QStringLiteral("instantlyAddLocations"));
}
