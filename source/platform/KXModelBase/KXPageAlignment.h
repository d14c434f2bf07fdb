#pragma once

// Where a page lies, as a bit flag: 0x01 left, 0x02 right, 0x04 between
// them, 0x10 top, 0x20 bottom. Typed so that a page list can be filtered by
// it beside its filter by page type.
class KXPageAlignment
{
public:
    explicit KXPageAlignment(int value = 0) : myValue(value) {}
    int value() const { return myValue; }
    bool operator==(const KXPageAlignment& other) const { return myValue == other.myValue; }

private:
    int myValue;
};
