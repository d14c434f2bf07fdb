#include "KXPhotoQuality.h"
#include "KXScenePictures.h"

#include <gtest/gtest.h>

#include <functional>

// In every moment the sharp, well exposed shot scores clearly above its
// shots that went wrong, and each measure names what went wrong.
namespace {

namespace pictures = KXScenePictures;
using pictures::Day;

const QSize SCORED_SHOT(1200, 900);

struct ShotCase
{
    const char* name;
    std::function<QImage(const QImage& sharp)> spoil;
    // The measure the spoilt shot must be clearly worse in.
    double (KXPhotoQuality::*worse)() const;
};

void PrintTo(const ShotCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShotScores : public ::testing::TestWithParam<ShotCase>
{
};

TEST_P(ShotScores, TheSharpWellExposedShotScoresAboveTheSpoiltOne)
{
    for (unsigned d = 0; d < 3; ++d) {
        const QImage sharp = pictures::scene(pictures::dayOf(d), 7 * d + 1, SCORED_SHOT);
        const KXPhotoQuality good = KXPhotoQuality::measure(sharp);
        const KXPhotoQuality spoilt = KXPhotoQuality::measure(GetParam().spoil(sharp));
        ASSERT_TRUE(good.isValid() && spoilt.isValid());
        EXPECT_GT(good.aestheticsScore(), spoilt.aestheticsScore() + 0.15) << "day " << d;
        EXPECT_GT((good.*GetParam().worse)(), (spoilt.*GetParam().worse)() + 0.15) << "day " << d;
        // The library's ratings follow: the spoilt shot rates lower where a person would say so.
        EXPECT_GT(good.ratings().interestingContent, spoilt.ratings().interestingContent) << "day " << d;
        EXPECT_GT(good.aestheticsScore(), 0.5) << "day " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShotScores,
    ::testing::Values(ShotCase{"Blurred", [](const QImage& i) { return pictures::blurred(i, 4); }, &KXPhotoQuality::sharpness},
                      ShotCase{"BadlyBlurred", [](const QImage& i) { return pictures::blurred(i, 12); },
                               &KXPhotoQuality::sharpness},
                      ShotCase{"FarTooDark", [](const QImage& i) { return pictures::exposed(i, -3.5); }, &KXPhotoQuality::exposure},
                      ShotCase{"Overexposed", [](const QImage& i) { return pictures::exposed(i, 2.3); }, &KXPhotoQuality::exposure},
                      ShotCase{"Grainy", [](const QImage& i) { return pictures::noisy(i, 30, 11); }, &KXPhotoQuality::noise},
                      ShotCase{"MovedAndDark", [](const QImage& i) { return pictures::exposed(pictures::blurred(i, 6), -2.5); },
                               &KXPhotoQuality::sharpness}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return info.param.name; });

} // namespace
