// Cost of crossing the function table: every call attaches the thread,
// converts strings both ways and allocates its results.

#include "tessel.h"

#include <benchmark/benchmark.h>

namespace {

// Fetched once, so the lookup of the table is not part of the measured calls.
const libtessel_table& table = *libtessel_symbols();

void MediaIdRoundTrip(benchmark::State& state)
{
    // Each round frees both results, the text through releaseString and the id through
    // releaseHandle, so the measured time includes their release.
    for (auto _ : state) {
        tessel_handle id = table.MediaId_new("IMG_20240101_120000.jpg");
        char* text = table.MediaId_toString(id);
        benchmark::DoNotOptimize(text);
        table.releaseString(text);
        table.releaseHandle(id);
    }
}
BENCHMARK(MediaIdRoundTrip);

void MomentIdGeneration(benchmark::State& state)
{
    tessel_handle lists = table.MutableListUtils_instance();
    tessel_handle ids = table.MutableListUtils_create(lists);
    for (int i = 0; i < state.range(0); ++i) {
        // The names count down: for 10 the list runs from photo-10 to photo-1.
        const std::string name = "photo-" + std::to_string(state.range(0) - i);
        tessel_handle id = table.MediaId_new(name.c_str());
        table.MutableListUtils_add(lists, ids, id);
        table.releaseHandle(id);
    }
    tessel_handle factory = table.MomentId_Class_instance();
    // The list is filled before the loop, so only generating an id and releasing it are timed.
    for (auto _ : state) {
        tessel_handle generated = table.MomentId_Class_generate(factory, ids);
        benchmark::DoNotOptimize(generated.object);
        table.releaseHandle(generated);
    }
    table.releaseHandle(ids);
}
BENCHMARK(MomentIdGeneration)->Arg(10)->Arg(1000);

void GeohashNeighbours(benchmark::State& state)
{
    // One cell serves all rounds and is released after the loop; a round covers the neighbour
    // lookup and the release of its result.
    tessel_handle cell = table.Geohash_new(57.64911, 10.40744, 9);
    for (auto _ : state) {
        tessel_handle neighbours = table.Geohash_neighbours(cell, 1);
        benchmark::DoNotOptimize(neighbours.object);
        table.releaseHandle(neighbours);
    }
    table.releaseHandle(cell);
}
BENCHMARK(GeohashNeighbours);

} // namespace

