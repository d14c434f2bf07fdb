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
    // An article's shape (1 portrait, 2 landscape, 4 square, 8 tall and 16
    // wide panorama): a square or an unknown shape fits both.
    static KXOrientation fromArticleOrientation(int articleOrientation)
    {
        switch (articleOrientation) {
        case 1:
        case 8:
            return KXOrientation(Portrait);
        case 2:
        case 16:
            return KXOrientation(Landscape);
        default:
            return KXOrientation(Any);
        }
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
