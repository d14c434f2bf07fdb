/*
 * Ranks photos by filing them in a tree of days, periods, moments and scenes and then drawing them
 * out one at a time, so that the picks spread over the groups. TreeBuilder groups the rows, weighs
 * each group by its share of its parent's photos and sorts the children. pickNext then follows the
 * cursors from the root down to a scene, takes one photo and moves the cursors on that path.
 * Drawing uses the tree up, so one tree serves one ranking. The nodes and their lists live in one
 * arena and go together, while the rows belong to the caller.
 */
#include "selection/SelectionTree.h"

#include "selection/DaytimeKeys.h"
#include "selection/SelectionRows.h"
#include "selection/StrategyComparators.h"
#include "statistics/StableSort.h"
#include "text/Fields.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tessel {

namespace {

using Items = std::vector<const SelectionRow*>;

// Only round robin is singled out; any other value means equal distribution. Scene nodes do not
// pass through here, since fillSceneNode sets their pick.
SelectionNode::Pick pickOf(PickStrategy strategy)
{
    return strategy == PickStrategy::PICK_BY_ROUND_ROBIN ? SelectionNode::Pick::RoundRobin
                                                         : SelectionNode::Pick::EqualDistribution;
}

// The whole is never zero, because a group exists only once an entry has been filed in it. 3
// photos of 12 give 0.25.
float share(std::size_t part, std::size_t whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Entries 0 .. n-1 filed under groups in one buffer: groups numbered in
// order of first appearance, members in entry order. One pass counts, one
// places; the buffers keep their room for the next filing.
class FlatGroups {
public:
    // groupOf(i) names the group of entry i: a known one, or the next number.
    template <class GroupOf>
    void file(std::size_t entries, GroupOf&& groupOf)
    {
        groupAt_.resize(entries);
        // A counting sort. Entries in groups 0, 1, 0 give the counts 0, 2, 1, then the starts 0,
        // 2, 3 and the members 0, 2, 1: group 0 holds entries 0 and 2, group 1 holds entry 1.
        start_.assign(1, 0);
        for (std::size_t i = 0; i < entries; ++i) {
            const auto group = static_cast<uint32_t>(groupOf(i));
            // A new group may only be the next number; one that skipped ahead would be counted
            // past the end of start_.
            if (group + 1 == start_.size())
                start_.push_back(0);
            ++start_[group + 1];
            groupAt_[i] = group;
        }
        for (std::size_t g = 1; g < start_.size(); ++g)
            start_[g] += start_[g - 1];
        // The next free slot of each group. The last start is left out, as it only marks the end.
        cursor_.assign(start_.begin(), start_.end() - 1);
        members_.resize(entries);
        for (std::size_t i = 0; i < entries; ++i)
            members_[cursor_[groupAt_[i]]++] = static_cast<uint32_t>(i);
        // The scratch of a large filing is given back at once.
        if (groupAt_.capacity() > keptEntries) {
            std::vector<uint32_t>().swap(groupAt_);
            std::vector<uint32_t>().swap(cursor_);
        }
    }

    // Gives back all room.
    void release() { *this = FlatGroups{}; }

    // Needs a filing first: before one, and after release(), start_ is empty and the subtraction
    // would wrap.
    std::size_t count() const { return start_.size() - 1; }
    std::size_t sizeOf(std::size_t group) const { return start_[group + 1] - start_[group]; }
    const uint32_t* begin(std::size_t group) const { return members_.data() + start_[group]; }
    const uint32_t* end(std::size_t group) const { return members_.data() + start_[group + 1]; }

private:
    static constexpr std::size_t keptEntries = 1024;

    std::vector<uint32_t> members_;
    std::vector<uint32_t> start_;
    std::vector<uint32_t> groupAt_;
    std::vector<uint32_t> cursor_;
};

// Numbers small keys (a row's moment or scene) in order of first
// appearance; clear() forgets only the keys it saw.
class DenseNumbering {
public:
    // The key itself is the index, so a lookup is one array read, and the table grows to the
    // largest key seen. Keys 7, 3, 7 give 0, 1, 0.
    uint32_t groupOf(uint32_t key)
    {
        if (key >= number_.size())
            number_.resize(static_cast<std::size_t>(key) + 1, none);
        uint32_t& number = number_[key];
        if (number == none) {
            number = static_cast<uint32_t>(seen_.size());
            seen_.push_back(key);
        }
        return number;
    }

    void clear()
    {
        // Resetting only the seen keys keeps this cheap for a small moment with high scene
        // numbers.
        for (uint32_t key : seen_)
            number_[key] = none;
        seen_.clear();
    }

private:
    static constexpr uint32_t none = UINT32_MAX;
    std::vector<uint32_t> number_;
    std::vector<uint32_t> seen_;
};

// Equal date ranges have equal bit patterns.
struct RangeKey {
    int64_t start, end;
    bool operator==(const RangeKey& other) const { return start == other.start && end == other.end; }
};

struct RangeKeyHash {
    std::size_t operator()(const RangeKey& key) const
    {
        return std::hash<int64_t>()(key.start) * 31 + std::hash<int64_t>()(key.end);
    }
};

RangeKey keyOf(const DateRange& range)
{
    return {Fields::bitsOf(range.startDate()), Fields::bitsOf(range.endDate())};
}

// The memory of one tree's nodes and lists: runs of 64 KB handed out in
// order and given back together. The runs of a tree are kept for the next
// tree on the thread (up to 8 MB): asked of the allocator anew, a large
// tree's memory came as fresh pages from the system on every call.
class TreeArena final : public std::pmr::memory_resource {
public:
    // Not copyable: two arenas holding the same runs would give them back twice.
    TreeArena() = default;
    TreeArena(const TreeArena&) = delete;
    TreeArena& operator=(const TreeArena&) = delete;
    ~TreeArena() override
    {
        std::vector<void*>& kept = keptRuns();
        // Runs all have one size, so a later tree can use them again. The blocks below vary in
        // size and are freed outright.
        for (void* run : runs_) {
            if (kept.size() < keptRunCount)
                kept.push_back(run);
            else
                ::operator delete(run);
        }
        for (void* block : ownBlocks_)
            ::operator delete(block);
    }

private:
    static constexpr std::size_t runBytes = 64 * 1024;
    static constexpr std::size_t keptRunCount = 128;

    // Given back when the thread ends.
    struct KeptRuns {
        std::vector<void*> runs;
        ~KeptRuns()
        {
            for (void* run : runs)
                ::operator delete(run);
        }
    };

    static std::vector<void*>& keptRuns()
    {
        // One list for each thread, so runs are taken and returned without a lock.
        thread_local KeptRuns kept;
        return kept.runs;
    }

    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        // A list larger than a quarter run gets a block of its own.
        if (bytes > runBytes / 4) {
            // The current run stays as it is, and smaller lists go on filling it.
            ownBlocks_.push_back(::operator new(bytes));
            return ownBlocks_.back();
        }
        // Rounds up to the alignment, a power of two: 13 bytes used with alignment 8 gives 16.
        std::size_t at = (used_ + alignment - 1) & ~(alignment - 1);
        // What is left of the old run stays unused. A request that gets here is at most a quarter
        // run, so it fits in a fresh one.
        if (!current_ || at + bytes > runBytes) {
            std::vector<void*>& kept = keptRuns();
            if (kept.empty()) {
                current_ = static_cast<unsigned char*>(::operator new(runBytes));
            } else {
                current_ = static_cast<unsigned char*>(kept.back());
                kept.pop_back();
            }
            runs_.push_back(current_);
            at = 0;
        }
        used_ = at + bytes;
        return current_ + at;
    }

    // Nothing is given back singly. A list that grows leaves its old buffer behind until the tree
    // goes, which is why the builder reserves room where it knows the size.
    void do_deallocate(void*, std::size_t, std::size_t) override {}

    // Memory belongs to the arena that handed it out, so two arenas are never interchangeable.
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::vector<void*> runs_;
    std::vector<void*> ownBlocks_;
    unsigned char* current_ = nullptr;
    std::size_t used_ = 0;
};

// The nodes of one tree, in the tree's memory with all their lists.
class NodeBlocks {
public:
    NodeBlocks() = default;
    NodeBlocks(const NodeBlocks&) = delete;
    NodeBlocks& operator=(const NodeBlocks&) = delete;
    ~NodeBlocks()
    {
        // Only the destructors are run here, since the nodes' memory is the arena's. The arena is
        // destroyed after this body, so the nodes' lists still have their memory now.
        for (SelectionNode* node : nodes_)
            node->~SelectionNode();
    }

