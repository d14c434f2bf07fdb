/*
 * Prints a caught failure as kind, colon and message, for example "ArgumentError: bad width".
 */
#include "package/CaughtFailure.h"

#include "runtime/TypeRecords.h"
#include "text/Utf8.h"

namespace tessel {

const TypeRecord& CaughtFailure::type() const
{
    return types::CaughtFailure;
}

std::u16string CaughtFailure::toString() const
{
    return Utf8::decode(kind_ + ": " + message_);
}

} // namespace tessel
