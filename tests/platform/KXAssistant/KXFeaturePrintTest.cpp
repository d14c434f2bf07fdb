#include "KXFeaturePrint.h"
#include "KXPhotoQuality.h"
#include "KXScenePictures.h"

#include <QHash>
#include <gtest/gtest.h>

#include <functional>

// A moment shot again as it goes wrong keeps its print: within the
// photo-selection library's near-duplicate distance (a cosine above 0.862)
// with room to spare. Other scenes of the same day, in the same light and
// with the same sky, lie well outside it.
namespace {

namespace pictures = KXScenePictures;
using pictures::Day;

const QSize SHOT(1200, 900);
const double SERIES_COSINE = 0.862;

// The print as the analysis takes it: from the copy decoded small.
QVector<float> printOf(const QImage& picture)
{
    return KXFeaturePrint::of(picture.scaled(KXPhotoQuality::MEASURED_SIDE, KXPhotoQuality::MEASURED_SIDE,
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The sharp shots, made once for all cases.
const QImage& sharpShot(const Day& day, unsigned seed)
{
    static QHash<unsigned, QImage> shots;
    auto found = shots.find(seed);
    if (found == shots.end())
        found = shots.insert(seed, pictures::scene(day, seed, SHOT));
    return *found;
}

struct MomentCase
{
    const char* name;
    // The second shot, made from the sharp shot of a scene, or another scene of its day.
    std::function<QImage(const QImage& sharp, const Day& day, unsigned scene)> second;
    bool sameMoment;
};

void PrintTo(const MomentCase& c, std::ostream* os)
{
    *os << c.name;
}

class MomentPrints : public ::testing::TestWithParam<MomentCase>
{
};

TEST_P(MomentPrints, LieWithinTheSeriesDistanceForOneMomentAndFarOutsideForOtherScenes)
{
    for (unsigned d = 0; d < 3; ++d) {
        const Day day = pictures::dayOf(d);
        for (unsigned s = 0; s < 2; ++s) {
            const unsigned seed = 100 * d + s;
            const QImage& sharp = sharpShot(day, seed);
            const QVector<float> print = printOf(sharp);
            ASSERT_EQ(print.size(), 160);
            const double cosine = KXFeaturePrint::cosine(print, printOf(GetParam().second(sharp, day, seed)));
            if (GetParam().sameMoment)
                EXPECT_GT(cosine, SERIES_COSINE + 0.025) << "day " << d << " scene " << s;
            else
                EXPECT_LT(cosine, SERIES_COSINE - 0.1) << "day " << d << " scene " << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MomentPrints,
    ::testing::Values(
        MomentCase{"SlightlyBlurred", [](const QImage& i, const Day&, unsigned) { return pictures::blurred(i, 1); }, true},
        MomentCase{"Blurred", [](const QImage& i, const Day&, unsigned) { return pictures::blurred(i, 4); }, true},
        MomentCase{"BadlyBlurred", [](const QImage& i, const Day&, unsigned) { return pictures::blurred(i, 12); }, true},
        MomentCase{"Darker", [](const QImage& i, const Day&, unsigned) { return pictures::exposed(i, -1.5); }, true},
        MomentCase{"FarTooDark", [](const QImage& i, const Day&, unsigned) { return pictures::exposed(i, -4); }, true},
        MomentCase{"TooBright", [](const QImage& i, const Day&, unsigned) { return pictures::exposed(i, 1.5); }, true},
        MomentCase{"Grainy", [](const QImage& i, const Day&, unsigned) { return pictures::noisy(i, 25, 3); }, true},
        MomentCase{"ReframedTwoPercent", [](const QImage& i, const Day&, unsigned) { return pictures::reframed(i, 0.02); }, true},
        MomentCase{"ReframedFourPercent", [](const QImage& i, const Day&, unsigned) { return pictures::reframed(i, 0.04); }, true},
        MomentCase{"MovedBlurredAndDark",
                   [](const QImage& i, const Day&, unsigned) { return pictures::exposed(pictures::blurred(pictures::reframed(i, 0.02), 6), -3); },
                   true},
        MomentCase{"NextSceneOfTheDay", [](const QImage&, const Day& day, unsigned s) { return pictures::scene(day, s + 10, SHOT); },
                   false},
        MomentCase{"AnotherSceneOfTheDay",
                   [](const QImage&, const Day& day, unsigned s) { return pictures::scene(day, s + 50, SHOT); }, false},
        MomentCase{"AnotherSceneBlurred",
                   [](const QImage&, const Day& day, unsigned s) { return pictures::blurred(pictures::scene(day, s + 20, SHOT), 6); },
                   false}),
    [](const ::testing::TestParamInfo<MomentCase>& info) { return info.param.name; });

} // namespace
