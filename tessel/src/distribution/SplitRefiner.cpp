/*
 * Improves the cuts of one cluster step by step while keeping each range's cost term and capacity
 * check current. A step joins a prefix sum over the ranges already settled, the trials for the two
 * ranges beside the cut, and the unchanged terms behind them. The prefix only grows and the suffix
 * data is computed once, so positions must be refined in ascending order. Cluster, run and
 * constraints are held by reference and must outlive the refiner.
 */
#include "distribution/SplitRefiner.h"

#include "distribution/BestSplitSearch.h"
#include "runtime/Saturate.h"

#include <algorithm>
#include <cmath>

namespace tessel {

SplitRefiner::SplitRefiner(const Cluster& cluster, const ItemRun& run, std::vector<int32_t> positions,
                           const PageConstraintsExtended& x, double expected)
    : cluster_(cluster), x_(x), expected_(expected),
      cost_(run, [&cluster](int32_t s, int32_t e) { return cluster.isFullDoublePage(s, e); },
            SplitEnergy::doublePageBalance(cluster, expected)),
      positions_(std::move(positions))
{
    const std::size_t ranges = positions_.size() > 1 ? positions_.size() - 1 : 0;
    terms_.resize(ranges);
    fits_.resize(ranges);
    for (std::size_t j = 0; j < ranges; ++j) {
        fits_[j] = rangeFits(positions_[j], positions_[j + 1]);
        misfits_ += fits_[j] ? 0 : 1;
        // Only ranges that fit are ever summed; others never reach a total.
        terms_[j] = fits_[j] ? cost_.exact(positions_[j], positions_[j + 1]) : 0.0;
    }
    nanFrom_.assign(ranges + 1, false);
    sizeFrom_.assign(ranges + 1, 0.0);
    // Running backwards lets entry j sum up the ranges from j to the end; the extra last entry
    // serves the final cut, which has none behind it.
    for (std::size_t j = ranges; j-- > 0;) {
        nanFrom_[j] = nanFrom_[j + 1] || std::isnan(terms_[j]);
        sizeFrom_[j] = sizeFrom_[j + 1] + (std::isnan(terms_[j]) ? 0.0 : std::fabs(terms_[j]));
    }
}

bool SplitRefiner::fits(int32_t start, int32_t end, int32_t count, int32_t capacity, bool singlePage)
{
    if (end > count || start < 0 || end <= start)
        return false;
    const int64_t size = static_cast<int64_t>(end) - start;
    // With a capacity of 4, a single page takes 1 to 4 items and a full double page 2 to 8.
    const int64_t most = singlePage ? capacity : 2 * static_cast<int64_t>(capacity);
    return size <= most && size >= (singlePage ? 1 : 2);
}

bool SplitRefiner::rangeFits(int32_t start, int32_t end) const
{
    return fits(start, end, cluster_.size(), x_.maxMediaItemsPerPage(), !cluster_.isFullDoublePage(start, end));
}

void SplitRefiner::updateRange(std::size_t range)
{
    const int32_t start = positions_[range];
    const int32_t end = positions_[range + 1];
    // The old verdict has to leave the count before it is overwritten, or misfits_ would drift.
    misfits_ -= fits_[range] ? 0 : 1;
    fits_[range] = rangeFits(start, end);
    misfits_ += fits_[range] ? 0 : 1;
    terms_[range] = fits_[range] ? cost_.exact(start, end) : 0.0;
}

double SplitRefiner::prefixBefore(std::size_t range)
{
    // Terms already added are not revisited, so a later change to one of those ranges would leave
    // prefix_ stale.
    for (; summedRanges_ < range; ++summedRanges_)
        prefix_ += terms_[summedRanges_];
    return prefix_;
}

void SplitRefiner::setPosition(int32_t i, int32_t value)
{
    const auto index = static_cast<std::size_t>(i);
    positions_[index] = value;
    updateRange(index - 1);
    updateRange(index);
}

bool SplitRefiner::refine(int32_t i)
{
    const auto index = static_cast<std::size_t>(i);
    const int32_t count = cluster_.size();
    const int32_t before = positions_[index - 1];
    const int32_t after = positions_[index + 1];
    const int32_t width = Saturate::toInt32(std::ceil(expected_));
    const auto clamp = [count](int64_t value) {
        return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(value, 0), count));
    };
    // An expected size of 6.5 gives a width of 7, so a cut at 10 in a cluster of 30 is tried from
    // 3 to 17.
    const int32_t lo = clamp(static_cast<int64_t>(positions_[index]) - width);
    const int32_t hi = clamp(static_cast<int64_t>(positions_[index]) + width);
    // The two ranges beside the cut are left out because a trial may repair them. A misfit
    // elsewhere cannot be repaired by this move and rejects every trial.
    const int32_t misfitsElsewhere = misfits_ - (fits_[index - 1] ? 0 : 1) - (fits_[index] ? 0 : 1);

    BestSplitSearch::Suffix suffix;
    suffix.terms = terms_.data() + index + 1;
    suffix.count = terms_.size() - index - 1;
    suffix.hasNaN = nanFrom_[index + 1];
    suffix.size = sizeFrom_[index + 1];
    const BestSplitSearch search(cost_, prefixBefore(index - 1), suffix);
    const auto chosen = search.best(before, after, lo, hi, [&](int32_t k) {
        return misfitsElsewhere == 0 && rangeFits(before, k) && rangeFits(k, after);
    });
    if (!chosen)
        return false;
    setPosition(i, *chosen);
    return true;
}

} // namespace tessel
