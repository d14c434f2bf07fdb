#include "selection/StrategyComparators.h"

#include "data/IdentifierGroups.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessel {

namespace {

// A series counts as near-duplicates only when it lasts longer than this.
constexpr int64_t shortestSeriesMillis = 201;

template <class Key>
int descending(const Key& a, const Key& b)
{
    return b < a ? -1 : (a < b ? 1 : 0);
}

int descendingFloat(float a, float b)
{
    return TotalOrder::less(b, a) ? -1 : (TotalOrder::less(a, b) ? 1 : 0);
}

int32_t interestKey(const SelectionNode& node)
{
    if (!node.interestContentKey)
        node.interestContentKey = StrategyComparators::interestContent(node.mediaItems());
    return *node.interestContentKey;
}

int32_t nearDuplicateKey(const SelectionNode& node)
{
    if (!node.nearDuplicateKey)
        node.nearDuplicateKey = StrategyComparators::nearDuplicateSize(node.mediaItems());
    return *node.nearDuplicateKey;
}

std::optional<float> maxScoreKey(const SelectionNode& node)
{
    if (!node.maxMediaScoreKey)
        node.maxMediaScoreKey = StrategyComparators::maxMediaScore(node.mediaItems());
    return *node.maxMediaScoreKey;
}

} // namespace

int StrategyComparators::compareByScore(SortStrategyLeaf, const ClusteredMediaItem& a, const ClusteredMediaItem& b)
{
    return descendingFloat(a.score(), b.score());
}

int StrategyComparators::compareByNodeStrategy(SortStrategyNode strategy, const SelectionNode& a,
                                               const SelectionNode& b)
{
    switch (strategy) {
    case SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC:
        return compareByMediaSize(a, b);
    case SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTEREST_CONTENT_DESC: {
        const int nearDuplicates = compareByNearDuplicateSize(a, b);
        return nearDuplicates != 0 ? nearDuplicates : compareByInterestContent(a, b);
    }
    case SortStrategyNode::COMPARE_BY_INTEREST_CONTANT_DESC:
        return compareByInterestContent(a, b);
    case SortStrategyNode::COMPARE_BY_MAX_MEDIA_SCORE:
        return compareByMaxMediaScore(a, b);
    }
    return 0;
}

int StrategyComparators::compareByMediaSize(const SelectionNode& a, const SelectionNode& b)
{
    return descending(a.size(), b.size());
}

int StrategyComparators::compareByMaxMediaScore(const SelectionNode& a, const SelectionNode& b)
{
    const auto keyA = maxScoreKey(a);
    const auto keyB = maxScoreKey(b);
    // A node without photos has no key and goes after every node with one.
    if (!keyA || !keyB)
        return keyA ? -1 : (keyB ? 1 : 0);
    return descendingFloat(*keyA, *keyB);
}

int StrategyComparators::compareByInterestContent(const SelectionNode& a, const SelectionNode& b)
{
    return descending(interestKey(a), interestKey(b));
}

int StrategyComparators::compareByNearDuplicateSize(const SelectionNode& a, const SelectionNode& b)
{
    return descending(nearDuplicateKey(a), nearDuplicateKey(b));
}

int64_t StrategyComparators::timePeriod(const std::vector<const ClusteredMediaItem*>& items)
{
    int64_t earliest = items.front()->timestamp();
    int64_t latest = earliest;
    for (const ClusteredMediaItem* item : items) {
        const int64_t timestamp = item->timestamp();
        earliest = std::min(earliest, timestamp);
        latest = std::max(latest, timestamp);
    }
    return latest - earliest;
}

int32_t StrategyComparators::interestContent(const std::vector<const ClusteredMediaItem*>& items)
{
    int32_t count = 0;
    for (const ClusteredMediaItem* item : items)
        if (item->isInteresting())
            ++count;
    return count;
}

int32_t StrategyComparators::nearDuplicateSize(const std::vector<const ClusteredMediaItem*>& items)
{
    struct Span {
        int64_t earliest, latest;
    };
    // Every node of a selection tree asks once: the room is kept per thread.
    struct Scratch {
        std::vector<Span> spans;
        IdentifierGroups series;
    };
    thread_local Scratch kept;
    Scratch& scratch = kept;
    std::vector<Span>& spans = scratch.spans;
    IdentifierGroups& series = scratch.series;
    spans.clear();
    series.clear();
    for (const ClusteredMediaItem* item : items) {
        if (!item->seriesId())
            continue;
        const int64_t timestamp = item->timestamp();
        const auto [group, added] = series.groupOf(*item->seriesId());
        if (added) {
            spans.push_back(Span{timestamp, timestamp});
        } else {
            spans[group].earliest = std::min(spans[group].earliest, timestamp);
            spans[group].latest = std::max(spans[group].latest, timestamp);
        }
    }
    int32_t count = 0;
    for (const Span& span : spans)
        if (span.latest - span.earliest >= shortestSeriesMillis)
            ++count;
    // The room of a node with many series (the root) is not kept.
    if (spans.capacity() > 256)
        kept = Scratch{};
    return count;
}

std::optional<float> StrategyComparators::maxMediaScore(const std::vector<const ClusteredMediaItem*>& items)
{
    std::optional<float> best;
    for (const ClusteredMediaItem* item : items)
        if (!best || TotalOrder::less(*best, item->score()))
            best = item->score();
    return best;
}

} // namespace tessel
