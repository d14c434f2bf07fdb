#pragma once

#include "KXCornerShape.h"
#include "KXDistance.h"

// The setting of one corner: its shape and how far the shape reaches
// along both edges. A cleared extent or shape 0 stands for "the selected
// areas differ".
class KXCornerConfiguration
{
public:
    KXCornerConfiguration() = default;
    KXCornerConfiguration(const KXCornerShape& shape, const KXDistance& extent) : myShape(shape), myExtent(extent) {}

    KXCornerShape shape() const { return myShape; }
    KXDistance extent() const { return myExtent; }

    bool operator==(const KXCornerConfiguration& other) const
    {
        return myShape == other.myShape && myExtent == other.myExtent;
    }
    bool operator!=(const KXCornerConfiguration& other) const { return !(*this == other); }

private:
    KXCornerShape myShape = KXCornerShapeRound;
    KXDistance myExtent = KXDistance(0);
};
