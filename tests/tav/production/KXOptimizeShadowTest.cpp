/*
 * Checks the shadow of a photo area as production prepares it: its cost, the files written for it,
 * the rectangle sent with it and the page that renders it. The tests place an area on a page,
 * usually give it a shadow, and hand it to a KXOptimizeShadow. The cost is read without any
 * preparation, while the files and the rectangles are looked at after prepareShadow() has run.
 */
#include "KXAreaJobFixture.h"
#include "KXOptimizeShadow.h"

#include <QImageReader>

namespace {
class ProductionShadow : public KXAreaJobFixture
{
};

// A sharp shadow costs by its pixels, a soft one by its area; no shadow
// costs nothing.
struct ShadowCostCase
{
    const char* name;
    bool shadow;
    double blur;
    int cost;
};

class ShadowCosts : public ProductionShadow, public ::testing::WithParamInterface<ShadowCostCase>
{
};
}

TEST_P(ShadowCosts, FollowTheBlurAndTheAreaSize)
{
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 1000, 1000));
    if (GetParam().shadow)
        setShadow(area, GetParam().blur);
    EXPECT_EQ(KXOptimizeShadow(area, QStringLiteral("I")).costOfShadow(), GetParam().cost);
}

// The area is 1000 by 1000 units in all four cases, so the blur and the presence of a shadow make
// the difference: blur 5 costs 1000, blur 12 costs 2000. The last case has a blur of 12 too, but
// it is not applied because the area gets no shadow.
INSTANTIATE_TEST_SUITE_P(Shadows, ShadowCosts,
                         ::testing::Values(ShadowCostCase{"Sharp", true, 0, 72}, ShadowCostCase{"SlightlyBlurred", true, 5, 1000},
                                           ShadowCostCase{"Soft", true, 12, 2000}, ShadowCostCase{"None", false, 12, 0}),
                         [](const ::testing::TestParamInfo<ShadowCostCase>& info) { return std::string(info.param.name); });

TEST_F(ProductionShadow, AnAreaWithoutShadowWritesNothingAndKeepsAnEmptyRectangle)
{
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 1000, 1000));
    KXOptimizeShadow shadow(area, QStringLiteral("I"));
    // Having nothing to do counts as success, so an area without a shadow does not fail its job.
    EXPECT_TRUE(shadow.prepareShadow(ShadowOfArea, &history, QStringLiteral("foto1.jpg")));
    EXPECT_TRUE(preparedFiles().isEmpty());
    EXPECT_FALSE(shadow.shadowRectForTransmission().isValid());
    EXPECT_TRUE(shadow.shadowRectForTransmission().rect().isEmpty());
}

TEST_F(ProductionShadow, ASoftShadowIsABlackImageShapedByAGreyMask)
{
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 400, 300));
    setShadow(area, 40, 20);
    KXOptimizeShadow shadow(area, QStringLiteral("I"));
    ASSERT_TRUE(shadow.prepareShadow(ShadowOfArea, &history, QStringLiteral("foto1.jpg")));
    // The area plus half the blur on every side, moved by the offset.
    const QRectF where = shadow.shadowRectForTransmission().rect();
    // A blur of 40 adds 20 on each side: 400 + 40 = 440 and 300 + 40 = 340.
    EXPECT_EQ(where.size(), QSizeF(440, 340));
    // The area's own centre is at (300, 250), so the shadow lies to the right of it and below.
    EXPECT_GT(where.center().x(), 300);
    EXPECT_GT(where.center().y(), 250);

    const QImage black(shadow.blackShadowFileInPreparationDir().absoluteFilePath());
    // The size is asserted first because the pixel read below is valid only inside the image.
    ASSERT_EQ(black.size(), QSize(440, 340));
    EXPECT_LT(qGray(black.pixel(220, 170)), 16);
    const QFileInfo maskFile = shadow.alphaShadowFileInPreparationDir(nullptr);
    EXPECT_TRUE(maskFile.fileName().endsWith(QStringLiteral("_SA.JPG"))) << maskFile.fileName().toStdString();
    const QImage mask = QImage(maskFile.absoluteFilePath()).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(mask.size(), QSize(440, 340));
    // Clear at the corner, the intensity (half) inside, a soft edge between.
    EXPECT_LT(qGray(mask.pixel(0, 0)), 16);
    EXPECT_NEAR(qGray(mask.pixel(220, 170)), 128, 12);
    // Column 20 is where the area's own edge falls, half the blur in from the left, at mid height.
    // The limits are those of the corner and the inside, 128 - 12 = 116, so the value must lie
    // strictly between the two. They leave room for the small shifts of JPEG compression.
    const int edge = qGray(mask.pixel(20, 170));
    EXPECT_GT(edge, 16);
    EXPECT_LT(edge, 116);
}

TEST_F(ProductionShadow, TheRectangleIsSentInWholeUnitsAHalfGoingUp)
{
    KXAreaFoto* area = photoArea(left, QRectF(10.4, 20.5, 100.0, 50.0));
    setShadow(area, 0);
    KXOptimizeShadow shadow(area, QStringLiteral("I"));
    ASSERT_TRUE(shadow.prepareShadow(ShadowOfArea, &history, QStringLiteral("foto1.jpg")));
    // QRect corners are inclusive: from 10 to 109 is 100 wide and from 21 to 70 is 50 high, the
    // same rectangle that the next line states by its size. The corner 10.4, 20.5 has become 10,
    // 21.
    EXPECT_EQ(shadow.calculateShadowRectForTransmission(left), QRect(QPoint(10, 21), QPoint(109, 70)));
    EXPECT_EQ(shadow.createShadowRectForTransmission(left).rectF(), QRectF(10, 21, 100, 50));
}

TEST_F(ProductionShadow, APageOfType16NeverRendersTheShadow)
{
    KXPage* special = model.addScene()->addPage(16);
    KXAreaFoto* onSpecial = photoArea(special, QRectF(100, 100, 400, 300));
    KXAreaFoto* onLeft = photoArea(left, QRectF(100, 100, 400, 300));
    setShadow(onSpecial, 0);
    setShadow(onLeft, 0);
    KXOptimizeShadow specialShadow(onSpecial, QStringLiteral("I"));
    KXOptimizeShadow leftShadow(onLeft, QStringLiteral("I"));
    // Both shadows are sharp, of equal size and prepared alike, so the different answers below
    // come from the pages they are on.
    ASSERT_TRUE(specialShadow.prepareShadow(ShadowOfArea, &history, QString()));
    ASSERT_TRUE(leftShadow.prepareShadow(ShadowOfArea, &history, QString()));
    EXPECT_FALSE(specialShadow.renderShadowHere(special));
    EXPECT_TRUE(leftShadow.renderShadowHere(left));
}
