/*
 * Checks the border colour list of the shared configuration object and the lookup that turns a
 * colour back into a name. An exact match yields the name from the list, anything else the
 * colour's hex code.
 */
#include "KXBorderColorConfig.h"

#include <gtest/gtest.h>

TEST(BorderColors, TheListRunsFromWhiteToSalmonWithItsFirstEntryAsDefault)
{
    const KXNamedColorList colors = KXBorderColorConfig::instance()->getBorderColors();
    ASSERT_EQ(colors.size(), 38);
    EXPECT_EQ(colors.first().first, QStringLiteral("weiß"));
    EXPECT_EQ(colors.last().first, QStringLiteral("lachs"));
    EXPECT_EQ(colors.last().second, QColor(0xef, 0x91, 0x92));
    EXPECT_EQ(KXBorderColorConfig::instance()->defaultBorderColor(), colors.first());
    EXPECT_EQ(colors.first().second, QColor(Qt::white));
    for (const KXNamedColor& entry : colors)
        EXPECT_EQ(entry.second.alpha(), 255) << entry.first.toStdString();
}

struct NameCase
{
    const char* name;
    QColor color;
    const char* expected;
};

class BorderColorNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(BorderColorNames, AColourIsNamedByTheFirstEntryOfExactlyThatColour)
{
    EXPECT_EQ(KXBorderColorConfig::instance()->borderColorName(GetParam().color), QString::fromUtf8(GetParam().expected));
}

// Two different pinks share one name, so a name does not identify a colour. The last two rows fail
// to match although their red, green and blue values are listed: QColor's comparison also covers
// alpha and the colour model, so half-transparent white and black held as HSV come back as hex
// codes.
INSTANTIATE_TEST_SUITE_P(
    Colours, BorderColorNames,
    ::testing::Values(NameCase{"Black", QColor(0, 0, 0), "schwarz"},
                      NameCase{"LightPinkOfEntryThirty", QColor(0xf9, 0xe5, 0xf0), "hellrosa"},
                      NameCase{"LightPinkOfEntryThirtyThree", QColor(0xff, 0xd8, 0xe0), "hellrosa"},
                      NameCase{"GreenWithUmlaut", QColor(0x72, 0xb5, 0x4e), "grasgrün"},
                      NameCase{"PureBlueIsNotListed", QColor(0, 0, 0xff), "#0000ff"},
                      NameCase{"WhiteWithAnotherAlpha", QColor(255, 255, 255, 128), "#ffffff"},
                      NameCase{"ListedRgbAsHsv", QColor::fromHsv(0, 0, 0), "#000000"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });
