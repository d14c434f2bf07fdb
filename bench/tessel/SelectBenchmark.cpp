// Smart selection and cover ranking over the synthetic collections, with
// peak memory, and the growth of selection time from 1,000 to 50,000
// photos measured in one run.

#include "CheckMode.h"
#include "Floor.h"
#include "MemoryMeter.h"
#include "SyntheticCollection.h"
#include "TableCollection.h"

#include "cover/CoverRanking.h"
#include "media/MediaItem.h"
#include "runtime/HandleTable.h"
#include "selection/SmartSelection.h"
#include "text/Utf8.h"
#include "vision/MobileNetFeaturePrint.h"
#include "vision/SeriesDetector.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>

using namespace tessel;

namespace {

using Variant = SyntheticCollection::Variant;

struct SelectCollection {
    std::vector<SyntheticPhoto> photos;
    std::unique_ptr<TableCollection> built;
    std::vector<const MediaItem*> items;
};

// Built once per size and variant and kept for the benchmarks after it.
const SelectCollection& collection(std::size_t size, Variant variant)
{
    static std::map<std::pair<std::size_t, Variant>, SelectCollection> built;
    SelectCollection& entry = built[{size, variant}];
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
    return state.range(1) == 0 ? Variant::Typical : Variant::SharedTimestamp;
}

void reportMemory(benchmark::State& state, std::size_t startBytes)
{
    state.counters["peak_MB"] = static_cast<double>(MemoryMeter::peak() - startBytes) / 1e6;
    state.counters["maxRSS_MB"] = static_cast<double>(MemoryMeter::maxResident()) / 1e6;
    state.counters["items"] = static_cast<double>(state.range(0));
}

void Select(benchmark::State& state)
{
    const SelectCollection& c = collection(static_cast<std::size_t>(state.range(0)), variantOf(state));
    const auto selection = make<SmartSelection>();
    Floor floor(c.photos);
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    int32_t recommended = 0;
    floor.run(state, [&] {
        const auto result = selection->select(c.items);
        recommended = result->recommendedCount();
        benchmark::DoNotOptimize(result.get());
    });
    reportMemory(state, start);
    state.counters["recommended"] = recommended;
}

void Rank(benchmark::State& state)
{
    const SelectCollection& c = collection(static_cast<std::size_t>(state.range(0)), variantOf(state));
    const auto ranking = make<CoverRanking>();
    Floor floor(c.photos);
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    floor.run(state, [&] {
        const auto ranked = ranking->rank(c.items);
        benchmark::DoNotOptimize(ranked.get());
    });
    reportMemory(state, start);
}

// Series pairing as the selection runs it: only the similar candidate
// pairs are visited, each compared once.
void SelectSeriesPairs(benchmark::State& state)
{
    const SelectCollection& c = collection(static_cast<std::size_t>(state.range(0)), variantOf(state));
    const SeriesDetector<const MediaItem*> detector(
        [](const MediaItem* item) { return item->id().get(); },
        [](const MediaItem* item) { return item->metadata()->timestamp(); },
        [](const MediaItem* item) {
            return item->visionAttributes() ? item->visionAttributes()->featurePrint().get() : nullptr;
        });
    Floor floor(c.photos);
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    std::size_t similar = 0;
    floor.run(state, [&] {
        std::vector<ClusterItem<const MediaItem*>> items;
        items.reserve(c.items.size());
        for (const MediaItem* item : c.items)
            items.push_back({item, nullptr});
        similar = 0;
        detector.forEachSimilarPair(items, [&](auto*, auto*) { ++similar; });
        benchmark::DoNotOptimize(similar);
    });
    reportMemory(state, start);
    state.counters["similar"] = static_cast<double>(similar);
}

// Series of one large group of nearly identical photos at one timestamp,
// between one photo before and one after: each pair of the group is a
// candidate twice, yet the nearest similar partners decide every id.
void SeriesOfAlikeGroup(benchmark::State& state)
{
    struct Photo {
        Ref<MediaId> id;
        int64_t timestamp;
        Ref<FeaturePrint> print;
    };
    const auto size = static_cast<std::size_t>(state.range(0));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<float> burst(MobileNetFeaturePrint::featureSize);
    for (float& value : burst)
        value = unit(random);
    std::vector<Photo> photos;
    for (std::size_t i = 0; i < size + 2; ++i) {
        std::vector<float> values = burst;
        for (float& value : values)
            value += 0.05f * unit(random);
        const int64_t timestamp = i == 0 ? 0 : (i == size + 1 ? 2 : 1);
        photos.push_back({make<MediaId>(u"p" + Utf8::decode(std::to_string(i))), timestamp,
                          make<MobileNetFeaturePrint>(std::move(values))});
    }
    std::vector<const Photo*> pointers;
    for (const Photo& photo : photos)
        pointers.push_back(&photo);
    const SeriesDetector<const Photo*> detector([](const Photo* p) { return p->id.get(); },
                                                [](const Photo* p) { return p->timestamp; },
                                                [](const Photo* p) { return p->print.get(); });
    std::size_t series = 0;
    for (auto _ : state)
        series = detector.process(pointers).size();
    state.counters["series"] = static_cast<double>(series);
}

double secondsOfSelect(const std::vector<const MediaItem*>& items)
{
    const auto selection = make<SmartSelection>();
    // One untimed run first: the first call at a size takes its memory
    // fresh from the system, and on a busy virtual machine those page
    // faults made the time at 50,000 photos up to 1.7 times as long. Then
    // the best of three runs, so one slow run does not decide.
    benchmark::DoNotOptimize(selection->select(items).get());
    double best = INFINITY;
    for (int run = 0; run < 3; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(selection->select(items).get());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return best;
}

// growth: time at 50,000 over time at 1,000; bound: the same ratio of
// n log n (78.3). growth below bound means the cost grows no faster.
void SelectGrowth(benchmark::State& state)
{
    const auto& small = collection(1000, variantOf(state)).items;
    const auto& large = collection(50000, variantOf(state)).items;
    double growth = 0, largeSeconds = 0, smallSeconds = 0;
    for (auto _ : state) {
        largeSeconds = secondsOfSelect(large);
        smallSeconds = secondsOfSelect(small);
        growth = largeSeconds / smallSeconds;
    }
    state.counters["growth"] = growth;
    // The two times themselves: a change may shorten one more than the other.
    state.counters["ms_1000"] = smallSeconds * 1e3;
    state.counters["ms_50000"] = largeSeconds * 1e3;
    state.counters["bound"] = (50000.0 * std::log(50000.0)) / (1000.0 * std::log(1000.0));
}

double secondsOfRank(const std::vector<const MediaItem*>& items)
{
    const auto ranking = make<CoverRanking>();
    // Untimed first, as in secondsOfSelect.
    benchmark::DoNotOptimize(ranking->rank(items).get());
    double best = INFINITY;
    for (int run = 0; run < 3; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ranking->rank(items).get());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return best;
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    for (int64_t variant : {0, 1})
        for (int64_t size : {1000, 5000, 20000, 50000})
            benchmark->Args({size, variant});
    benchmark->ArgNames({"photos", "sharedTimestamp"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Select)->Apply(sizes);
BENCHMARK(Rank)->Apply(sizes);
BENCHMARK(SelectSeriesPairs)->Apply(sizes);
BENCHMARK(SeriesOfAlikeGroup)->Arg(8000)->Arg(16000)->ArgName("alike")->Unit(benchmark::kMillisecond);
BENCHMARK(SelectGrowth)
    ->Args({0, 0})
    ->Args({0, 1})
    ->ArgNames({"", "sharedTimestamp"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

std::vector<CheckFigure> selectionCheckFigures()
{
    const auto& typical = collection(50000, Variant::Typical).items;
    const auto& shared = collection(50000, Variant::SharedTimestamp).items;
    const SelectCollection& smallCollection = collection(1000, Variant::SharedTimestamp);
    const auto& small = smallCollection.items;
    const double sharedSelect = secondsOfSelect(shared);
    const double smallSelect = secondsOfSelect(small);
    // Even the floor's linear work grows 70 to 150 times from 1,000 to
    // 50,000 photos on a busy machine (the larger data leave the caches),
    // so the growth of select counts against the floor's growth in the same
    // run: n log n over n is 1.57.
    const double floorGrowth = Floor(collection(50000, Variant::SharedTimestamp).photos).medianMs() /
                               Floor(smallCollection.photos).medianMs();
    return {
        {"select, one shared timestamp / distinct timestamps, 50,000 photos", sharedSelect / secondsOfSelect(typical),
         2.0},
        {"rank, one shared timestamp / distinct timestamps, 50,000 photos",
         secondsOfRank(shared) / secondsOfRank(typical), 2.0},
        {"select growth 1,000 -> 50,000 photos over the floor's, one shared timestamp",
         sharedSelect / smallSelect / floorGrowth, 1.6},
    };
}
