#pragma once

#include <QMetaType>
#include <QtGlobal>

// Units of a distance: 1 the stored tenths of a millimetre, 2 the
// millimetres that panels show.
enum class KXDistanceUnit { Stored = 1, Shown = 2 };

// A length on a product, stored in tenths of a millimetre. A cleared
// distance (invalid) stands for "the selected areas differ".
class KXDistance
{
public:
    KXDistance() = default;
    explicit KXDistance(int storedValue) : myValue(storedValue), myValid(true) {}
    static KXDistance fromShown(double millimetres) { return KXDistance(qRound(millimetres * 10.0)); }

    bool isValid() const { return myValid; }
    int storedValue() const { return myValue; }
    double value(KXDistanceUnit unit) const { return unit == KXDistanceUnit::Stored ? myValue : myValue / 10.0; }
    bool operator==(const KXDistance& other) const { return myValid == other.myValid && myValue == other.myValue; }
    bool operator!=(const KXDistance& other) const { return !(*this == other); }

private:
    int myValue = 0;
    bool myValid = false;
};

Q_DECLARE_METATYPE(KXDistance)

// The values a distance may take.
struct KXDistanceRange
{
    KXDistance minimum;
    KXDistance maximum;
};
