#pragma once

#include <QMetaType>
#include <QString>

// A length as stored in the product (page units). A cleared distance
// stands for "the areas differ" and sets nothing.
class KXDistance
{
public:
    KXDistance() = default;
    explicit KXDistance(double storedValue) : myValue(storedValue) {}

    double value() const { return myValue; }
    bool isValid() const { return myValid; }
    void clear() { myValid = false; myValue = 0; }
    QString describeForLog() const { return QString::number(myValue, 'g', 6); }

    bool operator==(const KXDistance& other) const { return myValid == other.myValid && myValue == other.myValue; }
    bool operator!=(const KXDistance& other) const { return !(*this == other); }

private:
    double myValue = 0;
    bool myValid = true;
};
Q_DECLARE_METATYPE(KXDistance)
