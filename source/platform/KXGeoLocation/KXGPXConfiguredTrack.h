#pragma once

#include "KXGPXTrack.h"
#include "KXGPXTrackConfiguration.h"

// A track with the way it is drawn.
class KXGPXConfiguredTrack
{
public:
    // An empty track with the factory default configuration.
    KXGPXConfiguredTrack() : KXGPXConfiguredTrack(KXGPXTrack()) {}
    explicit KXGPXConfiguredTrack(const KXGPXTrack& track,
                                  const KXGPXTrackConfiguration& configuration = KXGPXTrackConfiguration::defaultValue())
        : myTrack(track), myConfiguration(configuration) {}

    QString name() const { return myTrack.name(); }
    KXGPXTrack track() const { return myTrack; }
    KXGPXTrackConfiguration configuration() const { return myConfiguration; }
    void setConfiguration(const KXGPXTrackConfiguration& configuration) { myConfiguration = configuration; }
    // The shape of the data: a single point is a point, a closed polygon an
    // area, anything else a line.
    KXGPXTrackShape naturalShape() const;
    // The shape drawn: the configured one when it is a point, line or area,
    // else the natural one.
    KXGPXTrackShape effectiveShape() const;
    KXGeoPosition positionRelativeFromStart(double relativePosition) const
    {
        return myTrack.positionRelativeFromStart(relativePosition);
    }

    bool operator==(const KXGPXConfiguredTrack& other) const
    {
        return myTrack == other.myTrack && myConfiguration == other.myConfiguration;
    }
    bool operator!=(const KXGPXConfiguredTrack& other) const { return !(*this == other); }

private:
    KXGPXTrack myTrack;
    KXGPXTrackConfiguration myConfiguration;
};
Q_DECLARE_METATYPE(KXGPXConfiguredTrack)
