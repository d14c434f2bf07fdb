#include "cover/CoverLabelScore.h"

#include "cover/Apriori.h"
#include "cover/CoverRanking.h"
#include "runtime/Cast.h"
#include "statistics/TotalOrder.h"
#include "vision/Label.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace tessel {

namespace {

const ObjectList* labelsOf(const CoverRankingItem& record)
{
    const VisionAttributes* attributes = record.value->visionAttributes().get();
    return attributes ? attributes->labels().get() : nullptr;
}

std::optional<float> aestheticsOf(const CoverRankingItem* record)
{
    return record->value->visionAttributes()->aestheticsScore();
}

// The photos' objects lie scattered over the heap: asked for early, each
// step reaching one pointer further, they come while the photos before are
// read.
// Only candidates are read.
void fetchLabelListAhead(const std::vector<CoverRankingItem>& records, std::size_t at)
{
    // Little work is done per photo: the steps lie far enough apart to
    // cover a trip to memory each.
    if (at + 24 < records.size() && records[at + 24].candidate)
        __builtin_prefetch(records[at + 24].value.get());
    if (at + 16 < records.size() && records[at + 16].candidate)
        __builtin_prefetch(records[at + 16].value->visionAttributes().get());
    if (at + 8 < records.size() && records[at + 8].candidate)
        if (const VisionAttributes* attributes = records[at + 8].value->visionAttributes().get())
            __builtin_prefetch(attributes->labels().get());
}

// A list of plain floats is never boxed here.
const std::vector<Ref<Object>>* boxedLabelsOf(const CoverRankingItem& record)
{
    const ObjectList* labels = labelsOf(record);
    return labels && !labels->floats() ? &labels->elements() : nullptr;
}

void fetchLabelsAhead(const std::vector<CoverRankingItem*>& candidates, std::size_t at)
{
    if (at + 12 < candidates.size())
        __builtin_prefetch(candidates[at + 12]->value->visionAttributes().get());
    if (at + 8 < candidates.size())
        __builtin_prefetch(labelsOf(*candidates[at + 8]));
    if (at + 4 < candidates.size())
        if (const auto* labels = boxedLabelsOf(*candidates[at + 4]))
            __builtin_prefetch(labels->data());
    if (at + 2 < candidates.size())
        if (const auto* labels = boxedLabelsOf(*candidates[at + 2]))
            for (const auto& label : *labels)
                __builtin_prefetch(label.get());
}

bool showsAll(const CoverRankingItem& record, const ItemSet& best)
{
    // Every label of the photo counts here, whatever its confidence.
    const auto& labels = labelsOf(record)->elements();
    return std::all_of(best.items().begin(), best.items().end(), [&](const std::u16string& text) {
        return std::any_of(labels.begin(), labels.end(),
                           [&](const Ref<Object>& label) { return as<Label>(label.get(), "A label").label() == text; });
    });
}

} // namespace

void CoverLabelScore::applyLabelScore(std::vector<CoverRankingItem>& records)
{
    const CoverRankingConstants& constants = CoverRanking::constants();
    // Which photos are candidates the records tell; only theirs are read.
    std::vector<CoverRankingItem*> candidates;
    for (std::size_t i = 0; i < records.size(); ++i) {
        fetchLabelListAhead(records, i);
        if (!records[i].candidate)
            continue;
        const ObjectList* labels = labelsOf(records[i]);
        if (labels && labels->size() != 0)
            candidates.push_back(&records[i]);
    }
    if (candidates.empty())
        return;

    // Each candidate's labels as numbers in order of first occurrence, each
    // once: the texts are looked up in the photos' own labels, not copied.
    std::vector<std::vector<int32_t>> transactions;
    transactions.reserve(candidates.size());
    std::unordered_map<std::u16string_view, int32_t> numberOf;
    std::vector<std::u16string> distinct;
    int64_t texts = 0;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        fetchLabelsAhead(candidates, k);
        const CoverRankingItem* candidate = candidates[k];
        std::vector<int32_t> transaction;
        for (const auto& element : labelsOf(*candidate)->elements()) {
            const Label& label = as<Label>(element.get(), "A label");
            if (label.confidence() > constants.minLabelConfidence && !constants.isExcluded(label.label())) {
                const auto [entry, added] = numberOf.try_emplace(label.label(), static_cast<int32_t>(distinct.size()));
                if (added)
                    distinct.emplace_back(label.label());
                if (std::find(transaction.begin(), transaction.end(), entry->second) == transaction.end())
                    transaction.push_back(entry->second);
                ++texts;
            }
        }
        transactions.push_back(std::move(transaction));
    }
    // The mean number of photos per label, less one, as a share of all.
    const double meanCount =
        distinct.empty() ? NAN : static_cast<double>(texts) / static_cast<double>(distinct.size());
    const float x = (static_cast<float>(meanCount) - 1.0f) / static_cast<float>(transactions.size());
    const float minSupport = std::isnan(x) ? x : std::max(constants.minSupportFloor, x);

    const auto sets = Apriori().findItemSets(transactions, distinct, minSupport);
    if (sets.empty())
        return;
    const ItemSet& best = sets.front();

    std::vector<CoverRankingItem*> matching;
    for (CoverRankingItem* candidate : candidates)
        if (showsAll(*candidate, best))
            matching.push_back(candidate);
    if (matching.empty())
        return;
    std::stable_sort(matching.begin(), matching.end(), [](const CoverRankingItem* a, const CoverRankingItem* b) {
        const bool wideA = a->landscape && !a->panorama;
        const bool wideB = b->landscape && !b->panorama;
        if (wideA != wideB)
            return wideA;
        const auto scoreA = aestheticsOf(a);
        const auto scoreB = aestheticsOf(b);
        if (!scoreA || !scoreB)
            return scoreA.has_value() && !scoreB.has_value();
        return TotalOrder::less(*scoreB, *scoreA);
    });
    matching.front()->labelScore = 1;
}

} // namespace tessel
