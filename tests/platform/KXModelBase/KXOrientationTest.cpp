/*
 * Checks how a page tilt in degrees becomes an orientation and which orientations fit each other.
 * The tilt cases run through one parameterized test, while the fitting rules are checked directly
 * on three values, with a default-constructed one standing for either way.
 */
#include "KXOrientation.h"

#include <gtest/gtest.h>

namespace {
struct TiltCase
{
    int degrees;
    KXOrientation::Value orientation;
};

class PageTilt : public ::testing::TestWithParam<TiltCase>
{
};
} // namespace

TEST_P(PageTilt, AnOddQuarterTurnLaysThePageDown)
{
    EXPECT_EQ(KXOrientation::createFromPageTilt(GetParam().degrees), KXOrientation(GetParam().orientation));
}

// A full turn changes nothing: 450 is 360 + 90 and gives Landscape like 90. Negative tilts count
// too, and 45, which is no whole quarter turn, gives Portrait.
INSTANTIATE_TEST_SUITE_P(Degrees, PageTilt,
                         ::testing::Values(TiltCase{0, KXOrientation::Portrait}, TiltCase{90, KXOrientation::Landscape},
                                           TiltCase{180, KXOrientation::Portrait}, TiltCase{270, KXOrientation::Landscape},
                                           TiltCase{-90, KXOrientation::Landscape}, TiltCase{450, KXOrientation::Landscape},
                                           TiltCase{45, KXOrientation::Portrait}));

TEST(Orientation, AnyFitsBothWaysTheOthersOnlyThemselves)
{
    const KXOrientation any;
    const KXOrientation portrait(KXOrientation::Portrait);
    const KXOrientation landscape(KXOrientation::Landscape);

    EXPECT_TRUE(any.fits(portrait));
    EXPECT_TRUE(landscape.fits(any));
    EXPECT_TRUE(portrait.fits(portrait));
    EXPECT_FALSE(portrait.fits(landscape));
    EXPECT_FALSE(landscape.fits(portrait));
}
