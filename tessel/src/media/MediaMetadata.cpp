/*
 * Checks and stores the facts known about a photo, and compares, hashes and prints them. All nine
 * fields take part in equals(), hashCode() and toString(), so a new field has to be added to each
 * of the three. The coordinate, file name and zoom ratio may be absent, and each method has to
 * allow for that.
 */
#include "media/MediaMetadata.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/NumberText.h"
#include "text/TextForm.h"
#include "text/Utf8.h"

namespace tessel {

MediaMetadata::MediaMetadata(int32_t width, int32_t height, int64_t timestamp, Ref<Coordinate> coordinate,
                             bool screenshot, int32_t rating, bool favorite, std::optional<std::u16string> filename,
                             std::optional<double> digitalZoomRatio)
    : width_(width), height_(height), timestamp_(timestamp), coordinate_(std::move(coordinate)),
      screenshot_(screenshot), rating_(rating), favorite_(favorite), filename_(std::move(filename)),
      digitalZoomRatio_(digitalZoomRatio)
{
    // The first failed check decides the error: width 0 with rating 9 reports the size. A
    // timestamp of 0 passes.
    if (timestamp < 0)
        throw ArgumentError("Timestamp should be positive [timestamp=" + NumberText::of(timestamp) + "]");
    if (width < 1 || height < 1)
        throw ArgumentError("Width and height must be greater than 0 [width=" + NumberText::of(width)
                            + ", height=" + NumberText::of(height) + "].");
    // Both ends are allowed, so -1 and 5 pass while -2 and 6 throw.
    if (rating < -1 || rating > 5)
        throw ArgumentError("The rating must be in range  -1 <= rating <= 5 [rating=" + NumberText::of(rating) + "]");
    // Written as a negated >= so that NaN is rejected too; a plain "< 0.0" would let it through.
    // An absent ratio is not checked.
    if (digitalZoomRatio && !(*digitalZoomRatio >= 0.0))
        throw ArgumentError("Digital zoom ratio must be equal or greater than 0.0, but was "
                            + NumberText::of(*digitalZoomRatio) + ".");
}

void MediaMetadata::freezeReferences()
{
    // The coordinate is the only field that is an object of its own, and it may be null.
    if (coordinate_)
        coordinate_->freeze();
}

const TypeRecord& MediaMetadata::type() const
{
    return types::MediaMetadata;
}

bool MediaMetadata::equals(const Object* other) const
{
    // The same object needs no comparison of fields.
    if (other == this)
        return true;
    const auto* metadata = dynamic_cast<const MediaMetadata*>(other);
    if (!metadata)
        return false;
    // Two absent ratios match, and an absent one differs from any present one. The values are read
    // only once both are known to exist.
    const bool sameZoom = digitalZoomRatio_.has_value() == metadata->digitalZoomRatio_.has_value()
        && (!digitalZoomRatio_ || Fields::same(*digitalZoomRatio_, *metadata->digitalZoomRatio_));
    // File names compare as optionals: an absent name is not equal to an empty one.
    return width_ == metadata->width_ && height_ == metadata->height_ && timestamp_ == metadata->timestamp_
        && Fields::same(coordinate_.get(), metadata->coordinate_.get()) && screenshot_ == metadata->screenshot_
        && rating_ == metadata->rating_ && favorite_ == metadata->favorite_ && filename_ == metadata->filename_
        && sameZoom;
}

int32_t MediaMetadata::hashCode() const
{
    // Starts from the width and folds in the other fields one after another.
    int32_t h = width_;
    h = Fields::combine(h, height_);
    h = Fields::combine(h, Fields::hash(timestamp_));
    h = Fields::combine(h, Fields::hash(coordinate_.get()));
    h = Fields::combine(h, Fields::hash(screenshot_));
    h = Fields::combine(h, rating_);
    h = Fields::combine(h, Fields::hash(favorite_));
    h = Fields::combine(h, Fields::hash(filename_));
    // An absent ratio adds 0, so the combining step still takes place.
    return Fields::combine(h, digitalZoomRatio_ ? Fields::hash(*digitalZoomRatio_) : 0);
}

std::u16string MediaMetadata::toString() const
{
    // Converted to text beforehand; without a ratio the optional stays empty and is passed on like
    // that.
    std::optional<std::u16string> zoom;
    if (digitalZoomRatio_)
        zoom = Utf8::decode(NumberText::of(*digitalZoomRatio_));
    return TextForm("MediaMetadata")
        .field("width", width_)
        .field("height", height_)
        .field("timestamp", timestamp_)
        .field("coordinate", coordinate_.get())
        .field("screenshot", screenshot_)
        .field("rating", rating_)
        .field("favorite", favorite_)
        .field("filename", filename_)
        .field("digitalZoomRatio", zoom)
        .text();
}

} // namespace tessel
