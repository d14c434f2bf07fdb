#pragma once

#include "KXGPXTrackDisplayOptions.h"

// The marker drawn at a point track, or at the ends of a line. 0 means
// "no marker chosen" and keeps the marker a configuration already has.
enum KXGPXMarkerShapeEnum { KXGPXMarkerNone = 0, KXGPXMarkerDot = 1, KXGPXMarkerPin = 2, KXGPXMarkerFlag = 4 };

template <>
struct KXEnumNames<KXGPXMarkerShapeEnum>
{
    static void fill(KXEnumToStringTable<KXGPXMarkerShapeEnum>& table)
    {
        table.setDefault(KXGPXMarkerNone, QStringLiteral("none"));
        table.add(KXGPXMarkerDot, QStringLiteral("dot"));
        table.add(KXGPXMarkerPin, QStringLiteral("pin"));
        table.add(KXGPXMarkerFlag, QStringLiteral("flag"));
    }
};

class KXGPXMarkerShape
{
public:
    KXGPXMarkerShape() = default;
    KXGPXMarkerShape(int value) : myValue(value) {}

    int value() const { return myValue; }
    QString name() const { return kxFlagsLogName<KXGPXMarkerShapeEnum>(myValue); }

    bool operator==(const KXGPXMarkerShape& other) const { return myValue == other.myValue; }
    bool operator!=(const KXGPXMarkerShape& other) const { return myValue != other.myValue; }

private:
    int myValue = KXGPXMarkerNone;
};
Q_DECLARE_METATYPE(KXGPXMarkerShape)
