#include "vision/VisionAttributes.h"

#include "runtime/Cast.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/NumberText.h"
#include "text/TextForm.h"
#include "text/Utf8.h"
#include "vision/Face.h"
#include "vision/VisionFunctions.h"

namespace tessel {

namespace {

// Only of a list of faces: any other list keeps its failure for its reader,
// and a list of plain floats is not boxed here.
std::optional<float> captureQualityOf(const ObjectList* faces)
{
    if (!faces || faces->floats() || faces->size() == 0)
        return std::nullopt;
    for (const auto& element : faces->elements())
        if (!tryAs<Face>(element.get()))
            return std::nullopt;
    return VisionFunctions::averageCaptureQuality(*faces);
}

} // namespace

VisionAttributes::VisionAttributes(std::optional<float> aestheticsScore, Ref<AestheticsAttributes> aestheticsAttributes,
                                   Ref<ConvenienceClassification> convenienceClassification,
                                   Ref<FeaturePrint> featurePrint, Ref<ObjectList> faces, Ref<ObjectList> labels)
    : aestheticsScore_(aestheticsScore), aestheticsAttributes_(std::move(aestheticsAttributes)),
      convenienceClassification_(std::move(convenienceClassification)), featurePrint_(std::move(featurePrint)),
      faces_(std::move(faces)), labels_(std::move(labels))
{
    freeze();
    faceCaptureQuality_ = captureQualityOf(faces_.get());
}

VisionAttributes::~VisionAttributes()
{
    prefetchObjects(aestheticsAttributes_, convenienceClassification_, featurePrint_, faces_, labels_);
}

void VisionAttributes::freezeReferences()
{
    for (Object* part : {static_cast<Object*>(aestheticsAttributes_.get()),
                         static_cast<Object*>(convenienceClassification_.get()),
                         static_cast<Object*>(featurePrint_.get()), static_cast<Object*>(faces_.get()),
                         static_cast<Object*>(labels_.get())})
        if (part)
            part->freeze();
}

const TypeRecord& VisionAttributes::type() const
{
    return types::VisionAttributes;
}

bool VisionAttributes::equals(const Object* other) const
{
    const auto* attributes = dynamic_cast<const VisionAttributes*>(other);
    if (!attributes)
        return false;
    const bool sameScore = aestheticsScore_.has_value() == attributes->aestheticsScore_.has_value()
        && (!aestheticsScore_ || Fields::same(*aestheticsScore_, *attributes->aestheticsScore_));
    return sameScore && Fields::same(aestheticsAttributes_.get(), attributes->aestheticsAttributes_.get())
        && Fields::same(convenienceClassification_.get(), attributes->convenienceClassification_.get())
        && Fields::same(featurePrint_.get(), attributes->featurePrint_.get())
        && Fields::same(faces_.get(), attributes->faces_.get())
        && Fields::same(labels_.get(), attributes->labels_.get());
}

int32_t VisionAttributes::hashCode() const
{
    int32_t h = aestheticsScore_ ? Fields::hash(*aestheticsScore_) : 0;
    h = Fields::combine(h, Fields::hash(aestheticsAttributes_.get()));
    h = Fields::combine(h, Fields::hash(convenienceClassification_.get()));
    h = Fields::combine(h, Fields::hash(featurePrint_.get()));
    h = Fields::combine(h, Fields::hash(faces_.get()));
    return Fields::combine(h, Fields::hash(labels_.get()));
}

std::u16string VisionAttributes::toString() const
{
    std::optional<std::u16string> score;
    if (aestheticsScore_)
        score = Utf8::decode(NumberText::of(*aestheticsScore_));
    return TextForm("VisionAttributes")
        .field("aestheticsScore", score)
        .field("aestheticsAttributes", aestheticsAttributes_.get())
        .field("convenienceClassification", convenienceClassification_.get())
        .field("featurePrint", featurePrint_.get())
        .field("faces", faces_.get())
        .field("labels", labels_.get())
        .text();
}

} // namespace tessel
