#pragma once

// Parts of an area's decoration as flags: 1 border, 2 shadow,
// 4 transparency, 8 spot colour, 16 corners; 63 stands for all of them.
class KXAreaDecorationPart
{
public:
    enum Part { Border = 1, Shadow = 2, Transparency = 4, SpotColor = 8, Corners = 16, All = 63 };

    KXAreaDecorationPart() = default;
    KXAreaDecorationPart(int flags) : myFlags(flags) {}
    int value() const { return myFlags; }
    bool intersects(const KXAreaDecorationPart& other) const { return (myFlags & other.myFlags) != 0; }
    bool operator==(const KXAreaDecorationPart& other) const { return myFlags == other.myFlags; }
    bool operator<(const KXAreaDecorationPart& other) const { return myFlags < other.myFlags; }

private:
    int myFlags = 0;
};
