#pragma once

// The kind of a page as a bit flag, for callers outside the model; the
// model's pages hold the same value as a plain int (KXPage::pageType).
class KXPageType
{
public:
    explicit KXPageType(int value = 0) : myValue(value) {}
    int value() const { return myValue; }
    bool operator==(const KXPageType& other) const { return myValue == other.myValue; }

private:
    int myValue;
};
