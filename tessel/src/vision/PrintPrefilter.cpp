#include "vision/PrintPrefilter.h"

#include "vision/FeaturePrintSimilarity.h"
#include "vision/MobileNetFeaturePrint.h"
#include "vision/QuantisedHeads.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TESSEL_EIGHT_WIDE 1
#endif

namespace tessel {

namespace {

constexpr std::size_t size = MobileNetFeaturePrint::featureSize;
constexpr std::size_t blockSize = 16;
constexpr std::size_t blocks = size / blockSize;
static_assert(size % blockSize == 0, "prints split into whole blocks");
// The bound is first tested after this many blocks: earlier it rarely
// prunes. After two blocks it let about one pair in twenty-five of unlike
// prints through to the longer test, after three one in thousands.
constexpr std::size_t firstTestedBlock = 3;
constexpr std::size_t headValues = firstTestedBlock * blockSize;
// The head's values, the norm of the values after them, padding.
constexpr std::size_t headSize = headValues + 4;
// The values after the head, kept apart from it.
constexpr std::size_t restValues = size - headValues;
constexpr double threshold = 0.862;
// Far above the rounding of the single-precision bound (about 1e-5), far
// below any difference that matters.
constexpr double margin = 1e-3;

// Products of such values neither overflow nor leave the normal range in
// single precision, so the exact cosine stays within rounding of the true
// one and the bound holds for it too.
bool isWellScaled(const SharedFloats& values)
{
    const float* v = values.data();
    const std::size_t count = values.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four at a time: a large group prepares thousands of prints.
    const __m128 signless = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 low = _mm_set1_ps(1e-18f), high = _mm_set1_ps(1e18f), zero = _mm_setzero_ps();
    for (; i + 4 <= count; i += 4) {
        const __m128 value = _mm_loadu_ps(v + i);
        const __m128 magnitude = _mm_and_ps(value, signless);
        const __m128 scaled = _mm_and_ps(_mm_cmpge_ps(magnitude, low), _mm_cmple_ps(magnitude, high));
        if (_mm_movemask_ps(_mm_or_ps(scaled, _mm_cmpeq_ps(value, zero))) != 0xF)
            return false;
    }
#endif
    for (; i < count; ++i) {
        const float magnitude = std::fabs(v[i]);
        if (v[i] != 0.0f && !(magnitude >= 1e-18f && magnitude <= 1e18f))
            return false;
    }
    return true;
}

// The print's values times inverseNorm, each rounded once from double.
void normalise(const float* values, double inverseNorm, float* unit)
{
#if defined(__SSE2__)
    static_assert(size % 4 == 0, "prints split into fours");
    const __m128d factor = _mm_set1_pd(inverseNorm);
    for (std::size_t i = 0; i < size; i += 4) {
        const __m128 four = _mm_loadu_ps(values + i);
        const __m128 low = _mm_cvtpd_ps(_mm_mul_pd(_mm_cvtps_pd(four), factor));
        const __m128 high = _mm_cvtpd_ps(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(four, four)), factor));
        _mm_storeu_ps(unit + i, _mm_movelh_ps(low, high));
    }
#else
    for (std::size_t i = 0; i < size; ++i)
        unit[i] = static_cast<float>(static_cast<double>(values[i]) * inverseNorm);
#endif
}

// tails[block]: the norm of unit's values from that block on; tails[blocks]
// is zero. Each block is summed on its own (a long chain of additions was
// most of preparing a print), then the blocks from the last one back.
void tailNormsOf(const float* unit, float* tails)
{
    double blockSums[blocks];
    for (std::size_t block = 0; block < blocks; ++block) {
        const float* values = unit + block * blockSize;
        double lanes[4] = {0.0, 0.0, 0.0, 0.0};
        for (std::size_t i = 0; i < blockSize; i += 4)
            for (std::size_t lane = 0; lane < 4; ++lane)
                lanes[lane] += static_cast<double>(values[i + lane]) * static_cast<double>(values[i + lane]);
        blockSums[block] = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
    }
    double tail = 0;
    tails[blocks] = 0.0f;
    for (std::size_t block = blocks; block-- > 0;) {
        tail += blockSums[block];
        tails[block] = static_cast<float>(std::sqrt(tail));
    }
}

