#pragma once

#include "selection/SelectionRow.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tessel {

// One node of the selection tree: the root, a day, a period of a day, a
// moment or a scene. Inner nodes hold child nodes, a scene node holds its
// photos. Lives only inside one pickByTree call, which owns every node of
// the tree; compared by identity.
struct SelectionNode {
    enum class Pick { RoundRobin, EqualDistribution, MediaScore };

    std::vector<SelectionNode*> childNodes;
    // A scene node's photos, sorted; they are also its media items.
    std::vector<const SelectionRow*> photos;
    // For each photo, the index of the first photo equal to it: the cursor
    // goes to the first equal child, which differs only for duplicates.
    // Empty when the scene holds none.
    std::vector<int32_t> firstEqualPhoto;
    // How many photos an inner node holds through its children; its keys
    // are worked out from theirs, so it keeps no list of them.
    int32_t innerCount = 0;
    Pick pick = Pick::EqualDistribution;
    float weight = 1.0f;
    int32_t pickedCount = 0;
    int32_t cursor = 0;
    // Children with photos left, as "next available index >= i" links with
    // path compression; the entry at childCount() is a sentinel.
    std::vector<int32_t> nextAvailable;

    // Sort keys, worked out on first use.
    mutable std::optional<int32_t> interestContentKey;
    mutable std::optional<int32_t> nearDuplicateKey;
    mutable std::optional<std::optional<float>> maxMediaScoreKey;

    bool isScene() const { return childNodes.empty(); }
    // A scene node's photos; an inner node holds none itself.
    const std::vector<const SelectionRow*>& mediaItems() const { return photos; }
    int32_t size() const { return isScene() ? static_cast<int32_t>(photos.size()) : innerCount; }
    int32_t childCount() const
    {
        return static_cast<int32_t>(isScene() ? photos.size() : childNodes.size());
    }
    bool hasPhotosLeft() const { return pickedCount < size(); }
};

} // namespace tessel