    SelectionNode& make()
    {
        // A node never moves once made, so parents can keep pointers to children and references
        // stay valid while more nodes are made.
        void* place = memory_.allocate(sizeof(SelectionNode), alignof(SelectionNode));
        nodes_.push_back(new (place) SelectionNode(&memory_));
        return *nodes_.back();
    }

private:
    TreeArena memory_;
    std::vector<SelectionNode*> nodes_;
};

// Call it once the children are complete: it sorts by their keys, which are stored on first use,
// and adds up their sizes. The builder therefore finishes nodes from the scenes upwards.
void finishInnerNode(SelectionNode& node, SortStrategyNode sort)
{
    const auto before = [sort](const SelectionNode* a, const SelectionNode* b) {
        return StrategyComparators::compareByNodeStrategy(sort, *a, *b) < 0;
    };
    if (node.childNodes.size() > 1)
        StableSort::sort(node.childNodes.begin(), node.childNodes.end(), before);
    node.innerCount = 0;
    for (const SelectionNode* child : node.childNodes)
        node.innerCount += child->size();
    // At first each child links to itself, meaning it has photos left. Three children give 0, 1,
    // 2, 3, where reaching 3 means that none is left.
    node.nextAvailable.resize(node.childNodes.size() + 1);
    for (std::size_t i = 0; i < node.nextAvailable.size(); ++i)
        node.nextAvailable[i] = static_cast<int32_t>(i);
}

// firstEqual and sameHash are scratch room, kept from scene to scene.
void fillSceneNode(SelectionNode& node, const SortStrategyLeaf sort, std::vector<int32_t>& firstEqual,
                   std::unordered_map<std::size_t, std::vector<int32_t>>& sameHash)
{
    // Sorting comes first, because firstEqual holds positions in the sorted list.
    StableSort::sort(node.photos.begin(), node.photos.end(), [sort](const SelectionRow* a, const SelectionRow* b) {
        return StrategyComparators::compareByScore(sort, *a, *b) < 0;
    });
    node.pick = SelectionNode::Pick::MediaScore;
    // Equal photos have equal media ids, so only those are compared.
    const auto& sorted = node.photos;
    firstEqual.resize(sorted.size());
    bool duplicates = false;
    const auto isEqual = [&](int32_t candidate, std::size_t i) {
        return sorted[static_cast<std::size_t>(candidate)]->equals(*sorted[i]);
    };
    // Comparing pairs directly takes at most 120 comparisons for 16 photos and needs no hash map.
    if (sorted.size() <= 16) {
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            firstEqual[i] = static_cast<int32_t>(i);
            for (int32_t earlier = 0; earlier < static_cast<int32_t>(i); ++earlier)
                if (isEqual(earlier, i)) {
                    duplicates = true;
                    firstEqual[i] = earlier;
                    break;
                }
        }
    } else {
        // Photos with equal ids have equal hashes: the earlier photos of
        // the same hash, in order, hold the first equal one.
        sameHash.clear();
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            auto& same = sameHash[sorted[i]->idHash];
            firstEqual[i] = static_cast<int32_t>(i);
            for (int32_t earlier : same)
                if (isEqual(earlier, i)) {
                    duplicates = true;
                    firstEqual[i] = earlier;
                    break;
                }
            same.push_back(static_cast<int32_t>(i));
        }
    }
    // Sorted photos A, B, A give 0, 1, 0. Without duplicates the list stays empty, which pickNext
    // reads as plain counting.
    if (duplicates)
        node.firstEqualPhoto.assign(firstEqual.begin(), firstEqual.end());
}

