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

    const Ref<MediaItem>& value() const { return value_; }
    const Ref<MomentId>& momentId() const { return momentId_; }
    const Ref<SceneId>& sceneId() const { return sceneId_; }
    const Ref<SeriesId>& seriesId() const { return seriesId_; }
    bool representsSeries() const { return representsSeries_; }
    // The media score of the value, worked out once: every sort of the
    // selection asks for it many times.
    float score() const { return score_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<MediaItem> value_;
    const Ref<MomentId> momentId_;
    const Ref<SceneId> sceneId_;
    const Ref<SeriesId> seriesId_;
    const bool representsSeries_;
    const float score_;
};

} // namespace tessel
