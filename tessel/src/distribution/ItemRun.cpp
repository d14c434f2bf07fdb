/*
 * Prepares a list of items so that the cost of a range can be read off instead of recomputed. A
 * run starts from raw item pointers, where neighbour distances and groups of equal items are
 * worked out, or as a slice that copies them from a larger run; both ways end by building the
 * running sums. Item pointers and the model reference are kept but not owned, so both must outlive
 * the run.
 */
#include "distribution/ItemRun.h"

#include "distribution/ItemDistance.h"

#include <cmath>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace tessel {

ItemRun::ItemRun(const DistributionItem* const* items, int32_t count, const WeightedDistanceModel& model)
    : items_(items, items + count), model_(model)
{
    for (int32_t i = 0; i + 1 < count; ++i)
        distances_.push_back(ItemDistance::weightedItemDistance(*items_[static_cast<std::size_t>(i)], model,
                                                                 *items_[static_cast<std::size_t>(i) + 1]));
    index();
}

ItemRun::ItemRun(const ItemRun& whole, int32_t begin, int32_t end)
    : items_(whole.items_.begin() + begin, whole.items_.begin() + end), model_(whole.model_)
{
    // An empty slice has no last item: end - 1 would lie before begin and the copied range would
    // run backwards.
    if (end - begin > 1)
        distances_.assign(whole.distances_.begin() + begin, whole.distances_.begin() + end - 1);
    // An item whose first equal lies within the slice keeps it; one whose
    // first equal lies before the slice looks for the first within it.
    firstIndex_.resize(items_.size());
    for (int32_t i = begin; i < end; ++i) {
        int32_t first = whole.firstIndexOf(i);
        if (first < begin) {
            first = begin;
            // The scan stops at i at the latest, where the item meets itself. For A B A C cut at
            // [1, 4), the second A has its first equal at 0, so the scan passes B, stops at 2 and
            // stores 1.
            while (!whole.items_[static_cast<std::size_t>(first)]->equals(whole.items_[static_cast<std::size_t>(i)]))
                ++first;
        }
        firstIndex_[static_cast<std::size_t>(i - begin)] = first - begin;
    }
    sumDistances();
}

void ItemRun::index()
{
    // Equal items have equal media ids: only items whose ids hash alike are
    // compared, found by sorting (hash, position) pairs.
    const std::size_t n = items_.size();
    std::vector<std::pair<std::size_t, int32_t>> byHash(n);
    for (std::size_t i = 0; i < n; ++i)
        byHash[i] = {items_[i]->mediaItem()->id()->valueHash(), static_cast<int32_t>(i)};
    std::sort(byHash.begin(), byHash.end());
    firstIndex_.resize(n);
    for (std::size_t run = 0; run < n;) {
        std::size_t runEnd = run + 1;
        while (runEnd < n && byHash[runEnd].first == byHash[run].first)
            ++runEnd;
        for (std::size_t i = run; i < runEnd; ++i) {
            const int32_t position = byHash[i].second;
            int32_t first = position;
            for (std::size_t earlier = run; earlier < i; ++earlier) {
                const int32_t candidate = byHash[earlier].second;
                // Pairs with the same hash are sorted by position, so the first match is also the
                // smallest index. Candidates that are repeats themselves are skipped, because
                // their own first equal comes earlier in the same group.
                if (firstIndex_[static_cast<std::size_t>(candidate)] == candidate
                    && items_[static_cast<std::size_t>(candidate)]->equals(items_[static_cast<std::size_t>(position)])) {
                    first = candidate;
                    break;
                }
            }
            firstIndex_[static_cast<std::size_t>(position)] = first;
        }
        run = runEnd;
    }
    sumDistances();
}

void ItemRun::sumDistances()
{
    runningSum_.assign(distances_.size() + 1, 0.0L);
    runningSize_.assign(distances_.size() + 1, 0.0L);
    runningNaNs_.assign(distances_.size() + 1, 0);
    for (std::size_t i = 0; i < distances_.size(); ++i) {
        const bool nan = std::isnan(distances_[i]);
        // A NaN added here would turn the later running sums into NaN too, so it counts as 0 and
        // is tallied separately.
        const long double value = nan ? 0.0L : static_cast<long double>(distances_[i]);
        runningSum_[i + 1] = runningSum_[i] + value;
        runningSize_[i + 1] = runningSize_[i] + std::fabs(value);
        runningNaNs_[i + 1] = runningNaNs_[i] + (nan ? 1 : 0);
    }
}

double ItemRun::distance(int32_t a, int32_t b) const
{
    return ItemDistance::weightedItemDistance(item(a), model_, item(b));
}

double ItemRun::neighbourSum(int32_t start, int32_t end) const
{
    double sum = 0;
    for (int32_t i = start; i + 1 < end; ++i)
        sum += distances_[static_cast<std::size_t>(i)];
    return sum;
}

bool ItemRun::hasNaNDistance(int32_t start, int32_t end) const
{
    // Fewer than two items have no neighbours, and for an empty range at 0 the index end - 1 would
    // be negative.
    if (end - start < 2)
        return false;
    return runningNaNs_[static_cast<std::size_t>(end - 1)] != runningNaNs_[static_cast<std::size_t>(start)];
}

ItemRun::Estimate ItemRun::estimateNeighbourSum(int32_t start, int32_t end) const
{
    if (end - start < 2)
        return {0.0, 0.0};
    const auto from = static_cast<std::size_t>(start);
    const auto to = static_cast<std::size_t>(end - 1);
    // Entry k holds the sum of the first k distances. Distances 1, 2, 4 give 0, 1, 3, 7, so the
    // range [1, 4) yields 7 - 1 = 6.
    const long double sum = runningSum_[to] - runningSum_[from];
    const long double size = runningSize_[to] - runningSize_[from];
    // Adding m doubles one by one strays at most m units of roundoff times
    // their summed sizes from the true sum; the running sums stray far
    // less, in proportion to the largest of them.
    const double terms = static_cast<double>(end - start);
    const double total = static_cast<double>(runningSize_.back());
    // The second part grows with the total of the whole run, not of the range, because both
    // running sums carry rounding gathered since position 0.
    const double error = (terms + 2) * std::ldexp(static_cast<double>(size), -51)
        + static_cast<double>(runningSum_.size() + 2) * std::ldexp(total, -60);
    return {static_cast<double>(sum), error};
}

} // namespace tessel
