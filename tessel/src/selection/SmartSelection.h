#pragma once

#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "selection/SelectionRows.h"
#include "selection/SmartSelectionResult.h"

#include <cstdint>
#include <vector>

namespace tessel {

// The library's smart selection: every photo of a collection with its rank,
// moment, scene and series, and how many photos to propose. Stateless and
// frozen, so one object serves any thread.
class SmartSelection final : public Object {
public:
    static constexpr int32_t maxRecommendedCount = 375;
    static constexpr int32_t minRecommendedCount = 26;

    SmartSelection() { freeze(); }

    Ref<SmartSelectionResult> select(const std::vector<const MediaItem*>& mediaItems) const;

    // The distinct scenes among the candidates, within [26, 375]; fewer
    // than 27 photos are all recommended.
    static int32_t computeRecommendedCount(const SelectionRows& rows);

    const TypeRecord& type() const override;
};

// The class-level object of SmartSelection: its two constants.
class SmartSelectionClass final : public Object {
public:
    SmartSelectionClass() { freeze(); }

    int32_t maxRecommendedCount() const { return SmartSelection::maxRecommendedCount; }
    int32_t minRecommendedCount() const { return SmartSelection::minRecommendedCount; }

    const TypeRecord& type() const override;
};

} // namespace tessel
