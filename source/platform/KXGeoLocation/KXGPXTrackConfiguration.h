/*
 * Holds the complete drawing style of one track as a plain value that can be copied, compared and
 * stored in a QVariant. The setters share one helper that compares before it assigns, and their
 * result tells the caller whether there is anything to announce. Nothing here notifies anyone by
 * itself.
 */
#pragma once

#include "KXDistance.h"
#include "KXGPXMarkerShape.h"
#include "KXGPXTrackDisplayOptions.h"
#include "KXGPXTrackShape.h"

#include <QColor>
#include <QMetaType>

// How one track is drawn. Every setter answers whether the value changed,
// so that editors announce only real changes.
class KXGPXTrackConfiguration
{
public:
    // Invalid colours, zero widths, nothing drawn, no marker, natural shape.
    KXGPXTrackConfiguration() = default;
    // The two colours and the two distances have the same types, so the compiler does not notice
    // when they are swapped. The order is line colour, line width, fill colour, halo width.
    KXGPXTrackConfiguration(const QColor& lineColor, const KXDistance& lineWidth, const QColor& fillColor,
                            const KXDistance& haloWidth, const KXGPXTrackDisplayOptions& displayOptions,
                            const KXGPXMarkerShape& markerShape, const KXGPXTrackShape& trackShape);

    // The factory default.
    static KXGPXTrackConfiguration defaultValue();
    // The user's stored default.
    static KXGPXTrackConfiguration currentDefaultConfiguration();

    QColor lineColor() const { return myLineColor; }
    KXDistance lineWidth() const { return myLineWidth; }
    QColor fillColor() const { return myFillColor; }
    KXDistance haloWidth() const { return myHaloWidth; }
    KXGPXTrackDisplayOptions currentDisplayOptions() const { return myDisplayOptions; }
    KXGPXMarkerShape markerShape() const { return myMarkerShape; }
    KXGPXTrackShape trackShape() const { return myTrackShape; }

    // Setting the same colour twice returns true at most for the first call. Ignoring the result
    // is harmless to the value itself.
    bool setLineColor(const QColor& color) { return change(myLineColor, color); }
    bool setLineWidth(const KXDistance& width) { return change(myLineWidth, width); }
    bool setFillColor(const QColor& color) { return change(myFillColor, color); }
    bool setHaloWidth(const KXDistance& width) { return change(myHaloWidth, width); }
    bool setCurrentDisplayOptions(const KXGPXTrackDisplayOptions& options) { return change(myDisplayOptions, options); }
    bool setMarkerShape(const KXGPXMarkerShape& shape) { return change(myMarkerShape, shape); }
    bool setTrackShape(const KXGPXTrackShape& shape) { return change(myTrackShape, shape); }

    bool operator==(const KXGPXTrackConfiguration& other) const;
    bool operator!=(const KXGPXTrackConfiguration& other) const { return !(*this == other); }

private:
    // Both arguments must have the same type T, which needs == and assignment. An int given for a
    // marker or shape is converted at the setter's parameter, before it gets here.
    template <class T>
    static bool change(T& member, const T& value)
    {
        if (member == value)
            return false;
        member = value;
        return true;
    }

    QColor myLineColor;
    KXDistance myLineWidth = KXDistance(0);
    QColor myFillColor;
    // The margin of map kept around the track when cropping, not a width of the drawn line.
    KXDistance myHaloWidth = KXDistance(0);
    KXGPXTrackDisplayOptions myDisplayOptions;
    KXGPXMarkerShape myMarkerShape;
    KXGPXTrackShape myTrackShape;
};
Q_DECLARE_METATYPE(KXGPXTrackConfiguration)
