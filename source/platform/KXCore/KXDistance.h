#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Units of a distance: 1 the stored tenths of a millimetre, 2 the
// millimetres that panels show.
enum class KXDistanceUnit { Stored = 1, Shown = 2 };

// A length on a product, stored in tenths of a millimetre. A cleared
// distance (invalid) stands for "the selected areas differ" or "not set"
// and sets nothing.
class KXDistance
{
public:
    KXDistance() = default;
    explicit KXDistance(double storedValue) : myValue(storedValue) {}
    static KXDistance fromShown(double millimetres) { return KXDistance(qRound(millimetres * 10.0)); }
    static KXDistance invalid()
    {
        KXDistance distance;
        distance.clear();
        return distance;
    }

    double value() const { return myValue; }
    double value(KXDistanceUnit unit) const { return unit == KXDistanceUnit::Stored ? myValue : myValue / 10.0; }
    bool isValid() const { return myValid; }
    void clear()
    {
        myValid = false;
        myValue = 0;
    }
    QString describeForLog() const { return QString::number(myValue, 'g', 6); }

    bool operator==(const KXDistance& other) const { return myValid == other.myValid && myValue == other.myValue; }
    bool operator!=(const KXDistance& other) const { return !(*this == other); }

private:
    double myValue = 0;
    bool myValid = true;
};
Q_DECLARE_METATYPE(KXDistance)

// The values a distance may take.
struct KXDistanceRange
{
    KXDistance minimum;
    KXDistance maximum;
};
