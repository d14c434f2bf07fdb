#pragma once

#include "data/IdentifierDigest.h"
#include "data/TypedIdentifier.h"
#include "vision/ClusterItem.h"
#include "vision/FeaturePrint.h"
#include "vision/PrintPrefilter.h"
#include "vision/Series.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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

    // Near-duplicate series: every candidate pair whose prints are similar
    // joins its two values, in pair order. The pair's series is the first
    // value's, else the second's, else a new one from both ids; the second
    // value leaves a series it was in. Series come in order of first
    // appearance, their values in input order; values without a similar
    // neighbour are in none.
    std::vector<Series<T>> process(const std::vector<T>& values) const
    {
        std::vector<ClusterItem<T>> items;
        items.reserve(values.size());
        for (const T& value : values)
            items.push_back({value, nullptr});
        forEachSimilarPair(items, [this](ClusterItem<T>* first, ClusterItem<T>* second) {
            Ref<SeriesId> id = first->seriesId ? first->seriesId : second->seriesId;
            if (!id)
                id = make<SeriesId>(
                    IdentifierDigest::generateId({idSelector_(first->value), idSelector_(second->value)}));
            first->seriesId = id;
            second->seriesId = std::move(id);
        });
        std::vector<Series<T>> series;
        std::unordered_map<std::u16string_view, std::size_t> indexOf;
        for (const auto& item : items) {
            if (!item.seriesId)
                continue;
            const auto [entry, added] = indexOf.emplace(item.seriesId->value(), series.size());
            if (added)
                series.push_back(Series<T>{item.seriesId, {}});
            series[entry->second].values.push_back(item.value);
        }
        return series;
    }

    // Calls visit(first, second) for the candidate pairs of
    // forEachNeighbourPair whose prints are similar, in the same order, but
    // compares each pair once: a pair inside one timestamp group is shared
    // by the group's two windows, and most dissimilar pairs are ruled out
    // after a few products (PrintPrefilter).
    template <class Visit>
    void forEachSimilarPair(std::vector<ClusterItem<T>>& items, Visit&& visit) const
    {
        std::vector<std::size_t> order(items.size());
        std::vector<int64_t> timestamps(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            order[i] = i;
            timestamps[i] = timestampSelector_(items[i].value);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return timestamps[a] < timestamps[b]; });
        std::vector<std::size_t> groupStarts;
        for (std::size_t i = 0; i < order.size(); ++i)
            if (i == 0 || timestamps[order[i]] != timestamps[order[i - 1]])
                groupStarts.push_back(i);
        groupStarts.push_back(order.size());
        const std::size_t groups = groupStarts.size() - 1;
        if (groups < 2)
            return;

        std::vector<const FeaturePrint*> prints(order.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            prints[i] = featurePrintSelector_(items[order[i]].value);
        PrintPrefilter prefilter(std::move(prints));
        const auto emit = [&](std::size_t i, std::size_t j) { visit(&items[order[i]], &items[order[j]]); };

        // Small windows compare directly; the bound pays off where a print
        // meets many others.
        for (std::size_t g = 0; g + 1 < groups; ++g)
            if (groupStarts[g + 2] - groupStarts[g] > boundedWindowSize)
                prefilter.prepare(groupStarts[g], groupStarts[g + 2]);

        SimilarInGroup earlier = similarInGroup(prefilter, groupStarts[0], groupStarts[1]);
        std::vector<std::size_t> crossPartners;
        for (std::size_t g = 0; g + 1 < groups; ++g) {
            const std::size_t begin = groupStarts[g], middle = groupStarts[g + 1], end = groupStarts[g + 2];
            SimilarInGroup later = similarInGroup(prefilter, middle, end);
            for (std::size_t i = begin; i < middle; ++i) {
                for (std::size_t k = earlier.offsets[i - begin]; k < earlier.offsets[i - begin + 1]; ++k)
                    emit(i, earlier.partners[k]);
                crossPartners.clear();
                prefilter.appendSimilar(i, middle, end, crossPartners);
                for (std::size_t j : crossPartners)
                    emit(i, j);
            }
            for (std::size_t i = middle; i < end; ++i)
                for (std::size_t k = later.offsets[i - middle]; k < later.offsets[i - middle + 1]; ++k)
                    emit(i, later.partners[k]);
            earlier = std::move(later);
        }
    }

private:
    static constexpr std::size_t boundedWindowSize = 16;

    // The similar pairs (i, j), i < j, of the sorted positions begin..end,
    // as partner lists per i.
    struct SimilarInGroup {
        std::vector<std::size_t> offsets;
        std::vector<std::size_t> partners;
    };

    // Compared tile by tile, so that a tile of prints stays in cache while
    // it meets the next; each position still collects its partners in
    // ascending order.
    static SimilarInGroup similarInGroup(const PrintPrefilter& prefilter, std::size_t begin, std::size_t end)
    {
        constexpr std::size_t tile = 64;
        std::vector<std::vector<std::size_t>> partners(end - begin);
        for (std::size_t iTile = begin; iTile < end; iTile += tile) {
            const std::size_t iEnd = std::min(iTile + tile, end);
            for (std::size_t jTile = iTile; jTile < end; jTile += tile) {
                const std::size_t jEnd = std::min(jTile + tile, end);
                for (std::size_t i = iTile; i < iEnd; ++i)
                    prefilter.appendSimilar(i, std::max(jTile, i + 1), jEnd, partners[i - begin]);
            }
        }
        SimilarInGroup similar;
        similar.offsets.reserve(end - begin + 1);
        for (const auto& list : partners) {
            similar.offsets.push_back(similar.partners.size());
            similar.partners.insert(similar.partners.end(), list.begin(), list.end());
        }
        similar.offsets.push_back(similar.partners.size());
        return similar;
    }

    const IdSelector idSelector_;
    const TimestampSelector timestampSelector_;
    const FeaturePrintSelector featurePrintSelector_;
};

} // namespace tessel
