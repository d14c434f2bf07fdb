#include "selection/EligibleChildren.h"

#include <algorithm>
#include <cmath>

namespace tessel {

namespace {

bool isOwed(float weight, int32_t picked, int64_t k)
{
    return weight > static_cast<float>(picked) / static_cast<float>(k);
}

} // namespace

int64_t EligibleChildren::owedFrom(float weight, int32_t picked)
{
    if (!(weight > 0.0f))
        return never;
    if (picked == 0)
        return 1;
    // Beyond this many picks the float test is no longer worked out for a
    // whole number of picks; no tree holds that many photos.
    constexpr double largest = 1 << 30;
    const double estimate = static_cast<double>(picked) / static_cast<double>(weight);
    if (!(estimate < largest))
        return never;
    // The division's rounding moves the edge by a step or two at most;
    // the test only turns true as k grows, so walk to its edge.
    auto k = std::max<int64_t>(1, static_cast<int64_t>(estimate) - 2);
    while (k > 1 && isOwed(weight, picked, k - 1))
        --k;
    while (!isOwed(weight, picked, k)) {
        if (++k > static_cast<int64_t>(largest))
            return never;
    }
    return k;
}

void EligibleChildren::build(int32_t count)
{
    leaves_ = 1;
    while (leaves_ < count)
        leaves_ *= 2;
    minima_.assign(2 * static_cast<std::size_t>(leaves_), never);
}

void EligibleChildren::set(int32_t child, int64_t owedFrom)
{
    std::size_t at = static_cast<std::size_t>(leaves_) + static_cast<std::size_t>(child);
    minima_[at] = owedFrom;
    for (at /= 2; at >= 1; at /= 2)
        minima_[at] = std::min(minima_[2 * at], minima_[2 * at + 1]);
}

int32_t EligibleChildren::firstOwed(int32_t from, int32_t to, int64_t k) const
{
    if (from >= to)
        return -1;
    return firstOwed(1, 0, leaves_, from, to, k);
}

int32_t EligibleChildren::firstOwed(std::size_t at, int32_t low, int32_t high, int32_t from, int32_t to,
                                    int64_t k) const
{
    if (high <= from || low >= to || minima_[at] > k)
        return -1;
    if (high - low == 1)
        return low;
    const int32_t middle = low + (high - low) / 2;
    const int32_t left = firstOwed(2 * at, low, middle, from, to, k);
    return left >= 0 ? left : firstOwed(2 * at + 1, middle, high, from, to, k);
}

} // namespace tessel
