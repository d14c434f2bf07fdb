/*
 * Supplies the two sources of a default track style, the built-in one and the one kept in the
 * settings, and compares styles field by field.
 */
#include "KXGPXTrackConfiguration.h"

#include "KXGeoLocationSettings.h"

KXGPXTrackConfiguration::KXGPXTrackConfiguration(const QColor& lineColor, const KXDistance& lineWidth,
                                                 const QColor& fillColor, const KXDistance& haloWidth,
                                                 const KXGPXTrackDisplayOptions& displayOptions,
                                                 const KXGPXMarkerShape& markerShape,
                                                 const KXGPXTrackShape& trackShape)
    : myLineColor(lineColor),
      myLineWidth(lineWidth),
      myFillColor(fillColor),
      myHaloWidth(haloWidth),
      myDisplayOptions(displayOptions),
      myMarkerShape(markerShape),
      myTrackShape(trackShape)
{
}

// Distances count tenths of a millimetre, so 10 is the 1 mm line. Only the line flag is set: the
// fill colour is stored but stays unused until the fill flag is added.
KXGPXTrackConfiguration KXGPXTrackConfiguration::defaultValue()
{
    // A red line of 1 mm, a half transparent fill of the same red, 5 mm of
    // map around the track when cropped.
    const QColor red(0xd7, 0x19, 0x1c);
    QColor fill = red;
    fill.setAlpha(127);
    return KXGPXTrackConfiguration(red, KXDistance(10), fill, KXDistance(50), KXGPXTrackDisplayLine, KXGPXMarkerDot,
                                   KXGPXTrackShape());
}

// Returns a copy, so a later change of the settings does not reach configurations already handed
// out.
KXGPXTrackConfiguration KXGPXTrackConfiguration::currentDefaultConfiguration()
{
    return KXGeoLocationSettings::instance()->defaultTrackConfiguration();
}

// A new field must be compared here too. KXGPXTrackListModel skips a configuration equal to the
// present one and would otherwise lose a change in that field alone.
bool KXGPXTrackConfiguration::operator==(const KXGPXTrackConfiguration& other) const
{
    return myLineColor == other.myLineColor && myLineWidth == other.myLineWidth && myFillColor == other.myFillColor
           && myHaloWidth == other.myHaloWidth && myDisplayOptions == other.myDisplayOptions
           && myMarkerShape == other.myMarkerShape && myTrackShape == other.myTrackShape;
}
