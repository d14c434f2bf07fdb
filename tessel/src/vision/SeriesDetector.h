#pragma once

#include "data/TypedIdentifier.h"
#include "vision/ClusterItem.h"
#include "vision/FeaturePrint.h"
#include "vision/Series.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tessel {

// Finds the candidate pairs of near-duplicate detection: values taken at
// neighbouring capture times. The detector reaches a value only through its
// selectors; the caller compares the pairs' prints and joins the series.
template <class T>
class SeriesDetector {
public:
    using IdSelector = std::function<const MediaId*(const T&)>;
    using TimestampSelector = std::function<int64_t(const T&)>;
    using FeaturePrintSelector = std::function<const FeaturePrint*(const T&)>;
    using Pair = std::pair<ClusterItem<T>*, ClusterItem<T>*>;

    SeriesDetector(IdSelector idSelector, TimestampSelector timestampSelector,
                   FeaturePrintSelector featurePrintSelector)
        : idSelector_(std::move(idSelector)), timestampSelector_(std::move(timestampSelector)),
          featurePrintSelector_(std::move(featurePrintSelector))
    {
    }

    const IdSelector& idSelector() const { return idSelector_; }
    const TimestampSelector& timestampSelector() const { return timestampSelector_; }
    const FeaturePrintSelector& featurePrintSelector() const { return featurePrintSelector_; }

    // Calls visit(first, second) for every candidate pair, in order, without
    // collecting them: the items are sorted stably by timestamp and grouped
    // by equal timestamp; each two consecutive groups form a window, and
    // every pair of a window's items is a candidate, earlier position first.
    // A pair inside one group is visited once per window that holds it.
    // Only these pairs are ever formed; one timestamp alone gives none.
    template <class Visit>
    void forEachNeighbourPair(std::vector<ClusterItem<T>>& items, Visit&& visit) const
    {
        std::vector<ClusterItem<T>*> sorted;
        sorted.reserve(items.size());
        for (auto& item : items)
            sorted.push_back(&item);
        std::vector<int64_t> timestamps(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            timestamps[i] = timestampSelector_(items[i].value);
        const auto timestampOf = [&](const ClusterItem<T>* item) {
            return timestamps[static_cast<std::size_t>(item - items.data())];
        };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const ClusterItem<T>* a, const ClusterItem<T>* b) { return timestampOf(a) < timestampOf(b); });

        // Start of every group of equal timestamps, and the end.
        std::vector<std::size_t> groupStarts;
        for (std::size_t i = 0; i < sorted.size(); ++i)
            if (i == 0 || timestampOf(sorted[i]) != timestampOf(sorted[i - 1]))
                groupStarts.push_back(i);
        groupStarts.push_back(sorted.size());

        const std::size_t groups = groupStarts.size() - 1;
        for (std::size_t g = 0; g + 1 < groups; ++g) {
            const std::size_t begin = groupStarts[g];
            const std::size_t end = groupStarts[g + 2];
            for (std::size_t i = begin; i < end; ++i)
                for (std::size_t j = i + 1; j < end; ++j)
                    visit(sorted[i], sorted[j]);
        }
    }

    // The candidate pairs as a list; for large groups prefer
    // forEachNeighbourPair, which keeps no list.
    std::vector<Pair> generateNeighboursByTimestamp(std::vector<ClusterItem<T>>& items) const
    {
        std::vector<Pair> pairs;
        forEachNeighbourPair(items, [&](ClusterItem<T>* first, ClusterItem<T>* second) {
            pairs.emplace_back(first, second);
        });
        return pairs;
    }

private:
    const IdSelector idSelector_;
    const TimestampSelector timestampSelector_;
    const FeaturePrintSelector featurePrintSelector_;
};

} // namespace tessel
