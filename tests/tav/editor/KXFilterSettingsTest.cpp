/*
 * Pins the stored text form of the filter settings and the two mappings from slider to threshold
 * and tester level. Stored texts go through fromString and are compared field by field, and a
 * round trip through toString shows that writing and reading agree. The slider mappings are static
 * functions, checked without a settings object.
 */
#include "KXFilterSettings.h"

#include <gtest/gtest.h>

namespace {
struct StoredCase
{
    const char* name;
    const char* stored;
    bool similarity;
    bool sameOccasion;
    int slider;
};

class FilterSettingsReading : public ::testing::TestWithParam<StoredCase>
{
};

struct SliderCase
{
    int slider;
    double threshold;
    int level;
};

class FilterSliderMapping : public ::testing::TestWithParam<SliderCase>
{
};
}

TEST_P(FilterSettingsReading, ReadsTheStoredConditionsWithinBounds)
{
    const StoredCase& c = GetParam();
    const KXFilterSettings read = KXFilterSettings::fromString(QString::fromUtf8(c.stored));
    EXPECT_EQ(read.similarity(), c.similarity);
    EXPECT_EQ(read.sameOccasion(), c.sameOccasion);
    EXPECT_EQ(read.slider(), c.slider);
}

// A missing or unreadable field counts as off or 0, a flag is on only for "1" ("2" reads as off),
// and the slider is held within 0 to 18: 40 becomes 18 and -3 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Stored, FilterSettingsReading,
    ::testing::Values(StoredCase{"SimilarityOnly", "1,0,12", true, false, 12},
                      StoredCase{"SameOccasionOnly", "0,1,3", false, true, 3},
                      // A first search starts with both conditions off and the slider at 0.
                      StoredCase{"Empty", "", false, false, 0},
                      StoredCase{"OneField", "1", true, false, 0},
                      StoredCase{"TwoFields", "1,0", true, false, 0},
                      StoredCase{"BothOff", "0,0,5", false, false, 5},
                      StoredCase{"SliderNoNumber", "1,1,viel", true, true, 0},
                      StoredCase{"SliderAboveRange", "1,1,40", true, true, 18},
                      StoredCase{"SliderBelowRange", "0,1,-3", false, true, 0},
                      StoredCase{"FlagOtherThanOne", "2,1,4", false, true, 4}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST(FilterSettings, StoresItsThreeValuesAsTheyAreRead)
{
    EXPECT_EQ(KXFilterSettings(true, false, 12).toString(), QStringLiteral("1,0,12"));
    EXPECT_EQ(KXFilterSettings(false, true, 0).toString(), QStringLiteral("0,1,0"));
    for (const KXFilterSettings& settings : {KXFilterSettings(), KXFilterSettings(false, true, 17)})
        EXPECT_TRUE(KXFilterSettings::fromString(settings.toString()) == settings) << settings.toString().toStdString();
}

TEST_P(FilterSliderMapping, GivesThresholdAndTesterLevel)
{
    const SliderCase& c = GetParam();
    // The expected thresholds follow 0.05 + slider / 100, so 12 gives 0.17. The tolerance absorbs
    // the rounding of decimal fractions in a double.
    EXPECT_NEAR(KXFilterSettings::thresholdFor(c.slider), c.threshold, 1e-9);
    EXPECT_EQ(KXFilterSettings::testerLevelFor(c.slider), c.level);
}

// Sliders 8 and 9 stand side by side because the level drops from 9 to 8 between them, while 17
// and 18 share level 4.
INSTANTIATE_TEST_SUITE_P(Slider, FilterSliderMapping,
                         ::testing::Values(SliderCase{0, 0.05, 9}, SliderCase{8, 0.13, 9}, SliderCase{9, 0.14, 8},
                                           SliderCase{10, 0.15, 8}, SliderCase{12, 0.17, 7},
                                           SliderCase{15, 0.20, 5}, SliderCase{17, 0.22, 4},
                                           SliderCase{18, 0.23, 4}));
