/*
 * Turns flag enums into text and back, both through the table and through the wrapper. The
 * KXEnumNames specialisation supplies the names of Fruit, and the tests then only read from that
 * table, so they can run in any order.
 */
#include "KXEnumWrapper.h"

#include <gtest/gtest.h>

// Sign is the highest single bit a qint64 holds without turning negative; it gets no name below.
enum class Fruit : qint64 { None = 0, Apple = 1, Pear = 2, Plum = 4, Sign = qint64(1) << 62 };

template <>
struct KXEnumNames<Fruit>
{
    static void fill(KXEnumToStringTable<Fruit>& table)
    {
        table.add(1, QStringLiteral("apple"));
        // Encoding gives the capital back as written, while decoding finds this entry from "pear"
        // and "PEAR" alike.
        table.add(2, QStringLiteral("Pear"));
        table.add(4, QStringLiteral("plum"));
        // Stands in for a value without an entry: 16 encodes as "none".
        table.setDefault(0, QStringLiteral("none"));
    }
};

struct DecodeCase
{
    const char* text;
    qint64 expected;
};

class KXEnumDecodeCSV : public ::testing::TestWithParam<DecodeCase> {};

// Names found are or-ed: " Apple , PEAR " gives 1 | 2 = 3. Unknown names and empty parts add
// nothing, so "cherry, plum" gives 4 and ",,pear," gives 2.
TEST_P(KXEnumDecodeCSV, TrimsLowerCasesAndOrsNames)
{
    EXPECT_EQ(KXEnumToStringTable<Fruit>::table().decodeCSV(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KXEnumDecodeCSV,
                         ::testing::Values(DecodeCase{"apple", 1}, DecodeCase{" Apple , PEAR ", 3},
                                           DecodeCase{"pear,plum,apple", 7}, DecodeCase{"", 0},
                                           DecodeCase{"cherry", 0}, DecodeCase{"cherry, plum", 4},
                                           DecodeCase{",,pear,", 2}));

TEST(KXEnumToStringTable, EncodeAsListNamesSetBitsLowestFirst)
{
    const auto& table = KXEnumToStringTable<Fruit>::table();
    EXPECT_EQ(table.encodeAsList(5), (QStringList{"apple", "plum"}));
    // The mask is 10: bit 2 comes first with its name, then bit 8, which has none and takes the
    // default.
    EXPECT_EQ(table.encodeAsList(8 | 2), (QStringList{"Pear", "none"}));
    EXPECT_TRUE(table.encodeAsList(0).isEmpty());
    // A negative mask has many bits set and still gives an empty list.
    EXPECT_TRUE(table.encodeAsList(-3).isEmpty());
    EXPECT_EQ(table.toLogString(3), QStringLiteral("apple, Pear"));
}

TEST(KXEnumWrapper, NamesFlagsAndSignedOrder)
{
    KXEnumWrapper<Fruit> apple(Fruit::Apple);
    EXPECT_EQ(apple.encode(), QStringLiteral("apple"));
    EXPECT_TRUE(apple.isValid());
    EXPECT_EQ(KXEnumWrapper<Fruit>::fromValue(16).encode(), QStringLiteral("none"));
    EXPECT_FALSE(KXEnumWrapper<Fruit>::fromValue(16).isValid());
    EXPECT_TRUE((apple | Fruit::Pear).testFlag(Fruit::Pear));
    EXPECT_EQ(KXEnumWrapper<Fruit>::decode(QStringLiteral(" PEAR ")), KXEnumWrapper<Fruit>(Fruit::Pear));
    // Masks compare as signed numbers: a negative mask sorts first.
    EXPECT_TRUE(KXEnumWrapper<Fruit>::fromValue(-1) < apple);
}