// Files the photos under days, periods of the day, moments and scenes.
// Moments go to the day and the period of their first photo; every group
// keeps the order in which its first member comes, every member the list
// order.
class TreeBuilder {
public:
    TreeBuilder(const Items& items, const PhotoSelectionStrategy& strategy) : items_(items), strategy_(strategy) {}

    // Moments are grouped over the whole list before days are looked at, so a moment that runs
    // past midnight stays in one piece. Groups are filed from the top down, while nodes are
    // finished from the bottom up.
    SelectionNode& build(NodeBlocks& nodes)
    {
        SelectionNode& root = nodes.make();
        root.pick = pickOf(strategy_.pickStrategyDays);
        DenseNumbering momentIndex;
        moments_.file(items_.size(), [&](std::size_t i) { return momentIndex.groupOf(items_[i]->moment); });
        FlatGroups days;
        fileByRange(days, moments_.count(), [](std::size_t moment) { return moment; }, DaytimeKeys::dayOf);
        FlatGroups periods;
        root.childNodes.reserve(days.count());
        for (std::size_t d = 0; d < days.count(); ++d) {
            const uint32_t* dayMoments = days.begin(d);
            const std::size_t dayCount = countOf(dayMoments, days.end(d));
            SelectionNode& day = nodes.make();
            day.pick = pickOf(strategy_.pickStrategyDaytime);
            // Weights are shares of the parent, so those of siblings add up to 1 apart from
            // rounding.
            day.weight = share(dayCount, items_.size());
            // A period's members are positions in dayMoments, not moment numbers. If the day holds
            // moments 4 and 9, member 1 stands for moment 9, hence the dayMoments[*j] below.
            fileByRange(periods, days.sizeOf(d), [dayMoments](std::size_t j) { return dayMoments[j]; },
                        DaytimeKeys::periodOf);
            day.childNodes.reserve(periods.count());
            for (std::size_t p = 0; p < periods.count(); ++p) {
                // The photos are counted in a pass of their own, because momentNode needs the
                // period's total for its weight.
                std::size_t periodCount = 0;
                for (const uint32_t* j = periods.begin(p); j != periods.end(p); ++j)
                    periodCount += moments_.sizeOf(dayMoments[*j]);
                SelectionNode& period = nodes.make();
                period.pick = pickOf(strategy_.pickStrategyMoments);
                period.weight = share(periodCount, dayCount);
                period.childNodes.reserve(periods.sizeOf(p));
                for (const uint32_t* j = periods.begin(p); j != periods.end(p); ++j)
                    period.childNodes.push_back(&momentNode(nodes, dayMoments[*j], periodCount));
                finishInnerNode(period, strategy_.initialSortMoments);
                day.childNodes.push_back(&period);
            }
            finishInnerNode(day, strategy_.initialSortDaytime);
            root.childNodes.push_back(&day);
        }
        // Every moment is filed: its room goes before the root gathers all photos.
        moments_.release();
        finishInnerNode(root, strategy_.initialSortDays);
        return root;
    }

private:
    // Counts the photos of the given moments, not the moments.
    std::size_t countOf(const uint32_t* first, const uint32_t* last) const
    {
        std::size_t count = 0;
        for (; first != last; ++first)
            count += moments_.sizeOf(*first);
        return count;
    }

