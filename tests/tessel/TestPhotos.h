#pragma once

#include "collection/ObjectList.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"
#include "vision/MobileNetFeaturePrint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The smallest media items the analysis tests need: an id, a capture time
// and optionally a place, a print, a screenshot flag or a small size.
struct TestPhoto {
    std::u16string id;
    int64_t timestamp = 1000;
    std::optional<std::pair<double, double>> place;
    tessel::Ref<tessel::FeaturePrint> print;
    bool screenshot = false;
    int32_t width = 4000;
    int32_t height = 3000;

    TestPhoto& at(double lat, double lon)
    {
        place = std::make_pair(lat, lon);
        return *this;
    }
    TestPhoto& with(tessel::Ref<tessel::FeaturePrint> featurePrint)
    {
        print = std::move(featurePrint);
        return *this;
    }

    tessel::Ref<tessel::MediaItem> build() const;
};

inline TestPhoto photo(std::u16string id, int64_t timestamp)
{
    TestPhoto p;
    p.id = std::move(id);
    p.timestamp = timestamp;
    return p;
}

tessel::Ref<tessel::ObjectList> listOf(const std::vector<tessel::Ref<tessel::MediaItem>>& items);

// A print of 160 values: `lead` at the front, the rest zero.
tessel::Ref<tessel::MobileNetFeaturePrint> printOf(std::vector<float> lead);
