/*
 * Finds sets of labels that occur together often enough, growing them by one label at a time. The
 * text overload numbers the labels and hands over to the numbered one, which counts single labels,
 * merges transactions that become equal once rare labels are dropped, and calls nextLevel until a
 * level comes back empty. A set carries the indexes of the reduced transactions that hold it, so a
 * larger set is counted by intersecting two index lists instead of reading the input again.
 */
#include "cover/Apriori.h"

#include "statistics/TotalOrder.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace tessel {

namespace {

using LabelId = int32_t;
using Labels = std::vector<LabelId>;

// Supports are counted over the transactions reduced to their frequent
// labels, equal reduced transactions merged with a weight: a label in every
// photo then costs one entry, not one per photo. The counts, and so every
// support, are those of the full transactions.
struct ReducedTransactions {
    // Indexed by reduced transaction. With label 5 rare, {0, 1}, {1, 0} and {0, 1, 5} share one
    // entry of weight 3.
    std::vector<int64_t> weights;
    // Per frequent single: the reduced transactions that hold it, ascending.
    std::unordered_map<LabelId, std::vector<uint32_t>> holding;
};

struct FoundSet {
    Labels labels; // in insertion order
    Labels key;    // sorted, for look-ups
    // Ascending indexes into the weights; intersect relies on that order.
    std::vector<uint32_t> transactions;
    float support;
    float confidence;
};

struct KeyHash {
    std::size_t operator()(const Labels& key) const
    {
        // The result depends on order, so keys must be sorted: {1, 2} gives 1000005 but {2, 1}
        // gives 2000007.
        std::size_t h = 0;
        for (LabelId label : key)
            h = h * 1000003u + static_cast<std::size_t>(label);
        return h;
    }
};

float supportOf(int64_t count, std::size_t transactions)
{
    // Converting before the division keeps the fraction: 3 of 4 gives 0.75.
    return static_cast<float>(count) / static_cast<float>(transactions);
}

std::vector<uint32_t> intersect(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    std::vector<uint32_t> both;
    both.reserve(std::min(a.size(), b.size()));
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

int64_t weightOf(const std::vector<uint32_t>& transactions, const ReducedTransactions& reduced)
{
    int64_t count = 0;
    for (uint32_t t : transactions)
        count += reduced.weights[t];
    return count;
}

// The sets one label larger than those of the previous level that reach
// minSupport, in the order they were first formed.
std::vector<FoundSet> nextLevel(const std::vector<FoundSet>& previous, const std::vector<FoundSet>& singles,
                                const ReducedTransactions& reduced, std::size_t transactionCount, float minSupport)
{
    std::vector<FoundSet> level;
    // Keeps rare sets too, so a set is counted once per level: {0, 1}, formed from 0 and 1, is
    // skipped when 1 and 0 come up.
    std::unordered_set<Labels, KeyHash> formed;
    for (const FoundSet& p : previous) {
        for (const FoundSet& s : singles) {
            const LabelId label = s.labels.front();
            if (std::binary_search(p.key.begin(), p.key.end(), label))
                continue;
            Labels key = p.key;
            key.insert(std::upper_bound(key.begin(), key.end(), label), label);
            // The first pair to form a set keeps it, with its own confidence.
            if (!formed.insert(key).second)
                continue;
            auto transactions = intersect(p.transactions, s.transactions);
            const float support = supportOf(weightOf(transactions, reduced), transactionCount);
            // The negated test also drops the set when minSupport is NaN.
            if (!(support >= minSupport))
                continue;
            // The share is taken of the rarer part: support 0.5 from parts with 0.5 and 0.75 gives
            // confidence 1.
            const float confidence =
                support / static_cast<float>(TotalOrder::min(p.support, s.support));
            Labels labels = p.labels;
            labels.push_back(label);
            level.push_back({std::move(labels), std::move(key), std::move(transactions), support, confidence});
        }
    }
    return level;
}

} // namespace

std::vector<ItemSet> Apriori::findItemSets(const std::vector<std::vector<std::u16string>>& transactions,
                                           float minSupport) const
{
    // Labels as numbers in order of first occurrence; each transaction a set.
    const std::size_t n = transactions.size();
    std::vector<std::u16string> texts;
    std::unordered_map<std::u16string, LabelId> idOf;
    std::vector<Labels> sets(n);
    for (std::size_t t = 0; t < n; ++t) {
        for (const auto& text : transactions[t]) {
            // emplace leaves a known label's number alone; a new one gets texts.size(), the
            // position its text is pushed to next.
            const auto [entry, added] = idOf.emplace(text, static_cast<LabelId>(texts.size()));
            if (added)
                texts.push_back(text);
            // Repeats must go, because the counting adds one per entry and would push a support
            // above 1.
            if (std::find(sets[t].begin(), sets[t].end(), entry->second) == sets[t].end())
                sets[t].push_back(entry->second);
        }
    }
    return findItemSets(sets, texts, minSupport);
}

std::vector<ItemSet> Apriori::findItemSets(const std::vector<std::vector<int32_t>>& sets,
                                           const std::vector<std::u16string>& texts, float minSupport) const
{
    std::vector<ItemSet> result;
    const std::size_t n = sets.size();
    if (n == 0)
        return result;

    // Numbers index this vector unchecked, so they must lie in 0 .. texts.size() - 1.
    std::vector<int64_t> counts(texts.size(), 0);
    for (const auto& set : sets)
        for (LabelId label : set)
            ++counts[static_cast<std::size_t>(label)];

    std::vector<FoundSet> singles;
    std::vector<bool> frequent(texts.size(), false);
    for (std::size_t label = 0; label < texts.size(); ++label) {
        const float support = supportOf(counts[label], n);
        if (support >= minSupport) {
            frequent[label] = true;
            const auto id = static_cast<LabelId>(label);
            // The transactions stay empty until the reduced ones exist, further down.
            singles.push_back({{id}, {id}, {}, support, 1.0f});
        }
    }
    if (singles.size() < 2)
        return result;

    ReducedTransactions reduced;
    std::map<Labels, uint32_t> reducedIndex;
    for (const auto& set : sets) {
        Labels kept;
        for (LabelId label : set)
            if (frequent[static_cast<std::size_t>(label)])
                kept.push_back(label);
        if (kept.empty())
            continue;
        // Sorting makes transactions with the same labels in another order meet in one map entry.
        std::sort(kept.begin(), kept.end());
        const auto [entry, added] = reducedIndex.emplace(kept, static_cast<uint32_t>(reduced.weights.size()));
        if (added)
            reduced.weights.push_back(0);
        ++reduced.weights[entry->second];
    }
    // The map runs in key order, not index order, so the index lists can come out unsorted and are
    // sorted below.
    for (const auto& [kept, index] : reducedIndex)
        for (LabelId label : kept)
            reduced.holding[label].push_back(index);
    for (FoundSet& single : singles) {
        single.transactions = reduced.holding[single.labels.front()];
        std::sort(single.transactions.begin(), single.transactions.end());
    }

    std::vector<FoundSet> found;
    // Singles seed the loop but are not reported. It ends because a set cannot hold more labels
    // than there are singles.
    for (std::vector<FoundSet> level = singles;;) {
        level = nextLevel(level, singles, reduced, n, minSupport);
        if (level.empty())
            break;
        for (const FoundSet& set : level)
            found.push_back({set.labels, {}, {}, set.support, set.confidence});
    }
    // Size outranks support: three labels at 0.2 come before two at 0.9. Supports that are less in
    // neither direction tie, and confidence then decides.
    std::stable_sort(found.begin(), found.end(), [](const FoundSet& a, const FoundSet& b) {
        if (a.labels.size() != b.labels.size())
            return a.labels.size() > b.labels.size();
        if (TotalOrder::less(b.support, a.support) || TotalOrder::less(a.support, b.support))
            return TotalOrder::less(b.support, a.support);
        return TotalOrder::less(b.confidence, a.confidence);
    });
    result.reserve(found.size());
    for (const FoundSet& set : found) {
        std::vector<std::u16string> labels;
        labels.reserve(set.labels.size());
        for (LabelId label : set.labels)
            labels.push_back(texts[static_cast<std::size_t>(label)]);
        result.emplace_back(std::move(labels), set.support, set.confidence);
    }
    return result;
}

} // namespace tessel
