/*
 * Checks the controller that moves, aligns, distributes, turns, zooms, stacks and sizes areas. The
 * fixture holds the controller and sets a catcher preference of 2, so that frames near an edge are
 * not pulled there and expected coordinates stay plain arithmetic. A test puts areas on the left
 * or right page, selects them, calls an operation and compares frames, angles or undo steps.
 * Frames are in page coordinates, while model coordinates run across the double page, with the
 * right page beginning at x 1000. Parameter tables supply the cases where a tilt, a page or a
 * preference changes the result.
 */
#include "KXAreaPositionController.h"

#include "KXAreaFotoAbstract.h"
#include "KXEditorAreaFixture.h"
#include "KXEditorSettings.h"
#include "KXFramePositionDialog.h"
#include "KXLogger.h"
#include "KXActionRegistry.h"

#include <QAction>
#include <QGraphicsItem>
#include <QKeySequence>
#include <QWheelEvent>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

class AreaPosition : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        // qobject_cast gives null both for a missing sub controller and for one of another class;
        // in either case the fixture makes its own on the same editor.
        position = qobject_cast<KXAreaPositionController*>(editor->subController("areaPositionController"));
        if (!position)
            position = new KXAreaPositionController(editor);
        // The geometry of each operation alone; the object catcher has cases of its own.
        setCatcherOption(KXDecision(2));
    }

    void TearDown() override
    {
        // The settings object is shared and outlives the test, so a 2 left there would change how
        // operations finish in tests that run later.
        setCatcherOption(KXDecision(0));
        KXEditorAreaFixture::TearDown();
    }

    static void setCatcherOption(const KXDecision& decision)
    {
        for (const int kind : {2, 32, 0x4000})
            KXEditorSettings::instance()->setObjectCatcherOption(kind, decision);
    }

    KXAreaPositionController* position = nullptr;
};

// move is the expected shift in page coordinates, so it already contains the tilt: at 90 degrees a
// step to the right lowers y, at 270 it raises y, and at 180 down becomes up.
struct NudgeCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    int tilt;
    void (KXAreaPositionController::*key)();
    QPointF move;
};

class Nudge : public AreaPosition, public ::testing::WithParamInterface<NudgeCase>
{
};

