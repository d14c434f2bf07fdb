/*
 * Times a fixed piece of reference work on the benchmark's own photos and expresses other times as
 * multiples of it. The constructor prepares the time order and the copy buffer and takes the first
 * runs; later runs join the same list. The median over that list is the divisor in every ratio.
 */
#include "Floor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numeric>

// Keeps a reference to the photos, which must outlive the floor and stay unchanged, since order
// and buffer size are worked out only here.
Floor::Floor(const std::vector<SyntheticPhoto>& photos) : photos_(photos), byTime_(photos.size())
{
    std::iota(byTime_.begin(), byTime_.end(), 0);
    std::stable_sort(byTime_.begin(), byTime_.end(),
                     [&](std::size_t a, std::size_t b) { return photos[a].timestamp < photos[b].timestamp; });
    std::size_t floats = 0;
    for (const SyntheticPhoto& photo : photos)
        floats += photo.print.size();
    // Room for every print at once, so the copying never runs past the end and allocates nothing
    // while timed.
    copied_.resize(floats);
    measureMs(5);
}

double Floor::onceMs()
{
    const auto begin = std::chrono::steady_clock::now();
    // The caller's bytes, once, in time order (as the calls read them).
    std::vector<const float*> printOf(photos_.size(), nullptr);
    float* out = copied_.data();
    for (std::size_t i : byTime_) {
        const auto& print = photos_[i].print;
        if (print.empty())
            continue;
        std::memcpy(out, print.data(), print.size() * sizeof(float));
        // Photos without a print keep their nullptr, and both pairs they belong to are skipped
        // below.
        printOf[i] = out;
        out += print.size();
    }
    // One cosine per pair of time neighbours, summed in double.
    double total = 0;
    for (std::size_t k = 1; k < byTime_.size(); ++k) {
        const float* a = printOf[byTime_[k - 1]];
        const float* b = printOf[byTime_[k]];
        if (!a || !b)
            continue;
        double dot = 0, normA = 0, normB = 0;
        // Both prints are read to the length of the later one, so neighbours must have prints of
        // equal length.
        for (std::size_t d = 0; d < photos_[byTime_[k]].print.size(); ++d) {
            dot += static_cast<double>(a[d]) * b[d];
            normA += static_cast<double>(a[d]) * a[d];
            normB += static_cast<double>(b[d]) * b[d];
        }
        total += dot / std::sqrt(normA * normB);
    }
    benchmark::DoNotOptimize(total);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

double Floor::measureMs(int runs)
{
    // Warm, as the caller's bytes are when handed in: one pass untimed.
    onceMs();
    for (int run = 0; run < runs; ++run)
        runsMs_.push_back(onceMs());
    return medianMs();
}

void Floor::measureBetween(benchmark::State& state)
{
    state.PauseTiming();
    // Two passes, of which the second is kept.
    measureMs(1);
    state.ResumeTiming();
}

double Floor::medianMs() const
{
    // A copy, because nth_element reorders what it is given. At least one run must exist. For an
    // even number the upper middle one counts: 1, 2, 3 and 9 give 3.
    std::vector<double> runs = runsMs_;
    std::nth_element(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2), runs.end());
    return runs[runs.size() / 2];
}

void Floor::report(benchmark::State& state, const char* ratioName, double milliseconds)
{
    state.counters["floor_ms"] = medianMs();
    // 30 ms against a floor of 2 ms is reported as 15.
    state.counters[ratioName] = milliseconds / medianMs();
}
