/*
 * Exercises an area's border, shadow, transparency and corners as text, as values merged into
 * other decorations or into the stored default, and as pixels of a rendered page. Small builders
 * make switched-on borders and corner sets, which the tests then alter where a case needs it.
 * Merging turns on values that stand for no choice, such as an invalid distance, which must leave
 * the receiver's own value in place. The drawing tests render a model with one area and probe
 * single pixels. The default decoration sits in settings reached through one shared instance, so
 * its tests clear the entry before and after.
 */
#include "KXAreaAbstract.h"
#include "KXAreaDecoration.h"
#include "KXAreaGraphicsItem.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXModelBaseSettings.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSceneRenderer.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
// Only the fourth border field varies, so a failing case points at the position and not at the
// rest of the text. The enabled flag and the width of 20 are the fixed parts the test reads back.
QString earlierFile(int position)
{
    return QStringLiteral("border:1,20,0,%1,#ff0a141e;shadow:0,20,20,50,135;alpha:1").arg(position);
}

// The border is switched on and pure blue, which the drawing tests can tell from white paper by an
// exact colour comparison. Callers that need a value without a choice overwrite it afterwards with
// an invalid one.
KXBorderConfig border(KXBorderPosition position, double width, double gap)
{
    KXBorderConfig config;
    config.setIsEnabled(true);
    config.setWidth(KXDistance(width));
    config.setGap(KXDistance(gap));
    config.setBorderPosition(position);
    config.setColor(Qt::blue);
    return config;
}

// Gives each corner the same round shape and switches the set on. Tests that need one odd corner
// replace it afterwards, which leaves the others at the given extent.
KXCornersConfiguration roundCorners(double extent)
{
    KXCornersConfiguration corners;
    corners.setEnabled(true);
    for (const KXCorner& corner : KXCorner::all())
        corners.setConfiguration(corner, KXCornerConfiguration(KXCornerShapeRound, KXDistance(extent)));
    return corners;
}

struct EarlierPositionCase
{
    const char* name;
    // Kept as a plain number and not as an enumerator, so renumbering the enumeration cannot
    // silently change what the old files are taken to contain.
    int stored;
    KXBorderPosition meant;
};

struct PartCase
{
    const char* name;
    // One flag or several joined with |, in the int form that appliedTo() is given.
    int parts;
};

struct DrawnPositionCase
{
    const char* name;
    KXBorderPosition position;
    // Distances from the area's left edge, positive inwards.
    int inkAt;
    // A point where the border must not reach. Together with inkAt it pins the border from two
    // sides: a border that is too wide or shifted can still colour the first point, but then tends
    // to spill onto this one.
    int paperAt;
};
} // namespace

class EarlierBorderPositions : public ::testing::TestWithParam<EarlierPositionCase>
{
};

// Files of earlier versions numbered the positions differently; their
// borders must stay where they were drawn.
TEST_P(EarlierBorderPositions, OpenWhereTheyWereDrawn)
{
    // With stored 4, for example, the text holds border:1,20,0,4 and must load as the outside
    // position, with width 20 and the border enabled.
    const KXAreaDecoration loaded = KXAreaDecoration::fromString(earlierFile(GetParam().stored));
    EXPECT_EQ(loaded.borderConfig().borderPosition(), GetParam().meant);
    EXPECT_EQ(loaded.borderConfig().nominalWidth(), KXDistance(20));
    EXPECT_TRUE(loaded.borderConfig().isEnabled());
    // Written again in today's form, the position survives a second round.
    EXPECT_EQ(KXAreaDecoration::fromString(loaded.toString()).borderConfig().borderPosition(), GetParam().meant);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlierBorderPositions,
    ::testing::Values(EarlierPositionCase{"Inside", 1, KXBorderPositionInside},
                      EarlierPositionCase{"Centred", 2, KXBorderPositionCentered},
                      EarlierPositionCase{"Outside", 4, KXBorderPositionOutside},
                      EarlierPositionCase{"InsideGap", 8, KXBorderPositionInsideGap},
                      EarlierPositionCase{"OutsideGap", 16, KXBorderPositionOutsideGap}),
    [](const ::testing::TestParamInfo<EarlierPositionCase>& info) { return std::string(info.param.name); });