// The products of one block, summed in a fixed order (four lanes, then the
// lanes pairwise), so the bound is the same on every run.
float blockDot(const float* a, const float* b)
{
#if defined(__SSE__)
    __m128 sum = _mm_mul_ps(_mm_loadu_ps(a), _mm_loadu_ps(b));
    for (std::size_t i = 4; i < blockSize; i += 4)
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i)));
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, sum);
    return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
#else
    float lanes[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < blockSize; i += 4)
        for (std::size_t lane = 0; lane < 4; ++lane)
            lanes[lane] += a[i + lane] * b[i + lane];
    return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
#endif
}

// The products of the head in a fixed order: two four-lane sums over
// alternate quarters, then the lanes pairwise.
[[gnu::always_inline]] inline float headDot(const float* a, const float* b)
{
#if defined(__SSE__)
    static_assert(headValues % 8 == 0, "the head splits into pairs of quarters");
    __m128 even = _mm_mul_ps(_mm_loadu_ps(a), _mm_loadu_ps(b));
    __m128 odd = _mm_mul_ps(_mm_loadu_ps(a + 4), _mm_loadu_ps(b + 4));
    for (std::size_t i = 8; i < headValues; i += 8) {
        even = _mm_add_ps(even, _mm_mul_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i)));
        odd = _mm_add_ps(odd, _mm_mul_ps(_mm_loadu_ps(a + i + 4), _mm_loadu_ps(b + i + 4)));
    }
    const __m128 sum = _mm_add_ps(even, odd);
    const __m128 halves = _mm_add_ps(sum, _mm_movehl_ps(sum, sum));
    return _mm_cvtss_f32(_mm_add_ss(halves, _mm_shuffle_ps(halves, halves, 1)));
#else
    float sum = 0.0f;
    for (std::size_t block = 0; block < firstTestedBlock; ++block)
        sum += blockDot(a + block * blockSize, b + block * blockSize);
    return sum;
#endif
}

[[gnu::always_inline]] inline bool headAllows(float sum, const float* headA, const float* headB)
{
    // In single precision the bound is off by far less than the margin.
    return !(sum + headA[headValues] * headB[headValues] < static_cast<float>(threshold - margin));
}

// The head test of one print against a batch of others, as a mask of the
// lanes it allows. A large timestamp group meets every print with every
// other one, so this runs millions of times: where the processor has
// eight-wide fused products, eight sums are made side by side, folded
// together and tested at once. Summed in another order than headDot, they
// stay within rounding of it, far inside the margin: a pair ruled out by
// either is ruled out by both.
constexpr std::size_t batchSize = 8;

unsigned headAllowsPortable(const float* a, const float* const* b)
{
    unsigned allowed = 0;
    for (std::size_t lane = 0; lane < batchSize; ++lane)
        if (headAllows(headDot(a, b[lane]), a, b[lane]))
            allowed |= 1u << lane;
    return allowed;
}

#if defined(TESSEL_EIGHT_WIDE)
[[gnu::target("avx2,fma")]] unsigned headAllowsEightWide(const float* a, const float* const* b)
{
    constexpr std::size_t rows = headValues / 8;
    static_assert(headValues % 16 == 0, "the head is an even number of rows of eight");
    __m256 rowsOfA[rows];
    for (std::size_t row = 0; row < rows; ++row)
        rowsOfA[row] = _mm256_loadu_ps(a + 8 * row);
    __m256 lanes[batchSize];
    alignas(32) float restNorms[batchSize];
    for (std::size_t lane = 0; lane < batchSize; ++lane) {
        const float* other = b[lane];
        __m256 even = _mm256_mul_ps(rowsOfA[0], _mm256_loadu_ps(other));
        __m256 odd = _mm256_mul_ps(rowsOfA[1], _mm256_loadu_ps(other + 8));
        for (std::size_t row = 2; row < rows; row += 2) {
            even = _mm256_fmadd_ps(rowsOfA[row], _mm256_loadu_ps(other + 8 * row), even);
            odd = _mm256_fmadd_ps(rowsOfA[row + 1], _mm256_loadu_ps(other + 8 * row + 8), odd);
        }
        lanes[lane] = _mm256_add_ps(even, odd);
        restNorms[lane] = other[headValues];
    }
    // Pairwise folds leave lane k's sum in place k of the two halves.
    const __m256 f01 = _mm256_hadd_ps(lanes[0], lanes[1]), f23 = _mm256_hadd_ps(lanes[2], lanes[3]);
    const __m256 f45 = _mm256_hadd_ps(lanes[4], lanes[5]), f67 = _mm256_hadd_ps(lanes[6], lanes[7]);
    const __m256 low = _mm256_hadd_ps(f01, f23), high = _mm256_hadd_ps(f45, f67);
    const __m256 sums = _mm256_add_ps(_mm256_permute2f128_ps(low, high, 0x20), _mm256_permute2f128_ps(low, high, 0x31));
    const __m256 bounds = _mm256_add_ps(sums, _mm256_mul_ps(_mm256_set1_ps(a[headValues]), _mm256_load_ps(restNorms)));
    const __m256 below = _mm256_cmp_ps(bounds, _mm256_set1_ps(static_cast<float>(threshold - margin)), _CMP_LT_OQ);
    return ~static_cast<unsigned>(_mm256_movemask_ps(below)) & 0xFFu;
}
#endif

