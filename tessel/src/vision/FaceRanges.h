#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "vision/Ranges.h"

namespace tessel {

// Class-level object of Face: the head-turn ranges in which an eye, or most
// of the face, can be seen. Created on first request, once.
class FaceRanges final : public Object {
public:
    static FaceRanges& instance();

    const FloatRange& leftEyeYawRange() const { return *leftEyeYawRange_; }
    const FloatRange& mostOfFaceYawRange() const { return *mostOfFaceYawRange_; }
    const FloatRange& rightEyeYawRange() const { return *rightEyeYawRange_; }

    const TypeRecord& type() const override;

private:
    FaceRanges();
    template <class> friend class Immortal;

    const Ref<FloatRange> leftEyeYawRange_;
    const Ref<FloatRange> mostOfFaceYawRange_;
    const Ref<FloatRange> rightEyeYawRange_;
};

} // namespace tessel