// A field dropped by toString() or fromString() would come back as its default and break the
// equality, so the parts are set to distinct, uneven values such as 12.5, 33 and 0.35. When a
// field is added to the decoration, set it here as well.
TEST(AreaDecorationText, EveryPartSurvivesARoundTrip)
{
    KXBorderConfig spotBorder = border(KXBorderPositionOutsideGap, 12.5, 7);
    spotBorder.setApplySpotColor(true);
    KXShadowConfig shadow;
    shadow.setEnabled(true);
    shadow.setDistance(KXDistance(33));
    shadow.setBlur(KXDistance(4));
    shadow.setOverhang(KXDistance(6));
    shadow.setIntensityInPercent(70);
    shadow.setAngle(KXAngle(300));
    KXCornersConfiguration corners = roundCorners(40);
    // One corner differs from the other three in both shape and extent, so a text form that kept a
    // single setting for all corners would fail.
    corners.setConfiguration(KXCornerBottomRight, KXCornerConfiguration(KXCornerShapeStep, KXDistance(90)));
    KXAreaDecoration decoration(spotBorder, shadow, 0.35, false, corners);
    decoration.setFrameBounds(KXIntRange(3, 9));

    EXPECT_EQ(KXAreaDecoration::fromString(decoration.toString()), decoration);
    // Checks the odd corner by value as well, which does not depend on what the decoration's own
    // comparison covers.
    EXPECT_EQ(KXAreaDecoration::fromString(decoration.toString()).cornersConfiguration().configuration(KXCornerBottomRight),
              KXCornerConfiguration(KXCornerShapeStep, KXDistance(90)));
}

// Merges a decoration with gaps in it over a complete one. Invalid distances and a shape of value
// 0 must be filled from the receiver, while definite values replace the receiver's.
TEST(AreaDecoration, ClearedDistancesAndUnchosenShapesKeepEachAreasOwn)
{
    KXCornersConfiguration ownCorners = roundCorners(30);
    ownCorners.setConfiguration(KXCornerTopRight, KXCornerConfiguration(KXCornerShapeNotch, KXDistance(70)));
    const KXAreaDecoration own(border(KXBorderPositionInside, 20, 5), KXShadowConfig(), 1.0, false, ownCorners);

    // The two zeros are only placeholders, replaced by invalid distances just below. A real 0
    // would be a definite width; an invalid one leaves the choice open. The position stays
    // definite, so the result must combine position outside with the receiver's width 20 and gap
    // 5.
    KXBorderConfig mixedBorder = border(KXBorderPositionOutside, 0, 0);
    mixedBorder.setWidth(KXDistance::invalid());
    mixedBorder.setGap(KXDistance::invalid());
    KXShadowConfig mixedShadow;
    mixedShadow.setBlur(KXDistance::invalid());
    mixedShadow.setOverhang(KXDistance::invalid());
    KXCornersConfiguration mixedCorners = roundCorners(10);
    mixedCorners.setConfiguration(KXCornerTopRight,
                                  KXCornerConfiguration(KXCornerShape::fromValue(0), KXDistance::invalid()));

    const KXAreaDecoration result =
        KXAreaDecoration(mixedBorder, mixedShadow, 1.0, false, mixedCorners).appliedTo(own);
    EXPECT_EQ(result.borderConfig().nominalWidth(), KXDistance(20));
    EXPECT_EQ(result.borderConfig().gap(), KXDistance(5));
    EXPECT_EQ(result.borderConfig().borderPosition(), KXBorderPositionOutside);
    // The receiver's shadow is default-built, so the expected blur and overhang are read from it
    // and not written as numbers.
    EXPECT_EQ(result.shadowConfig().blur(), own.shadowConfig().blur());
    EXPECT_EQ(result.shadowConfig().overhang(), own.shadowConfig().overhang());
    EXPECT_EQ(result.cornersConfiguration().configuration(KXCornerTopRight),
              KXCornerConfiguration(KXCornerShapeNotch, KXDistance(70)));
    // Here the applied corner is complete, so its extent of 10 must win over the receiver's 30;
    // only the top right corner falls back.
    EXPECT_EQ(result.cornersConfiguration().configuration(KXCornerTopLeft),
              KXCornerConfiguration(KXCornerShapeRound, KXDistance(10)));
}

