/*
 * Pins down exact text, hash and conversion results, including values where plain C++ conversions
 * would differ or be undefined.
 */
#include "runtime/Saturate.h"
#include "text/Fields.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessel;

namespace {

TEST(NumberText, ShortestRoundTripAtTheValuesOwnWidth)
{
    // Widening 0.6f to double first would expose its rounding error as extra digits.
    EXPECT_EQ(NumberText::of(0.6f), "0.6");
    EXPECT_EQ(NumberText::of(1.0), "1.0");
    EXPECT_EQ(NumberText::of(-0.0), "-0.0");
    EXPECT_EQ(NumberText::of(-2.5f), "-2.5");
    EXPECT_EQ(NumberText::of(14.941587611545842), "14.941587611545842");
    EXPECT_EQ(NumberText::of(std::nan("")), "NaN");
    EXPECT_EQ(NumberText::of(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberText::of(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(NumberText::of(1e10), "1.0E10");
    EXPECT_EQ(NumberText::of(6.705522537231445E-7), "6.705522537231445E-7");
}

TEST(Fields, HashesWrapInThirtyTwoBits)
{
    EXPECT_EQ(Fields::hash(std::u16string(u"a")), 97);
    EXPECT_EQ(Fields::hash(std::u16string()), 0);
    EXPECT_EQ(Fields::hash(int64_t(1000)), 1000);
    // The two 32-bit halves of -1 are equal, so folding them together by exclusive or gives 0.
    EXPECT_EQ(Fields::hash(int64_t(-1)), 0);
    // The first value is multiplied by 31 before the second is added: 31 * 2147483647 + 1.
    EXPECT_EQ(Fields::combine(std::numeric_limits<int32_t>::max(), 1), 2147483618); // 66571993058 mod 2^32
    EXPECT_EQ(Fields::hash(1.0f), 0x3F800000);
    EXPECT_FALSE(Fields::same(0.0, -0.0));
}

TEST(Utf8, LoneSurrogatesEncodeAsReplacementCharacter)
{
    EXPECT_EQ(Utf8::encode(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::encode(u"\U0001F600"), "\xF0\x9F\x98\x80");
    // These bytes would encode U+110000, just past the last code point, so each of the four
    // becomes its own replacement character.
    EXPECT_EQ(Utf8::decode("\xF4\x90\x80\x80"), std::u16string(4, char16_t(0xFFFD)));
}

TEST(Utf8, AsciiRunsBetweenLongerSequencesConvertBothWays)
{
    const std::u16string text = u"ab\u00E9cd\U0001F600e";
    // The literal is split because c, d and e are hex digits and would otherwise be read as part
    // of the escape before them.
    const std::string bytes = "ab\xC3\xA9" "cd\xF0\x9F\x98\x80" "e";
    EXPECT_EQ(Utf8::encode(text), bytes);
    EXPECT_EQ(Utf8::decode(bytes), text);
    EXPECT_EQ(Utf8::decode("plain"), u"plain");
}

TEST(Saturate, DoubleToIntNeverOverflows)
{
    EXPECT_EQ(Saturate::toInt32(std::nan("")), 0);
    EXPECT_EQ(Saturate::toInt32(1e20), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Saturate::toInt32(-1e20), std::numeric_limits<int32_t>::min());
    // Fractions are cut toward zero, NaN becomes 0, and values out of range stop at the nearest
    // limit.
    EXPECT_EQ(Saturate::toInt32(-1.9), -1);
    EXPECT_EQ(Saturate::toInt64(std::numeric_limits<double>::infinity()), std::numeric_limits<int64_t>::max());
}

} // namespace
