#pragma once

#include "data/TypedIdentifier.h"
#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace tessel {

// One preprocessed photo: the moment, scene and series it belongs to and
// whether it stands for its series. Frozen by its constructor.
class ClusteredMediaItem final : public Object {
public:
    ClusteredMediaItem(Ref<MediaItem> value, Ref<MomentId> momentId, Ref<SceneId> sceneId, Ref<SeriesId> seriesId,
                       bool representsSeries);
    // With the value's media score and the hash of its id worked
    // out beforehand.
    ClusteredMediaItem(Ref<MediaItem> value, Ref<MomentId> momentId, Ref<SceneId> sceneId, Ref<SeriesId> seriesId,
                       bool representsSeries, float score, std::size_t idHash);

    // What the ranking asks of the value, read from it once; eight bytes,
    // so that a working record of the preprocessing holds it in 64. Zeroed
    // by Traits{}.
    struct Traits {
        float convenienceConfidence;
        bool screenshot : 1;
        bool lowResolution : 1;
        bool convenience : 1;
        bool candidate : 1;
        bool interesting : 1;
    };
    // The traits of a value that represents its series: a value that does
    // not is never a candidate, the rest stays the same.
    static Traits traitsOf(const MediaItem* value);

    // With everything read from the value beforehand, as the preprocessing
    // read it into its working record; traits as traitsOf gives them.
    ClusteredMediaItem(Ref<MediaItem> value, Ref<MomentId> momentId, Ref<SceneId> sceneId, Ref<SeriesId> seriesId,
                       bool representsSeries, float score, std::size_t idHash, int64_t timestamp, Traits traits);

    const Ref<MediaItem>& value() const { return value_; }
    const Ref<MomentId>& momentId() const { return momentId_; }
    const Ref<SceneId>& sceneId() const { return sceneId_; }
    const Ref<SeriesId>& seriesId() const { return seriesId_; }
    bool representsSeries() const { return representsSeries_; }
    // The media score of the value, worked out once: every sort of the
    // selection asks for it many times.
    float score() const { return score_; }
    // What the ranking asks of the value, kept close: the capture time for
    // the many sorts by time, and how the value is classified.
    int64_t timestamp() const { return timestamp_; }
    bool isScreenshot() const { return traits_.screenshot; }
    bool isLowResolution() const { return traits_.lowResolution; }
    bool isConvenience() const { return traits_.convenience; }
    bool isCandidate() const { return traits_.candidate; }
    // Interesting content and aesthetics both above 0.7.
    bool isInteresting() const { return traits_.interesting; }
    // 0 without a convenience classification.
    float convenienceConfidence() const { return traits_.convenienceConfidence; }
    // A hash of the value's media id: photos with different hashes are
    // never equal, and telling that needs no look at the photos.
    std::size_t idHash() const { return idHash_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    static Traits representing(Traits traits, bool representsSeries);

    const Ref<MediaItem> value_;
    const Ref<MomentId> momentId_;
    const Ref<SceneId> sceneId_;
    const Ref<SeriesId> seriesId_;
    const bool representsSeries_;
    const float score_;
    const int64_t timestamp_;
    const Traits traits_;
    const std::size_t idHash_;
};

} // namespace tessel
