// Service entries, immutability, list and nullable utilities, package root.

#include "collection/ListUtils.h"
#include "collection/MutableListUtils.h"
#include "collection/NullableUtils.h"
#include "package/Closeable.h"
#include "package/TesselPackage.h"
#include "runtime/NoValue.h"
#include "table/Boundary.h"
#include "table/Entries.h"

#include <cstdlib>

namespace tessel::entries {

using namespace boundary;

// Gives back a handle through HandleTable and runs under unattached, as isInstanceOf does, while
// the other entries here that reach objects run under guarded or get. Text results are not in that
// table and go to releaseString.
void releaseHandle(tessel_handle handle)
{
    unattached([&] { HandleTable::release(handle); });
}

// The memory goes straight to std::free, so the text must come from malloc or a relative of it. A
// null pointer is a no-op by the rules of free. A handle must not be passed here.
void releaseString(char* string)
{
    std::free(string);
}

tessel_bool isInstanceOf(tessel_handle object, tessel_type type)
{
    // A null object or a null type yields false instead of an error. The order of the tests
    // matters, as instance and type are both dereferenced by the last operand. The object's own
    // type is the receiver, so an object of a derived type matches its base, while an object of
    // the base does not match the derived type.
    return unattached([&] {
        const Object* instance = objectOf(object, "The object");
        return toFlag(instance && type && instance->type().isSameOrDerivedFrom(*type));
    });
}

tessel_handle boxByte(int8_t value)
{
    return guarded([&] { return handle(make<BoxedByte>(value)); });
}

tessel_handle boxShort(int16_t value)
{
    return guarded([&] { return handle(make<BoxedShort>(value)); });
}

tessel_handle boxInt(int32_t value)
{
    return guarded([&] { return handle(make<BoxedInt>(value)); });
}

tessel_handle boxLong(int64_t value)
{
    return guarded([&] { return handle(make<BoxedLong>(value)); });
}

tessel_handle boxFloat(float value)
{
    return guarded([&] { return handle(make<BoxedFloat>(value)); });
}

tessel_handle boxDouble(double value)
{
    return guarded([&] { return handle(make<BoxedDouble>(value)); });
}

tessel_handle boxChar(tessel_char value)
{
    // BoxedChar is built from a char16_t, so one box holds one UTF-16 unit; a character above
    // U+FFFF takes two.
    return guarded([&] { return handle(make<BoxedChar>(static_cast<char16_t>(value))); });
}

tessel_handle boxBoolean(tessel_bool value)
{
    // flag converts the caller's tessel_bool to a C++ bool on the way in; toFlag does the reverse
    // for results.
    return guarded([&] { return handle(make<BoxedBoolean>(flag(value))); });
}

tessel_handle noValue(void)
{
    // handleTo takes a reference to a shared object that already exists, whereas handle takes the
    // result of make or of a call. Singletons in these entries go through handleTo.
    return guarded([&] { return handleTo(NoValue::instance()); });
}

tessel_bool immutabilityEnabled(void)
{
    // The answer is fixed and reads no setting, so callers can count on freezing being in force.
    return guarded([&] { return toFlag(true); });
}

tessel_bool isImmutable(tessel_handle object)
{
    return guarded([&] {
        const Object* instance = objectOf(object);
        // Null counts as immutable, as there is nothing to change, and the short circuit keeps
        // isFrozen from being called on it. So a null handle gives true here but false in
        // isInstanceOf.
        return toFlag(!instance || instance->isFrozen());
    });
}

// The handle returned here is what the other NullableUtils entries expect as self; ListUtils,
// MutableListUtils and TesselPackage follow the same pattern.
tessel_handle NullableUtils_instance(void)
{
    return guarded([&] { return handleTo(NullableUtils::instance()); });
}

double NullableUtils_doubleValue(tessel_handle self, tessel_handle value)
{
    // The value goes on as a plain object pointer and is not narrowed to a box type here, so
    // NullableUtils::doubleValue decides what null or another type gives.
    return get<NullableUtils>(self, [&](const NullableUtils& utils) { return utils.doubleValue(objectOf(value, "The value")); });
}

float NullableUtils_floatValue(tessel_handle self, tessel_handle value)
{
    return get<NullableUtils>(self, [&](const NullableUtils& utils) { return utils.floatValue(objectOf(value, "The value")); });
}

tessel_handle ListUtils_instance(void)
{
    return guarded([&] { return handleTo(ListUtils::instance()); });
}

tessel_handle ListUtils_emptyList(tessel_handle self)
{
    return get<ListUtils>(self, [&](const ListUtils& utils) { return handle(utils.emptyList()); });
}

tessel_handle ListUtils_fromFloatArray(tessel_handle self, const float* array, int32_t count)
{
    // The pointer and count are passed on unchanged. The caller must keep count floats readable
    // for the length of the call.
    return get<ListUtils>(self, [&](const ListUtils& utils) { return handle(utils.fromFloatArray(array, count)); });
}

tessel_handle ListUtils_get(tessel_handle self, tessel_handle list, int32_t index)
{
    // The index is not checked at this level; its range is the business of ListUtils::get.
    return get<ListUtils>(self, [&](const ListUtils& utils) {
        return handle(utils.get(object<ObjectList>(list, "The list"), index));
    });
}

int32_t ListUtils_size(tessel_handle self, tessel_handle list)
{
    return get<ListUtils>(self, [&](const ListUtils& utils) { return utils.size(object<ObjectList>(list, "The list")); });
}

tessel_handle ListUtils_toMutableList(tessel_handle self, tessel_handle list)
{
    // Mutable and immutable lists are both asked for as ObjectList, so the type check cannot tell
    // one from the other. The conversion is what gives the caller the other kind.
    return get<ListUtils>(self, [&](const ListUtils& utils) {
        return handle(utils.toMutableList(object<ObjectList>(list, "The list")));
    });
}

tessel_handle MutableListUtils_instance(void)
{
    return guarded([&] { return handleTo(MutableListUtils::instance()); });
}

tessel_bool MutableListUtils_add(tessel_handle self, tessel_handle list, tessel_handle element)
{
    // The element is wrapped in a Ref to the object itself, so the list receives the object and
    // not the caller's handle. The caller still has its own handle to release.
    return get<MutableListUtils>(self, [&](const MutableListUtils& utils) {
        return toFlag(utils.add(object<ObjectList>(list, "The list"), Ref<Object>(objectOf(element, "The element"))));
    });
}

void MutableListUtils_clear(tessel_handle self, tessel_handle list)
{
    // The lambda returns nothing, so get has to keep working for void results as well as for
    // handles and numbers.
    get<MutableListUtils>(self, [&](const MutableListUtils& utils) { utils.clear(object<ObjectList>(list, "The list")); });
}

tessel_handle MutableListUtils_create(tessel_handle self)
{
    return get<MutableListUtils>(self, [&](const MutableListUtils& utils) { return handle(utils.create()); });
}

tessel_handle MutableListUtils_get(tessel_handle self, tessel_handle list, int32_t index)
{
    return get<MutableListUtils>(self, [&](const MutableListUtils& utils) {
        return handle(utils.get(object<ObjectList>(list, "The list"), index));
    });
}

int32_t MutableListUtils_size(tessel_handle self, tessel_handle list)
{
    return get<MutableListUtils>(self, [&](const MutableListUtils& utils) {
        return utils.size(object<ObjectList>(list, "The list"));
    });
}

tessel_handle MutableListUtils_toList(tessel_handle self, tessel_handle list)
{
    return get<MutableListUtils>(self, [&](const MutableListUtils& utils) {
        return handle(utils.toList(object<ObjectList>(list, "The list")));
    });
}

tessel_handle closeQuietly(tessel_handle closeable)
{
    // Unlike Closeable_close this has a result, the object that Closeable::closeQuietly returns,
    // handed out as a handle of its own.
    return guarded([&] { return handle(Closeable::closeQuietly(object<Closeable>(closeable, "The closeable"))); });
}

void Closeable_close(tessel_handle self)
{
    guarded([&] { object<Closeable>(self, "The closeable").close(); });
}

tessel_handle TesselPackage_instance(void)
{
    return guarded([&] { return handleTo(TesselPackage::instance()); });
}

char* TesselPackage_qualifiedName(tessel_handle self)
{
    // The text is returned as a char pointer, to be given back with releaseString and not with
    // releaseHandle.
    return get<TesselPackage>(self, [](const TesselPackage& package) { return string(package.qualifiedName()); });
}

} // namespace tessel::entries
