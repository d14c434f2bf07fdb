/*
 * Builds the three yaw ranges once, -90 to 36, -30 to 30 and -36 to 90, in one shared object that
 * its constructor freezes.
 */
#include "vision/FaceRanges.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

FaceRanges::FaceRanges()
    : leftEyeYawRange_(make<FloatRange>(-90.0f, 36.0f)), mostOfFaceYawRange_(make<FloatRange>(-30.0f, 30.0f)),
      rightEyeYawRange_(make<FloatRange>(-36.0f, 90.0f))
{
    freeze();
}

FaceRanges& FaceRanges::instance()
{
    static Immortal<FaceRanges> theFaceRanges;
    return theFaceRanges.get();
}

const TypeRecord& FaceRanges::type() const
{
    return types::Face_Class;
}

} // namespace tessel
