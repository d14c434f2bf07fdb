/*
 * Declares a read-only record of one photo's place in a selection. Every field is const and set
 * once by the constructor, so the getters need no lock and the object can be shared between
 * threads.
 */
#pragma once

#include "data/TypedIdentifier.h"
#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace tessel {

// One photo of a smart selection: its rank and its moment, scene and
// series. No checks; frozen by its constructor.
class AnalysedValue final : public Object {
public:
    AnalysedValue(Ref<MediaItem> value, int32_t rank, Ref<MomentId> momentId, Ref<SceneId> sceneId,
                  Ref<SeriesId> seriesId, bool representsSeries);

    // The getters return the member itself, not a new reference: copy the Ref to keep the object
    // beyond the life of this one.
    const Ref<MediaItem>& value() const { return value_; }
    int32_t rank() const { return rank_; }
    const Ref<MomentId>& momentId() const { return momentId_; }
    const Ref<SceneId>& sceneId() const { return sceneId_; }
    const Ref<SeriesId>& seriesId() const { return seriesId_; }
    bool representsSeries() const { return representsSeries_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    // Called by freeze(), once the frozen flag is set.
    void freezeReferences() override;

private:
    const Ref<MediaItem> value_;
    const int32_t rank_;
    const Ref<MomentId> momentId_;
    const Ref<SceneId> sceneId_;
    const Ref<SeriesId> seriesId_;
    const bool representsSeries_;
};

} // namespace tessel
