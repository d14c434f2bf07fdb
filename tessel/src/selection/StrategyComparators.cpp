/*
 * Ranks the nodes and rows of a selection tree, larger key first. Except for the media size, a
 * node's key is computed when a comparison first asks for it, from the photos of a scene or from
 * what lies below an inner node, and is then kept in the node. Nothing here clears a kept key, so
 * a node's photos and children must be final before it is first compared. The public key functions
 * work on plain photo lists and keep nothing in the nodes.
 */
#include "selection/StrategyComparators.h"

#include "statistics/TotalOrder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessel {

namespace {

// A series counts as near-duplicates only when it lasts longer than this.
constexpr int64_t shortestSeriesMillis = 201;

// Needs only the < of the key type. For 5 and 3 the result is -1, so the 5 goes first; equal keys
// give 0.
template <class Key>
int descending(const Key& a, const Key& b)
{
    return b < a ? -1 : (a < b ? 1 : 0);
}

// With plain <, a NaN would tie with every score and break the consistent order a sort relies on.
// The maximum searches below use the same TotalOrder, so sorting and maximum agree.
int descendingFloat(float a, float b)
{
    return TotalOrder::less(b, a) ? -1 : (TotalOrder::less(a, b) ? 1 : 0);
}

// The photos of every scene under node, in no particular order.
void gatherPhotos(const SelectionNode& node, SelectionPhotos& into)
{
    if (node.isScene()) {
        into.insert(into.end(), node.photos.begin(), node.photos.end());
        return;
    }
    for (const SelectionNode* child : node.childNodes)
        gatherPhotos(*child, into);
}

// An inner node's keys follow from its children's: counts add up, the
// largest score is the largest of theirs. Only near-duplicates, whose
// series may reach over several children, are counted over the photos.
int32_t interestKey(const SelectionNode& node)
{
    if (!node.interestContentKey) {
        int32_t count = 0;
        if (node.isScene())
            count = StrategyComparators::interestContent(node.photos);
        else
            for (const SelectionNode* child : node.childNodes)
                count += interestKey(*child);
        // Kept in the node, so a sort that compares it many times walks its subtree only once.
        node.interestContentKey = count;
    }
    return *node.interestContentKey;
}

int32_t nearDuplicateKey(const SelectionNode& node)
{
    if (!node.nearDuplicateKey) {
        if (node.isScene()) {
            node.nearDuplicateKey = StrategyComparators::nearDuplicateSize(node.photos);
        } else {
            // One buffer serves all calls on this thread. That works because neither gatherPhotos
            // nor nearDuplicateSize comes back into this function while the buffer is in use.
            thread_local SelectionPhotos photos;
            photos.clear();
            // Adding up the children's counts would miss a series split between them: spans of 0
            // to 150 and 250 to 400 are each too short to count, but together they last 400 and
            // do.
            gatherPhotos(node, photos);
            node.nearDuplicateKey = StrategyComparators::nearDuplicateSize(photos);
            // Swapping with an empty list gives a large buffer back; clear alone would keep its
            // capacity for the life of the thread.
            if (photos.capacity() > 4096)
                SelectionPhotos().swap(photos);
        }
    }
    return *node.nearDuplicateKey;
}

std::optional<float> maxScoreKey(const SelectionNode& node)
{
    if (!node.maxMediaScoreKey) {
        // Stays empty when no photo lies below the node, a case compareByMaxMediaScore sorts last.
        std::optional<float> best;
        if (node.isScene()) {
            best = StrategyComparators::maxMediaScore(node.photos);
        } else {
            for (const SelectionNode* child : node.childNodes) {
                const std::optional<float> key = maxScoreKey(*child);
                if (key && (!best || TotalOrder::less(*best, *key)))
                    best = key;
            }
        }
        node.maxMediaScoreKey = best;
    }
    return *node.maxMediaScoreKey;
}

} // namespace

// SortStrategyLeaf has a single entry, so there is nothing to choose; a second entry would need a
// case here.
int StrategyComparators::compareByScore(SortStrategyLeaf, const SelectionRow& a, const SelectionRow& b)
{
    return descendingFloat(a.score, b.score);
}