// A large group is scanned with the first scanValues values of every
// print and the norm of the rest, eight prints side by side per tile: row
// k of a tile holds value k of its eight prints, the last row their rest
// norms. A print without a bounded head has no values there and an
// infinite rest norm, so every pair with it goes on to the exact test.
constexpr std::size_t scanValues = headValues;
static_assert(scanValues <= headValues, "the scanned values lie in the head");
constexpr std::size_t tileRows = scanValues + 1;
constexpr std::size_t tileFloats = tileRows * batchSize;
constexpr std::size_t scannedRows = 4; // as scanFourRows is written

#if defined(TESSEL_EIGHT_WIDE)
// The lanes whose bound, the scanned sum plus the product of the rest
// norms, is not below the limit, or not a number (a rest norm of infinity
// times zero): those pairs go on.
[[gnu::target("avx2,fma")]] inline uint8_t passingLanes(__m256 sum, float rowNorm, const float* tile)
{
    const __m256 bound = _mm256_fmadd_ps(_mm256_set1_ps(rowNorm), _mm256_loadu_ps(tile + scanValues * batchSize), sum);
    const __m256 limit = _mm256_set1_ps(static_cast<float>(threshold - margin));
    return static_cast<uint8_t>(_mm256_movemask_ps(_mm256_cmp_ps(bound, limit, _CMP_NLT_UQ)));
}

