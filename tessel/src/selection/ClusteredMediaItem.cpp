/*
 * Implements a photo placed in its moment, scene and, where there is one, series, together with
 * values worked out from the photo: score, id hash, timestamp and traits. Three constructors form
 * a chain, each working out what its caller did not supply, and the last one checks, stores and
 * freezes. Identity rests on the photo, the ids and the series flag alone; the derived values take
 * no part in equality, hash or text.
 */
#include "selection/ClusteredMediaItem.h"

#include "media/MediaClassification.h"
#include "runtime/Error.h"
#include "selection/MediaScore.h"
#include "text/Fields.h"
#include "text/TextForm.h"


namespace tessel {

namespace {

// Type checks compare record addresses, so this one object is the type's identity. Without a base
// or interfaces it matches only itself.
const TypeRecord clusteredMediaItemType{"de.brix.tessel.selection.data.ClusteredMediaItem", nullptr, nullptr, 0};

} // namespace

// Passes value on as a copy, not moved, because the other arguments read it and their order of
// evaluation is not fixed. A null value gives score 0 and hash 0 here, so that the call still
// reaches the check in the last constructor.
ClusteredMediaItem::ClusteredMediaItem(Ref<MediaItem> value, Ref<MomentId> momentId, Ref<SceneId> sceneId,
                                       Ref<SeriesId> seriesId, bool representsSeries)
    : ClusteredMediaItem(value, std::move(momentId), std::move(sceneId), std::move(seriesId), representsSeries,
                         value ? MediaScore::mediaScore(*value) : 0.0f, value ? value->id()->valueHash() : 0)
{
}

// For callers that already have the score and id hash: only the timestamp and the traits are still
// read from the photo.
ClusteredMediaItem::ClusteredMediaItem(Ref<MediaItem> value, Ref<MomentId> momentId, Ref<SceneId> sceneId,
                                       Ref<SeriesId> seriesId, bool representsSeries, float score,
                                       std::size_t idHash)
    : ClusteredMediaItem(value, std::move(momentId), std::move(sceneId), std::move(seriesId), representsSeries, score,
                         idHash, value ? value->metadata()->timestamp() : 0, traitsOf(value.get()))
{
}

// Takes every derived value as given and does not compare it with the photo. The traits go through
// representing() first, so the caller may pass them as traitsOf() made them.
ClusteredMediaItem::ClusteredMediaItem(Ref<MediaItem> value, Ref<MomentId> momentId, Ref<SceneId> sceneId,
                                       Ref<SeriesId> seriesId, bool representsSeries, float score,
                                       std::size_t idHash, int64_t timestamp, Traits traits)
    : value_(std::move(value)), momentId_(std::move(momentId)), sceneId_(std::move(sceneId)),
      seriesId_(std::move(seriesId)), representsSeries_(representsSeries), score_(score), timestamp_(timestamp),
      traits_(representing(traits, representsSeries)), idHash_(idHash)
{
    // Tests the members, as the parameters were emptied by the moves. A null seriesId is allowed.
    // The check must stay ahead of freeze(), which dereferences value_.
    if (!value_ || !momentId_ || !sceneId_)
        throw NullPointerError("A clustered media item requires its item, moment and scene");
    freeze();
}

// Narrows candidate by the series flag and leaves the other traits alone: true with
// representsSeries false becomes false, while false stays false either way. It works on its own
// copy.
ClusteredMediaItem::Traits ClusteredMediaItem::representing(Traits traits, bool representsSeries)
{
    traits.candidate = traits.candidate && representsSeries;
    return traits;
}

// Depends on the photo alone, so one result can serve the same photo with either series flag. Null
// gives the initial traits instead of failing, which leaves the error to the constructor.
ClusteredMediaItem::Traits ClusteredMediaItem::traitsOf(const MediaItem* value)
{
    Traits traits{};
    if (!value)
        return traits;
    traits.screenshot = value->metadata()->screenshot();
    traits.lowResolution = MediaClassification::isLowResolution(*value);
    traits.convenience = MediaClassification::isConvenience(*value);
    // Asked with true whatever the item's real flag is; representing() applies that flag
    // afterwards.
    traits.candidate = MediaScore::isCandidate(*value, true);
    // Without vision attributes, convenienceConfidence and interesting keep their initial values.
    // Interesting needs both the aesthetics attributes and the score to be present, and both
    // numbers above 0.7: 0.9 with 0.6 is not enough.
    if (const VisionAttributes* attributes = value->visionAttributes().get()) {
        if (attributes->convenienceClassification())
            traits.convenienceConfidence = attributes->convenienceClassification()->confidence();
        // Widened to double: a stored single-precision 0.7 lies below 0.7.
        traits.interesting = attributes->aestheticsAttributes() && attributes->aestheticsScore()
            && static_cast<double>(attributes->aestheticsAttributes()->interestingContent()) > 0.7
            && static_cast<double>(*attributes->aestheticsScore()) > 0.7;
    }
    return traits;
}

void ClusteredMediaItem::freezeReferences()
{
    // Needs no null test, because the constructor throws on a null value before it freezes.
    value_->freeze();
}

const TypeRecord& ClusteredMediaItem::type() const
{
    return clusteredMediaItemType;
}

bool ClusteredMediaItem::equals(const Object* other) const
{
    if (other == this)
        return true;
    const auto* item = dynamic_cast<const ClusteredMediaItem*>(other);
    // The cheap flag is compared first. Two items built with different scores for the same photo,
    // ids and flag are still equal.
    return item && representsSeries_ == item->representsSeries_ && Fields::same(value_.get(), item->value_.get())
        && Fields::same(momentId_.get(), item->momentId_.get()) && Fields::same(sceneId_.get(), item->sceneId_.get())
        && Fields::same(seriesId_.get(), item->seriesId_.get());
}

int32_t ClusteredMediaItem::hashCode() const
{
    // Uses the same five fields as equals(), so equal items hash alike. Adding the score here
    // would break that.
    int32_t h = Fields::hash(value_.get());
    h = Fields::combine(h, Fields::hash(momentId_.get()));
    h = Fields::combine(h, Fields::hash(sceneId_.get()));
    h = Fields::combine(h, Fields::hash(seriesId_.get()));
    return Fields::combine(h, Fields::hash(representsSeries_));
}

std::u16string ClusteredMediaItem::toString() const
{
    return TextForm("ClusteredMediaItem")
        .field("value", value_.get())
        .field("momentId", momentId_.get())
        .field("sceneId", sceneId_.get())
        .field("seriesId", seriesId_.get())
        .field("representsSeries", representsSeries_)
        .text();
}

} // namespace tessel
