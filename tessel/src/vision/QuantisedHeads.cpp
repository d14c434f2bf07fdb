#include "vision/QuantisedHeads.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TESSEL_INTEGER_DOTS 1
#endif

namespace tessel {

namespace {

constexpr std::size_t quads = QuantisedHeads::values / 4;
static_assert(QuantisedHeads::values % 4 == 0, "the products take four bytes at a time");
constexpr std::size_t lanes = QuantisedHeads::lanes;
constexpr std::size_t tileBytes = quads * 4 * lanes;
constexpr std::size_t factors = 4;
constexpr float infinity = std::numeric_limits<float>::infinity();

// A float a little above x: the factors of the bound are rounded up.
float above(double x)
{
    return static_cast<float>(x * (1.0 + 1e-6) + 1e-9);
}

} // namespace

bool QuantisedHeads::isSupported()
{
#if defined(TESSEL_INTEGER_DOTS)
    static const bool supported = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512vnni");
    return supported;
#else
    return false;
#endif
}

QuantisedHeads::QuantisedHeads(std::size_t count, float limit)
    : count_(count), tiles_((count + lanes - 1) / lanes), limit_(limit), columns_(tiles_ * tileBytes, 0),
      columnFactors_(tiles_ * factors * lanes, 0.0f), offsets_(tiles_ * lanes, 0), rows_(count * values, 128),
      rowFactors_(count * factors, 0.0f)
{
    // Unset prints pass with every one: an infinite rest norm.
    for (std::size_t t = 0; t < tiles_; ++t)
        std::fill_n(&columnFactors_[(t * factors + 3) * lanes], lanes, infinity);
    for (std::size_t p = 0; p < count; ++p)
        rowFactors_[p * factors + 3] = infinity;
}

void QuantisedHeads::setAbsent(std::size_t p)
{
    // A bound of zero: no scale, no error, no rest.
    columnFactors_[((p / lanes) * factors + 3) * lanes + p % lanes] = 0.0f;
    rowFactors_[p * factors + 3] = 0.0f;
}

void QuantisedHeads::set(std::size_t p, const float* head, float restNorm)
{
    if (!head)
        return;
    float maximum = 0.0f;
    for (std::size_t k = 0; k < values; ++k)
        maximum = std::max(maximum, std::fabs(head[k]));
    const float scale = maximum / 127.0f;
    const double inverse = scale > 0.0f ? 1.0 / static_cast<double>(scale) : 0.0;
    int8_t q[values] = {};
    double error = 0.0, norm = 0.0;
    int32_t sum = 0;
    for (std::size_t k = 0; k < values; ++k) {
        // Rounded half away from zero by hand: the library's rounding is a
        // call per value. Any rounding will do, as the error is measured.
        const double exact = static_cast<double>(head[k]) * inverse;
        const int rounded = exact < 0.0 ? -static_cast<int>(0.5 - exact) : static_cast<int>(exact + 0.5);
        q[k] = static_cast<int8_t>(std::clamp(rounded, -127, 127));
        const double lost = static_cast<double>(head[k]) - static_cast<double>(scale) * q[k];
        error += lost * lost;
        norm += static_cast<double>(head[k]) * static_cast<double>(head[k]);
        sum += q[k];
    }
    const double e = std::sqrt(error);
    const float rowFactors[factors] = {scale, above(e), above(std::sqrt(norm) + e), restNorm};

    const std::size_t tile = p / lanes, lane = p % lanes;
    int8_t* columns = &columns_[tile * tileBytes];
    for (std::size_t quad = 0; quad < quads; ++quad)
        std::memcpy(columns + (quad * lanes + lane) * 4, q + 4 * quad, 4);
    for (std::size_t f = 0; f < factors; ++f) {
        columnFactors_[(tile * factors + f) * lanes + lane] = rowFactors[f];
        rowFactors_[p * factors + f] = rowFactors[f];
    }
    offsets_[tile * lanes + lane] = -128 * sum;
    largestError_ = std::max(largestError_, rowFactors[1]);
    largestNorm_ = std::max(largestNorm_, rowFactors[2]);
    for (std::size_t k = 0; k < values; ++k)
        rows_[p * values + k] = static_cast<uint8_t>(q[k] + 128);
}

#if defined(TESSEL_INTEGER_DOTS)

struct QuantisedScan {
    static constexpr std::size_t rows = QuantisedHeads::rowsPerPass;

    const QuantisedHeads& heads;
    const uint8_t* row[rows];
    // Per row: its scale, its rest norm, and what the rounding may have
    // lost against any print of the group (ma·E + ea·M, E and M the
    // group's largest error and norm bound): one term for every lane.
    __m512 scale[rows], rest[rows], lost[rows];

    [[gnu::target("avx512f,avx512bw,avx512vnni")]] QuantisedScan(const QuantisedHeads& h, std::size_t top)
        : heads(h), row{}
    {
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t p = std::min(top + r, h.count_ - 1);
            row[r] = &h.rows_[p * QuantisedHeads::values];
            const float* f = &h.rowFactors_[p * factors];
            scale[r] = _mm512_set1_ps(f[0]);
            rest[r] = _mm512_set1_ps(f[3]);
            const double widening = static_cast<double>(f[2]) * static_cast<double>(h.largestError_)
                + static_cast<double>(f[1]) * static_cast<double>(h.largestNorm_);
            lost[r] = _mm512_set1_ps(above(widening));
        }
    }

