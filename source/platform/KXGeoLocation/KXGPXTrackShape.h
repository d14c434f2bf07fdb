#pragma once

#include "KXGPXTrackDisplayOptions.h"

// How a track is drawn: as a point (its marker), a line or an area. A
// default-constructed shape (256) and 0 follow the track's own data.
enum KXGPXTrackShapeEnum {
    KXGPXTrackShapeNone = 0,
    KXGPXTrackShapePoint = 1,
    KXGPXTrackShapeLine = 2,
    KXGPXTrackShapeArea = 4,
    KXGPXTrackShapeNatural = 256
};

template <>
struct KXEnumNames<KXGPXTrackShapeEnum>
{
    static void fill(KXEnumToStringTable<KXGPXTrackShapeEnum>& table)
    {
        table.setDefault(KXGPXTrackShapeNone, QStringLiteral("none"));
        table.add(KXGPXTrackShapePoint, QStringLiteral("point"));
        table.add(KXGPXTrackShapeLine, QStringLiteral("line"));
        table.add(KXGPXTrackShapeArea, QStringLiteral("area"));
        table.add(KXGPXTrackShapeNatural, QStringLiteral("natural"));
    }
};

class KXGPXTrackShape
{
public:
    KXGPXTrackShape() = default;
    KXGPXTrackShape(int value) : myValue(value) {}

    int value() const { return myValue; }
    // A point, a line or an area, not "follow the data".
    bool isConcrete() const
    {
        return myValue == KXGPXTrackShapePoint || myValue == KXGPXTrackShapeLine || myValue == KXGPXTrackShapeArea;
    }
    // A point shows only its marker; a line its line; an area line and fill.
    KXGPXTrackDisplayOptions availableDisplayOptions() const;
    QString name() const { return kxFlagsLogName<KXGPXTrackShapeEnum>(myValue); }

    bool operator==(const KXGPXTrackShape& other) const { return myValue == other.myValue; }
    bool operator!=(const KXGPXTrackShape& other) const { return myValue != other.myValue; }

private:
    int myValue = KXGPXTrackShapeNatural;
};
Q_DECLARE_METATYPE(KXGPXTrackShape)