class PartialDecoration : public ::testing::TestWithParam<PartCase>
{
};

// Applies one and the same decoration under different part flags. Each expectation chooses between
// the new and the old value by its own flag, so a part that changes without its flag fails as
// surely as one that should change and does not.
TEST_P(PartialDecoration, ChangesOnlyTheFlaggedParts)
{
    KXShadowConfig ownShadow;
    ownShadow.setIntensityInPercent(20);
    const KXAreaDecoration own(border(KXBorderPositionInside, 20, 0), ownShadow, 1.0, false, roundCorners(10));
    KXShadowConfig newShadow;
    newShadow.setEnabled(true);
    newShadow.setIntensityInPercent(90);
    KXBorderConfig newBorder = border(KXBorderPositionOutside, 60, 0);
    // Differing widths in the selection: the width is not the user's change.
    newBorder.setWidth(KXDistance::invalid());
    const KXAreaDecoration chosen(newBorder, newShadow, 0.25, false, roundCorners(70));

    const KXAreaDecoration result = chosen.appliedTo(own, GetParam().parts);
    const KXAreaDecorationPart parts(GetParam().parts);
    EXPECT_EQ(result.borderConfig().borderPosition(),
              parts.testFlag(KXAreaDecorationPart::Border) ? KXBorderPositionOutside : KXBorderPositionInside);
    // The width is 20 in all cases, for two reasons: without the border flag the old border stays
    // whole, and with it the invalid new width falls back to the old one.
    EXPECT_EQ(result.borderConfig().nominalWidth(), KXDistance(20));
    EXPECT_EQ(result.shadowConfig(), parts.testFlag(KXAreaDecorationPart::Shadow) ? newShadow : ownShadow);
    EXPECT_EQ(result.alpha(), parts.testFlag(KXAreaDecorationPart::Transparency) ? 0.25 : 1.0);
    EXPECT_EQ(result.cornersConfiguration(),
              parts.testFlag(KXAreaDecorationPart::Corners) ? roundCorners(70) : roundCorners(10));
}

// The last case flags the spot colour alone. None of the four parts compared in the test is
// flagged then, so position, shadow, transparency and corners must all keep the receiver's values.
INSTANTIATE_TEST_SUITE_P(Parts, PartialDecoration,
                         ::testing::Values(PartCase{"Border", KXAreaDecorationPart::Border},
                                           PartCase{"Shadow", KXAreaDecorationPart::Shadow},
                                           PartCase{"Transparency", KXAreaDecorationPart::Transparency},
                                           PartCase{"Corners", KXAreaDecorationPart::Corners},
                                           PartCase{"BorderAndCorners", KXAreaDecorationPart::Border | KXAreaDecorationPart::Corners},
                                           PartCase{"SpotColourOnly", KXAreaDecorationPart::SpotColor}),
                         [](const ::testing::TestParamInfo<PartCase>& info) { return std::string(info.param.name); });

class DefaultDecoration : public ::testing::Test
{
protected:
    // The settings object outlives a single test, so a default stored by an earlier one would
    // otherwise be read here. With the entry gone, the default must equal the factory decoration.
    void SetUp() override { KXModelBaseSettings::instance()->deleteEntry(QStringLiteral("defaultAreaDecoration")); }
    // Clearing again afterwards keeps tests that run later from seeing the decoration stored here.
    void TearDown() override { SetUp(); }
};