    // Row r's four bytes of quad, the same in every lane.
    [[gnu::target("avx512f,avx512bw,avx512vnni"), gnu::always_inline]] inline __m512i bytes(std::size_t r,
                                                                                           std::size_t quad) const
    {
        int32_t four;
        std::memcpy(&four, row[r] + 4 * quad, 4);
        return _mm512_set1_epi32(four);
    }

    // The lanes of tile t whose bound against row r, from its integer sum,
    // is not below the limit (or not a number: an unset print).
    [[gnu::target("avx512f,avx512bw,avx512vnni"), gnu::always_inline]] inline uint16_t passing(std::size_t r,
                                                                                              std::size_t t,
                                                                                              __m512i sum) const
    {
        const float* f = &heads.columnFactors_[t * factors * lanes];
        // The masked form: the plain one trips a false uninitialised
        // warning in the compiler's own header.
        const __m512 products = _mm512_maskz_cvtepi32_ps(0xFFFF, sum);
        const __m512 rests = _mm512_fmadd_ps(rest[r], _mm512_loadu_ps(f + 3 * lanes), lost[r]);
        const __m512 bounds = _mm512_fmadd_ps(_mm512_mul_ps(products, _mm512_loadu_ps(f)), scale[r], rests);
        return static_cast<uint16_t>(_mm512_cmp_ps_mask(bounds, _mm512_set1_ps(heads.limit_), _CMP_NLT_UQ));
    }

    // Two tiles at once: sixteen sums held in registers.
    [[gnu::target("avx512f,avx512bw,avx512vnni")]] void twoTiles(std::size_t t, uint16_t* masks,
                                                                    std::size_t span) const
    {
        const int8_t* x = &heads.columns_[t * tileBytes];
        const int8_t* y = x + tileBytes;
        // The sums start from the offset the row bytes bring in.
        const __m512i ox = _mm512_loadu_si512(&heads.offsets_[t * lanes]);
        const __m512i oy = _mm512_loadu_si512(&heads.offsets_[(t + 1) * lanes]);
        __m512i sx[rows], sy[rows];
#pragma GCC unroll 8
        for (std::size_t r = 0; r < rows; ++r) {
            sx[r] = ox;
            sy[r] = oy;
        }
#pragma GCC unroll 12
        for (std::size_t quad = 0; quad < quads; ++quad) {
            const __m512i cx = _mm512_loadu_si512(x + quad * 64);
            const __m512i cy = _mm512_loadu_si512(y + quad * 64);
#pragma GCC unroll 8
            for (std::size_t r = 0; r < rows; ++r) {
                const __m512i b = bytes(r, quad);
                sx[r] = _mm512_dpbusd_epi32(sx[r], b, cx);
                sy[r] = _mm512_dpbusd_epi32(sy[r], b, cy);
            }
        }
#pragma GCC unroll 8
        for (std::size_t r = 0; r < rows; ++r) {
            masks[r * span] = passing(r, t, sx[r]);
            masks[r * span + 1] = passing(r, t + 1, sy[r]);
        }
    }

    [[gnu::target("avx512f,avx512bw,avx512vnni")]] void oneTile(std::size_t t, uint16_t* masks,
                                                                   std::size_t span) const
    {
        const int8_t* x = &heads.columns_[t * tileBytes];
        const __m512i ox = _mm512_loadu_si512(&heads.offsets_[t * lanes]);
        __m512i sx[rows];
#pragma GCC unroll 8
        for (std::size_t r = 0; r < rows; ++r)
            sx[r] = ox;
#pragma GCC unroll 12
        for (std::size_t quad = 0; quad < quads; ++quad) {
            const __m512i cx = _mm512_loadu_si512(x + quad * 64);
#pragma GCC unroll 8
            for (std::size_t r = 0; r < rows; ++r)
                sx[r] = _mm512_dpbusd_epi32(sx[r], bytes(r, quad), cx);
        }
#pragma GCC unroll 8
        for (std::size_t r = 0; r < rows; ++r)
            masks[r * span] = passing(r, t, sx[r]);
    }
};

[[gnu::target("avx512f,avx512bw,avx512vnni")]] void QuantisedHeads::scan(std::size_t top, std::size_t firstTile,
                                                                          uint16_t* masks) const
{
    const QuantisedScan pass(*this, top);
    const std::size_t span = tiles_ - firstTile;
    std::size_t t = firstTile;
    for (; t + 2 <= tiles_; t += 2)
        pass.twoTiles(t, masks + (t - firstTile), span);
    if (t < tiles_)
        pass.oneTile(t, masks + (t - firstTile), span);
}

#else

void QuantisedHeads::scan(std::size_t, std::size_t, uint16_t*) const
{
}

#endif

} // namespace tessel