int StrategyComparators::compareByNodeStrategy(SortStrategyNode strategy, const SelectionNode& a,
                                               const SelectionNode& b)
{
    switch (strategy) {
    case SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC:
        return compareByMediaSize(a, b);
    case SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTEREST_CONTENT_DESC: {
        // Interest content only breaks ties: a node with 4 near-duplicate series goes before one
        // with 3, whatever their interest counts.
        const int nearDuplicates = compareByNearDuplicateSize(a, b);
        return nearDuplicates != 0 ? nearDuplicates : compareByInterestContent(a, b);
    }
    case SortStrategyNode::COMPARE_BY_INTEREST_CONTANT_DESC:
        return compareByInterestContent(a, b);
    case SortStrategyNode::COMPARE_BY_MAX_MEDIA_SCORE:
        return compareByMaxMediaScore(a, b);
    }
    // Reached only by a value that is none of the enumerators; it leaves the nodes tied.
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

int64_t StrategyComparators::timePeriod(const SelectionPhotos& items)
{
    // Both ends start at the first item, so the list needs no time order: 500, 200, 900 gives 700.
    int64_t earliest = items.front()->timestamp;
    int64_t latest = earliest;
    for (const SelectionRow* item : items) {
        const int64_t timestamp = item->timestamp;
        earliest = std::min(earliest, timestamp);
        latest = std::max(latest, timestamp);
    }
    return latest - earliest;
}

int32_t StrategyComparators::interestContent(const SelectionPhotos& items)
{
    int32_t count = 0;
    for (const SelectionRow* item : items)
        if (item->traits.interesting)
            ++count;
    return count;
}

// Counts the series whose first and last photo lie at least 201 apart, in one pass over photos in
// any order. The first photo of a series opens a span and later ones widen it. A series at 1000,
// 1150 and 1201 lasts 201 and counts; one at 1000 and 1200 lasts 200 and does not. Photos without
// a series are skipped.
int32_t StrategyComparators::nearDuplicateSize(const SelectionPhotos& items)
{
    struct Span {
        int64_t earliest, latest;
    };
    // Every node of a selection tree asks once: the room is kept per
    // thread. spanOf maps a series number to its span, reset after use.
    struct Scratch {
        std::vector<Span> spans;
        std::vector<uint32_t> spanOf;
        // The series numbers this call has entered into spanOf, one for each span.
        std::vector<uint32_t> seen;
    };
    constexpr uint32_t none = UINT32_MAX;
    thread_local Scratch kept;
    Scratch& scratch = kept;
    scratch.spans.clear();
    for (const SelectionRow* item : items) {
        if (!item->hasSeries())
            continue;
        const int64_t timestamp = item->timestamp;
        // The series number is itself the index, so the map grows to the largest number met, with
        // new entries starting as none.
        if (item->series >= scratch.spanOf.size())
            scratch.spanOf.resize(static_cast<std::size_t>(item->series) + 1, none);
        // The reference stays valid through the branch below because only spans and seen grow
        // there, not spanOf.
        uint32_t& at = scratch.spanOf[item->series];
        if (at == none) {
            at = static_cast<uint32_t>(scratch.spans.size());
            scratch.seen.push_back(item->series);
            scratch.spans.push_back(Span{timestamp, timestamp});
        } else {
            Span& span = scratch.spans[at];
            span.earliest = std::min(span.earliest, timestamp);
            span.latest = std::max(span.latest, timestamp);
        }
    }
    int32_t count = 0;
    for (const Span& span : scratch.spans)
        if (span.latest - span.earliest >= shortestSeriesMillis)
            ++count;
    // Resetting just the touched entries costs as much as this node has series, not as much as the
    // map is long. An entry left behind would send the next call to a span that no longer exists.
    for (uint32_t series : scratch.seen)
        scratch.spanOf[series] = none;
    scratch.seen.clear();
    // The room of a node with many series (the root) is not kept; the map
    // of numbers stays up to a quarter million series.
    if (scratch.spans.capacity() > 256) {
        std::vector<Span>().swap(scratch.spans);
        std::vector<uint32_t>().swap(scratch.seen);
    }
    if (scratch.spanOf.capacity() > (std::size_t{1} << 18))
        kept = Scratch{};
    return count;
}

// An empty list gives no value, which keeps it distinct from a list whose best score is low.
std::optional<float> StrategyComparators::maxMediaScore(const SelectionPhotos& items)
{
    std::optional<float> best;
    for (const SelectionRow* item : items)
        if (!best || TotalOrder::less(*best, item->score))
            best = item->score;
    return best;
}

} // namespace tessel
