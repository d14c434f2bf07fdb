/*
 * Checks layouts on their way out of and back into the program: written as XML and read again,
 * multiplied into mirrored variants, and filtered down to the user's own. The tests share
 * layout(), which builds the same two-area template each time and varies only the allowed
 * mirrorings. The round trip goes through a real file in a temporary folder, while the mirror
 * cases compare where the photo area ends up.
 */
#include "KXConfiguredTemplate.h"
#include "KXMirrorRule.h"
#include "KXTemplateList.h"
#include "KXTemplateReader.h"
#include "KXTemplateWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const int PHOTO = 2;
const int TEXT = 32;

// The argument is the mirror rule: 0 allows none, 1 top and bottom, 2 left and right, as the cases
// further down name them.
KXConfiguredTemplate layout(int mirrorings)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(8);
    made.setDesignElementID(KXDesignElementID(QStringLiteral("eigen")));
    made.setName(QStringLiteral("Eigen"));
    made.setUserLayout(true);
    made.setPageTypes(8);
    made.setPossibleMirrorings(mirrorings);
    // Placed off centre in both directions, so that either mirroring moves it to a place that can
    // be told apart.
    KXTemplateAreaDefinition photo(PHOTO, QRectF(0.1, 0.2, 0.3, 0.4), 15);
    photo.setContent(QStringLiteral("Buch_layouts_inner/strand.jpg"));
    // The photo goes in first because the tests fetch it with areaDefinitions().first().
    made.addAreaDefinition(photo);
    made.addAreaDefinition(KXTemplateAreaDefinition(TEXT, QRectF(0.5, 0.7, 0.4, 0.1)));
    return KXConfiguredTemplate(made);
}
}

// What the writer writes, the reader reads back: the registry loads the
// user's own layouts from the file the editor wrote.
TEST(TemplateWriter, TheReaderReadsBackWhatWasWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("000-user-layouts.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(KXTemplateWriter().buildXML2FromTemplates(KXTemplateList{layout(2)}, QSize(100000, 100000)).toByteArray());
    // Flushes the buffered XML; readFile opens the path on its own and would otherwise miss it.
    file.close();

    const KXUnconfiguredTemplateList read = KXTemplateReader::readFile(path);

    ASSERT_EQ(read.size(), 1);
    const KXConfiguredTemplate back(read.first());
    EXPECT_EQ(back.id(), QStringLiteral("eigen"));
    EXPECT_EQ(back.name(), QStringLiteral("Eigen"));
    EXPECT_TRUE(back.isUserLayout());
    EXPECT_TRUE(back.isPageType(8));
    EXPECT_EQ(back.possibleMirrorings(), 2);
    ASSERT_EQ(back.areaDefinitions().size(), 2);
    const KXTemplateAreaDefinition photo = back.areaDefinitions().first();
    // Fractions such as 0.1 pass through text on the way to the file and back, hence the
    // tolerance.
    EXPECT_NEAR(photo.rect().x(), 0.1, 1e-6);
    EXPECT_NEAR(photo.rect().height(), 0.4, 1e-6);
    EXPECT_EQ(photo.angle(), 15);
    EXPECT_EQ(photo.content(), QStringLiteral("Buch_layouts_inner/strand.jpg"));
    // The template read back allows mirroring 2 and this one 0, so the allowed mirrorings don't
    // count as part of the layout.
    EXPECT_TRUE(back.hasSameLayout(layout(0)));
}

struct MirrorCase {
    const char* name;
    int rule;
    // The expected places in list order, the unmirrored one first. Its length is also the expected
    // number of variants.
    QList<QRectF> photoPlaces;
};

class Mirrors : public ::testing::TestWithParam<MirrorCase>
{
};

TEST_P(Mirrors, ALayoutBringsOneMarkedVariantPerAllowedMirroring)
{
    const MirrorCase& c = GetParam();
    const KXTemplateList all = KXTemplateList::thisTemplateAndItsMirrors(layout(c.rule));

    // Guards the loop, which uses the same index for both lists.
    ASSERT_EQ(all.size(), c.photoPlaces.size());
    EXPECT_FALSE(KXMirrorRule::isMirroredTemplate(all.first().name()));
    for (int i = 0; i < all.size(); ++i) {
        const QRectF place = all.at(i).areaDefinitions().first().rect();
        EXPECT_NEAR(place.x(), c.photoPlaces.at(i).x(), 1e-9) << i;
        EXPECT_NEAR(place.y(), c.photoPlaces.at(i).y(), 1e-9) << i;
        // The original at index 0 keeps its plain name; each variant needs the mark in its name
        // and an id different from the original's.
        if (i > 0) {
            EXPECT_TRUE(KXMirrorRule::isMirroredTemplate(all.at(i).name())) << i;
            EXPECT_NE(all.at(i).id(), all.first().id());
        }
    }
}

// A mirrored position is 1 minus position minus size. Left and right: 1 - 0.1 - 0.3 = 0.6 for x.
// Top and bottom: 1 - 0.2 - 0.4 = 0.4 for y. The names become part of the test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, Mirrors,
    ::testing::Values(MirrorCase{"None", 0, {QRectF(0.1, 0.2, 0.3, 0.4)}},
                      MirrorCase{"TopAndBottom", 1, {QRectF(0.1, 0.2, 0.3, 0.4), QRectF(0.1, 0.4, 0.3, 0.4)}},
                      MirrorCase{"LeftAndRight", 2, {QRectF(0.1, 0.2, 0.3, 0.4), QRectF(0.6, 0.2, 0.3, 0.4)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserLayoutList, FilterKeepsOnlyUserLayoutsInTheirOrder)
{
    // Differs from the others in the flag alone, with the same id and name, so only the flag can
    // be what the filter goes by.
    KXUnconfiguredTemplate bundled = layout(0).unconfiguredTemplate();
    bundled.setUserLayout(false);
    KXUnconfiguredTemplate second = layout(0).unconfiguredTemplate();
    second.setName(QStringLiteral("Zweites"));
    const KXUnconfiguredTemplateList users =
        KXUnconfiguredTemplateList{layout(0).unconfiguredTemplate(), bundled, second}.filterUserLayout();
    // Both remaining templates carry the id eigen; the filter doesn't merge equal ids.
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users.at(0).name(), QStringLiteral("Eigen"));
    EXPECT_EQ(users.at(1).name(), QStringLiteral("Zweites"));
}
