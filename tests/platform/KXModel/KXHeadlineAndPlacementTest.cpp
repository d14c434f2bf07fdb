/*
 * Checks two kinds of automatic layout: the headline that follows the title on a cover, and the
 * moving of photos within their frames. The headline macro finds its own text area again, so
 * running it repeatedly changes one area, with one undo step per change. The placement adds no
 * undo step and reports how many photos it moved. For faces, a replaceable source supplies picture
 * size and face rectangles, so no photo file has to exist.
 */
#include "KXAreaFoto.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXArticle.h"
#include "KXDesignStyle.h"
#include "KXMacroCreateHeadline.h"
#include "KXModel.h"
#include "KXOperationMoveContentToOptimumPositions.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"

#include <gtest/gtest.h>

class CoverHeadline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setArticleId(1001);
        cover = model.addScene()->addPage(1);
        cover->setSize(QSizeF(600, 400));
    }
    // Only builds the macro, so that a test can ask wouldChangePage() without touching the page;
    // putHeadline builds one and runs it.
    KXMacroCreateHeadline headline(const QString& text, bool removeWhenEmpty = false)
    {
        return KXMacroCreateHeadline(cover, text,
                                     KXTextFormatChange::createHeadlineChange(KXDesignStyle(), 24, KXArticle(), 16),
                                     removeWhenEmpty, true);
    }
    bool putHeadline(const QString& text, bool removeWhenEmpty = false)
    {
        return headline(text, removeWhenEmpty).execute();
    }
    KXUndoController* undo() { return KXUndoControllerManager::controller(&model); }

    KXModel model;
    // Belongs to the model and is set in SetUp; it is valid only while the model lives.
    KXPage* cover = nullptr;
};

TEST_F(CoverHeadline, IsCreatedOnceThenUpdatedEachTimeAsOneUndoStep)
{
    ASSERT_TRUE(putHeadline(QStringLiteral("Sommer")));
    KXAreaText* created = KXMacroCreateHeadline::findHeadline(cover);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->text(), QStringLiteral("Sommer"));
    EXPECT_TRUE(created->textFormat().font().bold());

    // The same text again is no change, which lets a caller skip a step that would do nothing.
    EXPECT_FALSE(headline(QStringLiteral("Sommer")).wouldChangePage());
    EXPECT_TRUE(headline(QStringLiteral("Sommer 2026")).wouldChangePage());
    ASSERT_TRUE(putHeadline(QStringLiteral("Sommer 2026")));
    EXPECT_EQ(cover->findSomeAreas(KXAreaTypeText).size(), 1);
    EXPECT_EQ(KXMacroCreateHeadline::findHeadline(cover)->text(), QStringLiteral("Sommer 2026"));
    // One step for creating and one for changing the text. The undos below take them back singly:
    // first the old text returns, then the area disappears.
    EXPECT_EQ(undo()->steps(), 2);

    undo()->undo();
    EXPECT_EQ(KXMacroCreateHeadline::findHeadline(cover)->text(), QStringLiteral("Sommer"));
    undo()->undo();
    EXPECT_EQ(KXMacroCreateHeadline::findHeadline(cover), nullptr);
}

TEST_F(CoverHeadline, AnEmptyTitleCreatesNothingAndRemovesOnlyWhenAsked)
{
    EXPECT_FALSE(headline(QString()).wouldChangePage());
    // Running with an empty title succeeds although nothing is created; having nothing to do is
    // not a failure.
    ASSERT_TRUE(putHeadline(QString()));
    EXPECT_EQ(KXMacroCreateHeadline::findHeadline(cover), nullptr);

    putHeadline(QStringLiteral("Sommer"));
    // Without the flag an empty title leaves the headline in place; only the call with true below
    // takes it away.
    putHeadline(QString());
    ASSERT_NE(KXMacroCreateHeadline::findHeadline(cover), nullptr);
    putHeadline(QString(), true);
    EXPECT_EQ(KXMacroCreateHeadline::findHeadline(cover), nullptr);
}

namespace {
// The field moved is the count returned by the operation; with one area on the page it is 0 or 1.
struct PlacementCase
{
    const char* name;
    KXOptimumPositionProcedure procedures;
    bool hasFoto;
    int moved;
};

class OptimumPlacement : public ::testing::TestWithParam<PlacementCase>
{
};
}

