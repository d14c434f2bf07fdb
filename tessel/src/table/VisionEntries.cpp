// Entries of the vision attributes: aesthetics, convenience, faces, labels,
// rectangles, feature-print base and the free functions over them.

#include "collection/ObjectList.h"
#include "media/MediaItem.h"
#include "runtime/Error.h"
#include "runtime/Immortal.h"
#include "runtime/PlainSingleObject.h"
#include "table/Boundary.h"
#include "table/Entries.h"
#include "text/Utf8.h"
#include "vision/AestheticsAttributes.h"
#include "vision/AiAttributes.h"
#include "vision/ConvenienceClassification.h"
#include "vision/Face.h"
#include "vision/FaceRanges.h"
#include "vision/FeaturePrint.h"
#include "vision/Label.h"
#include "vision/Rect.h"
#include "vision/VisionAttributes.h"
#include "vision/VisionFunctions.h"

namespace tessel::entries {

using namespace boundary;

// A getter entry whose value needs no conversion for the caller.
#define TESSEL_PLAIN_GETTER(Class, entry, result, member)                                 \
    result Class##_##entry(tessel_handle self)                                            \
    {                                                                                     \
        return get<Class>(self, [](const Class& value) { return value.member(); });      \
    }
// A getter entry that hands out an object (or NULL when absent).
#define TESSEL_OBJECT_GETTER(Class, entry, member)                                        \
    tessel_handle Class##_##entry(tessel_handle self)                                     \
    {                                                                                     \
        return get<Class>(self, [](const Class& value) { return handle(value.member()); }); \
    }

// Free functions

tessel_bool areEyesOpen(tessel_handle face)
{
    // The predicates on faces share one shape: the handle is resolved to a Face, VisionFunctions
    // decides, and toFlag turns the bool into the caller's flag type. Thresholds belong in
    // VisionFunctions, not here.
    return guarded([&] { return toFlag(VisionFunctions::areEyesOpen(object<Face>(face, "The face"))); });
}

float averageCaptureQuality(tessel_handle faces)
{
    // The type check covers the list and not its elements. What an empty list averages to is
    // settled in VisionFunctions::averageCaptureQuality.
    return guarded([&] { return VisionFunctions::averageCaptureQuality(object<ObjectList>(faces, "The faces")); });
}

tessel_bool canSeeLeftEye(tessel_handle face)
{
    return guarded([&] { return toFlag(VisionFunctions::canSeeLeftEye(object<Face>(face, "The face"))); });
}

tessel_bool canSeeMostOfFace(tessel_handle face)
{
    return guarded([&] { return toFlag(VisionFunctions::canSeeMostOfFace(object<Face>(face, "The face"))); });
}

tessel_bool canSeeRightEye(tessel_handle face)
{
    return guarded([&] { return toFlag(VisionFunctions::canSeeRightEye(object<Face>(face, "The face"))); });
}

tessel_handle combineVisionAttributes(tessel_handle mediaItem, tessel_handle visionAttributes)
{
    return guarded([&] {
        // The attributes may be absent, while the media item is resolved with object as a
        // mandatory argument. The local holds the reference for the whole call, since get below
        // yields a bare pointer that is null when nothing was passed.
        const auto attributes = optional<VisionAttributes>(visionAttributes, "The vision attributes");
        return handle(VisionFunctions::combineVisionAttributes(object<MediaItem>(mediaItem, "The media item"), attributes.get()));
    });
}

float distanceTo_rects(tessel_handle a, tessel_handle b)
{
    return guarded([&] { return VisionFunctions::distanceTo(object<Rect>(a, "The first rectangle"), object<Rect>(b, "The second rectangle")); });
}

tessel_bool isConvenience_classification(tessel_handle classification)
{
    // Here the object answers for itself; VisionFunctions is not involved.
    return guarded([&] { return toFlag(object<ConvenienceClassification>(classification, "The classification").isConvenience()); });
}

tessel_bool isSmiling(tessel_handle face)
{
    return guarded([&] { return toFlag(VisionFunctions::isSmiling(object<Face>(face, "The face"))); });
}

tessel_handle toRelative(tessel_handle rect, int32_t width, int32_t height)
{
    // The result is a separate Rect with its own handle. Width and height go on unchecked, in that
    // order, and swapping them would compile without a warning.
    return guarded([&] { return handle(VisionFunctions::toRelative(object<Rect>(rect, "The rect"), width, height)); });
}

// AestheticsAttributes

tessel_handle AestheticsAttributes_new(float colorHarmony, float depthOfField, float goodLighting,
                                       float interestingContent, float objectEmphasis, float vividColors)
{
    // Six arguments of the same type follow each other, so a swapped pair would go unnoticed by
    // the compiler. This order is also the order of component1 to component6 and of the copy
    // entry, and the three must change together.
    return guarded([&] {
        return handle(make<AestheticsAttributes>(colorHarmony, depthOfField, goodLighting, interestingContent,
                                                 objectEmphasis, vividColors));
    });
}

// Each line defines one entry: the second argument is the suffix of its name and the last is the
// member it calls. The component entries repeat the named getters by position, so component3 calls
// goodLighting and component6 calls vividColors. A new field placed in the middle would shift the
// numbers after it.
TESSEL_PLAIN_GETTER(AestheticsAttributes, colorHarmony, float, colorHarmony)
TESSEL_PLAIN_GETTER(AestheticsAttributes, depthOfField, float, depthOfField)
TESSEL_PLAIN_GETTER(AestheticsAttributes, goodLighting, float, goodLighting)
TESSEL_PLAIN_GETTER(AestheticsAttributes, interestingContent, float, interestingContent)
TESSEL_PLAIN_GETTER(AestheticsAttributes, objectEmphasis, float, objectEmphasis)
TESSEL_PLAIN_GETTER(AestheticsAttributes, vividColors, float, vividColors)
TESSEL_PLAIN_GETTER(AestheticsAttributes, component1, float, colorHarmony)
TESSEL_PLAIN_GETTER(AestheticsAttributes, component2, float, depthOfField)
TESSEL_PLAIN_GETTER(AestheticsAttributes, component3, float, goodLighting)
TESSEL_PLAIN_GETTER(AestheticsAttributes, component4, float, interestingContent)
TESSEL_PLAIN_GETTER(AestheticsAttributes, component5, float, objectEmphasis)
TESSEL_PLAIN_GETTER(AestheticsAttributes, component6, float, vividColors)

tessel_handle AestheticsAttributes_copy(tessel_handle self, float colorHarmony, float depthOfField, float goodLighting,
                                        float interestingContent, float objectEmphasis, float vividColors)
{
    // Checks the type of self and reads none of its fields. The new object is made from the
    // arguments alone, so to change one field a caller passes the current values of the other
    // five.
    guarded([&] { object<AestheticsAttributes>(self, "The object"); });
    // The constructor entry opens its own guarded block, so it is called after the check and not
    // inside it, which keeps the two from nesting.
    return AestheticsAttributes_new(colorHarmony, depthOfField, goodLighting, interestingContent, objectEmphasis,
                                    vividColors);
}

TESSEL_VALUE_MEMBERS(AestheticsAttributes)

// AiAttributes

tessel_handle AiAttributes_new(float aestheticsScore, tessel_handle convenienceClassification,
                               tessel_handle aestheticsAttributes, tessel_handle featurePrint)
{
    // The three object parts go through required, unlike the same parts in VisionAttributes_new,
    // which are optional. An AiAttributes therefore has a classification, aesthetics and a feature
    // print, and its getters need no absent case.
    return guarded([&] {
        return handle(make<AiAttributes>(aestheticsScore,
                                         required<ConvenienceClassification>(convenienceClassification, "The convenience classification"),
                                         required<AestheticsAttributes>(aestheticsAttributes, "The aesthetics attributes"),
                                         required<FeaturePrint>(featurePrint, "The feature print")));
    });
}

// The named getters are listed by name but the components follow the constructor: score,
// classification, aesthetics, feature print. VisionAttributes has these middle two the other way
// round, so component2 is the classification here and the aesthetics there. Both are plain
// handles, so the compiler will not catch a mix-up.
TESSEL_OBJECT_GETTER(AiAttributes, aestheticsAttributes, aestheticsAttributes)
TESSEL_PLAIN_GETTER(AiAttributes, aestheticsScore, float, aestheticsScore)
TESSEL_OBJECT_GETTER(AiAttributes, convenienceClassification, convenienceClassification)
TESSEL_OBJECT_GETTER(AiAttributes, featurePrint, featurePrint)
TESSEL_PLAIN_GETTER(AiAttributes, component1, float, aestheticsScore)
TESSEL_OBJECT_GETTER(AiAttributes, component2, convenienceClassification)
TESSEL_OBJECT_GETTER(AiAttributes, component3, aestheticsAttributes)
TESSEL_OBJECT_GETTER(AiAttributes, component4, featurePrint)

tessel_handle AiAttributes_copy(tessel_handle self, float aestheticsScore, tessel_handle convenienceClassification,
                                tessel_handle aestheticsAttributes, tessel_handle featurePrint)
{
    // As in the other copy entries, self is checked for its type and otherwise unused.
    guarded([&] { object<AiAttributes>(self, "The object"); });
    // The three parts pass through required again in AiAttributes_new, so a copy cannot drop one
    // by passing NULL.
    return AiAttributes_new(aestheticsScore, convenienceClassification, aestheticsAttributes, featurePrint);
}

TESSEL_VALUE_MEMBERS(AiAttributes)

using AiAttributesClass = PlainSingleObject<types::AiAttributes_Class>;

tessel_handle AiAttributes_Class_instance(void)
{
    // A static local is initialised once, even when several threads make the first call together,
    // and later calls reuse it. The lambda can name it without a capture because it has static
    // storage.
    static Immortal<AiAttributesClass> single;
    return guarded([] { return handleTo(single.get()); });
}

// ConvenienceClassification

tessel_handle ConvenienceClassification_new(float confidence)
{
    return guarded([&] { return handle(make<ConvenienceClassification>(confidence)); });
}

// With a single field, confidence and component1 are two names for the same read.
TESSEL_PLAIN_GETTER(ConvenienceClassification, confidence, float, confidence)
TESSEL_PLAIN_GETTER(ConvenienceClassification, component1, float, confidence)

tessel_handle ConvenienceClassification_copy(tessel_handle self, float confidence)
{
    // A wrong self is caught here although the result depends on the confidence argument alone.
    guarded([&] { object<ConvenienceClassification>(self, "The object"); });
    return ConvenienceClassification_new(confidence);
}

TESSEL_VALUE_MEMBERS(ConvenienceClassification)

using ConvenienceClassificationClass = PlainSingleObject<types::ConvenienceClassification_Class>;

tessel_handle ConvenienceClassification_Class_instance(void)
{
    // Separate from the AiAttributes object above: the two differ in their type record, so each
    // handle is told apart by type.
    static Immortal<ConvenienceClassificationClass> single;
    return guarded([] { return handleTo(single.get()); });
}

// Face

tessel_handle Face_new(tessel_handle boundingBox, float smilingProbability, float leftEyeOpenProbability,
                       float rightEyeOpenProbability, float eulerY, float positionQuality, float sizeQuality,
                       float captureQuality)
{
    // The bounding box is mandatory. The seven floats after it start with the smile, then the left
    // and the right eye; FaceBuilder_build takes the smile after the eyes, so argument lists
    // cannot be carried over between the two.
    return guarded([&] {
        return handle(make<Face>(required<Rect>(boundingBox, "The bounding box"), smilingProbability,
                                 leftEyeOpenProbability, rightEyeOpenProbability, eulerY, positionQuality, sizeQuality,
                                 captureQuality));
    });
}

// The components follow the constructor and not the alphabetical order of the named getters. For
// example captureQuality is the second getter here but component8, while component2 is
// smilingProbability.
TESSEL_OBJECT_GETTER(Face, boundingBox, boundingBox)
TESSEL_PLAIN_GETTER(Face, captureQuality, float, captureQuality)
TESSEL_PLAIN_GETTER(Face, eulerY, float, eulerY)
TESSEL_PLAIN_GETTER(Face, leftEyeOpenProbability, float, leftEyeOpenProbability)
TESSEL_PLAIN_GETTER(Face, positionQuality, float, positionQuality)
TESSEL_PLAIN_GETTER(Face, rightEyeOpenProbability, float, rightEyeOpenProbability)
TESSEL_PLAIN_GETTER(Face, sizeQuality, float, sizeQuality)
TESSEL_PLAIN_GETTER(Face, smilingProbability, float, smilingProbability)
TESSEL_OBJECT_GETTER(Face, component1, boundingBox)
TESSEL_PLAIN_GETTER(Face, component2, float, smilingProbability)
TESSEL_PLAIN_GETTER(Face, component3, float, leftEyeOpenProbability)
TESSEL_PLAIN_GETTER(Face, component4, float, rightEyeOpenProbability)
TESSEL_PLAIN_GETTER(Face, component5, float, eulerY)
TESSEL_PLAIN_GETTER(Face, component6, float, positionQuality)
TESSEL_PLAIN_GETTER(Face, component7, float, sizeQuality)
TESSEL_PLAIN_GETTER(Face, component8, float, captureQuality)

tessel_handle Face_copy(tessel_handle self, tessel_handle boundingBox, float smilingProbability,
                        float leftEyeOpenProbability, float rightEyeOpenProbability, float eulerY,
                        float positionQuality, float sizeQuality, float captureQuality)
{
    // Type check of self; the eight values of the new face come from the arguments.
    guarded([&] { object<Face>(self, "The object"); });
    // The box handle is passed on as it came, and Face_new resolves it and insists on it.
    return Face_new(boundingBox, smilingProbability, leftEyeOpenProbability, rightEyeOpenProbability, eulerY,
                    positionQuality, sizeQuality, captureQuality);
}

TESSEL_VALUE_MEMBERS(Face)

tessel_handle Face_Class_instance(void)
{
    // Face has a class-level object with content, the yaw ranges, so it comes from FaceRanges and
    // not from a PlainSingleObject. Its handle is the self that the range entries below need.
    return guarded([] { return handleTo(FaceRanges::instance()); });
}

// The macro argument serves twice, as the end of the entry's name and as the member called. The
// range belongs to the FaceRanges object, so it is handed out by handleTo as an existing object.
// The const_cast is there because handleTo wants a non-const reference while the getter returns a
// const one; it does not mean the range may be changed.
#define TESSEL_FACE_RANGE(range)                                                                    \
    tessel_handle Face_Class_##range(tessel_handle self)                                            \
    {                                                                                               \
        return get<FaceRanges>(self, [](const FaceRanges& ranges) {                                 \
            return handleTo(const_cast<FloatRange&>(ranges.range()));                               \
        });                                                                                         \
    }
// Defines Face_Class_leftEyeYawRange, which calls leftEyeYawRange on the shared ranges.
TESSEL_FACE_RANGE(leftEyeYawRange)
TESSEL_FACE_RANGE(mostOfFaceYawRange)
TESSEL_FACE_RANGE(rightEyeYawRange)
#undef TESSEL_FACE_RANGE

// FeaturePrint: bare objects of the base, without a vector. Like boxes they
// are not frozen and belong to their thread.

tessel_handle FeaturePrint_new_stored(int32_t, tessel_handle)
{
    // Both parameters are unnamed and ignored, so the result is the same bare object that
    // FeaturePrint_new makes, whatever is passed.
    return guarded([] { return handle(make<FeaturePrint>()); });
}

tessel_handle FeaturePrint_new(void)
{
    return guarded([] { return handle(make<FeaturePrint>()); });
}

// Label

tessel_handle Label_new(const char* label, float confidence)
{
    return guarded([&] {
        // Decoded into room kept per thread: the label copies its text once.
        thread_local std::u16string decoded;
        // Tested before decoding, which reads the text. The throw sits inside guarded so that the
        // error meets the boundary like those of the other entries.
        if (!label)
            throw NullPointerError("The label is null");
        // The buffer outlives the call and keeps its capacity, which saves an allocation when
        // later labels are no longer than earlier ones. This relies on decodeInto replacing what
        // the last label left there.
        Utf8::decodeInto(label, decoded);
        // The label must hold its own copy of the text, as the next call on this thread overwrites
        // the buffer.
        return handle(Label::create(decoded, confidence));
    });
}

float Label_confidence(tessel_handle self)
{
    return get<Label>(self, [](const Label& label) { return label.confidence(); });
}

char* Label_label(tessel_handle self)
{
    // The explicit std::u16string gives string an owned value to convert. The caller receives
    // fresh text on each call and gives it back with releaseString.
    return get<Label>(self, [](const Label& label) { return string(std::u16string(label.label())); });
}

char* Label_component1(tessel_handle self)
{
    // Delegates, so this text too is separate from that of Label_label and is released on its own.
    return Label_label(self);
}

float Label_component2(tessel_handle self)
{
    return Label_confidence(self);
}

tessel_handle Label_copy(tessel_handle self, const char* label, float confidence)
{
    // Checks self before the text is looked at; a null label is then refused by Label_new.
    guarded([&] { object<Label>(self, "The object"); });
    return Label_new(label, confidence);
}

TESSEL_VALUE_MEMBERS(Label)

// Rect

tessel_handle Rect_new(float left, float top, float width, float height)
{
    // The last two values are extents, not the right and bottom edges.
    return guarded([&] { return handle(make<Rect>(left, top, width, height)); });
}

// The components cover the four constructor values and nothing else: bottom, centerX, centerY,
// right and surface have no number. Code that takes a Rect apart by position gets the width as
// component3, not the right edge.
TESSEL_PLAIN_GETTER(Rect, bottom, float, bottom)
TESSEL_PLAIN_GETTER(Rect, centerX, float, centerX)
TESSEL_PLAIN_GETTER(Rect, centerY, float, centerY)
TESSEL_PLAIN_GETTER(Rect, height, float, height)
TESSEL_PLAIN_GETTER(Rect, left, float, left)
TESSEL_PLAIN_GETTER(Rect, right, float, right)
TESSEL_PLAIN_GETTER(Rect, surface, float, surface)
TESSEL_PLAIN_GETTER(Rect, top, float, top)
TESSEL_PLAIN_GETTER(Rect, width, float, width)
TESSEL_PLAIN_GETTER(Rect, component1, float, left)
TESSEL_PLAIN_GETTER(Rect, component2, float, top)
TESSEL_PLAIN_GETTER(Rect, component3, float, width)
TESSEL_PLAIN_GETTER(Rect, component4, float, height)

tessel_handle Rect_copy(tessel_handle self, float left, float top, float width, float height)
{
    // Type check of self; the copy is built from the four arguments.
    guarded([&] { object<Rect>(self, "The object"); });
    return Rect_new(left, top, width, height);
}

TESSEL_VALUE_MEMBERS(Rect)

// VisionAttributes

tessel_handle VisionAttributes_new(tessel_handle aestheticsScore, tessel_handle aestheticsAttributes,
                                   tessel_handle convenienceClassification, tessel_handle featurePrint,
                                   tessel_handle faces, tessel_handle labels)
{
    // Each of the six parts may be missing. The score arrives as a handle to a box, since a bare
    // float has no way to say absent, and optionalFloat unpacks it. Faces and labels are checked
    // to be lists, but their elements are not checked here.
    return guarded([&] {
        return handle(make<VisionAttributes>(
            optionalFloat(aestheticsScore), optional<AestheticsAttributes>(aestheticsAttributes, "The aesthetics attributes"),
            optional<ConvenienceClassification>(convenienceClassification, "The convenience classification"), optional<FeaturePrint>(featurePrint, "The feature print"),
            optional<ObjectList>(faces, "The faces"), optional<ObjectList>(labels, "The labels")));
    });
}

tessel_handle VisionAttributes_aestheticsScore(tessel_handle self)
{
    // The reverse of optionalFloat in the constructor: a present score is boxed and an absent one
    // becomes NULL. This is why the plain getter macro does not fit, and why the caller has a
    // handle to release for a number.
    return get<VisionAttributes>(self, [](const VisionAttributes& value) { return boxedOrNull(value.aestheticsScore()); });
}

// These getters return NULL for a part that was not given, so callers must test the handle before
// using it as self elsewhere.
TESSEL_OBJECT_GETTER(VisionAttributes, aestheticsAttributes, aestheticsAttributes)
TESSEL_OBJECT_GETTER(VisionAttributes, convenienceClassification, convenienceClassification)
TESSEL_OBJECT_GETTER(VisionAttributes, faces, faces)
TESSEL_OBJECT_GETTER(VisionAttributes, featurePrint, featurePrint)
TESSEL_OBJECT_GETTER(VisionAttributes, labels, labels)

tessel_handle VisionAttributes_component1(tessel_handle self)
{
    // Goes through the named entry, which opens the boundary itself; a score that is absent is
    // NULL here too.
    return VisionAttributes_aestheticsScore(self);
}

// The numbers follow the constructor, with the feature print as component4 ahead of the faces and
// labels, although the getters above list faces first.
TESSEL_OBJECT_GETTER(VisionAttributes, component2, aestheticsAttributes)
TESSEL_OBJECT_GETTER(VisionAttributes, component3, convenienceClassification)
TESSEL_OBJECT_GETTER(VisionAttributes, component4, featurePrint)
TESSEL_OBJECT_GETTER(VisionAttributes, component5, faces)
TESSEL_OBJECT_GETTER(VisionAttributes, component6, labels)

tessel_handle VisionAttributes_copy(tessel_handle self, tessel_handle aestheticsScore,
                                    tessel_handle aestheticsAttributes, tessel_handle convenienceClassification,
                                    tessel_handle featurePrint, tessel_handle faces, tessel_handle labels)
{
    // Type check of self. NULL for a part means absent in the copy, not unchanged, so parts to
    // keep must be read from the original and passed in.
    guarded([&] { object<VisionAttributes>(self, "The object"); });
    // The arguments are forwarded in the constructor's order; as they are all handles, a swap
    // would surface at run time and not when compiling.
    return VisionAttributes_new(aestheticsScore, aestheticsAttributes, convenienceClassification, featurePrint, faces,
                                labels);
}

TESSEL_VALUE_MEMBERS(VisionAttributes)

} // namespace tessel::entries