    // Files count moments (the j-th being momentAt(j)) by the range of
    // their first photo.
    template <class MomentAt, class RangeOf>
    void fileByRange(FlatGroups& groups, std::size_t count, MomentAt&& momentAt, RangeOf&& rangeOf)
    {
        // Days and periods share this map. Ranges left from an earlier filing would make the
        // numbers start too high for FlatGroups::file.
        ranges_.clear();
        groups.file(count, [&](std::size_t j) {
            // Members keep list order, so the first one is the moment's earliest photo in the
            // list, whatever its time.
            const SelectionRow* first = items_[*moments_.begin(momentAt(j))];
            // The size is read before the insertion, so a new range gets the next number and a
            // known one keeps its own.
            return ranges_.try_emplace(keyOf(rangeOf(first->timestamp)), ranges_.size()).first->second;
        });
    }

    // Scenes are grouped within the moment, so a scene number found in two moments gets a node in
    // each.
    SelectionNode& momentNode(NodeBlocks& nodes, std::size_t m, std::size_t periodCount)
    {
        SelectionNode& moment = nodes.make();
        moment.pick = pickOf(strategy_.pickStrategyScenes);
        const std::size_t momentCount = moments_.sizeOf(m);
        moment.weight = share(momentCount, periodCount);
        const uint32_t* members = moments_.begin(m);
        sceneIndex_.clear();
        // Here too the members are positions, in this case in the moment's own list, and go
        // through members[] to reach the item.
        scenes_.file(momentCount, [&](std::size_t k) { return sceneIndex_.groupOf(items_[members[k]]->scene); });
        moment.childNodes.reserve(scenes_.count());
        for (std::size_t s = 0; s < scenes_.count(); ++s) {
            SelectionNode& scene = nodes.make();
            scene.photos.reserve(scenes_.sizeOf(s));
            for (const uint32_t* k = scenes_.begin(s); k != scenes_.end(s); ++k)
                scene.photos.push_back(items_[members[*k]]);
            scene.weight = share(scenes_.sizeOf(s), momentCount);
            fillSceneNode(scene, strategy_.initialSortMedias, firstEqual_, sameHash_);
            moment.childNodes.push_back(&scene);
        }
        finishInnerNode(moment, strategy_.initialSortScenes);
        return moment;
    }

