#pragma once

#include "collection/ObjectList.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"
#include "vision/FeaturePrint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A photo with everything the selection reads: rating, favourite, faces,
// aesthetics, convenience, labels and a print. analysed = false leaves the
// vision attributes out altogether.
struct Shot {
    std::u16string id;
    int64_t timestamp = 1000;
    int32_t rating = 0;
    bool favorite = false;
    bool screenshot = false;
    int32_t width = 4000;
    int32_t height = 3000;
    std::optional<std::pair<double, double>> place;
    bool analysed = true;
    std::optional<float> aesthetics;
    std::optional<float> interesting;
    std::optional<float> convenience;
    std::vector<float> faceQualities;
    std::optional<std::vector<std::pair<std::u16string, float>>> labels;
    tessel::Ref<tessel::FeaturePrint> print;

    tessel::Ref<tessel::MediaItem> build() const;
};

inline Shot shotAt(std::u16string id, int64_t timestamp)
{
    Shot shot;
    shot.id = std::move(id);
    shot.timestamp = timestamp;
    return shot;
}

std::vector<tessel::Ref<tessel::MediaItem>> build(const std::vector<Shot>& shots);
std::vector<const tessel::MediaItem*> pointers(const std::vector<tessel::Ref<tessel::MediaItem>>& items);

// A print pointing along axis (160 values, one of them 1).
tessel::Ref<tessel::FeaturePrint> axisPrint(std::size_t axis);
// A unit print at the given cosine to axis 0, in the plane of axes 0 and 1.
tessel::Ref<tessel::FeaturePrint> printAtCosine(double cosine);
