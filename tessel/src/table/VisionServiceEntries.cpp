// Entries of the face builder, scale modes and the operations that are
// declared but not implemented (face detector and scaling).

#include "runtime/Immortal.h"
#include "runtime/PlainSingleObject.h"
#include "table/Boundary.h"
#include "table/Entries.h"
#include "vision/FaceBuilder.h"
#include "vision/ScaleMode.h"

namespace tessel::entries {

using namespace boundary;

namespace {

using FaceDetectorClass = PlainSingleObject<types::FaceDetector_Class>;
using ScaleModeClass = PlainSingleObject<types::ScaleMode_Class>;

// One object for the whole process. FaceDetector_Class_instance hands out handles to it, and the
// create entries take such a handle as self.
Immortal<FaceDetectorClass> faceDetectorClass;
Immortal<ScaleModeClass> scaleModeClass;

// The operations exist with their shapes but always fail, whatever the
// arguments.
template <class Self>
tessel_handle notImplementedOn(tessel_handle self)
{
    // The return type has to be spelled out: a lambda that does nothing but throw would be deduced
    // as void, and get could not pass a tessel_handle back. Self is resolved before the lambda can
    // run, so NotImplementedError is thrown after that step.
    return get<Self>(self, [](const Self&) -> tessel_handle { throw NotImplementedError(); });
}

tessel_handle handleTo(const ScaleMode& mode)
{
    // Modes are shared const objects, while boundary::handleTo wants a non-const reference, hence
    // the cast. The qualifier is needed: the plain name would find this overload first and call
    // itself without end.
    return boundary::handleTo(const_cast<ScaleMode&>(mode));
}

} // namespace

// FaceBuilder

tessel_handle FaceBuilder_instance(void)
{
    // Qualified because the handleTo overload above, meant for scale modes, hides the general one
    // in this file.
    return guarded([] { return boundary::handleTo(FaceBuilder::instance()); });
}

tessel_handle FaceBuilder_build(tessel_handle self, tessel_handle boundingBox, int32_t sizeFactor,
                                float leftEyeOpenProbability, float rightEyeOpenProbability, float smilingProbability,
                                float eulerY)
{
    return get<FaceBuilder>(self, [&](const FaceBuilder& builder) {
        // The builder takes the eyes first, then the smile and the angle, whereas Face_new starts
        // with the smile. It receives a size factor and derives the rest of the face, so there are
        // no quality arguments.
        return handle(builder.build(required<Rect>(boundingBox, "The bounding box"), sizeFactor, leftEyeOpenProbability,
                                    rightEyeOpenProbability, smilingProbability, eulerY));
    });
}

tessel_handle FaceBuilder_build_fromEdges(tessel_handle self, float left, float top, float width, float height,
                                          int32_t sizeFactor, float leftEyeOpenProbability,
                                          float rightEyeOpenProbability, float smilingProbability, float eulerY)
{
    return get<FaceBuilder>(self, [&](const FaceBuilder& builder) {
        // Calls the overload with four floats in place of a Rect. Despite the entry's name the
        // last two are width and height, not the right and bottom edges.
        return handle(builder.build(left, top, width, height, sizeFactor, leftEyeOpenProbability,
                                    rightEyeOpenProbability, smilingProbability, eulerY));
    });
}

// FaceDetector's class-level object

tessel_handle FaceDetector_Class_instance(void)
{
    return guarded([] { return boundary::handleTo(faceDetectorClass.get()); });
}

// The arguments after self are unnamed because nothing reads them; they keep the signature in
// place.
tessel_handle FaceDetector_Class_create(tessel_handle self, tessel_handle, int32_t)
{
    return notImplementedOn<FaceDetectorClass>(self);
}

tessel_handle FaceDetector_Class_create_withSecond(tessel_handle self, tessel_handle, int32_t, int32_t)
{
    return notImplementedOn<FaceDetectorClass>(self);
}

// ScaleMode

tessel_handle ScaleMode_FILL(void)
{
    // Uses the overload above for const modes. The mode is an existing object, so repeated calls
    // give handles to a shared mode and not to copies.
    return guarded([] { return handleTo(ScaleMode::FILL()); });
}

tessel_handle ScaleMode_ASPECT_FIT(void)
{
    return guarded([] { return handleTo(ScaleMode::ASPECT_FIT()); });
}

tessel_handle ScaleMode_ASPECT_FILL(void)
{
    return guarded([] { return handleTo(ScaleMode::ASPECT_FILL()); });
}

tessel_handle ScaleMode_Class_instance(void)
{
    return guarded([] { return boundary::handleTo(scaleModeClass.get()); });
}

tessel_handle ScaleMode_Class_fromSizes(tessel_handle self, int32_t targetWidth, int32_t targetHeight,
                                        int32_t imageWidth, int32_t imageHeight, int32_t minWidth, int32_t minHeight)
{
    // Self is checked for its type but not used, as fromSizes is static. The sizes come in pairs
    // with the width first: target, image, minimum.
    return get<ScaleModeClass>(self, [&](const ScaleModeClass&) {
        // fromSizes must return a lasting mode and not a temporary, since the handle refers to the
        // object itself.
        return handleTo(ScaleMode::fromSizes(targetWidth, targetHeight, imageWidth, imageHeight, minWidth, minHeight));
    });
}

tessel_handle ScaleMode_Class_scale(tessel_handle self, tessel_handle, int32_t)
{
    // Self must still be the ScaleMode class object; the image and the number after it are
    // ignored.
    return notImplementedOn<ScaleModeClass>(self);
}

tessel_handle ScaleMode_Class_scale_withSecond(tessel_handle self, tessel_handle, int32_t, int32_t)
{
    return notImplementedOn<ScaleModeClass>(self);
}

} // namespace tessel::entries
