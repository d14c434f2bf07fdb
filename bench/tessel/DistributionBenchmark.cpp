// Distribution of a synthetic collection over 100 double pages through the
// function table, at growing sizes. Moments are cut where two photos lie
// more than an hour apart, as a caller's moment clustering roughly would.
// The items are built before timing; each iteration distributes them and
// releases the result.

#include "Floor.h"
#include "MemoryMeter.h"
#include "SyntheticCollection.h"
#include "TableCollection.h"

#include "distance/WeightedDistanceModel.h"
#include "media/MediaItem.h"
#include "runtime/HandleTable.h"
#include "tessel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <string>

namespace {

const libtessel_table& table = *libtessel_symbols();

// 100 double pages: 198 pages plus the one-page first and last double page.
constexpr int32_t pagesForHundredDoublePages = 198;
constexpr int32_t itemsPerPage = 4;
// The gap must be exceeded: photos exactly one hour apart share a moment.
constexpr int64_t momentGapMillis = 3600000;

using Variant = SyntheticCollection::Variant;

// Owns the list handle in items. The destructor body runs before the members are destroyed, so the
// list is released ahead of the collection its entries came from. The unique_ptr rules out
// copying, and the map below creates each entry in place.
struct DistributionCollection {
    std::vector<SyntheticPhoto> photos;
    std::unique_ptr<TableCollection> built;
    tessel_handle items{nullptr};

    ~DistributionCollection() { table.releaseHandle(items); }
};

// Works in two passes: the first walks the photos by time and gives each a moment, the second
// builds the list in the photos' own order. built must come from the same photos, because both are
// read with the same index. The caller owns the returned list and has to release it.
tessel_handle distributionItems(const std::vector<SyntheticPhoto>& photos, const TableCollection& built)
{
    std::vector<std::size_t> byTime(photos.size());
    std::iota(byTime.begin(), byTime.end(), 0);
    // Sorts indices, not photos, and stably, so photos with the same timestamp keep their order
    // and the result is the same on every run.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [&](std::size_t a, std::size_t b) { return photos[a].timestamp < photos[b].timestamp; });
    std::vector<std::string> momentOf(photos.size());
    int moment = 0;
    for (std::size_t i = 0; i < byTime.size(); ++i) {
        // Each photo is compared with the one before it, not with the start of its moment, so a
        // moment can last far longer than an hour. Times of 0, 3600000 and 7200001 ms have gaps of
        // 3600000 and 3600001: the first two photos get moment-0, the third moment-1.
        if (i > 0 && photos[byTime[i]].timestamp - photos[byTime[i - 1]].timestamp > momentGapMillis)
            ++moment;
        // Stored under the photo's index rather than its rank in time, which lets the loop below
        // look it up directly.
        momentOf[byTime[i]] = "moment-" + std::to_string(moment);
    }
    tessel_handle lists = table.MutableListUtils_instance();
    tessel_handle list = table.MutableListUtils_create(lists);
    for (std::size_t i = 0; i < photos.size(); ++i) {
        tessel_handle momentId = table.MomentId_new(momentOf[i].c_str());
        tessel_handle item = table.DistributionItem_new(built.items()[i], momentId);
        table.MutableListUtils_add(lists, list, item);
        // Both handles are given up in every round, so only the list's handle outlives the loop.
        // Without this, each photo would leave two handles behind.
        table.releaseHandle(item);
        table.releaseHandle(momentId);
    }
    table.releaseHandle(lists);
    return list;
}

const DistributionCollection& collection(std::size_t size, Variant variant)
{
    static std::map<std::pair<std::size_t, Variant>, DistributionCollection> cache;
    // The benchmarks here share an entry for the same size and variant, so whichever runs first
    // pays for building it, outside its timing.
    DistributionCollection& entry = cache[{size, variant}];
    if (!entry.built) {
        entry.photos = SyntheticCollection::generate(size, variant);
        entry.built = std::make_unique<TableCollection>(entry.photos);
        // Has to follow the line above, as the list is made from the handles in built.
        entry.items = distributionItems(entry.photos, *entry.built);
    }
    return entry;
}

void DistributeOverHundredDoublePages(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const DistributionCollection& c = collection(size, state.range(1) == 0 ? Variant::Typical : Variant::SharedTimestamp);
    tessel_handle distributor = table.SmartPhotoDistributor_new();
    tessel_handle constraints = table.PageConstraints_new(pagesForHundredDoublePages, itemsPerPage);
    tessel_handle lists = table.ListUtils_instance();
    Floor floor(c.photos);
    // Reset after the collection, the handles and the floor exist, so peak_MB shows what
    // distributing adds to them.
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    int32_t doublePages = 0;
    floor.run(state, [&] {
        tessel_handle result = table.SmartPhotoDistributor_distribute(distributor, c.items, constraints);
        // Read before the result is released. The count comes from the last iteration; none are
        // added up.
        doublePages = table.ListUtils_size(lists, result);
        table.releaseHandle(result);
    });
    state.counters["peak_MB"] = static_cast<double>(MemoryMeter::peak() - start) / 1e6;
    state.counters["maxRSS_MB"] = static_cast<double>(MemoryMeter::maxResident()) / 1e6;
    state.counters["items"] = static_cast<double>(size);
    state.counters["doublePages"] = doublePages;
    // Time per item divided by log2(items): flat when growth is n log n.
    state.counters["ns_per_nlogn"] = benchmark::Counter(
        static_cast<double>(size) * std::log2(static_cast<double>(size)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    table.releaseHandle(lists);
    table.releaseHandle(constraints);
    table.releaseHandle(distributor);
}

// The share of the distance model: built once per distribution from the
// same photos, before any clustering.
void DistributionDistanceModel(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const DistributionCollection& c = collection(size, state.range(1) == 0 ? Variant::Typical : Variant::SharedTimestamp);
    std::vector<const tessel::MediaItem*> items;
    // Borrowed pointers, valid because the cached collection keeps its handles until the program
    // ends. Collected before the loop, so the lookups are not timed.
    for (tessel_handle handle : c.built->items())
        items.push_back(dynamic_cast<const tessel::MediaItem*>(tessel::HandleTable::find(handle, "An item")));
    Floor floor(c.photos);
    floor.run(state, [&] {
        // Only the construction is timed; no distance is asked for.
        const tessel::WeightedDistanceModel model(items);
        benchmark::DoNotOptimize(&model);
    });
    state.counters["ns_per_nlogn"] = benchmark::Counter(
        static_cast<double>(size) * std::log2(static_cast<double>(size)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs with variant 0 alone, so its figures compare with the runs of the full distribution that
// have sharedTimestamp 0.
BENCHMARK(DistributionDistanceModel)
    ->ArgsProduct({{1000, 5000, 20000, 50000}, {0}})
    ->ArgNames({"photos", "sharedTimestamp"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(DistributeOverHundredDoublePages)
    ->ArgsProduct({{1000, 5000, 20000, 50000}, {0, 1}})
    ->ArgNames({"photos", "sharedTimestamp"})
    ->Unit(benchmark::kMillisecond);

} // namespace
