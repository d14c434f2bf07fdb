#pragma once

#include "TestPhotos.h"

#include "distribution/DistributionItem.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

// Distribution items for the tests: single ones, and seeded made-up
// collections with bursts, equal capture times, places, repeated items and
// collections whose time gaps are all too short for the distance model.
tessel::Ref<tessel::DistributionItem> distributionItem(const TestPhoto& photo, const std::u16string& moment);

struct DistributionInput {
    std::vector<tessel::Ref<tessel::DistributionItem>> owned;
    std::vector<const tessel::DistributionItem*> items;
    int32_t countOfPages = 0;
    int32_t maxMediaItemsPerPage = 0;
};

DistributionInput seededDistributionInput(uint64_t seed, int32_t largestCount);
