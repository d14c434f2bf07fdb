#pragma once

#include "data/IdentifierDigest.h"
#include "data/IdentifierGroups.h"
#include "data/TypedIdentifier.h"
#include "vision/ClusterItem.h"
#include "vision/FeaturePrint.h"
#include "vision/PrintPrefilter.h"
#include "vision/Series.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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
    // Whether the prints of two values are similar, where the caller knows
    // it already (scene detection compared time neighbours); none elsewhere.
    using KnownSimilarity = std::function<std::optional<bool>(const T&, const T&)>;
    // The id text of a new series from its first two values; it must equal
    // the digest of their media ids (a caller that holds the ids' texts
    // together hands it in).
    using PairDigest = std::function<std::u16string(const T&, const T&)>;

    SeriesDetector(IdSelector idSelector, TimestampSelector timestampSelector,
                   FeaturePrintSelector featurePrintSelector, KnownSimilarity knownSimilarity = nullptr,
                   PairDigest pairDigest = nullptr)
        : idSelector_(std::move(idSelector)), timestampSelector_(std::move(timestampSelector)),
          featurePrintSelector_(std::move(featurePrintSelector)), knownSimilarity_(std::move(knownSimilarity)),
          pairDigest_(std::move(pairDigest))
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
    // The pairs of a window are exactly Combinations(window, 2, false), in
    // its lexicographic order, but formed by two index loops here and in the
    // joins below rather than taken from that sequence: it copies every
    // choice into a new list, and a window of a long burst shot within one
    // second holds hundreds of photos and tens of thousands of pairs, most
    // of which the joins rule out without forming them at all.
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
        joinSimilarNeighbours(items);
        std::vector<Series<T>> series;
        IdentifierGroups indexOf;
        for (const auto& item : items) {
            if (!item.seriesId)
                continue;
            const auto [index, added] = indexOf.groupOf(*item.seriesId);
            if (added)
                series.push_back(Series<T>{item.seriesId, {}});
            series[index].values.push_back(item.value);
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
        std::optional<Windows> windows = windowsOf(items);
        if (!windows)
            return;
        const std::vector<std::size_t>& order = windows->order;
        const std::vector<std::size_t>& groupStarts = windows->groupStarts;
        const PrintPrefilter& prefilter = windows->prefilter;
        const std::size_t groups = groupStarts.size() - 1;
        const auto emit = [&](std::size_t i, std::size_t j) { visit(&items[order[i]], &items[order[j]]); };

        SimilarInGroup earlier, later;
        similarInGroup(prefilter, groupStarts[0], groupStarts[1], earlier);
        std::vector<std::size_t> crossPartners;
        for (std::size_t g = 0; g + 1 < groups; ++g) {
            const std::size_t begin = groupStarts[g], middle = groupStarts[g + 1], end = groupStarts[g + 2];
            similarInGroup(prefilter, middle, end, later);
            forEachSimilarPairOfWindow(prefilter, earlier, later, begin, middle, end, crossPartners, emit);
            std::swap(earlier, later);
            keepSmall(later);
        }
    }

    // Gives every item the series id that joining the similar candidate pairs
    // in order (as process describes) leaves it with. A window of alike
    // photos is joined from each photo's nearest similar partners, with
    // O(k) comparisons instead of one per pair; a window where similar
    // photos are rare, or a small one, is joined pair by pair.
    void joinSimilarNeighbours(std::vector<ClusterItem<T>>& items) const
    {
        std::optional<Windows> windows = windowsOf(items);
        if (!windows)
            return;
        const std::vector<std::size_t>& order = windows->order;
        const std::vector<std::size_t>& groupStarts = windows->groupStarts;
        const PrintPrefilter& prefilter = windows->prefilter;
        const std::size_t groups = groupStarts.size() - 1;

        Joiner joiner{*this, items, order, prefilter, std::vector<Ref<SeriesId>>(order.size()), SIZE_MAX, {}, {}, {}};
        for (std::size_t g = 0; g + 1 < groups; ++g) {
            const std::size_t begin = groupStarts[g], middle = groupStarts[g + 1], end = groupStarts[g + 2];
            if (end - begin <= boundedWindowSize || !joiner.joinByNearestPartners(begin, end))
                joiner.joinPairByPair(g, begin, middle, end);
        }
        for (std::size_t i = 0; i < order.size(); ++i)
            items[order[i]].seriesId = std::move(joiner.ids[i]);
    }