    const Items& items_;
    const PhotoSelectionStrategy& strategy_;
    FlatGroups moments_;
    FlatGroups scenes_;
    std::unordered_map<RangeKey, std::size_t, RangeKeyHash> ranges_;
    DenseNumbering sceneIndex_;
    std::vector<int32_t> firstEqual_;
    std::unordered_map<std::size_t, std::vector<int32_t>> sameHash_;
};

// The first available index at or after the given one, or childCount() when there is none. The
// second loop shortens the path: with links 1, 2, 2, 3, asking for 0 returns 2 and leaves 2, 2, 2,
// 3.
int32_t findAvailable(SelectionNode& node, int32_t index)
{
    auto& next = node.nextAvailable;
    int32_t root = index;
    while (next[static_cast<std::size_t>(root)] != root)
        root = next[static_cast<std::size_t>(root)];
    while (next[static_cast<std::size_t>(index)] != root) {
        const int32_t following = next[static_cast<std::size_t>(index)];
        next[static_cast<std::size_t>(index)] = root;
        index = following;
    }
    return root;
}

// The available children in rotated order: after the cursor child, then
// from the first child up to the cursor child. Visit returns true to stop.
template <class Visit>
void forEachAvailableRotated(SelectionNode& node, Visit&& visit)
{
    // With the cursor at 2 of five available children the order is 3, 4, 0, 1, 2, so the child
    // just drawn from comes last. cursor + 1 is at most count, which is the sentinel's index.
    const int32_t count = node.childCount();
    for (int32_t i = findAvailable(node, node.cursor + 1); i < count; i = findAvailable(node, i + 1))
        if (visit(i))
            return;
    for (int32_t i = findAvailable(node, 0); i <= node.cursor && i < count; i = findAvailable(node, i + 1))
        if (visit(i))
            return;
}

// Gives -1 when no child is available; pickNext asks only while photos are left.
int32_t pickByRoundRobin(SelectionNode& node)
{
    int32_t chosen = -1;
    forEachAvailableRotated(node, [&](int32_t i) {
        chosen = i;
        return true;
    });
    return chosen;
}

// Below this many children the scan is cheaper than the tree.
constexpr int32_t manyChildren = 32;

// A child without photos is marked never, so a search for owed children passes over it.
int64_t owedFrom(const SelectionNode& child)
{
    return child.hasPhotosLeft() ? EligibleChildren::owedFrom(child.weight, child.pickedCount)
                                 : EligibleChildren::never;
}

// pickByEqualDistribution's answer, from the tree: the first owed child in
// rotated order, else the first available one.
int32_t pickOwed(SelectionNode& node)
{
    const int32_t count = node.childCount();
    // Built from the counts as they stand at this first pick; from then on pickNext updates just
    // the child it drew from.
    if (!node.owed.isBuilt()) {
        node.owed.build(count);
        for (int32_t i = 0; i < count; ++i)
            node.owed.set(i, owedFrom(*node.childNodes[static_cast<std::size_t>(i)]));
    }
    // Two searches, after the cursor and then from the start up to it, follow the same rotation as
    // forEachAvailableRotated.
    int32_t chosen = node.owed.firstOwed(node.cursor + 1, count, node.pickedCount);
    if (chosen < 0)
        chosen = node.owed.firstOwed(0, std::min(node.cursor + 1, count), node.pickedCount);
    if (chosen >= 0)
        return chosen;
    // Nobody is owed, so the first available child in that rotation is taken.
    const int32_t after = findAvailable(node, node.cursor + 1);
    if (after < count)
        return after;
    const int32_t first = findAvailable(node, 0);
    return first <= node.cursor && first < count ? first : -1;
}

