// Entries of feature prints, their similarity and their serializers.

#include "collection/ListValues.h"
#include "runtime/Immortal.h"
#include "serial/Decoder.h"
#include "serial/Encoder.h"
#include "table/Boundary.h"
#include "table/Entries.h"
#include "vision/FeaturePrint.h"
#include "vision/FeaturePrintSerializer.h"
#include "vision/FeaturePrintSimilarity.h"
#include "vision/MobileNetFeaturePrint.h"
#include "vision/MobileNetFeaturePrintSerializer.h"
#include "vision/SerializingClassObject.h"

namespace tessel::entries {

using namespace boundary;

namespace {

using FeaturePrintFamily = SerializingClassObject<types::FeaturePrint_Class, FeaturePrintSerializer>;
using MobileNetFeaturePrintClass = SerializingClassObject<types::MobileNetFeaturePrint_Class, MobileNetFeaturePrintSerializer>;

// Exists from load, like every single object but the few made on request.
Immortal<MobileNetFeaturePrintClass> mobileNetFeaturePrintClass;

// The given list becomes immutable with the print, though the print keeps
// only its floats (those of a list handed in as floats, without a copy).
Ref<MobileNetFeaturePrint> printOf(ObjectList& feature)
{
    // The floats may be shared with the list instead of copied, which is why the freeze below
    // matters: a later change to the list could otherwise alter a finished print. Freezing comes
    // last, once the print has been made.
    auto print = make<MobileNetFeaturePrint>(ListValues::sharedFloats(feature));
    feature.freeze();
    return print;
}

} // namespace

tessel_bool isSimilar(tessel_handle a, tessel_handle b)
{
    return guarded([&] {
        // Either print may be absent and then arrives as nullptr, leaving its meaning to
        // FeaturePrintSimilarity. The temporary Refs keep both pointers valid until the call has
        // returned.
        return toFlag(FeaturePrintSimilarity::isSimilar(optional<FeaturePrint>(a, "The first print").get(), optional<FeaturePrint>(b, "The second print").get()));
    });
}

double similarityDistance(tessel_handle a, tessel_handle b)
{
    return guarded([&] {
        // Passes absent prints on in the same way as isSimilar, so the two entries accept the same
        // arguments.
        return FeaturePrintSimilarity::similarityDistance(optional<FeaturePrint>(a, "The first print").get(),
                                                          optional<FeaturePrint>(b, "The second print").get());
    });
}

tessel_handle FeaturePrint_Class_instance(void)
{
    return guarded([] {
        // Built on the first call, unlike the file-level class object above. C++ runs the
        // initialisation of a local static once even when several threads arrive together, so all
        // callers share one object.
        static Immortal<FeaturePrintFamily> single;
        return handleTo(single.get());
    });
}

tessel_handle FeaturePrint_Class_serializer(tessel_handle self)
{
    return get<FeaturePrintFamily>(self, [](const FeaturePrintFamily& family) { return handleTo(family.serializer()); });
}

tessel_handle FeaturePrint_Class_serializer_withTypeArguments(tessel_handle self, tessel_handle)
{
    // The second argument has no name and is not even looked up, so any handle, NULL included,
    // gives the same result as the plain entry.
    return FeaturePrint_Class_serializer(self);
}

// MobileNetFeaturePrint

tessel_handle MobileNetFeaturePrint_new_stored(int32_t seenFields, tessel_handle feature, tessel_handle)
{
    return guarded([&] {
        // Here the feature may be missing, whereas MobileNetFeaturePrint_new requires it. The last
        // parameter of this entry is ignored.
        const auto list = optional<ObjectList>(feature, "The feature");
        // Keeps a missing list apart from an empty one: no list leaves this without a value, an
        // empty list gives an empty vector. fromStored receives that difference together with
        // seenFields.
        std::optional<std::vector<float>> floats;
        if (list)
            floats = ListValues::floats(*list);
        // The vector is moved into the call and must not be read afterwards; the freeze below
        // works on the list, not on the floats.
        auto print = MobileNetFeaturePrint::fromStored(seenFields, std::move(floats));
        if (list)
            list->freeze();
        // handle takes its Ref by value, so the move hands over the existing reference instead of
        // taking another.
        return handle(std::move(print));
    });
}

tessel_handle MobileNetFeaturePrint_new(tessel_handle feature)
{
    // The work is in printOf, so the caller's list is frozen once this returns; further changes
    // need a new list.
    return guarded([&] { return handle(printOf(object<ObjectList>(feature, "The feature"))); });
}

tessel_handle MobileNetFeaturePrint_feature(tessel_handle self)
{
    // The print keeps floats and not the list it was given, so the list returned comes from
    // featureList and need not be the caller's original object.
    return get<MobileNetFeaturePrint>(self, [](const MobileNetFeaturePrint& print) { return handle(print.featureList()); });
}

tessel_handle MobileNetFeaturePrint_component1(tessel_handle self)
{
    return MobileNetFeaturePrint_feature(self);
}

tessel_handle MobileNetFeaturePrint_copy(tessel_handle self, tessel_handle feature)
{
    // Checks self and drops the result. The feature list passed in is then frozen, just as it is
    // for a new print.
    guarded([&] { object<MobileNetFeaturePrint>(self, "The object"); });
    return MobileNetFeaturePrint_new(feature);
}

TESSEL_VALUE_MEMBERS(MobileNetFeaturePrint)

// The serializer object of MobileNetFeaturePrint

tessel_handle MobileNetFeaturePrint_Serializer_instance(void)
{
    // The serializer is a single instance that the class itself provides; this entry merely wraps
    // it in a new handle.
    return guarded([] { return handleTo(MobileNetFeaturePrintSerializer::instance()); });
}

tessel_handle MobileNetFeaturePrint_Serializer_descriptor(tessel_handle self)
{
    return get<MobileNetFeaturePrintSerializer>(self, [](const MobileNetFeaturePrintSerializer& serializer) {
        // The accessor yields a const reference, but handleTo takes a mutable one. The cast only
        // bridges that: a handle carries no constness.
        return handleTo(const_cast<SerialDescriptor&>(serializer.descriptor()));
    });
}

tessel_handle MobileNetFeaturePrint_Serializer_childSerializers(tessel_handle self)
{
    return get<MobileNetFeaturePrintSerializer>(self, [](const MobileNetFeaturePrintSerializer& serializer) {
        return handle(serializer.childSerializers());
    });
}

tessel_handle MobileNetFeaturePrint_Serializer_deserialize(tessel_handle self, tessel_handle decoder)
{
    return get<MobileNetFeaturePrintSerializer>(self, [&](const MobileNetFeaturePrintSerializer& serializer) {
        // The decoder is looked up inside the lambda, after self, so with two bad handles the
        // error is about self.
        return handle(serializer.deserialize(object<Decoder>(decoder, "The decoder")));
    });
}

void MobileNetFeaturePrint_Serializer_serialize(tessel_handle self, tessel_handle encoder, tessel_handle value)
{
    // The lambda returns nothing, so get and guarded return void here; errors still end the
    // process the same way as for entries with a result.
    get<MobileNetFeaturePrintSerializer>(self, [&](const MobileNetFeaturePrintSerializer& serializer) {
        // The value must be a MobileNetFeaturePrint; another kind of feature print doesn't fit
        // this lookup.
        serializer.serialize(object<Encoder>(encoder, "The encoder"), object<MobileNetFeaturePrint>(value, "The print"));
    });
}

// The class-level object of MobileNetFeaturePrint

tessel_handle MobileNetFeaturePrint_Class_instance(void)
{
    return guarded([] { return handleTo(mobileNetFeaturePrintClass.get()); });
}

tessel_handle MobileNetFeaturePrint_Class_serializer(tessel_handle self)
{
    // This class object and the FeaturePrint one are built on different serializer types, so their
    // handles are looked up under different classes and can't be swapped.
    return get<MobileNetFeaturePrintClass>(self, [](const MobileNetFeaturePrintClass& kind) {
        return handleTo(kind.serializer());
    });
}

} // namespace tessel::entries
