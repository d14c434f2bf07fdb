#pragma once

// How a photo is placed in its frame when it changes: 0 fitted anew (no
// offset, no zoom), as after a change of the photo's shape.
enum KXOptimumPositionProcedure
{
    KXOptimumPositionFitAnew = 0
};
