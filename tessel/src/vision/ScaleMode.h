#pragma once

#include "runtime/Object.h"

#include <cstdint>

namespace tessel {

// How an image is fitted into a target size. The three entries exist once,
// from load, in declaration order.
class ScaleMode final : public Object {
public:
    static const ScaleMode& FILL();
    static const ScaleMode& ASPECT_FIT();
    static const ScaleMode& ASPECT_FILL();

    // ASPECT_FILL when the fitted image would fall below the minimum width
    // or height, else ASPECT_FIT; never FILL.
    static const ScaleMode& fromSizes(int32_t targetWidth, int32_t targetHeight, int32_t imageWidth,
                                      int32_t imageHeight, int32_t minWidth, int32_t minHeight);

    int32_t ordinal() const { return ordinal_; }
    const char* name() const { return name_; }

    const TypeRecord& type() const override;
    std::u16string toString() const override;

private:
    ScaleMode(int32_t ordinal, const char* name);
    template <class> friend class Immortal;

    const int32_t ordinal_;
    const char* const name_;
};

} // namespace tessel
