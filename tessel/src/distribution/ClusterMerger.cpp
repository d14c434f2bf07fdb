/*
 * Reduces a row of neighbouring clusters by repeatedly joining two adjacent ones. The clusters
 * stay in their vector, and index links in previous_ and next_ skip those that were absorbed, so
 * indices remain valid as boundary names. The three public merge rules differ only in the two
 * predicates they hand to mergeWhile, which picks the pair and calls merge. The links, the gaps,
 * the count and the page total carry over from one rule to the next.
 */
#include "distribution/ClusterMerger.h"

#include "statistics/TotalOrder.h"

#include <algorithm>
#include <cmath>

namespace tessel {

namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

} // namespace

// The index as last criterion makes each boundary's key unique, so erasing a boundary from the set
// cannot remove another one with an equal gap.
bool ClusterMerger::Closer::operator()(const Boundary& a, const Boundary& b) const
{
    if (TotalOrder::less(a.gap, b.gap))
        return true;
    if (TotalOrder::less(b.gap, a.gap))
        return false;
    return a.left < b.left;
}

// Only a reference to x is kept, so x must outlive the merger.
ClusterMerger::ClusterMerger(std::vector<Cluster> clusters, std::vector<double> gaps, const PageConstraintsExtended& x)
    : clusters_(std::move(clusters)), gaps_(std::move(gaps)), x_(x), count_(static_cast<int32_t>(clusters_.size()))
{
    const std::size_t n = clusters_.size();
    // The last cluster has no boundary on its right.
    gaps_.resize(n, std::nan(""));
    previous_.resize(n);
    next_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        previous_[i] = i == 0 ? none : i - 1;
        next_[i] = i + 1 < n ? i + 1 : none;
        total_ += static_cast<uint32_t>(clusters_[i].doublePagesNeeded(x_));
    }
}

double ClusterMerger::meanGap() const
{
    double sum = 0;
    for (std::size_t i = first_; i != none && next_[i] != none; i = next_[i])
        sum += gaps_[i];
    return sum / static_cast<double>(count_ - 1);
}

void ClusterMerger::merge(std::size_t left)
{
    const std::size_t right = next_[left];
    // Both old needs must be subtracted before the join, which changes the left cluster.
    total_ -= static_cast<uint32_t>(clusters_[left].doublePagesNeeded(x_));
    total_ -= static_cast<uint32_t>(clusters_[right].doublePagesNeeded(x_));
    clusters_[left].join(clusters_[right]);
    total_ += static_cast<uint32_t>(clusters_[left].doublePagesNeeded(x_));
    // The joined cluster now ends where the right one ended, so it inherits that boundary's
    // distance.
    gaps_[left] = gaps_[right];
    next_[left] = next_[right];
    if (next_[right] != none)
        previous_[next_[right]] = left;
    --count_;
}

template <class Allowed, class Continue>
bool ClusterMerger::mergeWhile(Allowed allowed, Continue keepGoing)
{
    std::set<Boundary, Closer> candidates;
    const auto consider = [&](std::size_t left) {
        if (left != none && next_[left] != none && allowed(clusters_[left], clusters_[next_[left]], gaps_[left]))
            candidates.insert({gaps_[left], left});
    };
    const auto forget = [&](std::size_t left) {
        if (left != none && next_[left] != none)
            candidates.erase({gaps_[left], left});
    };
    for (std::size_t i = first_; i != none; i = next_[i])
        consider(i);
    bool merged = false;
    while (keepGoing() && !candidates.empty()) {
        const std::size_t left = candidates.begin()->left;
        // The set is keyed by gap, and merge overwrites gaps and links, so the three affected
        // entries must go first. With clusters 0 to 3 and left = 1, boundaries 0, 1 and 2 are
        // forgotten, then 0 and 1 are considered again.
        forget(previous_[left]);
        forget(left);
        forget(next_[left]);
        merge(left);
        consider(previous_[left]);
        consider(left);
        merged = true;
    }
    return merged;
}

bool ClusterMerger::mergeCloseNeighbours(double average)
{
    const int32_t available = x_.availableDoublePages();
    // A gap equal to the average also qualifies: gaps 1, 2 and 3 average 2, so the first two are
    // allowed. A NaN on either side fails the comparison and blocks the merge.
    return mergeWhile([&](const Cluster&, const Cluster&, double gap) { return average >= gap; },
                      [&] { return totalDoublePages() > available; });
}

void ClusterMerger::mergeSmallClusters()
{
    const double meanPerPage = static_cast<double>(x_.countOfMediaItems()) / static_cast<double>(x_.countOfPages());
    mergeWhile(
        [&](const Cluster& a, const Cluster& b, double) {
            // For 40 items on 20 pages the mean is 2, so a pair with a one-item cluster merges and
            // a pair of two-item clusters does not.
            return meanPerPage > static_cast<double>(std::min(a.size(), b.size()));
        },
        [] { return true; });
}

void ClusterMerger::mergeTooManyClusters()
{
    const int32_t available = x_.availableDoublePages();
    mergeWhile([](const Cluster&, const Cluster&, double) { return true; }, [&] { return count_ > available; });
}

std::vector<Cluster> ClusterMerger::clusters() const
{
    std::vector<Cluster> result;
    result.reserve(static_cast<std::size_t>(count_));
    for (std::size_t i = first_; i != none; i = next_[i])
        result.push_back(clusters_[i]);
    return result;
}

} // namespace tessel
