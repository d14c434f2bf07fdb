#pragma once

#include "KXGPXTrackConfiguration.h"
#include "KXSettings.h"
#include "KXSingleton.h"

// Settings of maps and tracks: the user's default track configuration and
// whether a found place is added to the map without asking.
class KXGeoLocationSettings : public KXSettings, public KXSingleton<KXGeoLocationSettings>
{
    friend class KXSingleton<KXGeoLocationSettings>;

public:
    // The stored default; the factory default until one was stored.
    KXGPXTrackConfiguration defaultTrackConfiguration() const;
    void setDefaultTrackConfiguration(const KXGPXTrackConfiguration& configuration);
    bool instantlyAddLocations() const;
    void setInstantlyAddLocations(bool instantly);
    // Forgets everything stored here.
    void reset();

private:
    KXGeoLocationSettings() : KXSettings(QStringLiteral("GeoLocation")) {}
};
