// The whole path a caller takes, through the function table only: build the
// photos as media items, select, rank the selection's photos as covers and
// distribute the selection over 100 double pages, each photo in the moment
// the selection gave it. One iteration does all of it and releases every
// handle; only the plain synthetic data is made beforehand.

#include "Floor.h"
#include "MemoryMeter.h"
#include "SyntheticCollection.h"
#include "TableCollection.h"

#include "tessel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace {

const libtessel_table& table = *libtessel_symbols();

// 100 double pages: 198 pages plus the one-page first and last double page.
constexpr int32_t pagesForHundredDoublePages = 198;
constexpr int32_t itemsPerPage = 4;

using Variant = SyntheticCollection::Variant;
using Clock = std::chrono::steady_clock;

// Keeps only the plain photos, since building the items is part of what is timed. The reference
// stays valid as the map grows, which the floor needs because it holds on to it.
const std::vector<SyntheticPhoto>& photos(std::size_t size, Variant variant)
{
    static std::map<std::pair<std::size_t, Variant>, std::vector<SyntheticPhoto>> cache;
    auto& entry = cache[{size, variant}];
    if (entry.empty())
        entry = SyntheticCollection::generate(size, variant);
    return entry;
}

double millisSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// Each iteration passes through four stages, each with its own clock, and hands the lists of one
// to the next: items to the selection, its values to the ranking and the distribution. The stage
// times add up over all iterations and are divided at the end.
void EndToEnd(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const auto& collection = photos(size, state.range(1) == 0 ? Variant::Typical : Variant::SharedTimestamp);
    tessel_handle lists = table.ListUtils_instance();
    tessel_handle changeable = table.MutableListUtils_instance();
    Floor floor(collection);
    MemoryMeter::resetPeak();
    const std::size_t start = MemoryMeter::current();
    double totalMs = 0, buildMs = 0, selectMs = 0, rankMs = 0, distributeMs = 0;
    // Unlike the times, these are overwritten in each iteration and show the last one.
    int32_t selected = 0, recommended = 0, covers = 0, doublePages = 0;
    for (auto _ : state) {
        // Comes before the iteration's own clock is read, so the floor's passes count neither in
        // the benchmark's time nor in totalMs.
        floor.measureBetween(state);
        const auto iterationBegin = Clock::now();
        auto begin = Clock::now();
        // An optional, so that the collection can be destroyed inside the measured part, by reset
        // below, rather than at the closing brace after the total is taken.
        std::optional<TableCollection> built(std::in_place, collection);
        tessel_handle items = table.MutableListUtils_create(changeable);
        for (tessel_handle item : built->items())
            table.MutableListUtils_add(changeable, items, item);
        // The build stage includes putting the items into a list, not just making them.
        buildMs += millisSince(begin);

        begin = Clock::now();
        tessel_handle selection = table.SmartSelection_new();
        tessel_handle result = table.SmartSelection_select(selection, items);
        recommended = table.SmartSelectionResult_recommendedCount(result);
        selectMs += millisSince(begin);

        // The selection's photos, for the ranking, and with their moments,
        // for the distribution.
        begin = Clock::now();
        tessel_handle values = table.SmartSelectionResult_values(result);
        selected = table.ListUtils_size(lists, values);
        tessel_handle candidates = table.MutableListUtils_create(changeable);
        tessel_handle distributed = table.MutableListUtils_create(changeable);
        // Each selected photo goes into both lists: as bare media for the ranking, and paired with
        // its moment for the distribution. The four handles of a round are released within it, or
        // 1000 selected photos would leave 4000 behind.
        for (int32_t i = 0; i < selected; ++i) {
            tessel_handle value = table.ListUtils_get(lists, values, i);
            tessel_handle media = table.AnalysedValue_value(value);
            tessel_handle moment = table.AnalysedValue_momentId(value);
            tessel_handle item = table.DistributionItem_new(media, moment);
            table.MutableListUtils_add(changeable, candidates, media);
            table.MutableListUtils_add(changeable, distributed, item);
            table.releaseHandle(item);
            table.releaseHandle(moment);
            table.releaseHandle(media);
            table.releaseHandle(value);
        }
        tessel_handle ranking = table.CoverRanking_new();
        tessel_handle ranked = table.CoverRanking_rank(ranking, candidates);
        covers = table.ListUtils_size(lists, ranked);
        // This stage began before the values were read, so rank_ms also holds the loop above,
        // including the making of the distribution items.
        rankMs += millisSince(begin);

        begin = Clock::now();
        tessel_handle distributor = table.SmartPhotoDistributor_new();
        tessel_handle constraints = table.PageConstraints_new(pagesForHundredDoublePages, itemsPerPage);
        tessel_handle pages = table.SmartPhotoDistributor_distribute(distributor, distributed, constraints);
        // The size is read within the stage and before the release below, which gives up pages
        // first.
        doublePages = table.ListUtils_size(lists, pages);
        distributeMs += millisSince(begin);

        // Every handle made in the iteration and not released in the loop above is listed here,
        // the newest first. A handle added to a stage has to be added here too, or each iteration
        // would leak it.
        for (tessel_handle handle : {pages, constraints, distributor, ranked, ranking, distributed, candidates, values,
                                     result, selection, items})
            table.releaseHandle(handle);
        built.reset();
        // Releasing falls in the total but in none of the stages, so x_floor is more than the sum
        // of the four stage ratios.
        totalMs += millisSince(iterationBegin);
    }
    // The parameter hides the outer totalMs, so each call divides the sum it is given: 120 ms over
    // 4 iterations is 30.
    const auto perIteration = [&](double totalMs) { return totalMs / static_cast<double>(state.iterations()); };
    state.counters["build_ms"] = perIteration(buildMs);
    state.counters["select_ms"] = perIteration(selectMs);
    state.counters["rank_ms"] = perIteration(rankMs);
    state.counters["distribute_ms"] = perIteration(distributeMs);
    // No floor run is added between these calls, so all five ratios divide by the same median.
    floor.report(state, "x_floor", perIteration(totalMs));
    floor.report(state, "x_floor_build", perIteration(buildMs));
    floor.report(state, "x_floor_select", perIteration(selectMs));
    floor.report(state, "x_floor_rank", perIteration(rankMs));
    floor.report(state, "x_floor_distribute", perIteration(distributeMs));
    state.counters["peak_MB"] = static_cast<double>(MemoryMeter::peak() - start) / 1e6;
    state.counters["maxRSS_MB"] = static_cast<double>(MemoryMeter::maxResident()) / 1e6;
    state.counters["items"] = static_cast<double>(size);
    state.counters["selected"] = selected;
    state.counters["recommended"] = recommended;
    state.counters["covers"] = covers;
    state.counters["doublePages"] = doublePages;
    // These two serve all iterations and are therefore released only after the loop.
    table.releaseHandle(changeable);
    table.releaseHandle(lists);
}

BENCHMARK(EndToEnd)
    ->ArgsProduct({{1000, 5000, 20000, 50000}, {0, 1}})
    ->ArgNames({"photos", "sharedTimestamp"})
    ->Unit(benchmark::kMillisecond);

} // namespace
