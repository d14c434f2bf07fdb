#pragma once

#include "SyntheticCollection.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

// The least work any call over a collection has to do: one pass over the
// bytes the caller hands in (the 160-float prints of all photos, copied)
// plus one cosine per pair of time neighbours. The machines are shared and
// noisy, so every benchmark reports its time as a multiple of this floor,
// measured in the same run on the same data, before and after the timed
// loop.
class Floor {
public:
    explicit Floor(const std::vector<SyntheticPhoto>& photos);

    // The median of a few runs, in milliseconds; adds to the runs kept.
    double measureMs();
    double medianMs() const;

    // Sets floor_ms and, for each named time (ms per iteration), its ratio.
    void report(benchmark::State& state, const char* ratioName, double milliseconds);

private:
    double onceMs();

    const std::vector<SyntheticPhoto>& photos_;
    std::vector<std::size_t> byTime_;
    std::vector<float> copied_;
    std::vector<double> runsMs_;
};
