/*
 * Prices the ranges a run is cut into, as coherence times a balance factor. Coherence adds up
 * neighbour distances, or for very small ranges looks at the nearest item outside; the balance
 * factor is 1 for sizes near the expected one and grows beyond that. SplitEnergy adds the terms of
 * a whole split, while RangeCost prices one range exactly or by an estimate from the run's running
 * sums.
 */
#include "distribution/SplitEnergy.h"

#include "distribution/InvalidEnergyError.h"
#include "statistics/TotalOrder.h"

#include <cmath>
#include <cstdlib>

namespace tessel {

namespace {

constexpr double outsideWeight = 0.3;
constexpr double sqrtTwoPi = 2.5066282746310002;
constexpr double sigmaShare = 0.5;
constexpr double smallestBalancedRange = 2.0;
// Sums of up to this many distances are cheaper to add than to estimate.
constexpr int32_t shortRange = 16;

double normalDensity(double v, double mean, double sigma)
{
    const double z = (v - mean) / sigma;
    return std::exp(-0.5 * (z * z)) / sqrtTwoPi / sigma;
}

// The factor of one range: 1 when its size is near the expected one.
double balanceFactor(int32_t start, int32_t end, double expected, double offWeight)
{
    const double n = static_cast<double>(std::llabs(static_cast<int64_t>(end) - start));
    const double sigma = sigmaShare * expected;
    const double low = expected - sigma;
    // For 8 expected items sigma is 4, so sizes up to 4 and from 12 on are off; at 12 the score is
    // 0 and an offWeight of 1 gives a factor of 2. If the expected size is NaN, both tests fail
    // and the factor is 1.
    const bool off = (!std::isnan(low) && n <= TotalOrder::max(smallestBalancedRange, low)) || n >= sigma + expected;
    if (!off)
        return 1.0;
    const double g = SplitEnergy::gaussScore(n, expected, sigma);
    return 1.0 + offWeight * (1.0 - g);
}

bool isSum(int32_t start, int32_t end, bool fullDoublePage)
{
    const int32_t k = end - start;
    return fullDoublePage ? k > 2 : k != 1;
}

} // namespace

double SplitEnergy::gaussScore(double x, double mean, double sigma)
{
    const double oneSigmaAway = normalDensity(mean - sigma, mean, sigma);
    // Rescales the density so that one sigma away maps to 0; half a sigma away gives about 0.70. A
    // NaN, as from a sigma of 0 at the mean, fails both comparisons below and is returned.
    const double r = (normalDensity(x, mean, sigma) - oneSigmaAway) / (normalDensity(mean, mean, sigma) - oneSigmaAway);
    if (r < 0)
        return 0.0;
    if (r > 1)
        return 1.0;
    return r;
}

SplitEnergy::Balance SplitEnergy::pageBalance(double expected)
{
    return [expected](int32_t start, int32_t end) { return balanceFactor(start, end, expected, 1.0); };
}

SplitEnergy::Balance SplitEnergy::doublePageBalance(const Cluster& cluster, double expected)
{
    // The cluster is captured by reference and must outlive the returned function.
    return [&cluster, expected](int32_t start, int32_t end) {
        return balanceFactor(start, end, expected, cluster.isFullDoublePage(start, end) ? 2.0 : 1.0);
    };
}

double SplitEnergy::coherence(const ItemRun& run, int32_t start, int32_t end, bool fullDoublePage)
{
    const int32_t k = end - start;
    if (isSum(start, end, fullDoublePage))
        return run.neighbourSum(start, end);
    if (fullDoublePage) {
        if (k <= 0)
            return 0.0;
        const double inner = k == 2 ? run.neighbourDistance(start) : run.distance(start, end - 1);
        // Repeated items are judged where their first copy stands, so the outside neighbour may be
        // far from this range.
        const int32_t first = run.firstIndexOf(start);
        const int32_t last = run.firstIndexOf(end - 1);
        if (first >= 1)
            return TotalOrder::max(outsideWeight * run.neighbourDistance(first - 1), inner);
        if (last + 1 < run.size())
            return TotalOrder::max(outsideWeight * run.neighbourDistance(last), inner);
        return inner;
    }
    const int32_t only = run.firstIndexOf(start);
    if (only >= 1)
        return outsideWeight * run.neighbourDistance(only - 1);
    // In the run A B A the lone last A has its first equal at 0, which has no left neighbour, so
    // the distance from A to B is used; at 2.0 it costs 0.6.
    if (only + 1 < run.size())
        return outsideWeight * run.neighbourDistance(only);
    throw InvalidEnergyError();
}

double SplitEnergy::energy(const ItemRun& run, const std::vector<int32_t>& positions, const RangeRule& isFullDoublePage,
                           const Balance& balance)
{
    double sum = 0;
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const int32_t start = positions[i];
        const int32_t end = positions[i + 1];
        sum += coherence(run, start, end, isFullDoublePage(start, end)) * balance(start, end);
    }
    return sum;
}

RangeCost::RangeCost(const ItemRun& run, SplitEnergy::RangeRule isFullDoublePage, SplitEnergy::Balance balance)
    : run_(run), isFullDoublePage_(std::move(isFullDoublePage)), balance_(std::move(balance))
{
}

double RangeCost::exact(int32_t start, int32_t end) const
{
    return SplitEnergy::coherence(run_, start, end, isFullDoublePage_(start, end)) * balance_(start, end);
}

RangeCost::Estimate RangeCost::estimate(int32_t start, int32_t end) const
{
    const bool full = isFullDoublePage_(start, end);
    // Small special cases and short sums are computed exactly, so their error is 0.
    if (!isSum(start, end, full) || end - start <= shortRange) {
        const double value = exact(start, end);
        return {value, 0.0, std::isnan(value)};
    }
    const double factor = balance_(start, end);
    const ItemRun::Estimate sum = run_.estimateNeighbourSum(start, end);
    const double value = sum.value * factor;
    const double error = sum.error * std::fabs(factor) + std::ldexp(std::fabs(value), -51);
    // The running sums count NaN as 0 and would give an ordinary number here, so the flag has to
    // report that the exact cost is NaN.
    return {value, error, run_.hasNaNDistance(start, end) || std::isnan(factor)};
}

} // namespace tessel
