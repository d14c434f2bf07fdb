/*
 * Picks a text by number: cwtr registers one for a single number, and tr returns it or falls back
 * to the constructor's default, with the number put in for %n.
 */
#include "KXNumerousTR.h"

#include <gtest/gtest.h>

namespace {
struct NumberCase
{
    const char* name;
    int number;
    QString expected;
};

class NumerousTexts : public ::testing::TestWithParam<NumberCase>
{
};
}

TEST_P(NumerousTexts, TheNumbersOwnTextWinsOverTheDefaultAndOtherMarkersStay)
{
    KXNumerousTR texts(QStringLiteral("%n Fotos in der %1Liste"));
    // The chained call must reach the same object; on a copy, the text for 0 would be lost. %1
    // stays in the result for a later arg().
    texts.cwtr(1, QStringLiteral("%n Foto in der %1Liste")).cwtr(0, QStringLiteral("Keine Fotos"));
    EXPECT_EQ(texts.tr(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumerousTexts,
                         ::testing::Values(NumberCase{"One", 1, QStringLiteral("1 Foto in der %1Liste")},
                                           NumberCase{"Three", 3, QStringLiteral("3 Fotos in der %1Liste")},
                                           NumberCase{"ZeroHasItsOwn", 0, QStringLiteral("Keine Fotos")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumerousTextsWithoutDefault, GivesNothingForAnUnregisteredNumber)
{
    KXNumerousTR texts;
    texts.cwtr(1, QStringLiteral("Ein Video"));
    EXPECT_EQ(texts.tr(1), QStringLiteral("Ein Video"));
    // Without a default, an unregistered number gives an empty text, not that of another number.
    EXPECT_TRUE(texts.tr(2).isEmpty());
}
