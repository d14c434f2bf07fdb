/*
 * Keeps the three fit modes as single shared objects, and picks between the two aspect modes by
 * the size the image would have once scaled to fit the target.
 */
#include "vision/ScaleMode.h"

#include "runtime/Immortal.h"
#include "runtime/MinimumOrNan.h"
#include "runtime/Saturate.h"
#include "runtime/TypeRecords.h"
#include "text/Utf8.h"

#include <cmath>

namespace tessel {

namespace {

Immortal<ScaleMode> fill(0, "FILL");
Immortal<ScaleMode> aspectFit(1, "ASPECT_FIT");
Immortal<ScaleMode> aspectFill(2, "ASPECT_FILL");

} // namespace

ScaleMode::ScaleMode(int32_t ordinal, const char* name) : ordinal_(ordinal), name_(name)
{
    freeze();
}

const ScaleMode& ScaleMode::FILL()
{
    return fill.get();
}

const ScaleMode& ScaleMode::ASPECT_FIT()
{
    return aspectFit.get();
}

const ScaleMode& ScaleMode::ASPECT_FILL()
{
    return aspectFill.get();
}

const ScaleMode& ScaleMode::fromSizes(int32_t targetWidth, int32_t targetHeight, int32_t imageWidth,
                                      int32_t imageHeight, int32_t minWidth, int32_t minHeight)
{
    // The smaller ratio lets both sides fit. The casts come before the division, which in integers
    // would drop the fraction and be undefined for a zero side. A 400 x 200 image in a 100 x 100
    // target gives min(0.25, 0.5) = 0.25, so 100 x 50.
    const float ratio = minimumOrNan(static_cast<float>(targetWidth) / static_cast<float>(imageWidth),
                                static_cast<float>(targetHeight) / static_cast<float>(imageHeight));
    // A zero image side gives an infinite or NaN ratio; the conversion
    // saturates instead of overflowing.
    const int32_t fittedWidth = Saturate::toInt32(static_cast<float>(imageWidth) * ratio);
    const int32_t fittedHeight = Saturate::toInt32(static_cast<float>(imageHeight) * ratio);
    // One short side is enough: 100 x 50 with minimums of 80 and 60 gives ASPECT_FILL, while
    // minimums of exactly 100 and 50 still give ASPECT_FIT.
    if (fittedWidth < minWidth || fittedHeight < minHeight)
        return ASPECT_FILL();
    return ASPECT_FIT();
}

const TypeRecord& ScaleMode::type() const
{
    return types::ScaleMode;
}

std::u16string ScaleMode::toString() const
{
    return Utf8::decode(name_);
}

} // namespace tessel
