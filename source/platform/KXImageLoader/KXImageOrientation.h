#pragma once

// How the pixels of a photo file are to be turned for showing, as the EXIF
// orientation numbers it: 1 upright, 3 upside down, 6 and 8 a quarter
// turn, 2, 4, 5 and 7 the mirrored ones. Anything outside 1 to 8 is 1.
class KXImageOrientation
{
public:
    KXImageOrientation() = default;
    explicit KXImageOrientation(int value) : myValue(value >= 1 && value <= 8 ? value : 1) {}
    int value() const { return myValue; }
    bool operator==(const KXImageOrientation& other) const { return myValue == other.myValue; }
    bool operator!=(const KXImageOrientation& other) const { return myValue != other.myValue; }

private:
    int myValue = 1;
};