TEST_F(DefaultDecoration, KeepsOnlyTheStoredPartsAndResetsOnePartToTheFactoryValue)
{
    KXModelBaseSettings* settings = KXModelBaseSettings::instance();
    EXPECT_EQ(settings->defaultAreaDecoration(), KXModelBaseSettings::factoryAreaDecoration());

    KXShadowConfig shadow;
    shadow.setEnabled(true);
    shadow.setIntensityInPercent(90);
    const KXAreaDecoration chosen(border(KXBorderPositionCentered, 30, 0), shadow, 0.5, false, roundCorners(80));
    // All four parts of the chosen decoration carry values of their own, but only two are flagged.
    // Transparency 0.5 and corner extent 80 must therefore not be stored, and both read back as
    // factory values.
    settings->replaceDefaultAreaDecoration(chosen, KXAreaDecorationPart::Border | KXAreaDecorationPart::Shadow);
    EXPECT_EQ(settings->defaultAreaDecoration().borderConfig(), chosen.borderConfig());
    EXPECT_EQ(settings->defaultAreaDecoration().shadowConfig(), shadow);
    EXPECT_EQ(settings->defaultAreaDecoration().alpha(), KXModelBaseSettings::factoryAlpha());
    EXPECT_EQ(settings->defaultAreaDecoration().cornersConfiguration(), KXModelBaseSettings::factoryCornersConfig());

    // Resetting one part must leave the others alone: the border returns to the factory value
    // while the shadow stored above stays.
    settings->resetFactoryDefaults(KXAreaDecorationPart::Border);
    EXPECT_EQ(settings->defaultAreaDecoration().borderConfig(), KXModelBaseSettings::factoryBorderConfig());
    EXPECT_EQ(settings->defaultAreaDecoration().shadowConfig(), shadow);
}

TEST_F(DefaultDecoration, AValueThatDiffersBetweenTheShownAreasIsNotStored)
{
    KXModelBaseSettings* settings = KXModelBaseSettings::instance();
    // Stands for a selection whose areas disagree: the mixed position, an invalid width and an
    // invalid colour carry no value that could be stored. The factory value must show through for
    // each of them, while the switch, which is definite, stays on.
    KXBorderConfig mixed = border(KXBorderPositionMixed, 30, 0);
    mixed.setWidth(KXDistance::invalid());
    mixed.setColor(QColor());
    settings->replaceDefaultAreaDecoration(KXAreaDecoration(mixed, KXShadowConfig(), 1.0), KXAreaDecorationPart::Border);
    const KXBorderConfig stored = settings->defaultAreaDecoration().borderConfig();
    EXPECT_EQ(stored.nominalWidth(), KXModelBaseSettings::factoryBorderConfig().nominalWidth());
    EXPECT_EQ(stored.borderPosition(), KXModelBaseSettings::factoryBorderConfig().borderPosition());
    EXPECT_EQ(stored.color(), KXModelBaseSettings::factoryBorderConfig().color());
    EXPECT_TRUE(stored.isEnabled());
}

class DrawnBorderPositions : public ::testing::TestWithParam<DrawnPositionCase>
{
};

// A page of 1000 × 1000 drawn at one pixel per unit; the area's left edge
// lies at x 400.
TEST_P(DrawnBorderPositions, LieWhereTheirNameSays)
{
    KXModel model;
    KXScene* scene = model.addScene();
    KXPage* page = scene->addPage(2);
    page->setSize({1000, 1000});
    KXAreaAbstract* area = page->addArea(KXAreaTypeClipart);
    area->setRect({400, 400, 200, 200});
    area->setDecoration(KXAreaDecoration(border(GetParam().position, 40, 20), KXShadowConfig(), 1.0));

    const QImage image = KXSceneRenderer::renderIntoImage(scene, {1000, 1000});
    ASSERT_EQ(image.size(), QSize(1000, 1000));
    // Row 500 is the middle of the area's height, far from its top and bottom edges, so only the
    // vertical border on the left affects the two probes.
    EXPECT_EQ(QColor(image.pixel(400 + GetParam().inkAt, 500)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(400 + GetParam().paperAt, 500)), QColor(Qt::white));
}

