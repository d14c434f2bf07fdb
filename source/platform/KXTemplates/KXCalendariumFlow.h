#pragma once

// How the calendarium of a calendar template lays out its days, as flag
// bits: 0x01 block, 0x02 list, 0x04 linear, 0x08 family, 0x10 three months.
// A template names one of them; a choice of layouts may combine several.
class KXCalendariumFlow
{
public:
    enum Value { None = 0, Block = 0x01, List = 0x02, Linear = 0x04, Family = 0x08, ThreeMonths = 0x10 };

    KXCalendariumFlow(int value = None) : myValue(value) {}
    int value() const { return myValue; }
    bool testFlag(int bit) const { return (myValue & bit) != 0; }
    bool intersects(const KXCalendariumFlow& other) const { return (myValue & other.myValue) != 0; }
    bool operator==(const KXCalendariumFlow& other) const { return myValue == other.myValue; }
    bool operator!=(const KXCalendariumFlow& other) const { return myValue != other.myValue; }

private:
    int myValue;
};
