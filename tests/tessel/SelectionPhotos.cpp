/*
 * Turns the plain Shot descriptions of the selection tests into real media items, and supplies
 * feature prints with a known direction. Shot::build assembles an item from the inside out,
 * metadata and vision attributes first, and leaves whatever the shot does not set as null. The
 * free functions build whole lists, lend raw pointers to them and make prints whose similarity a
 * test can choose.
 */
#include "SelectionPhotos.h"

#include "data/TypedIdentifier.h"
#include "geo/Coordinate.h"
#include "media/MediaMetadata.h"
#include "vision/AestheticsAttributes.h"
#include "vision/ConvenienceClassification.h"
#include "vision/Face.h"
#include "vision/Label.h"
#include "vision/MobileNetFeaturePrint.h"
#include "vision/Rect.h"
#include "vision/VisionAttributes.h"

#include <cmath>

using namespace tessel;

Ref<MediaItem> Shot::build() const
{
    Ref<Coordinate> coordinate;
    if (place)
        coordinate = make<Coordinate>(place->first, place->second);
    auto metadata = make<MediaMetadata>(width, height, timestamp, coordinate, screenshot, rating, favorite,
                                        std::nullopt, std::nullopt);
    Ref<VisionAttributes> attributes;
    if (analysed) {
        Ref<AestheticsAttributes> aestheticsAttributes;
        // Just the fourth value comes from the shot; the fixed 0.5 for the others keeps them from
        // telling two photos apart.
        if (interesting)
            aestheticsAttributes = make<AestheticsAttributes>(0.5f, 0.5f, 0.5f, *interesting, 0.5f, 0.5f);
        Ref<ConvenienceClassification> classification;
        if (convenience)
            classification = make<ConvenienceClassification>(*convenience);
        std::vector<Ref<Object>> faces;
        // All faces have the same box and scores and differ in their quality alone.
        for (float quality : faceQualities)
            faces.push_back(make<Face>(make<Rect>(0.1f, 0.1f, 0.2f, 0.2f), 0.5f, 0.9f, 0.9f, 0.0f, 0.5f, 0.5f, quality));
        Ref<ObjectList> labelList;
        // Unset labels give a null list, whereas an empty vector gives an empty list. Faces have
        // no such difference: an analysed photo without any gets an empty list.
        if (labels) {
            std::vector<Ref<Object>> elements;
            for (const auto& [text, confidence] : *labels)
                elements.push_back(Label::create(text, confidence));
            labelList = ObjectList::readOnly(std::move(elements));
        }
        attributes = make<VisionAttributes>(aesthetics, aestheticsAttributes, classification, print,
                                            ObjectList::readOnly(std::move(faces)), labelList);
    }
    return make<MediaItem>(make<MediaId>(id), metadata, attributes);
}

std::vector<Ref<MediaItem>> build(const std::vector<Shot>& shots)
{
    std::vector<Ref<MediaItem>> items;
    for (const Shot& shot : shots)
        items.push_back(shot.build());
    return items;
}

// The pointers are borrowed, so the items must stay alive for as long as the result is used.
std::vector<const MediaItem*> pointers(const std::vector<Ref<MediaItem>>& items)
{
    std::vector<const MediaItem*> result;
    for (const auto& item : items)
        result.push_back(item.get());
    return result;
}

Ref<FeaturePrint> axisPrint(std::size_t axis)
{
    std::vector<float> values(MobileNetFeaturePrint::featureSize, 0.0f);
    // The axis must be below featureSize, as the index is not checked.
    values[axis] = 1.0f;
    return make<MobileNetFeaturePrint>(std::move(values));
}

Ref<FeaturePrint> printAtCosine(double cosine)
{
    std::vector<float> values(MobileNetFeaturePrint::featureSize, 0.0f);
    values[0] = static_cast<float>(cosine);
    // Completes the vector to length 1: a cosine of 0.6 gives 0.8 here. The cosine must lie within
    // -1 to 1, or the root is not a number.
    values[1] = static_cast<float>(std::sqrt(1.0 - cosine * cosine));
    return make<MobileNetFeaturePrint>(std::move(values));
}
