#pragma once

#include <QString>

// How an address is laid out for its country: 0 the default layout, 64 the
// layout with a state or province. Order descriptions name it by its number.
class KXAddressLayoutType
{
public:
    explicit KXAddressLayoutType(int value = 0) : myValue(value) {}
    int value() const { return myValue; }
    QString encodeForOrderTXT() const { return QString::number(myValue); }
    bool operator==(const KXAddressLayoutType& other) const { return myValue == other.myValue; }

private:
    int myValue;
};
