/*
 * Builds media objects from the short test descriptions, leaving out whatever a test did not set.
 */
#include "TestPhotos.h"

#include "data/TypedIdentifier.h"
#include "geo/Coordinate.h"
#include "media/MediaMetadata.h"
#include "vision/VisionAttributes.h"

using namespace tessel;

Ref<MediaItem> TestPhoto::build() const
{
    Ref<Coordinate> coordinate;
    // Without a place the reference stays null, so the metadata has no coordinate; attributes
    // follow the same pattern for the print.
    if (place)
        coordinate = make<Coordinate>(place->first, place->second);
    auto metadata = make<MediaMetadata>(width, height, timestamp, coordinate, screenshot, 0, false, std::nullopt,
                                        std::nullopt);
    Ref<VisionAttributes> attributes;
    if (print)
        attributes = make<VisionAttributes>(std::nullopt, nullptr, nullptr, print, nullptr, nullptr);
    return make<MediaItem>(make<MediaId>(id), metadata, attributes);
}

Ref<ObjectList> listOf(const std::vector<Ref<MediaItem>>& items)
{
    return ObjectList::readOnly(std::vector<Ref<Object>>(items.begin(), items.end()));
}

Ref<MobileNetFeaturePrint> printOf(std::vector<float> lead)
{
    // Pads with zeros or cuts to the fixed size, so a longer lead loses its tail.
    lead.resize(MobileNetFeaturePrint::featureSize, 0.0f);
    return make<MobileNetFeaturePrint>(std::move(lead));
}
