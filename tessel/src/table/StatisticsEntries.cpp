// Entries of the vector measures, medians and the distance model.

#include "collection/ListValues.h"
#include "distance/WeightedDistanceModel.h"
#include "statistics/ExponentialDistribution.h"
#include "statistics/Median.h"
#include "statistics/VectorMeasures.h"
#include "table/Boundary.h"
#include "table/Entries.h"

namespace tessel::entries {

using namespace boundary;

double cosineSimilarity(tessel_handle a, tessel_handle b)
{
    // Both lists are turned into plain floats before the measure runs, so the measure never sees
    // boxes. C++ leaves the order of the two conversions open, so when both arguments are bad,
    // which one is reported is not fixed.
    return guarded([&] {
        return VectorMeasures::cosineSimilarity(ListValues::floats(object<ObjectList>(a, "The first vector")),
                                                ListValues::floats(object<ObjectList>(b, "The second vector")));
    });
}

double hammingDistance(tessel_handle a, tessel_handle b)
{
    // Elements are read as booleans here, floats for the cosine and ints for Jaccard; a list has
    // to hold what its measure reads.
    return guarded([&] {
        return VectorMeasures::hammingDistance(ListValues::booleans(object<ObjectList>(a, "The first vector")),
                                               ListValues::booleans(object<ObjectList>(b, "The second vector")));
    });
}

double jaccardDistance(tessel_handle a, tessel_handle b)
{
    return guarded([&] {
        return VectorMeasures::jaccardDistance(ListValues::ints(object<ObjectList>(a, "The first vector")),
                                               ListValues::ints(object<ObjectList>(b, "The second vector")));
    });
}

// No entry makes an array of Double, so the array form takes a list of
// boxed Double values like the list form.
tessel_handle median_doubleArray(tessel_handle values)
{
    // When Median::of gives no value the caller gets NULL, not a box holding zero.
    return guarded([&] { return boxedOrNull(Median::of(ListValues::doubles(object<ObjectList>(values, "The values")))); });
}

tessel_handle median_doubleList(tessel_handle values)
{
    return median_doubleArray(values);
}

tessel_handle median_longList(tessel_handle values)
{
    return guarded([&] {
        const auto median = Median::of(ListValues::longs(object<ObjectList>(values, "The values")));
        // The result is boxed as a long, so it is a whole number: the list 1, 2 cannot give 1.5
        // here. NULL again stands for no median.
        return median ? handle(make<BoxedLong>(*median)) : tessel_handle{nullptr};
    });
}

// WeightedDistanceModel

tessel_handle WeightedDistanceModel_new(tessel_handle mediaItems)
{
    return guarded([&] {
        // Taken as a non-const reference because the caller's own list is frozen below.
        auto& items = object<ObjectList>(mediaItems, "The media items");
        // Built before the freeze, so if the constructor throws, the list is left as it was.
        auto model = make<WeightedDistanceModel>(items);
        // A list given to a constructor becomes immutable, though the model
        // keeps only what it learnt from it.
        items.freeze();
        // The local is moved because it is an argument here and not the returned value itself, so
        // C++ would otherwise copy the reference.
        return handle(std::move(model));
    });
}

tessel_handle WeightedDistanceModel_locationDistribution(tessel_handle self)
{
    return get<WeightedDistanceModel>(self, [](const WeightedDistanceModel& model) {
        return handle(model.locationDistribution());
    });
}

tessel_handle WeightedDistanceModel_timeDistribution(tessel_handle self)
{
    return get<WeightedDistanceModel>(self, [](const WeightedDistanceModel& model) {
        return handle(model.timeDistribution());
    });
}

double WeightedDistanceModel_distance(tessel_handle self, tessel_handle a, tessel_handle b)
{
    return get<WeightedDistanceModel>(self, [&](const WeightedDistanceModel& model) {
        // Both handles must hold a MediaItem; the model compares items, not feature vectors passed
        // in by the caller.
        return model.distance(object<MediaItem>(a, "The first media item"), object<MediaItem>(b, "The second media item"));
    });
}

// ExponentialDistribution

tessel_handle ExponentialDistribution_new(double rate)
{
    // The rate is passed on as given, so a limit on zero, negative or NaN rates belongs in the
    // constructor.
    return guarded([&] { return handle(make<ExponentialDistribution>(rate)); });
}

double ExponentialDistribution_cdf(tessel_handle self, double x)
{
    return get<ExponentialDistribution>(self, [&](const ExponentialDistribution& distribution) {
        return distribution.cdf(x);
    });
}

} // namespace tessel::entries