// A child is owed a pick while its share of the picks so far is below its weight. Weights 0.5,
// 0.25, 0.25 over eight photos start with children 0, 1, 2, 0. After these four picks each has
// exactly its share, none is owed, and the first available one after the cursor, child 1, follows.
int32_t pickByEqualDistribution(SelectionNode& node)
{
    if (node.childCount() >= manyChildren)
        return pickOwed(node);
    // At least 1, since pickNext counts the pick before it asks, so the division below is never by
    // zero.
    const auto k = static_cast<float>(node.pickedCount);
    int32_t firstAvailable = -1;
    int32_t chosen = -1;
    forEachAvailableRotated(node, [&](int32_t i) {
        if (firstAvailable < 0)
            firstAvailable = i;
        const SelectionNode& child = *node.childNodes[static_cast<std::size_t>(i)];
        if (child.weight > static_cast<float>(child.pickedCount) / k) {
            chosen = i;
            return true;
        }
        return false;
    });
    return chosen >= 0 ? chosen : firstAvailable;
}

} // namespace

// Relies on the cursor naming a child with photos left for as long as the node has any. This holds
// at the start, as no group is empty, and each call restores it before returning.
const SelectionRow* SelectionTree::pickNext(SelectionNode& node)
{
    if (!node.hasPhotosLeft())
        return nullptr;
    const auto cursor = static_cast<std::size_t>(node.cursor);
    const SelectionRow* result;
    if (node.isScene()) {
        result = node.photos[cursor];
    } else {
        SelectionNode& child = *node.childNodes[cursor];
        result = pickNext(child);
        // Must come before the next cursor is chosen, or the emptied child could be chosen again
        // and yield null.
        if (!child.hasPhotosLeft())
            node.nextAvailable[cursor] = node.cursor + 1;
        // Only this child's count has changed, so the other entries still hold.
        if (node.owed.isBuilt())
            node.owed.set(node.cursor, owedFrom(child));
    }
    // Counted before the choice below, which measures shares against the picks including this one.
    ++node.pickedCount;
    // After the last photo the cursor stays where it is, and a further call returns null at the
    // top.
    if (node.hasPhotosLeft()) {
        switch (node.pick) {
        // With first-equal positions 0, 1, 0 the third pick hands out row 0 again in place of its
        // equal, row 2.
        case SelectionNode::Pick::MediaScore:
            // The scene's photos leave in their sorted order.
            node.cursor = node.firstEqualPhoto.empty()
                ? node.pickedCount
                : node.firstEqualPhoto[static_cast<std::size_t>(node.pickedCount)];
            break;
        case SelectionNode::Pick::RoundRobin:
            node.cursor = pickByRoundRobin(node);
            break;
        case SelectionNode::Pick::EqualDistribution:
            node.cursor = pickByEqualDistribution(node);
            break;
        }
    }
    return result;
}

std::vector<const SelectionRow*> SelectionTree::pickRowsByTree(const Items& items,
                                                              const PhotoSelectionStrategy& strategy)
{
    std::vector<const SelectionRow*> picked;
    if (items.empty())
        return picked;
    // Must outlive the picking loop. The builder may go at once, as the nodes keep no reference to
    // it, and the result points to the caller's rows, not into the tree.
    NodeBlocks nodes;
    SelectionNode& root = TreeBuilder(items, strategy).build(nodes);
    picked.reserve(items.size());
    // One pick per item, so the result is the whole list in ranked order, not a subset.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const SelectionRow* item = pickNext(root))
            picked.push_back(item);
    return picked;
}

std::vector<const ClusteredMediaItem*> SelectionTree::pickByTree(const std::vector<const ClusteredMediaItem*>& items,
                                                                const PhotoSelectionStrategy& strategy)
{
    // Held in a variable because the picked pointers lead into these rows; position then leads
    // from a row back to its item.
    const SelectionRows rows = SelectionRows::of(items);
    std::vector<const ClusteredMediaItem*> picked;
    for (const SelectionRow* row : pickRowsByTree(rows.pointers(), strategy))
        picked.push_back(items[row->position]);
    return picked;
}

} // namespace tessel