// The lanes of the tiles firstTile..lastTile - 1 whose bound lets them pass
// against each of four rows (a row: its scanValues values, then its rest
// norm), one byte per row and tile: masks[row * (lastTile - firstTile) + t - firstTile].
// Two tiles at once give eight independent sums.
[[gnu::target("avx2,fma")]] void scanFourRows(const float* rows, const float* tiles, std::size_t firstTile,
                                              std::size_t lastTile, uint8_t* masks)
{
    const std::size_t span = lastTile - firstTile;
    // Eight sums held in registers: written out by name, as the compiler
    // kept arrays of them in memory.
    const float* r0 = rows;
    const float* r1 = rows + tileRows;
    const float* r2 = rows + 2 * tileRows;
    const float* r3 = rows + 3 * tileRows;
    std::size_t t = firstTile;
    for (; t + 2 <= lastTile; t += 2) {
        const float* x = tiles + t * tileFloats;
        const float* y = x + tileFloats;
        __m256 x0 = _mm256_setzero_ps(), x1 = x0, x2 = x0, x3 = x0, y0 = x0, y1 = x0, y2 = x0, y3 = x0;
        for (std::size_t k = 0; k < scanValues; ++k) {
            const __m256 cx = _mm256_loadu_ps(x + k * batchSize);
            const __m256 cy = _mm256_loadu_ps(y + k * batchSize);
            const __m256 v0 = _mm256_broadcast_ss(r0 + k), v1 = _mm256_broadcast_ss(r1 + k);
            const __m256 v2 = _mm256_broadcast_ss(r2 + k), v3 = _mm256_broadcast_ss(r3 + k);
            x0 = _mm256_fmadd_ps(v0, cx, x0);
            y0 = _mm256_fmadd_ps(v0, cy, y0);
            x1 = _mm256_fmadd_ps(v1, cx, x1);
            y1 = _mm256_fmadd_ps(v1, cy, y1);
            x2 = _mm256_fmadd_ps(v2, cx, x2);
            y2 = _mm256_fmadd_ps(v2, cy, y2);
            x3 = _mm256_fmadd_ps(v3, cx, x3);
            y3 = _mm256_fmadd_ps(v3, cy, y3);
        }
        uint8_t* m = masks + (t - firstTile);
        m[0] = passingLanes(x0, r0[scanValues], x);
        m[1] = passingLanes(y0, r0[scanValues], y);
        m[span] = passingLanes(x1, r1[scanValues], x);
        m[span + 1] = passingLanes(y1, r1[scanValues], y);
        m[2 * span] = passingLanes(x2, r2[scanValues], x);
        m[2 * span + 1] = passingLanes(y2, r2[scanValues], y);
        m[3 * span] = passingLanes(x3, r3[scanValues], x);
        m[3 * span + 1] = passingLanes(y3, r3[scanValues], y);
    }
    if (t < lastTile) {
        const float* x = tiles + t * tileFloats;
        __m256 x0 = _mm256_setzero_ps(), x1 = x0, x2 = x0, x3 = x0;
        for (std::size_t k = 0; k < scanValues; ++k) {
            const __m256 cx = _mm256_loadu_ps(x + k * batchSize);
            x0 = _mm256_fmadd_ps(_mm256_broadcast_ss(r0 + k), cx, x0);
            x1 = _mm256_fmadd_ps(_mm256_broadcast_ss(r1 + k), cx, x1);
            x2 = _mm256_fmadd_ps(_mm256_broadcast_ss(r2 + k), cx, x2);
            x3 = _mm256_fmadd_ps(_mm256_broadcast_ss(r3 + k), cx, x3);
        }
        uint8_t* m = masks + (t - firstTile);
        m[0] = passingLanes(x0, r0[scanValues], x);
        m[span] = passingLanes(x1, r1[scanValues], x);
        m[2 * span] = passingLanes(x2, r2[scanValues], x);
        m[3 * span] = passingLanes(x3, r3[scanValues], x);
    }
}
#endif

bool hasEightWide()
{
#if defined(TESSEL_EIGHT_WIDE)
    static const bool eightWide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return eightWide;
#else
    return false;
#endif
}

static_assert(QuantisedHeads::values == headValues, "the integer test covers the head");

} // namespace

bool PrintPrefilter::supports(Scan scan)
{
    switch (scan) {
    case Scan::OneByOne:
        return true;
    case Scan::EightWide:
        return hasEightWide();
    case Scan::Quantised:
        return QuantisedHeads::isSupported();
    }
    return false;
}

PrintPrefilter::PrintPrefilter(std::vector<const FeaturePrint*> prints)
    : prints_(std::move(prints)), kinds_(prints_.size(), Kind::Unprepared), slots_(prints_.size(), 0),
      scan_(Scan::OneByOne), headTest_(headAllowsPortable)
{
    for (std::size_t p = 0; p < prints_.size(); ++p)
        if (!prints_[p])
            kinds_[p] = Kind::Absent;
    if (supports(Scan::Quantised))
        useScan(Scan::Quantised);
    else if (supports(Scan::EightWide))
        useScan(Scan::EightWide);
}

void PrintPrefilter::useScan(Scan scan)
{
    if (!supports(scan))
        return;
    scan_ = scan;
#if defined(TESSEL_EIGHT_WIDE)
    headTest_ = scan != Scan::OneByOne && hasEightWide() ? headAllowsEightWide : headAllowsPortable;
#endif
}

void PrintPrefilter::reserve(std::size_t prints)
{
    units_.reserve(prints * restValues);
    heads_.reserve(prints * headSize);
    tailNorms_.reserve(prints * (blocks + 1));
}

