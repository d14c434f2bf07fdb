#pragma once

#include "geo/Coordinate.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessel {

// What the caller knows about a photo. Not frozen by its constructor: it
// becomes immutable with the first MediaItem built over it.
class MediaMetadata final : public Object {
public:
    // Checks timestamp, size, rating and zoom ratio, in this order.
    MediaMetadata(int32_t width, int32_t height, int64_t timestamp, Ref<Coordinate> coordinate, bool screenshot,
                  int32_t rating, bool favorite, std::optional<std::u16string> filename,
                  std::optional<double> digitalZoomRatio);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int64_t timestamp() const { return timestamp_; }
    const Ref<Coordinate>& coordinate() const { return coordinate_; }
    bool screenshot() const { return screenshot_; }
    int32_t rating() const { return rating_; }
    bool favorite() const { return favorite_; }
    const std::optional<std::u16string>& filename() const { return filename_; }
    std::optional<double> digitalZoomRatio() const { return digitalZoomRatio_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const int32_t width_;
    const int32_t height_;
    const int64_t timestamp_;
    const Ref<Coordinate> coordinate_;
    const bool screenshot_;
    const int32_t rating_;
    const bool favorite_;
    const std::optional<std::u16string> filename_;
    const std::optional<double> digitalZoomRatio_;
};

} // namespace tessel
