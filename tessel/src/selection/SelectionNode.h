#pragma once

#include "selection/EligibleChildren.h"
#include "selection/SelectionRow.h"

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <vector>

namespace tessel {

using SelectionPhotos = std::pmr::vector<const SelectionRow*>;

// One node of the selection tree: the root, a day, a period of a day, a
// moment or a scene. Inner nodes hold child nodes, a scene node holds its
// photos. Lives only inside one pickByTree call, which owns every node of
// the tree; compared by identity. Its lists take their room from the
// memory given (a tree has thousands of small lists, all freed together).
struct SelectionNode {
    enum class Pick { RoundRobin, EqualDistribution, MediaScore };

    SelectionNode() = default;
    explicit SelectionNode(std::pmr::memory_resource* memory)
        : childNodes(memory), photos(memory), firstEqualPhoto(memory), nextAvailable(memory), owed(memory)
    {
    }

    std::pmr::vector<SelectionNode*> childNodes;
    // A scene node's photos, sorted; they are also its media items.
    SelectionPhotos photos;
    // For each photo, the index of the first photo equal to it: the cursor
    // goes to the first equal child, which differs only for duplicates.
    // Empty when the scene holds none.
    std::pmr::vector<int32_t> firstEqualPhoto;
    // How many photos an inner node holds through its children; its keys
    // are worked out from theirs, so it keeps no list of them.
    int32_t innerCount = 0;
    Pick pick = Pick::EqualDistribution;
    float weight = 1.0f;
    int32_t pickedCount = 0;
    int32_t cursor = 0;
    // Children with photos left, as "next available index >= i" links with
    // path compression; the entry at childCount() is a sentinel.
    std::pmr::vector<int32_t> nextAvailable;
    // Which children are owed a pick, for an inner node of many children
    // that shares its picks out by weight; built on its first such pick.
    EligibleChildren owed;

    // Sort keys, worked out on first use.
    mutable std::optional<int32_t> interestContentKey;
    mutable std::optional<int32_t> nearDuplicateKey;
    mutable std::optional<std::optional<float>> maxMediaScoreKey;

    bool isScene() const { return childNodes.empty(); }
    // A scene node's photos; an inner node holds none itself.
    const SelectionPhotos& mediaItems() const { return photos; }
    int32_t size() const { return isScene() ? static_cast<int32_t>(photos.size()) : innerCount; }
    int32_t childCount() const
    {
        return static_cast<int32_t>(isScene() ? photos.size() : childNodes.size());
    }
    bool hasPhotosLeft() const { return pickedCount < size(); }
};

} // namespace tessel