void PrintPrefilter::prepare(std::size_t first, std::size_t last)
{
    for (std::size_t p = first; p < last; ++p) {
        if (kinds_[p] != Kind::Unprepared)
            continue;
        const auto* print = dynamic_cast<const MobileNetFeaturePrint*>(prints_[p]);
        const double squaredNorm = print ? print->squaredNorm() : 0.0;
        if (!print || !(squaredNorm > 0.0) || !std::isfinite(squaredNorm) || !isWellScaled(print->feature())) {
            kinds_[p] = Kind::ExactOnly;
            continue;
        }
        kinds_[p] = Kind::Bounded;
        const std::size_t slot = units_.size() / restValues;
        slots_[p] = static_cast<uint32_t>(slot);
        units_.resize(units_.size() + restValues);
        heads_.resize(heads_.size() + headSize);
        tailNorms_.resize(tailNorms_.size() + blocks + 1);
        const double inverseNorm = 1.0 / std::sqrt(squaredNorm);
        float unit[size];
        normalise(print->feature().data(), inverseNorm, unit);
        std::copy(unit, unit + headValues, &heads_[slot * headSize]);
        std::copy(unit + headValues, unit + size, &units_[slot * restValues]);
        float* tails = &tailNorms_[slot * (blocks + 1)];
        tailNormsOf(unit, tails);
        heads_[slot * headSize + headValues] = tails[firstTestedBlock];
    }
}

bool PrintPrefilter::maybeSimilar(std::size_t a, std::size_t b) const
{
    const float* ha = &heads_[slots_[a] * headSize];
    const float* hb = &heads_[slots_[b] * headSize];
    float sum = headDot(ha, hb);
    if (!headAllows(sum, ha, hb))
        return false;
    const float* ua = &units_[slots_[a] * restValues];
    const float* ub = &units_[slots_[b] * restValues];
    const float* ta = &tailNorms_[slots_[a] * (blocks + 1)];
    const float* tb = &tailNorms_[slots_[b] * (blocks + 1)];
    for (std::size_t block = firstTestedBlock; block < blocks; ++block) {
        const std::size_t rest = (block - firstTestedBlock) * blockSize;
        sum += blockDot(ua + rest, ub + rest);
        const double bound = static_cast<double>(sum)
            + static_cast<double>(ta[block + 1]) * static_cast<double>(tb[block + 1]);
        if (bound < threshold - margin)
            return false;
    }
    return true;
}

void PrintPrefilter::appendSimilar(std::size_t a, std::size_t first, std::size_t last,
                                   std::vector<std::size_t>& partners) const
{
    const bool bounded = kinds_[a] == Kind::Bounded;
    if (kinds_[a] == Kind::Absent)
        return;
    const float* ha = bounded ? &heads_[slots_[a] * headSize] : nullptr;
    if (!bounded) {
        appendSimilarOneByOne(a, ha, first, last, partners);
        return;
    }
    // Batches of eight; a lane past the end, a print that is not bounded
    // and a's neighbours (whose similarity may be known) are left out of
    // the head test and go one by one, in their place.
    const float* hb[batchSize];
    for (std::size_t b = first; b < last; b += batchSize) {
        const std::size_t count = std::min(batchSize, last - b);
        unsigned apart = 0;
        for (std::size_t lane = 0; lane < batchSize; ++lane) {
            const std::size_t other = b + lane;
            if (lane >= count || kinds_[other] != Kind::Bounded || other + 1 == a || other == a + 1 || other == a) {
                hb[lane] = ha;
                apart |= 1u << lane;
            } else {
                hb[lane] = &heads_[slots_[other] * headSize];
            }
        }
        const unsigned allowed = headTest_(ha, hb) & ~apart;
        if (apart == 0) {
            // Mostly no lane is allowed: only the allowed ones are visited.
            for (unsigned rest = allowed; rest != 0; rest &= rest - 1) {
                const std::size_t other = b + static_cast<std::size_t>(__builtin_ctz(rest));
                if (isSimilar(a, other))
                    partners.push_back(other);
            }
            continue;
        }
        for (std::size_t lane = 0; lane < count; ++lane) {
            if (apart & (1u << lane))
                appendSimilarOneByOne(a, ha, b + lane, b + lane + 1, partners);
            else if ((allowed & (1u << lane)) && isSimilar(a, b + lane))
                partners.push_back(b + lane);
        }
    }
}

