/*
 * Checks the 160-float feature prints: how they are built, compared by cosine, filtered in batches
 * and written to records. The batch paths, neighbourDistances and PrintPrefilter, are held against
 * the plain pairwise calls of FeaturePrintSimilarity on random prints, with generators seeded from
 * the test parameters so that a failing case can be repeated. Those batch calls take raw pointers
 * while a separate vector of references owns the prints, so that vector has to live as long as the
 * pointers are used. Expected failures are compared as text made of an error's kind and message.
 */
#include "TestPhotos.h"

#include "runtime/Error.h"
#include "serial/RecordDecoder.h"
#include "serial/RecordEncoder.h"
#include "vision/FeaturePrintSerializer.h"
#include "vision/FeaturePrintSimilarity.h"
#include "vision/MobileNetFeaturePrint.h"
#include "vision/MobileNetFeaturePrintSerializer.h"
#include "vision/PrintPrefilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <vector>

using namespace tessel;

namespace {

// Turns the outcome of an action into one string, so that a test compares kind and message
// together. Only Error and what derives from it is caught; another exception passes through and
// fails the test.
std::string failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return std::string(error.kind()) + ": " + error.what();
    }
    return "<no failure>";
}

class FeatureSize : public testing::TestWithParam<std::size_t> {};

TEST_P(FeatureSize, OnlyExactly160ValuesMakeAPrint)
{
    const std::size_t size = GetParam();
    const std::string failure = failureOf([&] { make<MobileNetFeaturePrint>(std::vector<float>(size, 0.5f)); });
    if (size == 160)
        EXPECT_EQ(failure, "<no failure>");
    else
        EXPECT_EQ(failure, "ArgumentError: MobileNet feature vector requires a size of 160 but was "
                               + std::to_string(size) + ".");
}

// Both neighbours of the accepted size are tried, so a length check that is off by one shows, and
// so is the empty vector.
INSTANTIATE_TEST_SUITE_P(Sizes, FeatureSize, testing::Values(0, 159, 160, 161));

struct SimilarityCase {
    const char* name;
    // Either reference may be null, which stands for an absent print.
    Ref<FeaturePrint> a;
    Ref<FeaturePrint> b;
    bool similar;
    // NAN means that the distance itself must be not a number; other values are met within 1e-12.
    double distance;
};

// gtest prints the parameter of a failing test through this operator.
std::ostream& operator<<(std::ostream& out, const SimilarityCase& c)
{
    return out << c.name;
}

class Similarity : public testing::TestWithParam<SimilarityCase> {};

TEST_P(Similarity, ComparesByCosine)
{
    const SimilarityCase& c = GetParam();
    EXPECT_EQ(FeaturePrintSimilarity::isSimilar(c.a.get(), c.b.get()), c.similar);
    const double distance = FeaturePrintSimilarity::similarityDistance(c.a.get(), c.b.get());
    // Not a number differs from every value, itself included, so a plain comparison would fail
    // even on the right result.
    if (std::isnan(c.distance))
        EXPECT_TRUE(std::isnan(distance));
    else
        EXPECT_NEAR(distance, c.distance, 1e-12);
}

const Ref<MobileNetFeaturePrint> someprint = printOf({0.3f, -1.2f, 0.7f, 2.5f});

