/*
 * Stores one detected face as a bounding box and seven floats, and compares, hashes and prints
 * them. Only the box is checked, for null; the floats are taken as given, NaN included.
 * Construction ends with a freeze, and freezeReferences passes a freeze on to the box. Equality
 * and hash cover the same eight fields, so a field added to equals belongs in hashCode as well.
 */
#include "vision/Face.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

Face::Face(Ref<Rect> boundingBox, float smilingProbability, float leftEyeOpenProbability,
           float rightEyeOpenProbability, float eulerY, float positionQuality, float sizeQuality, float captureQuality)
    : boundingBox_(std::move(boundingBox)), smilingProbability_(smilingProbability),
      leftEyeOpenProbability_(leftEyeOpenProbability), rightEyeOpenProbability_(rightEyeOpenProbability),
      eulerY_(eulerY), positionQuality_(positionQuality), sizeQuality_(sizeQuality), captureQuality_(captureQuality)
{
    // Tests the member, as the parameter has been moved from in the initializer list.
    if (!boundingBox_)
        throw NullPointerError("The bounding box of a face is null");
    freeze();
}

void Face::freezeReferences()
{
    boundingBox_->freeze();
}

const TypeRecord& Face::type() const
{
    return types::Face;
}

bool Face::equals(const Object* other) const
{
    const auto* face = dynamic_cast<const Face*>(other);
    // With Fields::same two faces that both hold NaN in a field can still be equal, which == on
    // floats would deny.
    return face && Fields::same(boundingBox_.get(), face->boundingBox_.get())
        && Fields::same(smilingProbability_, face->smilingProbability_)
        && Fields::same(leftEyeOpenProbability_, face->leftEyeOpenProbability_)
        && Fields::same(rightEyeOpenProbability_, face->rightEyeOpenProbability_)
        && Fields::same(eulerY_, face->eulerY_) && Fields::same(positionQuality_, face->positionQuality_)
        && Fields::same(sizeQuality_, face->sizeQuality_) && Fields::same(captureQuality_, face->captureQuality_);
}

int32_t Face::hashCode() const
{
    int32_t h = Fields::hash(boundingBox_.get());
    // The order is part of the result, as each step multiplies the hash so far by 31.
    for (float value : {smilingProbability_, leftEyeOpenProbability_, rightEyeOpenProbability_, eulerY_,
                        positionQuality_, sizeQuality_, captureQuality_})
        h = Fields::combine(h, Fields::hash(value));
    return h;
}

std::u16string Face::toString() const
{
    return TextForm("Face")
        .field("boundingBox", boundingBox_.get())
        .field("smilingProbability", smilingProbability_)
        .field("leftEyeOpenProbability", leftEyeOpenProbability_)
        .field("rightEyeOpenProbability", rightEyeOpenProbability_)
        .field("eulerY", eulerY_)
        .field("positionQuality", positionQuality_)
        .field("sizeQuality", sizeQuality_)
        .field("captureQuality", captureQuality_)
        .text();
}

} // namespace tessel
