/*
 * Writes generated pictures into a temporary folder and checks when a tester calls two photos
 * alike. The table varies motif, variant, level and threshold against one reference picture; the
 * other tests cover unreadable files and a tester used with more than one reference.
 */
#include "KXSimilarityTester.h"
#include "KXTestImages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace KXTestImages;

namespace {
struct LikenessCase
{
    const char* name;
    Motif motif;
    Variant variant;
    // Higher levels look at finer detail: at a threshold of 0.13 the textured copy is unlike the
    // original at level 9 and alike at level 4.
    int level;
    // The distance still accepted as similar. At level 9 the textured copy fails at 0.13 and
    // passes at 0.30.
    double threshold;
    bool similar;
};

class SimilarityTester : public ::testing::TestWithParam<LikenessCase>
{
protected:
    QTemporaryDir folder;
    KXFoto photo(Motif motif, Variant variant, const QString& name)
    {
        return KXFoto(writePhoto(QDir(folder.path()), name, motif, variant, QDateTime()));
    }
};
}

TEST_P(SimilarityTester, JudgesLikenessByLevelAndThreshold)
{
    const LikenessCase& c = GetParam();
    const KXFoto reference = photo(Motif::Sunrise, Variant::Original, QStringLiteral("reference.png"));
    const KXFoto candidate = photo(c.motif, c.variant, QStringLiteral("candidate.png"));
    KXSimilarityTester tester(c.level);
    tester.setThreshold(c.threshold);
    // A failing case prints the measured distance, which shows how far it is from the threshold.
    EXPECT_EQ(tester.isSignificantlySimilar(candidate, reference), c.similar) << tester.distance(candidate, reference);
}

INSTANTIATE_TEST_SUITE_P(
    Photos, SimilarityTester,
    ::testing::Values(
        LikenessCase{"SameMotifAtTheStrictestSetting", Motif::Sunrise, Variant::Original, 9, 0.05, true},
        LikenessCase{"NoisyCopyAtTheStrictestSetting", Motif::Sunrise, Variant::Noisy, 9, 0.05, true},
        LikenessCase{"OtherMotifAtTheMostForgivingSetting", Motif::Tower, Variant::Original, 4, 0.23, false},
        LikenessCase{"FineTextureSeenAtTheFinestLevel", Motif::Sunrise, Variant::Textured, 9, 0.13, false},
        LikenessCase{"FineTextureForgivenAtACoarseLevel", Motif::Sunrise, Variant::Textured, 4, 0.13, true},
        LikenessCase{"FineTextureForgivenByAWideThreshold", Motif::Sunrise, Variant::Textured, 9, 0.30, true}),
    [](const ::testing::TestParamInfo<LikenessCase>& info) { return std::string(info.param.name); });

// Uses the parameterised fixture only for its folder and photo helper; a plain TEST_F has no
// parameter, so GetParam must not be called here.
TEST_F(SimilarityTester, APhotoThatCannotBeReadResemblesNothing)
{
    const KXFoto reference = photo(Motif::Sunrise, Variant::Original, QStringLiteral("reference.png"));
    QFile broken(QDir(folder.path()).filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    // Closing writes out the buffered bytes before the tester opens the file.
    broken.close();
    const KXFoto missing(QDir(folder.path()).filePath(QStringLiteral("missing.png")));
    KXSimilarityTester tester(4);
    // Far wider than any threshold in the table, so a refusal comes from the unreadable file and
    // not from a strict setting. The last check shows that a readable photo passes.
    tester.setThreshold(1.0);

    EXPECT_FALSE(tester.isSignificantlySimilar(KXFoto(broken.fileName()), reference));
    EXPECT_FALSE(tester.isSignificantlySimilar(missing, reference));
    EXPECT_FALSE(tester.isSignificantlySimilar(reference, missing));
    EXPECT_TRUE(tester.isSignificantlySimilar(reference, reference));
}

TEST_F(SimilarityTester, ComparesWithTheReferenceOfEachCall)
{
    const KXFoto sunrise = photo(Motif::Sunrise, Variant::Original, QStringLiteral("sunrise.png"));
    const KXFoto tower = photo(Motif::Tower, Variant::Original, QStringLiteral("tower.png"));
    const KXFoto noisyTower = photo(Motif::Tower, Variant::Noisy, QStringLiteral("noisy-tower.png"));
    KXSimilarityTester tester(9);
    tester.setThreshold(0.05);

    // Same tester and same candidate in both calls: a reference kept from this one would make the
    // next answer wrong.
    EXPECT_FALSE(tester.isSignificantlySimilar(noisyTower, sunrise));
    EXPECT_TRUE(tester.isSignificantlySimilar(noisyTower, tower));
}
