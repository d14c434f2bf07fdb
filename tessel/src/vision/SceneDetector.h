#pragma once

#include "data/TypedIdentifier.h"
#include "statistics/NeighbourSplit.h"
#include "text/Fields.h"
#include "vision/FeaturePrint.h"
#include "vision/FeaturePrintSimilarity.h"
#include "vision/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace tessel {

// Cuts the time-ordered values of a collection into scenes: runs whose
// feature prints stay close, never spanning two groups (moments). The
// detector reaches a value only through its four selectors, which must
// return pointers that live as long as the values.
template <class T>
class SceneDetector {
public:
    using IdSelector = std::function<const MediaId*(const T&)>;
    using TimestampSelector = std::function<int64_t(const T&)>;
    using GroupSelector = std::function<const Object*(const T&)>;
    using FeaturePrintSelector = std::function<const FeaturePrint*(const T&)>;

    // The print distance of two values; it must equal similarityDistance of
    // their prints (a caller that worked them out already hands them in).
    using DistanceSelector = std::function<double(const T&, const T&)>;
    // The id text of a run of values; it must equal the digest of their
    // media ids (a caller that holds the ids' texts together hands it in).
    using RunDigest = std::function<std::u16string(const std::vector<T>&)>;

    static constexpr int windowRadius = 2;

    SceneDetector(IdSelector idSelector, TimestampSelector timestampSelector, GroupSelector groupSelector,
                  FeaturePrintSelector featurePrintSelector, DistanceSelector distanceSelector = nullptr,
                  RunDigest runDigest = nullptr)
        : idSelector_(std::move(idSelector)), timestampSelector_(std::move(timestampSelector)),
          groupSelector_(std::move(groupSelector)), featurePrintSelector_(std::move(featurePrintSelector)),
          distanceSelector_(std::move(distanceSelector)), runDigest_(std::move(runDigest))
    {
    }

    // Sorted by timestamp, ties by id (absent ids first), then split.
    std::vector<Scene<T>> process(std::vector<T> values) const
    {
        const auto earlier = [this](const T& a, const T& b) {
            const int64_t ta = timestampSelector_(a);
            const int64_t tb = timestampSelector_(b);
            if (ta != tb)
                return ta < tb;
            const MediaId* ida = idSelector_(a);
            const MediaId* idb = idSelector_(b);
            if (!ida || !idb)
                return !ida && idb;
            return ida->compareTo(*idb) < 0;
        };
        // Callers that hold the values in this order already pay one pass.
        if (!std::is_sorted(values.begin(), values.end(), earlier))
            std::stable_sort(values.begin(), values.end(), earlier);
        const auto runs = NeighbourSplit::splitByNeighbourDistances(
            values, windowRadius, [this](const T& a, const T& b) { return distance(a, b); },
            [this](double d, const std::vector<double>& window, const T& previous, const T& current) {
                return threshold(d, window, previous, current);
            });
        std::vector<Scene<T>> scenes;
        scenes.reserve(runs.size());
        for (const auto& run : runs) {
            if (runDigest_ && !run.empty())
                scenes.push_back(Scene<T>{make<SceneId>(runDigest_(run)), run});
            else
                scenes.push_back(Scene<T>::create(run, idSelector_));
        }
        return scenes;
    }

    double distance(const T& a, const T& b) const
    {
        if (distanceSelector_)
            return distanceSelector_(a, b);
        return FeaturePrintSimilarity::similarityDistance(featurePrintSelector_(a), featurePrintSelector_(b));
    }

    // True when current starts a new scene: another group, or a distance
    // at the bound min(mean of the window + 0.138, 0.37) or above between
    // prints that are not similar. A NaN bound never cuts. distance is that
    // of previous and current, which also tells whether they are similar.
    bool threshold(double distance, const std::vector<double>& window, const T& previous, const T& current) const
    {
        if (!Fields::same(groupSelector_(previous), groupSelector_(current)))
            return true;
        double sum = 0;
        for (double value : window)
            sum += value;
        const double mean = sum / static_cast<double>(window.size());
        const double raised = mean + 0.138;
        if (std::isnan(raised))
            return false;
        const double bound = std::min(raised, 0.37);
        return distance >= bound
            && !FeaturePrintSimilarity::isSimilarAtDistance(featurePrintSelector_(previous),
                                                            featurePrintSelector_(current), distance);
    }

private:
    const IdSelector idSelector_;
    const TimestampSelector timestampSelector_;
    const GroupSelector groupSelector_;
    const FeaturePrintSelector featurePrintSelector_;
    const DistanceSelector distanceSelector_;
    const RunDigest runDigest_;
};

} // namespace tessel
