/*
 * Checks where the job of a photo area puts its image, shadow and mask: on which z level, on which
 * pages and as which order parts. The tests place areas on the fixture's left and right page, wrap
 * them in a job through jobOf() and then ask the job or read the written XML elements. Lengths are
 * tenths of a millimetre and a page is 2100 wide, so positions on one page can be converted to the
 * other.
 */
#include "KXAreaJobFixture.h"
#include "KXOptimizeJobFotoArea.h"

#include <QFile>

namespace {
class AreaJob : public KXAreaJobFixture
{
protected:
    // The reference stays valid until the test ends: the vector owns the jobs through pointers, so
    // its growth moves no job. As a member of the derived fixture it is destroyed before the
    // members of the base fixture.
    KXOptimizeJobFotoArea& jobOf(KXAreaFoto* area)
    {
        jobs.push_back(std::make_unique<KXOptimizeJobFotoArea>(KXAPMStatus(), nullptr, area, KXProductionRenderingRule()));
        return *jobs.back();
    }
    std::vector<std::unique_ptr<KXOptimizeJobFotoArea>> jobs;
};

// Five levels per z position plus the kind's addition; the shadow one
// level below the image.
struct AreaZLevelCase
{
    const char* name;
    bool background;
    int offset;
    int level;
};

class ZLevels : public AreaJob, public ::testing::WithParamInterface<AreaZLevelCase>
{
};
}

TEST_P(ZLevels, FollowTheZPositionAndTheKindOfContent)
{
    // Four areas below give the photo z position 4 and so 4 * 5 = 20. A background adds 1000 and a
    // foreground 3000, which makes 1020 and 3020 for the shadow and one more for the image.
    for (int below = 0; below < 4; ++below)
        left->addArea(KXAreaTypePhoto);
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 400, 300));
    ASSERT_EQ(area->zPosition(), 4);
    if (GetParam().background)
        area->setTemplateLayer(1);
    EXPECT_EQ(jobOf(area).effectiveZLevel(GetParam().offset), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Photos, ZLevels,
                         ::testing::Values(AreaZLevelCase{"BackgroundShadow", true, 0, 1020},
                                           AreaZLevelCase{"BackgroundImage", true, 1, 1021},
                                           AreaZLevelCase{"ForegroundShadow", false, 0, 3020},
                                           AreaZLevelCase{"ForegroundImage", false, 1, 3021}),
                         [](const ::testing::TestParamInfo<AreaZLevelCase>& info) { return std::string(info.param.name); });

TEST_F(AreaJob, AShadowOverTheFoldAddsTheLeftPageForTheShadowOnly)
{
    // On the right page near the fold; the shadow falls 10 mm to the left.
    KXAreaFoto* area = photoArea(right, QRectF(50, 500, 400, 300));
    // The area starts at x = 50 and its shadow is moved by 100, so the shadow starts at -50 on the
    // right page. Seen from the left page that is 2100 - 50 = 2050.
    setShadow(area, 0, 100, 0);
    KXOptimizeJobFotoArea& job = jobOf(area);
    ASSERT_TRUE(job.prepareShadow(ShadowOfArea, &history));

    // The right page is among the area's and the shadow's pages, and listed once.
    EXPECT_EQ(job.effectiveTargetPages(), KXPageList({right, left}));
    EXPECT_TRUE(job.renderAreaHere(right));
    EXPECT_TRUE(job.renderShadowHere(right));
    EXPECT_FALSE(job.renderAreaHere(left));
    EXPECT_TRUE(job.renderShadowHere(left));
    // On the left page the shadow lies beyond the fold's edge, at its right end.
    EXPECT_EQ(job.calculateShadowRectForTransmission(left).rectF().x(), 2100 - 50);
}

TEST_F(AreaJob, AnAreaOnAPageNotRenderedHasNoTargetPage)
{
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 400, 300));
    // The area itself stays valid and in place; the page's flag alone empties the list.
    left->setPageShouldBeRendered(false);
    EXPECT_TRUE(jobOf(area).effectiveTargetPages().isEmpty());
}

namespace {
// An existing mask names its kind by its suffix and refers to its image.
struct MaskPartCase
{
    const char* name;
    const char* maskFile;
    const char* type;
};

class MaskParts : public AreaJob, public ::testing::WithParamInterface<MaskPartCase>
{
};
}

TEST_P(MaskParts, FollowTheImagePartAndReferToIt)
{
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 400, 300));
    const QString image = photos.filePath(QStringLiteral("x.jpg"));
    const QString mask = photos.filePath(QString::fromLatin1(GetParam().maskFile));
    for (const QString& path : {image, mask}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Four bytes that are no image are enough, because the expected types follow from the file
        // names.
        file.write("data");
    }
    // The image takes number 5 and the mask 6, which leaves the counter at 7. The mask's reference
    // has to be the image's number, not its own.
    int orderPartId = 5;
    jobOf(area).buildXTCIFilePartWorker(parent, &orderPartId, KXRotatedRect(QRectF(0, 0, 40, 30), KXAngle()), left,
                                        3021, false, false, QFileInfo(image), QFileInfo(mask));
    const QList<QDomElement> written = parts();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].attribute(QStringLiteral("type")), QStringLiteral("file"));
    EXPECT_EQ(written[0].attribute(QStringLiteral("position_z")), QStringLiteral("3021"));
    EXPECT_EQ(written[1].attribute(QStringLiteral("type")), QString::fromLatin1(GetParam().type));
    EXPECT_EQ(written[1].attribute(QStringLiteral("reference_order_part_id")), QStringLiteral("5"));
    EXPECT_FALSE(written[1].hasAttribute(QStringLiteral("position_z")));
    EXPECT_EQ(orderPartId, 7);
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskParts,
                         ::testing::Values(MaskPartCase{"Png", "I_S.PNG", "stencilmask"},
                                           MaskPartCase{"Jpg", "I_A.JPG", "alphamask"}),
                         [](const ::testing::TestParamInfo<MaskPartCase>& info) { return std::string(info.param.name); });
