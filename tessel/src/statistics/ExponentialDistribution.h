#pragma once

#include "runtime/Object.h"

namespace tessel {

// An exponential distribution by its rate. Any rate is accepted, NaN
// included; a NaN rate makes every positive x NaN. Not frozen: like the
// distance model it belongs to the thread that built it.
class ExponentialDistribution final : public Object {
public:
    explicit ExponentialDistribution(double rate) : rate_(rate) {}

    double rate() const { return rate_; }
    // 0 for x <= 0, else 1 - e^(-x * rate); NaN for a NaN x.
    double cdf(double x) const;

    const TypeRecord& type() const override;

private:
    const double rate_;
};

} // namespace tessel