// With width 40 and gap 20 around the edge at x 400, the outside border covers 360 to 400 and the
// inside one 400 to 440, while the centred one covers 380 to 420 and is probed on both halves.
// With the gap, the outside border moves to 340 to 380, so 360 is blue and 390 white; the inside
// one moves to 420 to 460, so 440 is blue and 410 white.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawnBorderPositions,
    ::testing::Values(DrawnPositionCase{"Outside", KXBorderPositionOutside, -20, 20},
                      DrawnPositionCase{"Inside", KXBorderPositionInside, 20, -20},
                      DrawnPositionCase{"CentredOut", KXBorderPositionCentered, -10, -30},
                      DrawnPositionCase{"CentredIn", KXBorderPositionCentered, 10, 30},
                      DrawnPositionCase{"OutsideWithGap", KXBorderPositionOutsideGap, -40, -10},
                      DrawnPositionCase{"InsideWithGap", KXBorderPositionInsideGap, 40, 10}),
    [](const ::testing::TestParamInfo<DrawnPositionCase>& info) { return std::string(info.param.name); });

TEST(DrawnBorders, TheCanvasItemMakesRoomForABorderOutsideTheArea)
{
    KXModel model;
    KXPage* page = model.addScene()->addPage(2);
    KXAreaAbstract* area = page->addArea(KXAreaTypeClipart);
    area->setRect({400, 400, 200, 200});
    // The item is built once, before any decoration is set in the loop, so its bounding rectangle
    // has to follow the area's present decoration.
    const KXAreaGraphicsItem item(area, QRectF(0, 0, 200, 200));
    // The reach is how far the ink extends beyond the area: nothing inside, half of 40 when
    // centred, 40 outside, and gap plus width, 20 + 40 = 60, outside with a gap. The gap of 20 is
    // set in each case but counts only for the gap position.
    for (const auto& [position, reach] : {std::pair{KXBorderPositionInside, 0.0}, std::pair{KXBorderPositionCentered, 20.0},
                                          std::pair{KXBorderPositionOutside, 40.0},
                                          std::pair{KXBorderPositionOutsideGap, 60.0}}) {
        area->setDecoration(KXAreaDecoration(border(position, 40, 20), KXShadowConfig(), 1.0));
        EXPECT_EQ(KXSceneRenderer::borderReach(area->decoration().borderConfig()), reach) << position;
        // Containment and not equality is asked for, since the item may need more room for other
        // things. For a reach of 60 the rectangle runs from -60 to 260 on both axes.
        EXPECT_TRUE(item.boundingRect().contains(QRectF(-reach, -reach, 200 + 2 * reach, 200 + 2 * reach))) << position;
    }
}

TEST(DrawnCorners, CutTheContentAndOnlyWhileSwitchedOn)
{
    KXModel model;
    KXScene* scene = model.addScene();
    KXPage* page = scene->addPage(2);
    page->setSize({1000, 1000});
    KXAreaAbstract* area = page->addArea(KXAreaTypeClipart);
    area->setRect({400, 400, 200, 200});
    area->setCustomColor(Qt::red);
    KXCornersConfiguration corners = roundCorners(80);
    // This corner keeps the round shape but has no extent, which sets it apart from the three of
    // extent 80.
    corners.setConfiguration(KXCornerBottomRight, KXCornerConfiguration(KXCornerShapeRound, KXDistance(0)));

    // The corner shapes stay configured while the set is switched off, so the first rendering
    // shows that the switch decides and not the presence of shapes.
    corners.setEnabled(false);
    area->setDecoration(KXAreaDecoration(KXBorderConfig(), KXShadowConfig(), 1.0, false, corners));
    QImage image = KXSceneRenderer::renderIntoImage(scene, {1000, 1000});
    EXPECT_EQ(QColor(image.pixel(404, 404)), QColor(Qt::red));

    corners.setEnabled(true);
    area->setDecoration(KXAreaDecoration(KXBorderConfig(), KXShadowConfig(), 1.0, false, corners));
    image = KXSceneRenderer::renderIntoImage(scene, {1000, 1000});
    // A corner rounded with radius 80 has its centre 80 units in from both edges, at 480, 480 for
    // the top left. The probe at 404, 404 is 76 away on each axis, about 107 in all, and so lies
    // outside the curve and must be paper.
    for (const QPoint& cut : {QPoint(404, 404), QPoint(595, 404), QPoint(404, 595)})
        EXPECT_EQ(QColor(image.pixel(cut)), QColor(Qt::white)) << cut.x() << "," << cut.y();
    // A corner of extent 0 stays square; the middle stays filled.
    EXPECT_EQ(QColor(image.pixel(596, 596)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(500, 500)), QColor(Qt::red));
}