private:
    static constexpr std::size_t boundedWindowSize = 16;

    // The items in stable timestamp order, the start of every group of equal
    // timestamps (and the end), and their prints ready to compare: bounded
    // where a window is large, as small windows compare directly.
    struct Windows {
        std::vector<std::size_t> order;
        std::vector<std::size_t> groupStarts;
        PrintPrefilter prefilter;
    };

    // None below two timestamp groups: then no pair is a candidate.
    std::optional<Windows> windowsOf(const std::vector<ClusterItem<T>>& items) const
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
        if (groupStarts.size() < 3)
            return std::nullopt;

        std::vector<const FeaturePrint*> prints(order.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            prints[i] = featurePrintSelector_(items[order[i]].value);
        PrintPrefilter prefilter(std::move(prints));
        if (knownSimilarity_) {
            std::vector<int8_t> known(order.size() - 1);
            for (std::size_t i = 0; i + 1 < order.size(); ++i) {
                const std::optional<bool> similar = knownSimilarity_(items[order[i]].value, items[order[i + 1]].value);
                known[i] = similar ? static_cast<int8_t>(*similar) : int8_t{-1};
            }
            prefilter.knowNeighbours(std::move(known));
        }
        const auto isLarge = [&](std::size_t g) { return groupStarts[g + 2] - groupStarts[g] > boundedWindowSize; };
        // Windows overlap by a group: each print counted once.
        std::size_t covered = 0, prepared = 0;
        for (std::size_t g = 0; g + 2 < groupStarts.size(); ++g)
            if (isLarge(g)) {
                prepared += groupStarts[g + 2] - std::max(groupStarts[g], covered);
                covered = groupStarts[g + 2];
            }
        prefilter.reserve(prepared);
        for (std::size_t g = 0; g + 2 < groupStarts.size(); ++g)
            if (isLarge(g))
                prefilter.prepare(groupStarts[g], groupStarts[g + 2]);
        return Windows{std::move(order), std::move(groupStarts), std::move(prefilter)};
    }

    // The similar pairs (i, j), i < j, of the sorted positions begin..end,
    // as partner lists per i.
    struct SimilarInGroup {
        std::vector<std::size_t> offsets;
        std::vector<std::size_t> partners;
    };

    // The similar pairs of the window of groups begin..middle and
    // middle..end in candidate order: row by row for the earlier group (its
    // own partners, then those in the later group), then the later group's
    // own pairs. crossPartners is scratch space the caller keeps.
    template <class Pair>
    static void forEachSimilarPairOfWindow(const PrintPrefilter& prefilter, const SimilarInGroup& earlier,
                                           const SimilarInGroup& later, std::size_t begin, std::size_t middle,
                                           std::size_t end, std::vector<std::size_t>& crossPartners, Pair&& pair)
    {
        for (std::size_t i = begin; i < middle; ++i) {
            for (std::size_t k = earlier.offsets[i - begin]; k < earlier.offsets[i - begin + 1]; ++k)
                pair(i, earlier.partners[k]);
            crossPartners.clear();
            prefilter.appendSimilar(i, middle, end, crossPartners);
            for (std::size_t j : crossPartners)
                pair(i, j);
        }
        for (std::size_t i = middle; i < end; ++i)
            for (std::size_t k = later.offsets[i - middle]; k < later.offsets[i - middle + 1]; ++k)
                pair(i, later.partners[k]);
    }

    // Series ids by sorted position while the windows are joined in turn.
    struct Joiner {
        const SeriesDetector& detector;
        std::vector<ClusterItem<T>>& items;
        const std::vector<std::size_t>& order;
        const PrintPrefilter& prefilter;
        std::vector<Ref<SeriesId>> ids;
        // The in-group pairs of the last window's later group, for the next,
        // and room for the next later group.
        std::size_t cachedGroup = SIZE_MAX;
        SimilarInGroup cached;
        SimilarInGroup spare;
        // Scratch space of the windows joined pair by pair.
        std::vector<std::size_t> crossPartners;

        Ref<SeriesId> newId(std::size_t a, std::size_t b) const
        {
            if (detector.pairDigest_)
                return make<SeriesId>(detector.pairDigest_(items[order[a]].value, items[order[b]].value));
            return make<SeriesId>(IdentifierDigest::generateId(
                {detector.idSelector_(items[order[a]].value), detector.idSelector_(items[order[b]].value)}));
        }

        void join(std::size_t a, std::size_t b)
        {
            Ref<SeriesId> id = ids[a] ? ids[a] : ids[b];
            if (!id)
                id = newId(a, b);
            ids[a] = id;
            ids[b] = std::move(id);
        }

        // Every similar pair of the window, in candidate order.
        void joinPairByPair(std::size_t g, std::size_t begin, std::size_t middle, std::size_t end)
        {
            if (cachedGroup != g)
                similarInGroup(prefilter, begin, middle, cached);
            similarInGroup(prefilter, middle, end, spare);
            forEachSimilarPairOfWindow(prefilter, cached, spare, begin, middle, end, crossPartners,
                                       [this](std::size_t a, std::size_t b) { join(a, b); });
            std::swap(cached, spare);
            cachedGroup = g + 1;
            keepSmall(spare);
        }

        // The pairs of a window come row by row: (i, j) for ascending i, then
        // ascending j > i. Row i gives i and all its later similar photos
        // one id X(i): i's id at that moment, else that of its first later
        // similar photo j, else a new one from i and j. i's id at row i is
        // X(h) of its last earlier similar photo h (else the id it came
        // with); j's likewise, of the last photo before i similar to j. So
        // three outward scans, each ending at the first similar photo, give
        // every id. Gives up (false, nothing changed) once the scans cost
        // more comparisons than a few per photo: similar photos are rare.
        bool joinByNearestPartners(std::size_t begin, std::size_t end)
        {
            // Photos without a print are similar to none: they keep their id
            // and are left out of the scans.
            std::vector<std::size_t> printed;
            for (std::size_t p = begin; p < end; ++p)
                if (prefilter.hasPrint(p))
                    printed.push_back(p);
            const std::size_t size = printed.size();
            // Beyond about an eighth of the pairs, the pair-by-pair pass is
            // the cheaper one.
            const std::size_t fullBudget = std::max(8 * size, size * size / 8) + 64;
            std::size_t budget = fullBudget;
            const auto similar = [&](std::size_t a, std::size_t b) {
                if (budget == 0)
                    throw OutOfBudget{};
                --budget;
                return prefilter.isSimilar(a, b);
            };
            // The last photo before printed[before] similar to photo to.
            const auto lastEarlierSimilar = [&](std::size_t to, std::size_t before) {
                for (std::size_t k = before; k-- > 0;)
                    if (similar(printed[k], to))
                        return printed[k];
                return end;
            };
            std::vector<Ref<SeriesId>> rowIds(end - begin);
            std::vector<Ref<SeriesId>> joined(end - begin);
            try {
                for (std::size_t k = 0; k < size; ++k) {
                    // Alike photos cost a few comparisons a row, a photo like
                    // no other a whole scan: more than two such scans ahead of
                    // the rows' share, and similar photos are rare here.
                    if (fullBudget - budget > 16 * k + 2 * size)
                        return false;
                    const std::size_t i = printed[k];
                    const std::size_t h = lastEarlierSimilar(i, k);
                    Ref<SeriesId> id = h == end ? ids[i] : rowIds[h - begin];
                    std::size_t next = k + 1;
                    while (next < size && !similar(i, printed[next]))
                        ++next;
                    if (next == size) {
                        joined[i - begin] = std::move(id);
                        continue;
                    }
                    const std::size_t first = printed[next];
                    if (!id) {
                        const std::size_t before = lastEarlierSimilar(first, k);
                        id = before == end ? ids[first] : rowIds[before - begin];
                        if (!id)
                            id = newId(i, first);
                    }
                    rowIds[i - begin] = id;
                    joined[i - begin] = std::move(id);
                }
            } catch (const OutOfBudget&) {
                return false;
            }
            for (std::size_t i : printed)
                ids[i] = std::move(joined[i - begin]);
            return true;
        }
    };

    struct OutOfBudget {};


    // The room of a large group is given back at once rather than kept for
    // the next group, which is mostly small: the pairs of a large window
    // never take more room than before.
    static void keepSmall(SimilarInGroup& similar)
    {
        constexpr std::size_t keptEntries = 256;
        if (similar.offsets.capacity() > keptEntries || similar.partners.capacity() > keptEntries)
            similar = SimilarInGroup{};
    }

    // Each position collects its partners in ascending order. Written into
    // similar, whose room is used again.
    static void similarInGroup(const PrintPrefilter& prefilter, std::size_t begin, std::size_t end,
                               SimilarInGroup& similar)
    {
        constexpr std::size_t smallGroup = 64;
        similar.offsets.clear();
        similar.partners.clear();
        similar.offsets.reserve(end - begin + 1);
        // A small group, as most are, is compared row by row: the partners
        // go straight to their place.
        if (end - begin <= smallGroup) {
            for (std::size_t i = begin; i < end; ++i) {
                similar.offsets.push_back(similar.partners.size());
                prefilter.appendSimilar(i, i + 1, end, similar.partners);
            }
            similar.offsets.push_back(similar.partners.size());
            return;
        }
        prefilter.appendSimilarAmong(begin, end, similar.offsets, similar.partners);
    }

    const IdSelector idSelector_;
    const TimestampSelector timestampSelector_;
    const FeaturePrintSelector featurePrintSelector_;
    const KnownSimilarity knownSimilarity_;
    const PairDigest pairDigest_;
};

} // namespace tessel
