/*
 * Carries strings, optional numbers and fatal errors across the C function table. Incoming values
 * are decoded or looked up and throw on bad input, which the guarded wrapper turns into abortWith;
 * outgoing values become calloc'd buffers or new handles. A null pointer or NULL handle stands for
 * an absent optional in both directions.
 */
#include "table/Boundary.h"

#include "text/Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tessel::boundary {

void abortWith(const char* kind, const char* message)
{
    std::fprintf(stderr, "%s: %s\n", kind, message);
    // abort need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void notImplemented()
{
    const NotImplementedError error;
    abortWith(error.kind(), error.what());
}

std::u16string text(const char* utf8, const char* what)
{
    if (!utf8)
        throw NullPointerError(std::string(what) + " is null");
    return Utf8::decode(utf8);
}

std::optional<std::u16string> optionalText(const char* utf8)
{
    if (!utf8)
        return std::nullopt;
    return Utf8::decode(utf8);
}

char* string(const std::u16string& text)
{
    const std::string utf8 = Utf8::encode(text);
    // One zeroed byte more than the text: the copy below leaves it untouched as the terminator,
    // and an empty text still yields a valid "" buffer.
    auto* buffer = static_cast<char*>(std::calloc(utf8.size() + 1, 1));
    if (!buffer)
        throw std::bad_alloc();
    std::memcpy(buffer, utf8.data(), utf8.size());
    return buffer;
}

char* optionalString(const std::optional<std::u16string>& text)
{
    return text ? string(*text) : nullptr;
}

std::optional<double> optionalDouble(tessel_handle handle)
{
    if (!handle.object)
        return std::nullopt;
    // Only a NULL handle means absent; a released one still fails in the lookup.
    return object<BoxedDouble>(handle, "An optional Double").value();
}

std::optional<float> optionalFloat(tessel_handle handle)
{
    if (!handle.object)
        return std::nullopt;
    return object<BoxedFloat>(handle, "An optional Float").value();
}

tessel_handle boxedOrNull(std::optional<double> value)
{
    return value ? handle(make<BoxedDouble>(*value)) : tessel_handle{nullptr};
}

tessel_handle boxedOrNull(std::optional<float> value)
{
    return value ? handle(make<BoxedFloat>(*value)) : tessel_handle{nullptr};
}

} // namespace tessel::boundary
