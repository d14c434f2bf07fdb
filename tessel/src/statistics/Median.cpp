#include "statistics/Median.h"

#include "statistics/TotalOrder.h"

#include <algorithm>

namespace tessel {

std::optional<double> Median::of(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end(), TotalOrder::less);
    const std::size_t n = values.size();
    if (n % 2 == 1)
        return values[n / 2];
    return (values[(n - 1) / 2] + values[n / 2]) * 0.5;
}

std::optional<int64_t> Median::of(std::vector<int64_t> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n % 2 == 1)
        return values[n / 2];
    // The sum of two 64-bit values may not fit in 64 bits; the halved sum does.
    const __int128 sum = static_cast<__int128>(values[(n - 1) / 2]) + values[n / 2];
    return static_cast<int64_t>(sum / 2);
}

} // namespace tessel
