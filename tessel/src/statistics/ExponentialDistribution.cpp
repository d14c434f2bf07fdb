/*
 * Evaluates the cumulative probability of an exponential distribution.
 */
#include "statistics/ExponentialDistribution.h"

#include "runtime/TypeRecords.h"

#include <cmath>

namespace tessel {

double ExponentialDistribution::cdf(double x) const
{
    if (x <= 0)
        return 0.0;
    // With rate 2 and x 0.5 this is 1 - e^-1, about 0.632.
    return 1.0 - std::exp(-(x * rate_));
}

const TypeRecord& ExponentialDistribution::type() const
{
    return types::ExponentialDistribution;
}

} // namespace tessel