// The distance is one minus the cosine. For (1, 2) and (-1, -2) the dot product is -5 and both
// squared lengths are 5, so the cosine is -1 and the distance 2. A zero print has length 0, which
// makes the cosine 0 / 0 and the distance not a number, even against itself. An absent print, or
// one of no kind beside a MobileNet print, gives 1.0, the same as orthogonal vectors.
INSTANTIATE_TEST_SUITE_P(
    Prints, Similarity,
    testing::Values(SimilarityCase{"printWithItself", someprint, someprint, true, 0.0},
                    SimilarityCase{"zeroPrintWithItself", printOf({}), printOf({}), false, NAN},
                    SimilarityCase{"absentFirst", nullptr, someprint, false, 1.0},
                    SimilarityCase{"absentSecond", someprint, nullptr, false, 1.0},
                    SimilarityCase{"oppositeVectors", printOf({1, 2}), printOf({-1, -2}), false, 2.0},
                    SimilarityCase{"orthogonalVectors", printOf({1, 0}), printOf({0, 1}), false, 1.0},
                    SimilarityCase{"printOfNoKind", make<FeaturePrint>(), someprint, false, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Similarity, ACosineOfExactly0862IsNotSimilar)
{
    // The threshold is exclusive. nextafter gives the smallest double above 0.862, so the two
    // checks leave no value between them untested.
    EXPECT_FALSE(FeaturePrintSimilarity::isSimilarCosine(0.862));
    EXPECT_TRUE(FeaturePrintSimilarity::isSimilarCosine(std::nextafter(0.862, 1.0)));
}

// The two entry points differ here: isSimilar throws, while similarityDistance answers 1.0. With
// only one print of no kind, isSimilar returns false instead, as the printOfNoKind case shows.
TEST(Similarity, TwoPrintsOfNoKindCannotBeCompared)
{
    const auto bare = make<FeaturePrint>();
    EXPECT_THROW(FeaturePrintSimilarity::isSimilar(bare.get(), bare.get()), TypeMismatchError);
    EXPECT_EQ(FeaturePrintSimilarity::similarityDistance(bare.get(), bare.get()), 1.0);
}

// Runs of prints in capture order: every length up to three groups of four
// and a rest, with absent prints and prints of no kind among them.
class NeighbourDistances : public testing::TestWithParam<int> {};

TEST_P(NeighbourDistances, EqualThoseOfEachPairAloneToTheLastBit)
{
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    std::normal_distribution<float> value;
    // The scale is a power of two, so values are multiplied by anything from 2^-20 to 2^20. On
    // average one print in ten is absent and one in ten is of no kind.
    std::uniform_int_distribution<int> scale(-20, 20), kind(0, 9);
    // Owns the prints that the raw pointers refer to. Growing this vector moves the references,
    // not the prints, so pointers taken earlier stay valid.
    std::vector<Ref<FeaturePrint>> kept;
    std::vector<const FeaturePrint*> prints;
    for (int i = 0; i < GetParam(); ++i) {
        const int k = kind(random);
        if (k == 0) {
            prints.push_back(nullptr);
            continue;
        }
        if (k == 1) {
            kept.push_back(make<FeaturePrint>());
        } else {
            // Values of very different sizes: a sum in another order differs.
            std::vector<float> values(MobileNetFeaturePrint::featureSize);
            for (float& v : values)
                v = std::ldexp(value(random), scale(random));
            kept.push_back(make<MobileNetFeaturePrint>(std::move(values)));
        }
        prints.push_back(kept.back().get());
    }
    const std::vector<double> distances = FeaturePrintSimilarity::neighbourDistances(prints);
    // There is one distance for each adjacent pair, so n prints give n - 1. Lists shorter than two
    // are handled apart because size() - 1 is unsigned and would wrap around for an empty list.
    ASSERT_EQ(distances.size(), prints.size() < 2 ? 0 : prints.size() - 1);
    for (std::size_t j = 0; j < distances.size(); ++j) {
        const double alone = FeaturePrintSimilarity::similarityDistance(prints[j], prints[j + 1]);
        // Compares the bytes, not the values: a result that is not a number can match itself, and
        // 0.0 is told from -0.0.
        EXPECT_EQ(std::memcmp(&distances[j], &alone, sizeof alone), 0) << "pair " << j;
    }
}

// Range leaves out its end, so the lengths run from 0 to 14; the last is three groups of four and
// a rest of two.
INSTANTIATE_TEST_SUITE_P(Lengths, NeighbourDistances, testing::Range(0, 15));

// Prints around two directions with noise that puts many pairs near the
// similarity threshold, absent prints and zero prints among them; a range
// of partners at each offset from the print, of every length around the
// batches the prefilter tests at once.
struct PartnerRange {
    // Distance from a print to the first partner tried; negative offsets reach back before the
    // print and can take in the print itself.
    int offset;
    int length;
    // When set, the prefilter is told the answer for each adjacent pair and has to use it in place
    // of its own comparison.
    bool neighboursKnown;
};

void PrintTo(const PartnerRange& range, std::ostream* out)
{
    *out << "offset " << range.offset << ", length " << range.length << (range.neighboursKnown ? ", told" : "");
}

class PrefilterRanges : public testing::TestWithParam<PartnerRange> {};

TEST_P(PrefilterRanges, FindTheSimilarPartnersThatComparingEachPairFinds)
{
    const PartnerRange range = GetParam();
    std::mt19937 random(static_cast<unsigned>(31 * range.length + range.offset));
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<std::vector<float>> directions(2, std::vector<float>(MobileNetFeaturePrint::featureSize));
    for (auto& direction : directions)
        for (float& v : direction)
            v = unit(random);
    constexpr int count = 48;
    std::vector<Ref<FeaturePrint>> kept;
    std::vector<const FeaturePrint*> prints;
    for (int i = 0; i < count; ++i) {
        // About one print in twelve is absent and one in twelve is all zeros. No print of no kind
        // is made, since isSimilar throws when it meets two of them.
        const auto kind = random() % 12;
        if (kind == 0) {
            prints.push_back(nullptr);
            continue;
        }
        std::vector<float> values(MobileNetFeaturePrint::featureSize, 0.0f);
        if (kind != 1) {
            values = directions[random() % 2];
            // The noise factor runs from 0.25 to about 0.55. Two prints of one direction with
            // equal noise n have a cosine near 1 / (1 + n²), which is about 0.94 at the low end
            // and 0.77 at the high end, so pairs fall on both sides of 0.862.
            const float noise = 0.25f + 0.3f * static_cast<float>(random() % 100) / 100.0f;
            for (float& v : values)
                v += noise * unit(random);
        }
        kept.push_back(make<MobileNetFeaturePrint>(std::move(values)));
        prints.push_back(kept.back().get());
    }
    // Neighbours told wrongly, so that an answer taken from what it was told
    // shows.
    std::vector<int8_t> known(count - 1);
    // Entry i is about prints i and i + 1, so there is one entry fewer than there are prints.
    for (int i = 0; i + 1 < count; ++i)
        known[i] = static_cast<int8_t>(!FeaturePrintSimilarity::isSimilar(prints[i], prints[i + 1]));
    PrintPrefilter prefilter(prints);
    prefilter.prepare(0, count);
    if (range.neighboursKnown)
        prefilter.knowNeighbours(known);

    int similarPairs = 0;
    for (int a = 0; a < count; ++a) {
        // The range is cut to the list. With offset -9 and length 8, print 3 starts at 0 instead
        // of -6 and covers 0 to 7; with offset 5, print 47 starts at 48 and has no partners.
        const int first = std::clamp(a + range.offset, 0, count);
        const int last = std::min(first + range.length, count);
        std::vector<std::size_t> expected, found;
        // An absent print is similar to none, whatever it was told.
        for (int b = first; b < last && prints[a]; ++b) {
            // A neighbour on either side counts as told. The answer is stored under the lower
            // index, so print 7 with partner 6 reads entry 6.
            const bool told = range.neighboursKnown && (b == a + 1 || a == b + 1);
            if (told ? known[std::min(a, b)] == 1 : FeaturePrintSimilarity::isSimilar(prints[a], prints[b]))
                expected.push_back(static_cast<std::size_t>(b));
        }
        // The end is exclusive, and the vectors are compared as they are, so partners have to come
        // in ascending order.
        prefilter.appendSimilar(static_cast<std::size_t>(a), static_cast<std::size_t>(first),
                                static_cast<std::size_t>(last), found);
        EXPECT_EQ(found, expected) << "print " << a;
        similarPairs += static_cast<int>(expected.size());
    }
    // Guards against a test that passes because nothing was similar at all; very short ranges are
    // not held to this.
    if (range.length >= 8) {
        EXPECT_GT(similarPairs, 0);
    }
}

// Offset -8 with length 17 centres the range on the print, from eight before to eight after.
// Offset -48 with length 96 is cut to the whole list for each print.
INSTANTIATE_TEST_SUITE_P(Batches, PrefilterRanges,
                         testing::Values(PartnerRange{1, 1, false}, PartnerRange{1, 7, true}, PartnerRange{1, 8, false},
                                         PartnerRange{1, 9, true}, PartnerRange{2, 8, true}, PartnerRange{-9, 8, true},
                                         PartnerRange{-8, 17, true}, PartnerRange{-4, 16, false},
                                         PartnerRange{-4, 16, true}, PartnerRange{5, 43, false},
                                         PartnerRange{-48, 96, true}));

// All similar pairs of a range at once, as a large timestamp group is
// compared: the same prints as above plus some too large to bound, in a
// range that starts inside the list, of sizes around the prints laid side
// by side and the rows met at once; with each scan the processor has. Near
// the threshold, the prints lie about as close to each other as the
// similarity allows, so a bound too low for any of them loses a pair.
struct GroupRange {
    int size;
    bool neighboursKnown;
    PrintPrefilter::Scan scan;
    bool nearThreshold = false;
};

void PrintTo(const GroupRange& range, std::ostream* out)
{
    // Indexed by the value of the scan, so the names have to stay in the order of the enumerators.
    static const char* const scans[] = {"one by one", "eight wide", "quantised"};
    *out << "size " << range.size << (range.neighboursKnown ? ", told" : "") << ", "
         << scans[static_cast<int>(range.scan)] << (range.nearThreshold ? ", near the threshold" : "");
}

class PrefilterGroups : public testing::TestWithParam<GroupRange> {};

TEST_P(PrefilterGroups, FindEverySimilarPairThatComparingEachPairFinds)
{
    const GroupRange range = GetParam();
    if (!PrintPrefilter::supports(range.scan))
        GTEST_SKIP() << "this processor lacks the scan";
    // The scan is left out of the seed, so each scan meets the same prints for a given size and a
    // difference between them comes from the scan.
    std::mt19937 random(static_cast<unsigned>(97 * range.size + range.neighboursKnown));
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<std::vector<float>> directions(3, std::vector<float>(MobileNetFeaturePrint::featureSize));
    for (auto& direction : directions)
        for (float& v : direction)
            v = unit(random);
    // Five prints before the range and three after it must not turn up as partners. Results carry
    // indices into the whole list, not into the range.
    const int first = 5;
    const int count = first + range.size + 3;
    std::vector<Ref<FeaturePrint>> kept;
    std::vector<const FeaturePrint*> prints;
    for (int i = 0; i < count; ++i) {
        const auto kind = random() % 14;
        if (kind == 0) {
            prints.push_back(nullptr);
            continue;
        }
        std::vector<float> values(MobileNetFeaturePrint::featureSize, 0.0f);
        if (range.nearThreshold) {
            // Noise of about 0.4 of the direction's norm leaves two such
            // prints near a cosine of 1 / (1 + 0.4²) = 0.862. Only the
            // first 48 values differ, so the rest of two prints is
            // parallel and the bound after those values is the cosine
            // itself: no slack hides a bound that comes out too low.
            constexpr std::size_t noisy = 48;
            std::vector<float> noise(noisy);
            // Both hold sums of squares; the root is taken once, over their quotient.
            double directionNorm = 0.0, noiseNorm = 0.0;
            for (std::size_t k = 0; k < values.size(); ++k)
                directionNorm += directions[0][k] * directions[0][k];
            for (float& n : noise) {
                n = unit(random);
                noiseNorm += n * n;
            }
            // Runs from 0.37 to just under 0.43, which puts the expected cosine of two prints with
            // equal shares between about 0.88 and 0.84, around the threshold.
            const double share = 0.37 + 0.06 * static_cast<double>(random() % 100) / 100.0;
            // Scales the noise to the chosen share of the direction's length: the root of the
            // quotient is the ratio of the two lengths.
            const auto factor = static_cast<float>(share * std::sqrt(directionNorm / noiseNorm));
            values = directions[0];
            for (std::size_t k = 0; k < noisy; ++k)
                values[k] += factor * noise[k];
        } else if (kind != 1) {
            values = directions[random() % directions.size()];
            const float noise = 0.25f + 0.3f * static_cast<float>(random() % 100) / 100.0f;
            // A common factor leaves the cosine as it was, but the square of 1e20 is 1e40, more
            // than a float can hold (about 3.4e38).
            for (float& v : values)
                v = (v + noise * unit(random)) * (kind == 2 ? 1e20f : 1.0f);
        }
        kept.push_back(make<MobileNetFeaturePrint>(std::move(values)));
        prints.push_back(kept.back().get());
    }
    std::vector<int8_t> known(count - 1);
    // Inverted answers once more, so that a partner list built by comparing neighbours differs
    // from one that uses what was told.
    for (int i = 0; i + 1 < count; ++i)
        known[i] = static_cast<int8_t>(!FeaturePrintSimilarity::isSimilar(prints[i], prints[i + 1]));
    PrintPrefilter prefilter(prints);
    prefilter.useScan(range.scan);
    prefilter.prepare(0, count);
    if (range.neighboursKnown)
        prefilter.knowNeighbours(known);

    const int last = first + range.size;
    // Both outputs start with an element of their own, to show that the call appends and keeps
    // what is there.
    std::vector<std::size_t> expectedOffsets{7}, expected{42}, offsets{7}, partners{42};
    int dissimilar = 0;
    for (int a = first; a < last; ++a) {
        // Each print records where its partners start in the shared list, counting the 42 already
        // there. If the range is prints 5 and 6 and they are similar, the offsets become 7, 1, 2,
        // 2 and the partners 42, 6. An absent print still gets its offset, with no partners behind
        // it.
        expectedOffsets.push_back(expected.size());
        for (int b = a + 1; b < last && prints[a]; ++b) {
            // Partners only lie after the print, so each pair is met once and one side is enough
            // here.
            const bool told = range.neighboursKnown && b == a + 1;
            if (told ? known[a] == 1 : FeaturePrintSimilarity::isSimilar(prints[a], prints[b]))
                expected.push_back(static_cast<std::size_t>(b));
            else
                ++dissimilar;
        }
    }
    // Closes the last print's partners, so that each print's end is the offset that follows its
    // start.
    expectedOffsets.push_back(expected.size());
    prefilter.appendSimilarAmong(first, last, offsets, partners);
    EXPECT_EQ(partners, expected);
    EXPECT_EQ(offsets, expectedOffsets);
    // One element is the 42 put in beforehand, so more than one means that a pair was found.
    if (range.size >= 16) {
        EXPECT_GT(expected.size(), 1u);
    }
    // Together with the check above, this shows that the prints fall on both sides of the
    // threshold.
    if (range.nearThreshold) {
        EXPECT_GT(dissimilar, range.size);
    }
}

std::vector<GroupRange> groupRanges()
{
    std::vector<GroupRange> ranges;
    for (const auto scan : {PrintPrefilter::Scan::OneByOne, PrintPrefilter::Scan::EightWide,
                            PrintPrefilter::Scan::Quantised}) {
        for (const auto& [size, told] : std::vector<std::pair<int, bool>>{
                 {1, false}, {2, true}, {7, false}, {9, true}, {16, false}, {33, true}, {130, false}, {130, true}})
            ranges.push_back({size, told, scan});
        // Seeds no neighbours, so each pair near the threshold has to be decided by the scan.
        ranges.push_back({150, false, scan, true});
    }
    return ranges;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PrefilterGroups, testing::ValuesIn(groupRanges()));

TEST(MobileNetFeaturePrint, EqualityAndHashAreThoseOfItsList)
{
    const auto print = printOf({1.5f, -0.0f});
    EXPECT_TRUE(print->equals(printOf({1.5f, -0.0f}).get()));
    // Unlike the == of floats, equality of prints tells 0.0 from -0.0.
    EXPECT_FALSE(print->equals(printOf({1.5f, 0.0f}).get()));
    EXPECT_EQ(print->hashCode(), print->featureList()->hashCode());
    // The first 40 characters end right after the second value, so the text also keeps the sign of
    // the negative zero.
    EXPECT_EQ(print->toString().substr(0, 40), u"MobileNetFeaturePrint(feature=[1.5, -0.0");
    EXPECT_TRUE(print->featureList()->isFrozen());
}

// Writes a value with a fresh encoder and hands back the finished record, ready for a decoder.
Ref<SerialRecord> written(const Serializer& serializer, const Object& value)
{
    auto encoder = make<RecordEncoder>();
    serializer.serialize(*encoder, value);
    return encoder->record();
}

class StoredForm : public testing::TestWithParam<bool> {};

TEST_P(StoredForm, WritingAndReadingBackGivesAnEqualPrint)
{
    const bool sequential = GetParam();
    const auto& serializer = MobileNetFeaturePrintSerializer::instance();
    auto decoder = make<RecordDecoder>(written(serializer, *someprint), sequential);
    EXPECT_TRUE(serializer.deserialize(*decoder)->equals(someprint.get()));

    const auto& family = FeaturePrintSerializer::instance();
    auto familyDecoder = make<RecordDecoder>(written(family, *someprint), sequential);
    EXPECT_TRUE(family.deserialize(*familyDecoder)->equals(someprint.get()));
}

INSTANTIATE_TEST_SUITE_P(Decoders, StoredForm, testing::Values(false, true));

TEST(StoredForm, DescribesOneRequiredFeatureElement)
{
    const SerialDescriptor& descriptor = MobileNetFeaturePrintSerializer::instance().descriptor();
    EXPECT_EQ(descriptor.serialName(), "de.brix.tessel.data.MobileNetFeaturePrint");
    // Asserted, not just expected, because the lines below read element 0.
    ASSERT_EQ(descriptor.elementCount(), 1);
    EXPECT_EQ(descriptor.element(0).name, "feature");
    EXPECT_TRUE(descriptor.element(0).required);
    EXPECT_EQ(FeaturePrintSerializer::instance().descriptor().serialName(), "de.brix.tessel.data.FeaturePrint");
}

struct ReadFailureCase {
    const char* name;
    // Builds the record when the test runs, not when the cases are listed.
    std::function<Ref<SerialRecord>()> record;
    // In the form that failureOf gives: kind, colon, message.
    const char* failure;
};

std::ostream& operator<<(std::ostream& out, const ReadFailureCase& c)
{
    return out << c.name;
}

class ReadFailure : public testing::TestWithParam<ReadFailureCase> {};

TEST_P(ReadFailure, ReportsWhatIsWrongWithTheStoredData)
{
    auto decoder = make<RecordDecoder>(GetParam().record());
    EXPECT_EQ(failureOf([&] { MobileNetFeaturePrintSerializer::instance().deserialize(*decoder); }),
              GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ReadFailure,
    testing::Values(
        ReadFailureCase{"missingFeature", [] { return make<SerialRecord>(); },
                        "MissingFieldError: Field 'feature' is required for type with serial name "
                        "'de.brix.tessel.data.MobileNetFeaturePrint', but it was missing"},
        ReadFailureCase{"wrongLength",
                        [] {
                            auto record = make<SerialRecord>();
                            // The name and type are right, so decoding gets as far as the
                            // constructor, which refuses three values with its usual message.
                            record->put("feature", std::vector<float>(3, 1.0f));
                            return record;
                        },
                        "ArgumentError: MobileNet feature vector requires a size of 160 but was 3."},
        ReadFailureCase{"unknownElement",
                        [] {
                            auto record = make<SerialRecord>();
                            // The length would be accepted; only the name is wrong. The required
                            // element is missing too, so this also fixes which of the two errors
                            // is reported first.
                            record->put("colour", std::vector<float>(160, 1.0f));
                            return record;
                        },
                        "UnknownFieldError: An unknown field for index -3"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
