#pragma once

// Whether a page (or what is made for it) stands upright or lies; Any
// fits both. A page tilted by a quarter turn lies.
class KXOrientation
{
public:
    enum Value { Any = 0, Portrait = 1, Landscape = 2 };

    KXOrientation(Value value = Any) : myValue(value) {}
    // The tilt in degrees of an upright page; any quarter turn that is odd makes it lie.
    static KXOrientation createFromPageTilt(int tiltDegrees)
    {
        const int quarterTurns = ((tiltDegrees % 360) + 360) % 360 / 90;
        return KXOrientation(quarterTurns % 2 ? Landscape : Portrait);
    }
    Value value() const { return myValue; }
    bool isAny() const { return myValue == Any; }
    // Any fits every orientation, on either side.
    bool fits(const KXOrientation& other) const { return isAny() || other.isAny() || myValue == other.myValue; }
    bool operator==(const KXOrientation& other) const { return myValue == other.myValue; }
    bool operator!=(const KXOrientation& other) const { return myValue != other.myValue; }

private:
    Value myValue;
};