// One area on each page is selected, so the nudge has to carry both along in a single step. With
// Control and Alt at tilt 90, moving right takes both frames from (300, 300) to (300, 200).
TEST_P(Nudge, ArrowKeyMovesTheSelectionByTheModifiersStepTurnedIntoTheTilt)
{
    const NudgeCase& c = GetParam();
    scene->setTiltAngle(c.tilt);
    KXAreaAbstract* a = area(left, {300, 300, 100, 100});
    KXAreaAbstract* b = area(right, {300, 300, 100, 100});
    select({a, b});
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    canvas->show();
    QApplication::setActiveWindow(canvas);
    canvas->setFocus();
    // A nudge does nothing while another widget has the focus. Without an active canvas the frames
    // would stay put and the later failures would point at the wrong cause, so the test stops
    // here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(canvas));
    // The window system's key event leaves the modifiers held.
    QTest::keyPress(canvas->windowHandle(), Qt::Key_Shift, c.modifiers);
    const int steps = undoSteps();
    (position->*c.key)();
    // Held modifiers are state of the whole application, so they are released before the checks
    // and do not reach the next case.
    QTest::keyRelease(canvas->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
    canvas->hide();

    EXPECT_EQ(a->rect(), QRectF(QPointF(300, 300) + c.move, QSizeF(100, 100)));
    EXPECT_EQ(b->rect(), QRectF(QPointF(300, 300) + c.move, QSizeF(100, 100)));
    EXPECT_EQ(undoSteps(), steps + 1);
    undo();
    EXPECT_EQ(a->rect(), QRectF(300, 300, 100, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Nudge,
    ::testing::Values(
        NudgeCase{"ControlAltRight", Qt::ControlModifier | Qt::AltModifier, 0, &KXAreaPositionController::moveAreaRight, {100, 0}},
        NudgeCase{"ControlAltRightTilted90", Qt::ControlModifier | Qt::AltModifier, 90, &KXAreaPositionController::moveAreaRight, {0, -100}},
        NudgeCase{"ControlUp", Qt::ControlModifier, 0, &KXAreaPositionController::moveAreaUp, {0, -10}},
        NudgeCase{"ShiftLeft", Qt::ShiftModifier, 0, &KXAreaPositionController::moveAreaLeft, {-1, 0}},
        NudgeCase{"AltDownTilted180", Qt::AltModifier, 180, &KXAreaPositionController::moveAreaDown, {0, -1}},
        NudgeCase{"ControlRightTilted270", Qt::ControlModifier, 270, &KXAreaPositionController::moveAreaRight, {0, 10}}),
    [](const ::testing::TestParamInfo<NudgeCase>& info) { return info.param.name; });

// Every modifier of the step table reaches a nudge: plain, Shift and Alt
// (1), Control (10), Control and Alt (100).
TEST_F(AreaPosition, EachArrowNudgeTakesEveryModifierOfItsSteps)
{
    // Action numbers paired with the arrow each must carry. With five modifiers this makes twenty
    // key sequences, each built by or-ing the modifier into the key code, with 0 for the plain
    // arrow.
    const QList<QPair<int, Qt::Key>> nudges = {{127, Qt::Key_Up}, {128, Qt::Key_Down}, {129, Qt::Key_Left},
                                               {130, Qt::Key_Right}};
    const QList<int> modifiers = {0, Qt::SHIFT, Qt::ALT, Qt::CTRL, Qt::CTRL | Qt::ALT};
    for (const auto& nudge : nudges) {
        const QList<QKeySequence> bound = KXActionRegistry::instance()->action(nudge.first)->shortcuts();
        for (int modifier : modifiers)
            EXPECT_TRUE(bound.contains(QKeySequence(modifier | nudge.second)))
                << nudge.first << " lacks " << QKeySequence(modifier | nudge.second).toString().toStdString();
    }
}

// The selection stays in place while a line edit in its own window takes the focus, so it is the
// focus alone that must hold both nudges back.
TEST_F(AreaPosition, ArrowKeysLeaveTheAreasAloneWhileAnotherWidgetHasTheFocus)
{
    KXAreaAbstract* a = area(left, {300, 300, 100, 100});
    select({a});
    QLineEdit field;
    field.show();
    QApplication::setActiveWindow(&field);
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    position->moveAreaRight();
    position->moveAreaUp();
    EXPECT_EQ(a->rect(), QRectF(300, 300, 100, 100));
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(AreaPosition, DistributingFourAreasKeepsTheOuterOnesAndSpacesTheMiddleOnesEqually)
{
    KXAreaAbstract* first = area(left, {100, 100, 100, 100});
    KXAreaAbstract* second = area(left, {250, 200, 50, 100});
    KXAreaAbstract* third = area(right, {100, 300, 200, 100});
    KXAreaAbstract* fourth = area(right, {700, 400, 100, 100});
    // Two areas are both outer ones with nothing between them to move, so the call must not add an
    // undo step either.
    select({first, second});
    position->distributeAreasHorizontally();
    EXPECT_EQ(second->rect(), QRectF(250, 200, 50, 100)) << "two areas are not distributed";
    EXPECT_EQ(undoSteps(), 0);

    select({first, second, third, fourth});
    position->distributeAreasHorizontally();
    // From 100 to 1800 in the double page, 450 wide together: gaps of 1250 / 3.
    const qreal gap = 1250.0 / 3;
    EXPECT_EQ(first->rectInModel(), QRectF(100, 100, 100, 100));
    EXPECT_EQ(fourth->rectInModel(), QRectF(1700, 400, 100, 100));
    // Worked through, the gap is 416.67: the second area runs from 616.67 to 666.67, the third
    // from 1083.33 to 1283.33, and one more gap reaches the fourth at 1700. Model coordinates are
    // needed because the areas sit on different pages.
    EXPECT_DOUBLE_EQ(second->rectInModel().left(), 200 + gap);
    EXPECT_DOUBLE_EQ(third->rectInModel().left(), 200 + gap + 50 + gap);
    EXPECT_DOUBLE_EQ(fourth->rectInModel().left() - third->rectInModel().right(), gap);
    EXPECT_EQ(second->rect().top(), 200) << "the other axis stays";
    EXPECT_EQ(undoSteps(), 1);
}

// The heights add up to 300 between y 0 and 1000, which leaves 700 and so two gaps of 350. The
// middle area moves from y 600 to 100 + 350 = 450 and keeps its x.
TEST_F(AreaPosition, OnATiltedDoublePageHorizontalDistributionWorksOnTheVerticalAxis)
{
    scene->setTiltAngle(90);
    KXAreaAbstract* top = area(left, {100, 0, 100, 100});
    KXAreaAbstract* middle = area(left, {300, 600, 100, 100});
    KXAreaAbstract* bottom = area(left, {500, 900, 100, 100});
    select({top, middle, bottom});
    position->distributeAreasHorizontally();
    EXPECT_EQ(middle->rect(), QRectF(300, 450, 100, 100));
}

// edge picks the coordinate that must agree afterwards, so one test body can check a left, right,
// bottom or centre line, whichever the tilt turns the call into.
struct AlignCase {
    const char* name;
    int tilt;
    void (KXAreaPositionController::*align)();
    std::function<qreal(const QRectF&)> edge;
};

class AlignSeveral : public AreaPosition, public ::testing::WithParamInterface<AlignCase>
{
};

// The first selected area is the reference and must not move. Untilted, aligning left takes the
// other area's left edge from 500 to 100; at tilt 90 the same call brings its bottom edge from 150
// to 600, the bottom of the reference.
TEST_P(AlignSeveral, AreasLineUpWithTheFirstByTheFlagTurnedWithTheTilt)
{
    scene->setTiltAngle(GetParam().tilt);
    KXAreaAbstract* first = area(left, {100, 200, 300, 400});
    KXAreaAbstract* other = area(left, {500, 50, 100, 100});
    select({first, other});
    (position->*GetParam().align)();
    EXPECT_DOUBLE_EQ(GetParam().edge(other->rect()), GetParam().edge(first->rect()));
    EXPECT_EQ(first->rect(), QRectF(100, 200, 300, 400));
    EXPECT_EQ(undoSteps(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AlignSeveral,
    ::testing::Values(
        AlignCase{"Left", 0, &KXAreaPositionController::alignAreasLeft, [](const QRectF& r) { return r.left(); }},
        AlignCase{"LeftTilted90IsBottom", 90, &KXAreaPositionController::alignAreasLeft, [](const QRectF& r) { return r.bottom(); }},
        AlignCase{"TopTilted270IsRight", 270, &KXAreaPositionController::alignAreasTop, [](const QRectF& r) { return r.right(); }},
        AlignCase{"HCenterPutsCentresOnOneHorizontalLine", 0, &KXAreaPositionController::alignAreasHCenter, [](const QRectF& r) { return r.center().y(); }},
        AlignCase{"VCenterTilted90IsHCenter", 90, &KXAreaPositionController::alignAreasVCenter, [](const QRectF& r) { return r.center().y(); }}),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return info.param.name; });

struct SingleAlignCase {
    const char* name;
    bool duplex;
    bool onRightPage;
    void (KXAreaPositionController::*align)();
    QPointF topLeftInModel;
};

class AlignSingle : public AreaPosition, public ::testing::WithParamInterface<SingleAlignCase>
{
};

TEST_P(AlignSingle, OneAreaGoesAgainstTheDoublePage)
{
    const SingleAlignCase& c = GetParam();
    // A duplex article confines the alignment to the area's own page: aligning right on the left
    // page gives 1000 - 200 = 800, and centring on x 500 gives a left edge of 400. Otherwise the
    // area may cross to the other page, as from 1300 to 20.
    if (c.duplex)
        product->setArticleId(DUPLEX_ARTICLE);
    // This QRect constructor counts both corners as inside, so bottom() is 969 and an area 100
    // high ends with its top at 869, not 870.
    scene->setSafeOutRect(QRect(QPoint(20, 30), QPoint(1979, 969)));
    KXAreaAbstract* a = area(c.onRightPage ? right : left, {300, 300, 200, 100});
    select({a});
    (position->*c.align)();
    EXPECT_EQ(a->rectInModel().topLeft(), c.topLeftInModel);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AlignSingle,
    ::testing::Values(
        SingleAlignCase{"LeftToSafeEdge", false, true, &KXAreaPositionController::alignAreasLeft, {20, 300}},
        SingleAlignCase{"RightPageOfDuplexLeftToTheMiddle", true, true, &KXAreaPositionController::alignAreasLeft, {1000, 300}},
        SingleAlignCase{"LeftPageOfDuplexRightToTheMiddle", true, false, &KXAreaPositionController::alignAreasRight, {800, 300}},
        SingleAlignCase{"BottomToSafeEdge", false, false, &KXAreaPositionController::alignAreasBottom, {300, 869}},
        SingleAlignCase{"VCenterOfDuplexLeftPageToItsQuarter", true, false, &KXAreaPositionController::alignAreasVCenter, {400, 300}}),
    [](const ::testing::TestParamInfo<SingleAlignCase>& info) { return info.param.name; });

TEST_F(AreaPosition, QuarterTurnsTurnSeveralAreasAndTheSpineAreaByHalfATurn)
{
    KXAreaAbstract* a = area(left, {100, 100, 100, 100});
    KXAreaAbstract* b = area(right, {100, 100, 100, 100});
    select({a, b});
    position->rotateCW();
    EXPECT_EQ(a->angle(), 90);
    EXPECT_EQ(b->angle(), 90);
    EXPECT_EQ(undoSteps(), 1);

    // The spine covers x 950 to 1049, and the text from 960 to 1040 fits inside it although it
    // belongs to the left page. Either direction turns it by 180, and the second turn must read 0
    // again, not 360.
    scene->setSpineRect(QRect(QPoint(950, 0), QPoint(1049, 999)));
    KXAreaAbstract* spine = area(left, {960, 400, 80, 200}, KXAreaTypeText);
    select({spine});
    position->rotateCCW();
    EXPECT_EQ(spine->angle(), 180);
    position->rotateCW();
    EXPECT_EQ(spine->angle(), 0);

    KXAreaAbstract* fixed = area(left, {100, 500, 100, 100});
    fixed->setAbilities(fixed->abilities() & ~16);
    select({fixed});
    position->rotateCW();
    EXPECT_EQ(fixed->angle(), 0) << "an area without the rotate ability keeps its angle";
}

// A full notch of 120 logs 1 and the -60 given to the controller logs -0.5. The content zoom adds
// them up to 0.5, with an undo step for each.
TEST_F(AreaPosition, ZoomOfTheWheelLogsTheLevelsAndZoomsTheContentAsOneStep)
{
    KXAreaAbstract* a = area(left, {100, 100, 100, 100}, KXAreaTypePhoto, QStringLiteral("a.jpg"));
    select({a});
    QSignalSpy lines(KXLogger::instance(), &KXLogger::newLoggedLine);
    // The wheel turned one notch over the selected photo on the canvas.
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    canvas->resize(800, 600);
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    // Once the canvas has laid out its pages, the photo lies under that point.
    QPoint over;
    // Polled until the photo has a graphics item, its centre is within the viewport and a lookup
    // at that point returns the same area. over keeps the value of the successful poll and aims
    // the wheel event.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QGraphicsItem* item = canvas->graphicsItem(a);
        if (!item)
            return false;
        over = canvas->mapFromScene(item->sceneBoundingRect().center());
        return canvas->viewport()->rect().contains(over) && canvas->fotoAreaAt(canvas->mapToScene(over)) == a;
    }));
    QWheelEvent wheel(QPointF(over), QPointF(canvas->viewport()->mapToGlobal(over)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas->viewport(), &wheel);
    canvas->hide();
    position->changeZoom(QPointF(10, 10), -60);

    QStringList logged;
    // The logger is shared and can record other lines too, so only those with the zoom prefix are
    // compared, in their order.
    for (const QList<QVariant>& line : lines) {
        if (line.first().toString().startsWith(QLatin1String("ACTION:ZOOM")))
            logged << line.first().toString();
    }
    EXPECT_EQ(logged, QStringList({QStringLiteral("ACTION:ZOOM;VALUE=1"), QStringLiteral("ACTION:ZOOM;VALUE=-0.5")}));
    EXPECT_DOUBLE_EQ(qobject_cast<KXAreaFotoAbstract*>(a)->contentZoom(), 0.5);
    EXPECT_EQ(undoSteps(), 2);

    select({});
    EXPECT_FALSE(position->runMacroZoomBy(QPointF(), 1));
    EXPECT_EQ(undoSteps(), 2);
}

// A page lists its areas from back to front, so the one moved to the front becomes the last entry.
// Matching widths takes the first selected area as the model: the other grows from 100 to 300
// about its centre at x 550, hence the left edge at 400.
TEST_F(AreaPosition, ZOrderAndSizesChangeAsOneStepEach)
{
    KXAreaAbstract* low = area(left, {100, 100, 300, 200});
    KXAreaAbstract* high = area(left, {500, 500, 100, 100});
    select({low});
    position->moveAreaToFront();
    EXPECT_EQ(left->areas(), KXAreaAbstractList({high, low}));
    position->moveAreaToBack();
    EXPECT_EQ(left->areas(), KXAreaAbstractList({low, high}));

    select({low, high});
    position->matchAreaWidth();
    EXPECT_EQ(high->rect(), QRectF(400, 500, 300, 100)) << "the size changes about the centre";
    EXPECT_EQ(undoSteps(), 3);
}

// The size is rounded to 200 by 50. Scaling about the centre at y 150 gives a top of 125, and the
// placement called with 2 then takes the y of its point, 300, as the new left edge. A single undo
// takes back the turn, the size and the place.
TEST_F(AreaPosition, BatchPositioningIsOneStepOfTurnSizeAndPlace)
{
    KXAreaAbstract* a = area(left, {100, 100, 100, 100});
    select({a});
    KXAreaPositioningParameters parameters;
    parameters.setRotation(1, KXAngle(45));
    parameters.setScaling(1, QSizeF(199.6, 50.2), 1);
    parameters.setPositioning(2, QPointF(0, 300));
    position->applyMovementInstructionsInBatch(parameters);
    EXPECT_EQ(a->angle(), 45);
    EXPECT_EQ(a->rect(), QRectF(300, 125, 200, 50));
    EXPECT_EQ(undoSteps(), 1);
    undo();
    EXPECT_EQ(a->rect(), QRectF(100, 100, 100, 100));
    EXPECT_EQ(a->angle(), 0);
}

TEST_F(AreaPosition, FramePositionDialogPutsTheSelectionOnTheChosenLineInOneStep)
{
    KXAreaAbstract* a = area(left, {100, 100, 100, 100});
    KXAreaAbstract* b = area(left, {300, 400, 50, 50});
    select({a, b});
    QSizeF shownPageSize;
    // The answerer runs in the middle of framePositioningDialog, while the dialog is open, so the
    // spin box limits are copied out here and the choice is made before accept. Any other prompt
    // gets the default answer.
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXFramePositionDialog*>(prompt.dialog);
        if (!dialog)
            return KXRequest::defaultAnswer(prompt);
        shownPageSize = QSizeF(dialog->doubleSpinBoxPositionDerVertikalen->maximum(),
                               dialog->doubleSpinBoxPositionDerHorizontalen->maximum());
        dialog->radioButtonLinksAnEinerVertikalenAusrichten->setChecked(true);
        dialog->doubleSpinBoxPositionDerVertikalen->setValue(5);
        dialog->accept();
        return KXPromptAnswer::acceptedDialog();
    });
    position->framePositioningDialog();

    // One dialog unit is 100 model units: the double page of 2000 by 1000 is offered as 20 by 10,
    // and the entered 5 becomes a left edge of 500 for both areas.
    EXPECT_EQ(shownPageSize, QSizeF(20, 10));
    EXPECT_EQ(a->rect(), QRectF(500, 100, 100, 100));
    EXPECT_EQ(b->rect(), QRectF(500, 400, 50, 50));
    EXPECT_EQ(undoSteps(), 1);
    undo();
    EXPECT_EQ(a->rect(), QRectF(100, 100, 100, 100));
}

// Without a selection no prompt may appear at all. That half runs first, while the record of
// prompts is still empty, so the cancelled dialog accounts for the one prompt counted later.
TEST_F(AreaPosition, FramePositionDialogCancelledOrWithoutSelectionChangesNothing)
{
    KXAreaAbstract* a = area(left, {100, 100, 100, 100});
    position->framePositioningDialog();
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    select({a});
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    position->framePositioningDialog();
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(a->rect(), QRectF(100, 100, 100, 100));
    EXPECT_EQ(undoSteps(), 0);
}

namespace {
// The cases show the preference at work: 0 asks before catching, 1 catches without asking and 2
// does neither. Batch positioning catches even with 2, and aligning a single area catches under 0
// without asking.
struct FinishCase
{
    const char* name;
    // The object catcher's preference for photos.
    int option;
    std::function<void(KXAreaPositionController*)> operation;
    // Only the area near the edge is selected.
    bool alone;
    // The left edge of the area that was put 30 from the page's left edge.
    qreal leftAfter;
    int questions;
};
}

// An area 30 from the left edge, inside the catch zone of a page without
// safety margins (50) and without bleed, and a second one well inside.
class PositioningEnd : public AreaPosition, public ::testing::WithParamInterface<FinishCase>
{
};

TEST_P(PositioningEnd, FinishesWithTheObjectCatcherOrCatchesAtTheBleedAsTheOperationSays)
{
    const FinishCase& c = GetParam();
    KXAreaAbstract* near = area(left, {30, 300, 200, 100});
    KXAreaAbstract* inside = area(left, {400, 500, 200, 100});
    // Aligning left puts a single area at this safe edge of 40, and the batch case places it at 40
    // as well. Both must end at 0, which tells the catch apart from the placement.
    scene->setSafeOutRect(QRect(QPoint(40, 40), QPoint(1959, 959)));
    setCatcherOption(KXDecision(c.option));
    select(c.alone ? KXAreaAbstractList{near} : KXAreaAbstractList{near, inside});
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Yes); });

    c.operation(position);

    EXPECT_EQ(near->rect().left(), c.leftAfter);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("objectCatcherQuestion")).size(), c.questions);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PositioningEnd,
    ::testing::Values(
        FinishCase{"MatchingSizesAsksTheCatcher", 0, [](KXAreaPositionController* p) { p->matchAreaWidth(); }, false, 0, 1},
        FinishCase{"MatchingSizesWithoutCatching", 2, [](KXAreaPositionController* p) { p->matchAreaWidth(); }, false, 30, 0},
        FinishCase{"StraighteningCatches", 1, [](KXAreaPositionController* p) { p->alignAreaRotation(); }, false, 0, 0},
        FinishCase{"DistributingDoesNotFinish", 1,
                   [](KXAreaPositionController* p) { p->distributeAreasHorizontally(); }, false, 30, 0},
        FinishCase{"BatchPositioningCatchesAtTheBleedWhateverThePreference", 2,
                   [](KXAreaPositionController* p) {
                       KXAreaPositioningParameters parameters;
                       parameters.setPositioning(2, QPointF(0, 40));
                       p->applyMovementInstructionsInBatch(parameters);
                   },
                   true, 0, 0},
        FinishCase{"AligningOneAreaCatchesWithoutAQuestion", 0,
                   [](KXAreaPositionController* p) { p->alignAreasLeft(); }, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
