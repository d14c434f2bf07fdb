// Building a collection through the table, the distance model, and scene
// and series detection over synthetic collections of growing size. Every
// benchmark reports peak_MB: the most memory held through operator new
// during it, above the level it started from.

#include "Floor.h"
#include "MemoryMeter.h"
#include "SyntheticCollection.h"
#include "TableCollection.h"

#include "distance/WeightedDistanceModel.h"
#include "media/MediaItem.h"
#include "runtime/HandleTable.h"
#include "vision/FeaturePrintSimilarity.h"
#include "vision/SceneDetector.h"
#include "vision/SeriesDetector.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace tessel;

namespace {

using Variant = SyntheticCollection::Variant;

// The raw pointers in items belong to objects held through the handles of built, so they are good
// only while built lives.
struct Collection {
    std::vector<SyntheticPhoto> photos;
    std::unique_ptr<TableCollection> built;
    std::vector<const MediaItem*> items;
};

// Built once per size and variant and kept for the benchmarks after it.
const Collection& collection(std::size_t size, Variant variant)
{
    // A std::map never moves its entries, so a reference returned for one size stays valid when
    // later benchmarks add others. Entries live until the program ends, and their memory is
    // therefore part of the starting level of the benchmarks that follow.
    static std::map<std::pair<std::size_t, Variant>, Collection> built;
    Collection& entry = built[{size, variant}];
    // A null built marks an entry that operator[] has just created.
    if (!entry.built) {
        entry.photos = SyntheticCollection::generate(size, variant);
        entry.built = std::make_unique<TableCollection>(entry.photos);
        for (tessel_handle handle : entry.built->items())
            entry.items.push_back(dynamic_cast<const MediaItem*>(HandleTable::find(handle, "An item")));
    }
    return entry;
}

Variant variantOf(const benchmark::State& state)
{
    // The second benchmark argument picks the variant: 0 is Typical, any other value
    // SharedTimestamp.
    return state.range(1) == 0 ? Variant::Typical : Variant::SharedTimestamp;
}

void reportMemory(benchmark::State& state, std::size_t startBytes)
{
    // Decimal megabytes: a peak 250,000,000 bytes above the start gives 250. The resident figure
    // below has no start subtracted, so it also covers whatever earlier benchmarks left behind.
    state.counters["peak_MB"] = static_cast<double>(MemoryMeter::peak() - startBytes) / 1e6;
    state.counters["maxRSS_MB"] = static_cast<double>(MemoryMeter::maxResident()) / 1e6;
    state.counters["items"] = static_cast<double>(state.range(0));
}

const FeaturePrint* printOf(const MediaItem* item)
{
    // Gives nullptr for an item without vision attributes or without a print. The pointer is
    // borrowed, not a new reference.
    return item->visionAttributes() ? item->visionAttributes()->featurePrint().get() : nullptr;
}

void BuildItemsThroughTable(benchmark::State& state)
{
    // Generated before the memory start is read, as is the floor's copy buffer, so neither counts
    // towards peak_MB.
    const auto photos = SyntheticCollection::generate(static_cast<std::size_t>(state.range(0)), variantOf(state));
    Floor floor(photos);
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    floor.run(state, [&] {
        // The collection dies at the end of the body, so the measured time includes releasing it
        // as well as building it.
        TableCollection built(photos);
        benchmark::DoNotOptimize(built.items().data());
    });
    reportMemory(state, start);
}

void DistanceModel(benchmark::State& state)
{
    const Collection& c = collection(static_cast<std::size_t>(state.range(0)), variantOf(state));
    Floor floor(c.photos);
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    floor.run(state, [&] {
        // Built anew in each iteration, so the time is that of construction plus the queries.
        const WeightedDistanceModel model(c.items);
        // One query per neighbouring pair, as a clustering pass makes them.
        double sum = 0;
        // Written as i + 1 < size because size() - 1 would wrap around for an empty collection.
        // 1000 items make 999 queries.
        for (std::size_t i = 0; i + 1 < c.items.size(); ++i)
            sum += model.distance(*c.items[i], *c.items[i + 1]);
        benchmark::DoNotOptimize(sum);
    });
    reportMemory(state, start);
}

void SceneDetection(benchmark::State& state)
{
    const Collection& c = collection(static_cast<std::size_t>(state.range(0)), variantOf(state));
    // A day stands in for the moment a scene may not span.
    std::vector<Ref<Object>> days;
    // Holds borrowed pointers; the references that keep the ids alive are in days. Both must
    // outlive the detector, whose third function reads dayOf by reference.
    std::map<int64_t, const Object*> dayOf;
    for (const MediaItem* item : c.items) {
        // Integer division turns milliseconds into a day number: 172800001 / 86400000 is 2. The
        // detector's function below must divide by the same number, or at() would throw for a
        // missing key.
        const int64_t day = item->metadata()->timestamp() / 86400000;
        if (!dayOf.count(day)) {
            // The letter repeats after 26 days, so the second character keeps the ids apart: day 0
            // gets A and 0x100, day 26 gets A again but 0x11A.
            days.push_back(make<MomentId>(u"day-" + std::u16string(1, static_cast<char16_t>(u'A' + days.size() % 26))
                                          + std::u16string(1, static_cast<char16_t>(0x100 + days.size()))));
            dayOf[day] = days.back().get();
        }
    }
    const SceneDetector<const MediaItem*> detector(
        [](const MediaItem* item) { return item->id().get(); },
        [](const MediaItem* item) { return item->metadata()->timestamp(); },
        [&](const MediaItem* item) { return dayOf.at(item->metadata()->timestamp() / 86400000); }, printOf);
    Floor floor(c.photos);
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    std::size_t scenes = 0;
    floor.run(state, [&] {
        const auto result = detector.process(c.items);
        // Overwritten rather than added up, so the counter shows the scenes of a single pass.
        scenes = result.size();
        benchmark::DoNotOptimize(result.data());
    });
    reportMemory(state, start);
    state.counters["scenes"] = static_cast<double>(scenes);
}

void SeriesPairing(benchmark::State& state)
{
    const Collection& c = collection(static_cast<std::size_t>(state.range(0)), variantOf(state));
    const SeriesDetector<const MediaItem*> detector([](const MediaItem* item) { return item->id().get(); },
                                                    [](const MediaItem* item) { return item->metadata()->timestamp(); },
                                                    printOf);
    Floor floor(c.photos);
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    std::size_t pairs = 0, similar = 0;
    floor.run(state, [&] {
        // Fresh items for each iteration, so no pass starts from what an earlier one left in them.
        // Filling the vector is part of the measured time.
        std::vector<ClusterItem<const MediaItem*>> items;
        items.reserve(c.items.size());
        for (const MediaItem* item : c.items)
            items.push_back({item, nullptr});
        // Reset here so that both counters describe one pass, however many iterations run.
        pairs = similar = 0;
        // Compares exactly the candidate pairs, never collecting them.
        detector.forEachNeighbourPair(items, [&](auto* first, auto* second) {
            ++pairs;
            // A photo without a print reaches isSimilar as nullptr, and its pairs still count in
            // pairs.
            if (FeaturePrintSimilarity::isSimilar(printOf(first->value), printOf(second->value)))
                ++similar;
        });
        benchmark::DoNotOptimize(similar);
    });
    reportMemory(state, start);
    state.counters["pairs"] = static_cast<double>(pairs);
    state.counters["similar"] = static_cast<double>(similar);
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    // Eight runs per benchmark, all sizes of variant 0 first. The order in Args is what range(0)
    // and range(1) read, and ArgNames must follow it.
    for (int64_t variant : {0, 1})
        for (int64_t size : {1000, 5000, 20000, 50000})
            benchmark->Args({size, variant});
    benchmark->ArgNames({"photos", "sharedTimestamp"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BuildItemsThroughTable)->Apply(sizes);
BENCHMARK(DistanceModel)->Apply(sizes);
BENCHMARK(SceneDetection)->Apply(sizes);
BENCHMARK(SeriesPairing)->Apply(sizes);

} // namespace
