/*
 * Places areas close to the page border, lets KXObjectCatcher correct them and checks the new
 * position, whether a question was asked, and the undo step. The fixture builds a double page for
 * each test; place then adds an area and stores the preference for its kind. Preferences, queued
 * answers and recorded prompts live outside the fixture, so they are reset around each test to
 * keep one case from steering the next.
 */
#include "KXAreaAbstract.h"
#include "KXArticleCatalogue.h"
#include "KXEditorSettings.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXObjectCatcher.h"
#include "KXPage.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXUndoCommandAreaListCatchObjects.h"
#include "KXUndoController.h"

#include <gtest/gtest.h>

namespace {
const int BOOK = 9601;
const int WALL_PICTURE = 9602;
// Plain numbers for the preference, wrapped in a KXDecision at the point where they are stored.
const int ASK = 0;
const int YES = 1;
const int NO = 2;

struct CatchCase
{
    const char* name;
    int article;
    int areaType;
    bool onRightPage;
    QRectF frame;
    int angle;
    int option;
    // The answer to the question; NoButton when none may come.
    QMessageBox::StandardButton answer;
    // Equals the corner of the frame when the parameterised test expects the area to stay.
    QPointF topLeftAfter;
};
}

// A double page of two pages of 1000 x 1000 with a bleed of 20 and no
// safety margins: the catch zone is 50 along each edge.
class ObjectCatcher : public ::testing::TestWithParam<CatchCase>
{
protected:
    // Both articles must be in the catalogue before place sets one of them on the model by its id.
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
        KXArticleCatalogue::instance()->add(
            KXArticle(WALL_PICTURE, QStringLiteral("Wandbild"), KXArticleClass(0x30), 1));
    }

    void SetUp() override
    {
        KXRequest::setAnswerer(nullptr);
        KXRequest::clearRecording();
        for (KXPage* page : {scene->addPage(2), scene->addPage(2)}) {
            page->setSize({1000, 1000});
            page->setBleedingOffset({20, 20});
        }
    }

    void TearDown() override
    {
        // Puts the kinds 2, 32 and 0x4000 back to asking. Because place writes under
        // catcherKind(area), a case with a new kind needs that value in this list too, or its
        // preference lasts into later tests.
        for (const int kind : {2, 32, 0x4000})
            KXEditorSettings::instance()->setObjectCatcherOption(kind, KXDecision(ASK));
        KXEditorSettings::instance()->setObjectCaptureOverrideInAction(false);
        KXRequest::setAnswerer(nullptr);
        KXRequest::clearRecording();
    }

    KXAreaAbstract* place(const CatchCase& c)
    {
        model.setArticleId(c.article);
        KXAreaAbstract* area = (c.onRightPage ? scene->rightPage() : scene->leftPage())->addArea(c.areaType);
        area->setRect(c.frame);
        area->setAngle(c.angle);
        KXEditorSettings::instance()->setObjectCatcherOption(KXObjectCatcher::catcherKind(area),
                                                              KXDecision(c.option));
        return area;
    }

    // This member must stay declared before scene: members are initialised in order of
    // declaration, and the initialiser of scene calls addScene on it.
    KXModel model;
    KXScene* scene = model.addScene();
};

// The answer is queued before the call because the prompt takes it while the catcher runs. The
// return value must agree with the actual change of the frame: a move leaves one undo step that
// restores the old frame, and no move leaves none.
TEST_P(ObjectCatcher, CatchesWhatLiesTooCloseToTheBorderAsThePreferenceSaysInAStepOfItsOwn)
{
    const CatchCase& c = GetParam();
    KXAreaAbstract* area = place(c);
    const QRectF before = area->rect();
    if (c.answer != QMessageBox::NoButton)
        KXRequest::queueAnswer(KXPromptAnswer::pressed(c.answer));

    const bool moved = KXObjectCatcher::correctAreasToCloseToBorder(area, KXObjectCatcher::POSITIONED);

    EXPECT_EQ(KXRequest::recordedPrompts().size(), c.answer != QMessageBox::NoButton ? 1 : 0);
    EXPECT_EQ(area->rect().topLeft(), c.topLeftAfter);
    EXPECT_EQ(area->rect().size(), before.size());
    EXPECT_EQ(moved, area->rect() != before);
    EXPECT_EQ(model.undoController()->steps(), moved ? 1 : 0);
    if (moved) {
        model.undoController()->undo();
        EXPECT_EQ(area->rect(), before);
    }
}