void PrintPrefilter::appendSimilarOneByOne(std::size_t a, const float* ha, std::size_t first, std::size_t last,
                                           std::vector<std::size_t>& partners) const
{
    const bool bounded = ha != nullptr;
    for (std::size_t b = first; b < last; ++b) {
        if (const std::optional<bool> answer = known(a, b)) {
            if (*answer)
                partners.push_back(b);
            continue;
        }
        if (bounded && kinds_[b] == Kind::Bounded) {
            // The head test inline: it decides nearly every pair.
            const float* hb = &heads_[slots_[b] * headSize];
            if (!headAllows(headDot(ha, hb), ha, hb))
                continue;
        }
        if (isSimilar(a, b))
            partners.push_back(b);
    }
}

std::vector<float> PrintPrefilter::sideBySide(std::size_t first, std::size_t last) const
{
    const std::size_t count = last - first;
    std::vector<float> tiles((count + batchSize - 1) / batchSize * tileFloats, 0.0f);
    for (std::size_t p = 0; p < count; ++p) {
        float* tile = &tiles[p / batchSize * tileFloats + p % batchSize];
        // An absent print is similar to none: its lanes stay zero and fail.
        if (kinds_[first + p] == Kind::Absent)
            continue;
        if (kinds_[first + p] != Kind::Bounded) {
            tile[scanValues * batchSize] = std::numeric_limits<float>::infinity();
            continue;
        }
        const std::size_t slot = slots_[first + p];
        const float* head = &heads_[slot * headSize];
        for (std::size_t k = 0; k < scanValues; ++k)
            tile[k * batchSize] = head[k];
        tile[scanValues * batchSize] = tailNorms_[slot * (blocks + 1) + scanValues / blockSize];
    }
    return tiles;
}

template <class Mask>
void PrintPrefilter::appendPassing(std::size_t first, std::size_t count, std::size_t i, std::size_t lanes,
                                   std::size_t firstTile, std::size_t tileCount, Mask* masks,
                                   std::vector<std::size_t>& partners) const
{
    // An absent print is similar to none, whatever was told.
    if (kinds_[first + i] == Kind::Absent)
        return;
    // The next print may have been told similar whatever the prints say:
    // it is always asked.
    if (i + 1 < count)
        masks[(i + 1) / lanes - firstTile] |= static_cast<Mask>(1u << ((i + 1) % lanes));
    for (std::size_t t = 0; t < tileCount - firstTile; ++t) {
        for (unsigned passed = masks[t]; passed != 0; passed &= passed - 1) {
            const std::size_t j = (firstTile + t) * lanes + static_cast<std::size_t>(__builtin_ctz(passed));
            if (j > i && j < count && isSimilar(first + i, first + j))
                partners.push_back(first + j);
        }
    }
}

void PrintPrefilter::appendSimilarAmong(std::size_t first, std::size_t last, std::vector<std::size_t>& offsets,
                                        std::vector<std::size_t>& partners) const
{
    switch (scan_) {
    case Scan::Quantised:
        appendSimilarQuantisedAmong(first, last, offsets, partners);
        return;
    case Scan::EightWide:
        appendSimilarEightWideAmong(first, last, offsets, partners);
        return;
    case Scan::OneByOne:
        appendSimilarOneByOneAmong(first, last, offsets, partners);
        return;
    }
}

void PrintPrefilter::appendSimilarOneByOneAmong(std::size_t first, std::size_t last, std::vector<std::size_t>& offsets,
                                                std::vector<std::size_t>& partners) const
{
    // Tile by tile, so that a tile of prints stays in cache while it meets
    // the next; each row still collects its partners in ascending order.
    constexpr std::size_t tile = 64;
    std::vector<std::vector<std::size_t>> rows(last - first);
    for (std::size_t iTile = first; iTile < last; iTile += tile) {
        const std::size_t iEnd = std::min(iTile + tile, last);
        for (std::size_t jTile = iTile; jTile < last; jTile += tile) {
            const std::size_t jEnd = std::min(jTile + tile, last);
            for (std::size_t i = iTile; i < iEnd; ++i)
                appendSimilar(i, std::max(jTile, i + 1), jEnd, rows[i - first]);
        }
    }
    for (const auto& row : rows) {
        offsets.push_back(partners.size());
        partners.insert(partners.end(), row.begin(), row.end());
    }
    offsets.push_back(partners.size());
}

