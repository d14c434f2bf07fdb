#pragma once

// How a photo is placed in its frame when it changes: 0 fitted anew (no
// offset, no zoom), as after a change of the photo's shape. The other
// values are flags of the optimum placement: 1 the photo's centre, 2 its
// faces, 4 the region that analysis finds interesting.
enum KXOptimumPositionProcedure
{
    KXOptimumPositionFitAnew = 0,
    KXOptimumPositionCentre = 1,
    KXOptimumPositionFaces = 2,
    KXOptimumPositionRegionOfInterest = 4
};

inline KXOptimumPositionProcedure operator|(KXOptimumPositionProcedure a, KXOptimumPositionProcedure b)
{
    return KXOptimumPositionProcedure(int(a) | int(b));
}
