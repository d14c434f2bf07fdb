#pragma once

#include "runtime/ClosedRange.h"
#include "runtime/TypeRecords.h"

namespace tessel {

using FloatRange = ClosedRange<float, types::FloatRange>;
using DoubleRange = ClosedRange<double, types::DoubleRange>;

} // namespace tessel
