#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A seeded, made-up photo collection with the shape of a real one: days of
// activity, bursts of shots seconds apart, GPS tracks with a few jumps,
// screenshots, small photos, labels, faces and feature prints that cluster
// per scene. Plain data, so a benchmark can build it in any way.
struct SyntheticFace {
    float left, top, width, height;
    float leftEye, rightEye, smiling, eulerY;
};

struct SyntheticPhoto {
    std::string id;
    int64_t timestamp = 0;
    int32_t width = 4032;
    int32_t height = 3024;
    bool screenshot = false;
    std::optional<std::pair<double, double>> place;
    // Absent for photos the caller did not analyse.
    bool analysed = true;
    float aestheticsScore = 0;
    std::vector<float> print;
    std::vector<std::pair<std::string, float>> labels;
    std::vector<SyntheticFace> faces;
};

class SyntheticCollection {
public:
    enum class Variant {
        Typical,
        // A fifth of the photos carry one timestamp (e.g. copied without
        // capture time).
        SharedTimestamp,
    };

    static std::vector<SyntheticPhoto> generate(std::size_t count, Variant variant, uint64_t seed = 20240501);
};
