#pragma once

#include "distribution/Cluster.h"
#include "distribution/PageConstraintsExtended.h"

#include <cstdint>
#include <set>
#include <vector>

namespace tessel {

// Merges neighbouring clusters, always the pair with the smallest boundary
// distance among those a rule allows (the leftmost on ties, NaN last).
// A merge keeps the left cluster's first item and the right cluster's last
// one, so every other boundary keeps its distance: each is computed once,
// candidates wait in an ordered set, and a merge only re-tests the two
// boundaries beside it. The outcome is that of testing every pair again
// after each merge.
class ClusterMerger {
public:
    // gaps[i] is the distance between the last item of cluster i and the
    // first item of cluster i + 1.
    ClusterMerger(std::vector<Cluster> clusters, std::vector<double> gaps, const PageConstraintsExtended& x);

    int32_t clusterCount() const { return count_; }
    // Sum of doublePagesNeeded, in 32-bit wrap-around like any sum of ints.
    int32_t totalDoublePages() const { return static_cast<int32_t>(total_); }
    // Arithmetic mean of the boundary distances, left to right; NaN for one
    // cluster.
    double meanGap() const;

    // Merges pairs closer than `average` while the clusters need more
    // double pages than available. False when nothing was merged.
    bool mergeCloseNeighbours(double average);
    // Merges pairs whose smaller cluster is below the mean items per page.
    void mergeSmallClusters();
    // Merges pairs while there are more clusters than double pages.
    void mergeTooManyClusters();

    std::vector<Cluster> clusters() const;

private:
    struct Boundary {
        double gap;
        std::size_t left;
    };
    struct Closer {
        bool operator()(const Boundary& a, const Boundary& b) const;
    };

    template <class Allowed, class Continue>
    bool mergeWhile(Allowed allowed, Continue keepGoing);
    void merge(std::size_t left);

    std::vector<Cluster> clusters_;
    std::vector<double> gaps_;
    std::vector<std::size_t> previous_;
    std::vector<std::size_t> next_;
    const PageConstraintsExtended& x_;
    std::size_t first_ = 0;
    int32_t count_;
    uint32_t total_ = 0;
};

} // namespace tessel