struct DrawnShadowCase
{
    const char* name;
    // The direction the light comes from, not the one the shadow falls in: 180 is light from the
    // left and darkens the right side.
    int angle;
    QPoint dark;   // where the shadow falls beside the area
    QPoint light;  // the other side stays paper
};

class DrawnShadows : public ::testing::TestWithParam<DrawnShadowCase>
{
};

// The area of 200 × 200 at 400, 400 on a page drawn at one pixel per unit;
// the shadow 40 units away, sharp, at 80 %.
TEST_P(DrawnShadows, FallAwayFromTheLightAndOnlyWhileSwitchedOn)
{
    KXModel model;
    KXScene* scene = model.addScene();
    KXPage* page = scene->addPage(2);
    page->setSize({1000, 1000});
    KXAreaAbstract* area = page->addArea(KXAreaTypeClipart);
    area->setRect({400, 400, 200, 200});
    KXShadowConfig shadow;
    shadow.setDistance(KXDistance(40));
    // Without blur the shadow has a hard edge, so the probes need no allowance for a soft fringe.
    shadow.setBlur(KXDistance(0));
    shadow.setIntensityInPercent(80);
    shadow.setAngle(KXAngle(GetParam().angle));

    // Distance, intensity and angle are already set while the shadow is still off, so this first
    // rendering tests the switch alone.
    area->setDecoration(KXAreaDecoration(KXBorderConfig(), shadow, 1.0));
    QImage image = KXSceneRenderer::renderIntoImage(scene, {1000, 1000});
    EXPECT_EQ(QColor(image.pixel(GetParam().dark)), QColor(Qt::white)) << "switched off, nothing is cast";

    shadow.setEnabled(true);
    area->setDecoration(KXAreaDecoration(KXBorderConfig(), shadow, 1.0));
    image = KXSceneRenderer::renderIntoImage(scene, {1000, 1000});
    // Black at 80 % over white leaves about 255 × 0.2 = 51, so the limit of 80 allows for rounding
    // but not for a much paler shadow.
    EXPECT_LT(qGray(image.pixel(GetParam().dark)), 80);
    EXPECT_EQ(QColor(image.pixel(GetParam().light)), QColor(Qt::white));

    // The canvas item makes room for it.
    const KXAreaGraphicsItem item(area, QRectF(0, 0, 200, 200));
    const qreal reach = KXSceneRenderer::shadowReach(shadow);
    // Along one axis a diagonal shadow moves only 40 × cos 45°, about 28.3, while a straight one
    // moves the full 40. The limit of 28 therefore holds for all three angles.
    EXPECT_GE(reach, 28.0);
    EXPECT_TRUE(item.boundingRect().contains(QRectF(-reach, -reach, 200 + 2 * reach, 200 + 2 * reach)));
}

// Light from the left moves the area's outline from 400–600 to 440–640 across, so 620, 500 is in
// shadow and 380, 500 is not. At 135 degrees both axes move by about 28, and 615, 615 lies inside
// the moved outline but outside the area.
INSTANTIATE_TEST_SUITE_P(Angles, DrawnShadows,
                         ::testing::Values(DrawnShadowCase{"LightFromTheLeft", 180, {620, 500}, {380, 500}},
                                           DrawnShadowCase{"LightFromAbove", 90, {500, 620}, {500, 380}},
                                           DrawnShadowCase{"LightFromTopLeft", 135, {615, 615}, {385, 385}}),
                         [](const ::testing::TestParamInfo<DrawnShadowCase>& info) { return std::string(info.param.name); });
