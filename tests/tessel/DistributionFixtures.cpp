/*
 * Builds distribution items for the tests, either one at a time from a photo and a moment name or
 * as a whole made-up collection drawn from a seed. The collection is generated along a growing
 * capture time, sometimes shuffled, and then listed a second time as plain pointers for the calls
 * under test. Those pointers stay valid as long as the owning list in the same result does.
 */
#include "DistributionFixtures.h"

#include <algorithm>
#include <random>

using namespace tessel;

Ref<DistributionItem> distributionItem(const TestPhoto& photo, const std::u16string& moment)
{
    return make<DistributionItem>(photo.build(), make<MomentId>(moment));
}

namespace {

// Widens character by character, which is right for ASCII only.
std::u16string text(const std::string& ascii)
{
    return {ascii.begin(), ascii.end()};
}

} // namespace

DistributionInput seededDistributionInput(uint64_t seed, int32_t largestCount)
{
    // All draws come from this one generator in sequence, so adding, removing or reordering a draw
    // changes what a seed yields from there on.
    std::mt19937_64 random(seed);
    const auto uniform = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(random); };
    const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };

    DistributionInput input;
    const auto count = static_cast<int32_t>(uniform(1, largestCount));
    // Every gap within 5 s leaves the model without a time rate.
    const bool shortGapsOnly = chance(0.15);
    int64_t timestamp = 1600000000000;
    int32_t moment = 0;
    double lat = 48.1, lon = 11.5;
    for (int32_t i = 0; i < count; ++i) {
        // Each round adds exactly one item, so i items exist here and the index drawn below is in
        // range.
        if (i > 0 && chance(0.05)) {
            // The same photo given again, as the same or an equal item.
            const Ref<DistributionItem> again = input.owned[static_cast<std::size_t>(uniform(0, i - 1))];
            input.owned.push_back(chance(0.5) ? again : make<DistributionItem>(again->mediaItem(), again->momentId()));
            continue;
        }
        // The chances apply one after another. Outside short-gap collections about 15% of gaps are
        // zero, 42.5% are 1 to 4 s, 25.5% a minute to an hour, 12% up to some eight hours and 5% a
        // day or more.
        int64_t gap = 0;
        if (shortGapsOnly)
            gap = uniform(0, 4000);
        else if (chance(0.15))
            gap = 0;
        else if (chance(0.5))
            gap = uniform(1000, 4000);
        else if (chance(0.6))
            gap = uniform(60000, 3600000);
        else if (chance(0.7))
            gap = uniform(3600000, 30000000);
        else
            gap = uniform(86400000, 400000000);
        timestamp += gap;
        if (i == 0 || gap > 3600000 || chance(0.04))
            ++moment;
        TestPhoto photo;
        // Either i or count + i: the two ranges do not overlap, so ids stay unique, yet their
        // order differs from capture order.
        photo.id = text("p" + std::to_string(uniform(0, 1) ? i : count + i));
        photo.timestamp = timestamp;
        if (chance(0.6)) {
            lat += std::uniform_real_distribution<double>(-0.01, 0.01)(random);
            lon += std::uniform_real_distribution<double>(-0.01, 0.01)(random);
            photo.at(lat, lon);
        }
        input.owned.push_back(distributionItem(photo, text("m" + std::to_string(moment))));
    }
    if (chance(0.5))
        std::shuffle(input.owned.begin(), input.owned.end(), random);
    // Filled after the shuffle, so both lists have the same order.
    for (const auto& item : input.owned)
        input.items.push_back(item.get());
    // One time in ten this may be zero or negative; otherwise it can exceed the number of items,
    // so that the case with a page for each item occurs too.
    input.countOfPages = static_cast<int32_t>(chance(0.1) ? uniform(-3, 1) : uniform(1, count + 2));
    input.maxMediaItemsPerPage = static_cast<int32_t>(uniform(-1, 8));
    return input;
}
