#pragma once

#include "SyntheticCollection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

// The least work any call over a collection has to do: one pass over the
// bytes the caller hands in (the 160-float prints of all photos, copied)
// plus one cosine per pair of time neighbours. The machines are shared and
// noisy, so every benchmark reports its time as a multiple of this floor,
// measured in the same run on the same data: before the timed loop and
// between its iterations (timing paused), so both see the same load.
class Floor {
public:
    explicit Floor(const std::vector<SyntheticPhoto>& photos);

    // Adds a few runs to those kept; returns the median of all, in ms.
    double measureMs(int runs = 3);
    double medianMs() const;
    // Between two iterations of a benchmark, with its timing paused.
    void measureBetween(benchmark::State& state);

    // Sets floor_ms and, for each named time (ms per iteration), its ratio.
    void report(benchmark::State& state, const char* ratioName, double milliseconds);

    // The benchmark loop: body once per iteration, the floor between
    // iterations, x_floor from the time of the bodies alone.
    template <class Body>
    void run(benchmark::State& state, Body&& body)
    {
        double ms = 0;
        for (auto _ : state) {
            measureBetween(state);
            const auto begin = std::chrono::steady_clock::now();
            body();
            ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        }
        report(state, "x_floor", ms / static_cast<double>(state.iterations()));
    }

private:
    double onceMs();

    const std::vector<SyntheticPhoto>& photos_;
    std::vector<std::size_t> byTime_;
    std::vector<float> copied_;
    std::vector<double> runsMs_;
};
