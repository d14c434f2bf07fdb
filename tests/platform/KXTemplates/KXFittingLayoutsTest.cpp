// Choosing among the bundled layouts the one whose frames fit the photos.
#include "KXFittingLayouts.h"
#include "KXTemplateRegistry.h"
#include "KXTemplatesTestHelpers.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace {
const double LYING = 4.0 / 3;
const double UPRIGHT = 3.0 / 4;
// Wider than any frame of the bundled layouts keeps: a panorama.
const double PANORAMA = 3.0;

const QSizeF A4_UPRIGHT(2100, 2970);
const QSizeF A4_LYING(2970, 2100);

struct PageFormat
{
    const char* name;
    QSizeF size;
};

struct PhotoMix
{
    const char* name;
    QVector<double> ratios;
};

// The cases where no bundled layout keeps every photo whole: no frame of an
// upright page is as wide as a panorama (a lying page has strips that are).
const QStringList NO_BUNDLED_LAYOUT_FITS{"A4UprightPanorama1", "A4UprightPanorama2"};

// Upright, lying and mixed camera photos, one to six of them.
QList<PhotoMix> mixes()
{
    QList<PhotoMix> result;
    for (int count = 1; count <= 6; ++count) {
        const std::string n = std::to_string(count);
        result << PhotoMix{"Lying", QVector<double>(count, LYING)};
        result << PhotoMix{"Upright", QVector<double>(count, UPRIGHT)};
        if (count > 1) {
            QVector<double> mixed;
            for (int i = 0; i < count; ++i)
                mixed << (i % 2 ? UPRIGHT : LYING);
            result << PhotoMix{"Mixed", mixed};
            // One upright among lying ones, at the end.
            QVector<double> oneUpright(count, LYING);
            oneUpright.last() = UPRIGHT;
            result << PhotoMix{"OneUpright", oneUpright};
        }
    }
    result << PhotoMix{"Panorama", {PANORAMA}};
    result << PhotoMix{"Panorama", {PANORAMA, LYING}};
    return result;
}

struct FitCase
{
    PageFormat format;
    PhotoMix mix;

    std::string name() const { return std::string(format.name) + mix.name + std::to_string(mix.ratios.size()); }
};

std::vector<FitCase> fitCases()
{
    std::vector<FitCase> cases;
    for (const PageFormat& format : {PageFormat{"A4Upright", A4_UPRIGHT}, PageFormat{"A4Lying", A4_LYING}}) {
        for (const PhotoMix& mix : mixes())
            cases.push_back({format, mix});
    }
    return cases;
}

class BundledLayoutChoice : public ::testing::TestWithParam<FitCase>
{
protected:
    static void SetUpTestSuite() { KXTemplateRegistry::instance()->reload(); }
};
} // namespace

TEST_P(BundledLayoutChoice, KeepsEveryPhotoWholeWhereABundledLayoutAllowsIt)
{
    const FitCase& c = GetParam();
    const KXFittingLayouts fitting(c.mix.ratios, c.format.size);
    const QList<KXConfiguredTemplate> candidates = KXFittingLayouts::candidates(KXTemplateContext(), c.mix.ratios.size());
    ASSERT_FALSE(candidates.isEmpty());
    bool anyFits = false;
    for (const KXConfiguredTemplate& layout : candidates)
        anyFits = anyFits || fitting.fits(layout);
    EXPECT_EQ(anyFits, !NO_BUNDLED_LAYOUT_FITS.contains(QString::fromStdString(c.name())));

    // The automatic layout takes the first of the ordered candidates; the
    // distribution and the assistant choose one, varied from page to page.
    const KXConfiguredTemplate first = fitting.ordered(candidates).first();
    EXPECT_EQ(fitting.fits(first), anyFits) << first.name().toStdString();
    for (int page = 0; page < 4; ++page) {
        const KXConfiguredTemplate chosen = fitting.choose(candidates, {}, page);
        EXPECT_EQ(chosen.isValid(), anyFits);
        if (!chosen.isValid())
            continue;
        // Each photo in the frame it goes to keeps enough of both sides.
        const QList<QRectF> places = fitting.placesIn(chosen);
        ASSERT_EQ(places.size(), c.mix.ratios.size());
        for (int i = 0; i < places.size(); ++i)
            EXPECT_GE(KXFittingLayouts::visibleShare(c.mix.ratios.at(i), KXFittingLayouts::ratioOf(places.at(i).size())),
                      KXFittingLayouts::ENOUGH_VISIBLE)
                << chosen.name().toStdString() << " photo " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(OneToSixPhotosOnEachPageFormat, BundledLayoutChoice, ::testing::ValuesIn(fitCases()),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name(); });

namespace {
struct AssignmentCase
{
    const char* name;
    QVector<double> photos;
    QVector<double> frames;
    QVector<int> frameOfPhoto;
};

class FrameAssignment : public ::testing::TestWithParam<AssignmentCase>
{
};
} // namespace

TEST_P(FrameAssignment, GivesEachPhotoTheFrameMostLikeItsShape)
{
    EXPECT_EQ(KXFittingLayouts::assignment(GetParam().photos, GetParam().frames), GetParam().frameOfPhoto);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameAssignment,
    ::testing::Values(
        // Like frames keep the photos' order, so a grid fills from the top left.
        AssignmentCase{"LikeFramesKeepTheOrder", {LYING, LYING, LYING}, {1.4, 1.4, 1.4}, {0, 1, 2}},
        AssignmentCase{"UprightPhotoTakesTheUprightFrame", {UPRIGHT, LYING, LYING}, {1.4, 1.4, 0.7}, {2, 0, 1}},
        AssignmentCase{"PhotosOfOneShapeTakeTheirFramesInOrder", {LYING, UPRIGHT, LYING, UPRIGHT},
                       {0.7, 1.4, 0.7, 1.4}, {1, 0, 3, 2}},
        AssignmentCase{"TheWidestPhotoTakesTheWidestFrame", {1.5, 2.5}, {3.0, 1.4}, {1, 0}},
        AssignmentCase{"CountsThatDifferKeepTheOrder", {UPRIGHT, LYING}, {1.4, 0.7, 1.0}, {0, 1}}),
    [](const ::testing::TestParamInfo<AssignmentCase>& info) { return info.param.name; });

TEST(FittingLayouts, AFrameOfAnotherShapeCutsThePhotoOnOneSide)
{
    // A lying 4:3 photo in a strip of 2.8:1 keeps less than half its height.
    EXPECT_NEAR(KXFittingLayouts::visibleShare(LYING, 2.8), 0.476, 0.001);
    EXPECT_DOUBLE_EQ(KXFittingLayouts::visibleShare(LYING, LYING), 1.0);
    EXPECT_DOUBLE_EQ(KXFittingLayouts::visibleShare(UPRIGHT, LYING), KXFittingLayouts::visibleShare(LYING, UPRIGHT));
    // A photo whose file cannot be read has no known shape to cut.
    EXPECT_DOUBLE_EQ(KXFittingLayouts::visibleShare(0.0, 2.8), 1.0);
}