// Photos go out to the bleed: x 30 lies within the zone of 50 and becomes -20, and a bottom edge
// at 880 + 100 = 980 is pushed to 1020, so y becomes 920. Texts come inside: x 10 becomes 50, and
// on the wall picture the right edge at 900 + 80 = 980 returns to 950, giving x 870. At the fold a
// photo with its right edge at 970 stays, whereas a text is moved.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectCatcher,
    ::testing::Values(
        CatchCase{"PhotoNearTheLeftEdgeGoesOntoTheBleed", BOOK, 2, false, {30, 300, 200, 100}, 0, YES,
                  QMessageBox::NoButton, {-20, 300}},
        CatchCase{"PhotoNearTheBottomOfTheRightPageGoesOntoTheBleed", BOOK, 2, true, {300, 880, 200, 100}, 0, YES,
                  QMessageBox::NoButton, {300, 920}},
        CatchCase{"PhotoAtTheFoldStays", BOOK, 2, false, {770, 300, 200, 100}, 0, YES, QMessageBox::NoButton,
                  {770, 300}},
        CatchCase{"PhotoWellInsideStays", BOOK, 2, false, {300, 300, 200, 100}, 0, YES, QMessageBox::NoButton,
                  {300, 300}},
        CatchCase{"PhotoWhenThePreferenceSaysNo", BOOK, 2, false, {30, 300, 200, 100}, 0, NO,
                  QMessageBox::NoButton, {30, 300}},
        CatchCase{"PhotoAskedAndDeclined", BOOK, 2, false, {30, 300, 200, 100}, 0, ASK, QMessageBox::No,
                  {30, 300}},
        CatchCase{"ClipartAskedAndAgreed", BOOK, 256, false, {30, 300, 200, 100}, 0, ASK, QMessageBox::Yes,
                  {-20, 300}},
        CatchCase{"TurnedPhotoStays", BOOK, 2, false, {30, 300, 200, 100}, 10, YES, QMessageBox::NoButton,
                  {30, 300}},
        CatchCase{"TextAtTheFoldComesInside", BOOK, 32, true, {10, 300, 200, 100}, 0, YES, QMessageBox::NoButton,
                  {50, 300}},
        CatchCase{"TextOnWallDecorIsCaughtAlways", WALL_PICTURE, 32, false, {900, 20, 80, 100}, 0, NO,
                  QMessageBox::NoButton, {870, 50}},
        CatchCase{"TileMapNearTheTopGoesOntoTheBleed", BOOK, 0x4000, false, {300, 10, 200, 100}, 0, YES,
                  QMessageBox::NoButton, {300, -20}},
        CatchCase{"CalendariumIsNeverCaught", BOOK, 64, false, {30, 300, 200, 100}, 0, YES, QMessageBox::NoButton,
                  {30, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the override on, the preference to ask acts like a yes: the photo moves from 30 to -20 and
// no prompt is recorded. The text whose preference is no stays at x 10. The command runs inside a
// macro, so its change belongs to the macro's single undo step.
TEST_F(ObjectCatcher, InsideAnOverridingOperationItCatchesWithoutAskingAndUndoesWithIt)
{
    const CatchCase near{"", BOOK, 2, false, {30, 300, 200, 100}, 0, ASK, QMessageBox::NoButton, {}};
    KXAreaAbstract* area = place(near);
    KXAreaAbstract* refused = place({"", BOOK, 32, true, {10, 300, 200, 100}, 0, NO, QMessageBox::NoButton, {}});
    KXEditorSettings::instance()->setObjectCaptureOverrideInAction(true);

    KXMacroListOfCommands macro(&model);
    macro.add(new KXUndoCommandAreaListCatchObjects({area, refused}));
    macro.execute();

    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_EQ(area->rect().topLeft(), QPointF(-20, 300));
    EXPECT_EQ(refused->rect().topLeft(), QPointF(10, 300)) << "a preference that says no still holds";
    ASSERT_EQ(model.undoController()->steps(), 1);
    model.undoController()->undo();
    EXPECT_EQ(area->rect().topLeft(), QPointF(30, 300));
}
