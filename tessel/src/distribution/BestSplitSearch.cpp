/*
 * Picks the split with the smallest total energy while summing few candidates exactly. best
 * narrows in passes: estimates with error bounds for each accepted position, exact sums of the two
 * moving ranges for those that could still win, and full totals where a smaller k might tie with
 * the leader.
 */
#include "distribution/BestSplitSearch.h"

#include "statistics/TotalOrder.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tessel {

namespace {

struct Candidate {
    int32_t k;
    double estimate;
    double error;
    bool nan;
    double exact = 0;
};

// Equal when neither orders before the other, which matches how the leader is chosen; == would
// never match two NaNs.
bool same(double a, double b)
{
    return !TotalOrder::less(a, b) && !TotalOrder::less(b, a);
}

} // namespace

BestSplitSearch::BestSplitSearch(const RangeCost& cost, double prefix, Suffix suffix)
    : cost_(cost), prefix_(prefix), suffix_(suffix)
{
}

double BestSplitSearch::total(double moving) const
{
    // Added one by one in order, because floating-point sums depend on grouping and the ties in
    // best rest on the rounded result.
    for (std::size_t i = 0; i < suffix_.count; ++i)
        moving += suffix_.terms[i];
    return moving;
}

std::optional<int32_t> BestSplitSearch::best(int32_t before, int32_t after, int32_t lo, int32_t hi,
                                             const std::function<bool(int32_t)>& passes) const
{
    std::vector<Candidate> candidates;
    for (int32_t k = lo; k <= hi; ++k) {
        if (!passes(k))
            continue;
        const RangeCost::Estimate left = cost_.estimate(before, k);
        const RangeCost::Estimate right = cost_.estimate(k, after);
        const double estimate = prefix_ + left.value + right.value;
        // The 2^-50 share covers the rounding in adding up the estimate itself.
        const double error = left.error + right.error
            + std::ldexp(std::fabs(prefix_) + std::fabs(left.value) + std::fabs(right.value), -50);
        candidates.push_back({k, estimate, error, left.nan || right.nan});
    }
    if (candidates.empty())
        return std::nullopt;
    // Every total is NaN: all tie, the first wins.
    if (std::isnan(prefix_) || suffix_.hasNaN)
        return candidates.front().k;

    double bound = std::numeric_limits<double>::infinity();
    bool anyNumber = false;
    for (const Candidate& c : candidates)
        if (!c.nan) {
            // The lowest upper end wins: for 10 ± 1 and 13 ± 1 the bound is 11, and the second, at
            // least 12, drops out below.
            bound = std::fmin(bound, c.estimate + c.error);
            anyNumber = true;
        }
    if (!anyNumber)
        return candidates.front().k;
    // Room for later terms to round a slightly larger sum onto the best.
    bound += std::ldexp((std::fabs(bound) + suffix_.size) * static_cast<double>(suffix_.count + 2), -50);

    std::vector<Candidate*> contenders;
    Candidate* leader = nullptr;
    for (Candidate& c : candidates) {
        if (c.nan || c.estimate - c.error > bound)
            continue;
        c.exact = (prefix_ + cost_.exact(before, c.k)) + cost_.exact(c.k, after);
        contenders.push_back(&c);
        // Strictly less, so the smallest k stays leader among equal exact sums.
        if (!leader || TotalOrder::less(c.exact, leader->exact))
            leader = &c;
    }
    if (suffix_.count == 0)
        return leader->k;
    const double leading = total(leader->exact);
    for (const Candidate* c : contenders) {
        // Contenders stand in rising k, so those after the leader could at best tie and would lose
        // to its smaller k.
        if (c == leader)
            break;
        if (same(total(c->exact), leading))
            return c->k;
    }
    return leader->k;
}

} // namespace tessel
