/*
 * Keeps the one NoValue in storage that is never destroyed; its constructor freezes it for sharing
 * between threads.
 */
#include "runtime/NoValue.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<NoValue> theNoValue;
}

NoValue::NoValue()
{
    freeze();
}

NoValue& NoValue::instance()
{
    return theNoValue.get();
}

const TypeRecord& NoValue::type() const
{
    return types::NoValue;
}

} // namespace tessel