void PrintPrefilter::appendSimilarEightWideAmong(std::size_t first, std::size_t last,
                                                 std::vector<std::size_t>& offsets,
                                                 std::vector<std::size_t>& partners) const
{
#if defined(TESSEL_EIGHT_WIDE)
    const std::size_t count = last - first;
    const std::vector<float> tiles = sideBySide(first, last);
    const std::size_t tileCount = tiles.size() / tileFloats;
    float rows[scannedRows * tileRows];
    std::vector<uint8_t> masks(scannedRows * tileCount);
    for (std::size_t top = 0; top < count; top += scannedRows) {
        const std::size_t rowsHere = std::min(scannedRows, count - top);
        // Past the last row the last one is scanned again and not read.
        for (std::size_t row = 0; row < scannedRows; ++row) {
            const std::size_t p = top + std::min(row, rowsHere - 1);
            const float* tile = &tiles[p / batchSize * tileFloats + p % batchSize];
            for (std::size_t k = 0; k < tileRows; ++k)
                rows[row * tileRows + k] = tile[k * batchSize];
        }
        const std::size_t firstTile = (top + 1) / batchSize;
        scanFourRows(rows, tiles.data(), firstTile, tileCount, masks.data());
        const std::size_t span = tileCount - firstTile;
        for (std::size_t row = 0; row < rowsHere; ++row) {
            offsets.push_back(partners.size());
            appendPassing(first, count, top + row, batchSize, firstTile, tileCount, &masks[row * span], partners);
        }
    }
    offsets.push_back(partners.size());
#else
    appendSimilarOneByOneAmong(first, last, offsets, partners);
#endif
}

void PrintPrefilter::appendSimilarQuantisedAmong(std::size_t first, std::size_t last,
                                                 std::vector<std::size_t>& offsets,
                                                 std::vector<std::size_t>& partners) const
{
    const std::size_t count = last - first;
    if (count == 0) {
        offsets.push_back(partners.size());
        return;
    }
    constexpr std::size_t lanes = QuantisedHeads::lanes;
    QuantisedHeads heads(count, static_cast<float>(threshold - margin));
    for (std::size_t p = 0; p < count; ++p) {
        if (kinds_[first + p] == Kind::Bounded) {
            const float* head = &heads_[slots_[first + p] * headSize];
            heads.set(p, head, head[headValues]);
        } else if (kinds_[first + p] == Kind::Absent) {
            heads.setAbsent(p);
        }
    }
    const std::size_t tileCount = heads.tileCount();
    std::vector<uint16_t> masks(QuantisedHeads::rowsPerPass * tileCount);
    for (std::size_t top = 0; top < count; top += QuantisedHeads::rowsPerPass) {
        const std::size_t rowsHere = std::min(QuantisedHeads::rowsPerPass, count - top);
        const std::size_t firstTile = (top + 1) / lanes;
        heads.scan(top, firstTile, masks.data());
        const std::size_t span = tileCount - firstTile;
        for (std::size_t row = 0; row < rowsHere; ++row) {
            offsets.push_back(partners.size());
            appendPassing(first, count, top + row, lanes, firstTile, tileCount, &masks[row * span], partners);
        }
    }
    offsets.push_back(partners.size());
}

std::optional<bool> PrintPrefilter::known(std::size_t a, std::size_t b) const
{
    if (knownNeighbours_.empty() || (b != a + 1 && a != b + 1) || knownNeighbours_[std::min(a, b)] < 0)
        return std::nullopt;
    return knownNeighbours_[std::min(a, b)] == 1;
}

bool PrintPrefilter::isSimilar(std::size_t a, std::size_t b) const
{
    if (const std::optional<bool> answer = known(a, b))
        return *answer;
    const Kind ka = kinds_[a];
    const Kind kb = kinds_[b];
    if (ka == Kind::Absent || kb == Kind::Absent)
        return false;
    if (ka == Kind::Bounded && kb == Kind::Bounded && !maybeSimilar(a, b))
        return false;
    return FeaturePrintSimilarity::isSimilar(prints_[a], prints_[b]);
}

} // namespace tessel
