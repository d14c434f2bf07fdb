#pragma once

#include "data/TypedIdentifier.h"
#include "geo/Coordinate.h"
#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "vision/VisionAttributes.h"

#include <cstdint>
#include <optional>

namespace tessel {

// Builds media items step by step. Mutable and owned by its thread; setters
// store any value, the checks run only when it builds.
class MediaItemBuilder final : public Object {
public:
    MediaItemBuilder(Ref<MediaId> id, int32_t width, int32_t height);
    // Takes over everything but the file name and the zoom ratio.
    explicit MediaItemBuilder(const MediaItem& item);

    const Ref<Coordinate>& coordinate() const { return coordinate_; }
    std::optional<double> digitalZoomRatio() const { return digitalZoomRatio_; }
    bool favorite() const { return favorite_; }
    int32_t rating() const { return rating_; }
    bool screenshot() const { return screenshot_; }
    int64_t timestamp() const { return timestamp_; }
    const Ref<VisionAttributes>& visionAttributes() const { return visionAttributes_; }

    void setCoordinate(Ref<Coordinate> value) { coordinate_ = std::move(value); }
    void setDigitalZoomRatio(std::optional<double> value) { digitalZoomRatio_ = value; }
    void setFavorite(bool value) { favorite_ = value; }
    void setRating(int32_t value) { rating_ = value; }
    void setScreenshot(bool value) { screenshot_ = value; }
    void setTimestamp(int64_t value) { timestamp_ = value; }
    void setVisionAttributes(Ref<VisionAttributes> value) { visionAttributes_ = std::move(value); }

    // A negative timestamp builds as 0.
    Ref<MediaItem> build() const;
    // Absent instead of any failure of build().
    Ref<MediaItem> buildOrNull() const;

    const TypeRecord& type() const override;

private:
    const Ref<MediaId> id_;
    const int32_t width_;
    const int32_t height_;
    Ref<Coordinate> coordinate_;
    std::optional<double> digitalZoomRatio_;
    bool favorite_ = false;
    int32_t rating_ = 0;
    bool screenshot_ = false;
    int64_t timestamp_ = 0;
    Ref<VisionAttributes> visionAttributes_;
};

} // namespace tessel