TEST_P(OptimumPlacement, MovedPhotosAreCentredWithoutAnUndoStepOfTheirOwn)
{
    KXModel model;
    KXPage* page = model.addScene()->addPage(2);
    auto* area = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
    // The photo starts off centre, so centring has something to change. Without a photo the area
    // must not be counted as moved.
    area->applyFoto(GetParam().hasFoto ? KXFoto(QStringLiteral("/photos/a.jpg")) : KXFoto(), QPointF(0.2, -0.1), 2);
    // Read after the photo has been placed, so only steps added by the operation itself could make
    // a difference.
    const int stepsBefore = KXUndoControllerManager::controller(&model)->steps();

    EXPECT_EQ(KXOperationMoveContentToOptimumPositions(page->areas(), GetParam().procedures).moveToOptimumPositions(),
              GetParam().moved);
    // A null offset means centred, so it must be null exactly when the photo was moved.
    EXPECT_EQ(area->contentOffset().isNull(), GetParam().moved == 1);
    EXPECT_EQ(KXUndoControllerManager::controller(&model)->steps(), stepsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, OptimumPlacement,
    ::testing::Values(PlacementCase{"Centre", KXOptimumPositionCentre, true, 1},
                      PlacementCase{"CentreAndFaces", KXOptimumPositionCentre | KXOptimumPositionFaces, true, 1},
                      PlacementCase{"FitAnewMovesNothing", KXOptimumPositionFitAnew, true, 0},
                      PlacementCase{"EmptyAreaStays", KXOptimumPositionCentre, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// Faces are given as x, y, width and height in fractions of the photo, with the largest first; the
// picture and the frame only matter through their proportions.
struct FaceCase
{
    const char* name;
    QSizeF picture;
    QVector<QRectF> faces;
    QSizeF frame;
};

class FaceAwarePlacement : public ::testing::TestWithParam<FaceCase>
{
protected:
    // The source is static and would go on answering for the tests that follow.
    void TearDown() override { KXOperationMoveContentToOptimumPositions::setSubjectSource(nullptr); }
};
}

TEST_P(FaceAwarePlacement, KeepsTheFacesInsideTheFrame)
{
    const FaceCase& c = GetParam();
    KXOperationMoveContentToOptimumPositions::setSubjectSource([&c](const KXFoto&) {
        return KXOperationMoveContentToOptimumPositions::Subject{c.picture, c.faces};
    });
    KXModel model;
    KXPage* page = model.addScene()->addPage(2);
    auto* area = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
    area->setRect(QRectF(QPointF(10, 10), c.frame));
    area->applyFoto(KXFoto(QStringLiteral("/photos/beach.jpg")), QPointF(), 0);

    KXOperationMoveContentToOptimumPositions(page->areas(), KXOptimumPositionCentre | KXOptimumPositionFaces)
        .moveToOptimumPositions();

    // The first case in numbers: a 4000 x 3000 photo filling a 200 x 300 frame shows 3000 * 200 /
    // 300 = 2000 columns, half its width. Centred that is 0.25 to 0.75, while the face reaches
    // from 0.86 to 0.96, so the part shown has to move right.
    const QRectF shown = KXOperationMoveContentToOptimumPositions::shownPart(c.picture, c.frame, area->contentOffset());
    // The frame shows a part of the photo only, and the whole of the first (largest) face.
    EXPECT_GE(shown.left(), -1e-9);
    EXPECT_LE(shown.right(), 1.0 + 1e-9);
    // The tiny margin allows for rounding when the face touches the edge of the part shown.
    EXPECT_TRUE(shown.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(c.faces.first())) << shown.left() << " " << shown.right();
    // Centred, the frame would have cut the face off.
    const QRectF centred = KXOperationMoveContentToOptimumPositions::shownPart(c.picture, c.frame, QPointF());
    EXPECT_FALSE(centred.contains(c.faces.first()));
}

// In the last case the faces span 0.05 to 0.92, while the frame shows only 0.375 of the width.
// Both cannot fit, so the larger one, listed first, must win.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceAwarePlacement,
    ::testing::Values(FaceCase{"RightEdgeInAPortraitFrame", {4000, 3000}, {{0.86, 0.3, 0.1, 0.15}}, {200, 300}},
                      FaceCase{"LeftEdgeInASquareFrame", {4000, 3000}, {{0.02, 0.4, 0.08, 0.12}}, {250, 250}},
                      FaceCase{"TopOfAnUprightPhotoInAWideFrame", {3000, 4000}, {{0.4, 0.03, 0.15, 0.1}}, {300, 150}},
                      FaceCase{"GroupWiderThanTheFrame", {4000, 3000},
                               {{0.8, 0.3, 0.12, 0.16}, {0.05, 0.3, 0.1, 0.14}}, {150, 300}}),
    [](const auto& info) { return std::string(info.param.name); });
