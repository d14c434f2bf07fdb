/*
 * Checks what the controller does to the view of a double page: zoom and centre of the canvas,
 * tilt, selection handles, the storyboard location in force and the close-up of the spine text.
 * The close-up is a walk along two time lines: it tilts, then zooms, and goes back in reverse, the
 * end of one animation starting the next. Two flags, spineTiltApplied and spineZoomApplied, record
 * how far it has come and so what has to be undone. The fixture fixes canvas size, zoom and tilt
 * beforehand so that widths and zoom targets can be calculated, and it ends a close-up left open
 * before the product goes.
 */
#include "KXEditorAreaFixture.h"

#include "KXAreaText.h"
#include "KXDesignStyleList.h"
#include "KXDropTargetPainter.h"
#include "KXEditorSettings.h"
#include "KXGraphicsAdorner.h"

#include <QModelIndex>
#include <QTimeLine>
#include <QSignalSpy>

namespace {
// A product whose pages cannot all be shown at once.
class KXPartlyShownModel : public KXModel
{
public:
    // This one answer turns a stored 8 into 4 in the location cases below.
    bool forbidsFullStoryboard() const override { return true; }
};

// Reads the stored location, which may differ from the one in force for the current product.
int storyboardSetting()
{
    return int(KXEditorSettings::instance()->storyboardLocation().value());
}

void setStoryboardSetting(int location)
{
    KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(location));
}
}

// The canvas of the fixture's double page (two pages of 1000 × 1000) at a
// known size and zoom.
class KXEditorViewTest : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        // A known starting point: at a width of 1000 the limit for the spine text is 900 pixels,
        // and the centre of 0.5 lets the zoom test see whether it moved.
        canvas()->resize(1000, 600);
        canvas()->setZoomFactor(100);
        canvas()->setViewCenter({0.5, 0.5});
        scene->setTiltAngle(0);
        // The settings are shared with other tests, so the value found here is put back in
        // TearDown.
        myStoryboardSetting = storyboardSetting();
    }

    void TearDown() override
    {
        // Has to run before the base class tears down, as the finish handlers still work with the
        // editor's product.
        endSpineCloseUp();
        setStoryboardSetting(myStoryboardSetting);
        KXEditorAreaFixture::TearDown();
    }

    // A close-up a test left applied ends as its backward animations end.
    void endSpineCloseUp()
    {
        // stop() does not emit finished, so the handlers are called by hand below. Their direction
        // has to be Backward, since the same handlers also end the way in.
        editor->zoomTimeLine()->stop();
        editor->tiltTimeLine()->stop();
        if (editor->spineZoomApplied()) {
            editor->zoomTimeLine()->setDirection(QTimeLine::Backward);
            editor->onZoomFinish();
            // The end of the backward zoom starts the backward tilt, which must be stopped again
            // before its end is simulated.
            editor->tiltTimeLine()->stop();
        }
        if (editor->spineTiltApplied()) {
            editor->tiltTimeLine()->setDirection(QTimeLine::Backward);
            editor->onTiltFinish();
        }
    }

    KXGraphicsPagesView* canvas() const { return editor->graphicsPagesView(); }
    // A text area made the active area: selected alone on the canvas.
    KXAreaText* activeText(const QRectF& rect, int rotation)
    {
        auto* text = qobject_cast<KXAreaText*>(area(left, rect, KXAreaTypeText, QStringLiteral("Rücken")));
        text->setAngle(rotation);
        select({text});
        // The canvas is rebuilt after the selection, so that the new text is on it before a test
        // measures or edits it.
        canvas()->rebuild();
        return text;
    }

    int myStoryboardSetting = 4;
};

struct TiltFrame
{
    int frame;
    int tilt;
};

class KXTiltFrameTest : public KXEditorViewTest, public ::testing::WithParamInterface<TiltFrame>
{
};

TEST_P(KXTiltFrameTest, FrameBecomesTheStartDoublePagesTiltWithinAFullTurn)
{
    // The frame is passed in directly, without a running time line, so a case can use values
    // beyond one turn.
    editor->onTiltChange(GetParam().frame);
    EXPECT_EQ(product->editorStartScene()->tilt().degrees(), GetParam().tilt);
    // The canvas turns the double page while the tilt is not zero.
    EXPECT_EQ(product->editorStartScene()->isTilted(), GetParam().tilt != 0);
}

// Full turns are added or removed until the angle lies from 0 to 359: -90 becomes 270, -450 plus
// 720 is 270, 450 minus 360 is 90. A frame of -360 ends at 0 and therefore counts as not tilted.
INSTANTIATE_TEST_SUITE_P(Frames, KXTiltFrameTest,
                         ::testing::Values(TiltFrame{-90, 270}, TiltFrame{-450, 270}, TiltFrame{90, 90},
                                           TiltFrame{0, 0}, TiltFrame{450, 90}, TiltFrame{-360, 0}));

struct SpineRotation
{
    int rotation;
    int tilt;
};

class KXSpineRotationTest : public KXEditorViewTest, public ::testing::WithParamInterface<SpineRotation>
{
};

TEST_P(KXSpineRotationTest, SpineTextIsTurnedToReadAcross)
{
    activeText({400, 100, 60, 600}, GetParam().rotation);
    EXPECT_EQ(editor->tiltToShowSpineHorizontal(), GetParam().tilt);
}

// The result is signed and becomes the end frame of the tilt animation. A text at 90 degrees needs
// -90, one at 270 needs 90 to complete the turn, and texts at 0 or 180 already lie across.
INSTANTIATE_TEST_SUITE_P(Rotations, KXSpineRotationTest,
                         ::testing::Values(SpineRotation{90, -90}, SpineRotation{270, 90}, SpineRotation{0, 0},
                                           SpineRotation{180, 0}));

// The spine text's larger side on the canvas against nine tenths of the
// canvas's width (900 pixels at a width of 1000).
struct SpineZoom
{
    const char* name;
    QRectF rect;
    bool text;
    int zoom;
    bool applied;
};

class KXSpineZoomTest : public KXEditorViewTest, public ::testing::WithParamInterface<SpineZoom>
{
};

TEST_P(KXSpineZoomTest, ZoomIsRequiredOnlyForANarrowSpineText)
{
    const SpineZoom& spine = GetParam();
    canvas()->setZoomFactor(spine.zoom);
    if (spine.text) {
        activeText(spine.rect, 0);
    } else {
        select({area(left, spine.rect)});
        canvas()->rebuild();
    }
    // Read before the check so that it can be compared with the zoom the controller remembers for
    // the way back.
    const int before = editor->currentZoomFactor();

    editor->checkIfZoomIsRequired();

    EXPECT_EQ(editor->zoomBeforeSpineZoom(), before);
    EXPECT_EQ(editor->spineZoomApplied(), spine.applied);
    if (!spine.applied) {
        // Without a close-up the target is simply the current zoom.
        EXPECT_EQ(editor->spineZoomTarget(), before);
        return;
    }
    const int width = editor->spineWidthInView();
    // The width is a divisor in the next calculation.
    ASSERT_GT(width, 0);
    // The target scales the text to nine tenths of the canvas. A text 350 pixels wide at zoom 100
    // would give 900 * 100 / 350 = 257.1, cut to 257. Both truncations belong to the expected
    // value, because the comparison is exact.
    EXPECT_EQ(editor->spineZoomTarget(), int(int(0.9 * canvas()->width()) * (double(before) / width)));
}

// The first and the last case use the same rectangle and zoom and differ only in the kind of area,
// so the last one shows that size alone does not trigger the close-up. The wide text passes the
// 900 pixels through its zoom of 600.
INSTANTIATE_TEST_SUITE_P(
    Spines, KXSpineZoomTest,
    ::testing::Values(SpineZoom{"NarrowText", {100, 100, 300, 60}, true, 100, true},
                      SpineZoom{"TextWiderThanNineTenths", {0, 0, 1000, 100}, true, 600, false},
                      SpineZoom{"NoTextArea", {100, 100, 300, 60}, false, 100, false}),
    [](const ::testing::TestParamInfo<SpineZoom>& info) { return std::string(info.param.name); });

TEST_F(KXEditorViewTest, ZoomCentresTheSelectionFirstAndKeepsTheCentreWithout)
{
    editor->setEditorZoomFactor(150);
    EXPECT_EQ(canvas()->zoomFactor(), 150);
    // With nothing selected the centre has to stay where SetUp put it.
    EXPECT_EQ(canvas()->viewCenter(), QPointF(0.5, 0.5));

    select({area(right, {0, 0, 500, 200})});
    editor->setEditorZoomFactor(200);
    EXPECT_EQ(canvas()->zoomFactor(), 200);
    const QSize usable = scene->usableSize();
    const QRectF box = editor->selectedAreas().boundingRect(true);
    // The centre is a fraction of the usable size, not a position in pixels: the middle of the
    // selection's box divided by width and height. A box from 1000 to 1500 on a width of 2000
    // would give 0.625.
    EXPECT_EQ(canvas()->viewCenter(), QPointF((box.x() + 0.5 * box.width()) / usable.width(),
                                              (box.y() + 0.5 * box.height()) / usable.height()));
    EXPECT_EQ(editor->currentZoomFactor(), 200);
}

TEST_F(KXEditorViewTest, ZoomWithoutDoublePageDoesNothing)
{
    editor->setModel(nullptr);
    // Set after the product is gone, so that the 100 expected below does not depend on what taking
    // it away did to the zoom.
    canvas()->setZoomFactor(100);
    editor->setEditorZoomFactor(300);
    EXPECT_EQ(canvas()->zoomFactor(), 100);
}

struct Tilt
{
    int degrees;
    bool orthogonal;
};

class KXOrthogonalTiltTest : public KXEditorViewTest, public ::testing::WithParamInterface<Tilt>
{
};

TEST_P(KXOrthogonalTiltTest, OnlyQuarterTurnsCount)
{
    scene->setTiltAngle(GetParam().degrees);
    EXPECT_EQ(editor->currentSceneIsOrthogonallyTilted(), GetParam().orthogonal);
}

// Half a turn counts like a quarter turn, while an untilted double page does not, although 0 is
// also a multiple of 90.
INSTANTIATE_TEST_SUITE_P(Tilts, KXOrthogonalTiltTest,
                         ::testing::Values(Tilt{0, false}, Tilt{90, true}, Tilt{180, true}, Tilt{270, true},
                                           Tilt{45, false}));

TEST_F(KXEditorViewTest, TiltingTogglesTheCurrentDoublePageAndAnnouncesIt)
{
    QSignalSpy changed(editor, &KXPhotoFunController::pageTiltChanged);
    const bool before = scene->isTilted();
    editor->tiltView();
    EXPECT_NE(scene->isTilted(), before);
    EXPECT_EQ(changed.count(), 1);
}

// The canvas shows a tilted double page turned by its angle, and straight again after the second toggle.
TEST_F(KXEditorViewTest, TiltingTurnsTheCanvasByTheTiltAngle)
{
    scene->setTiltAngle(90);
    // The angle is kept but not applied, so the first toggle switches the tilt on at a known
    // angle.
    scene->setTilted(false);
    editor->tiltView();
    // Subtracting the mapped origin removes the shift of the view and leaves the direction of the
    // x axis. After a turn by 90 degrees it points down, where y grows, with x near zero up to
    // rounding.
    const QPointF right = canvas()->transform().map(QPointF(1, 0)) - canvas()->transform().map(QPointF(0, 0));
    EXPECT_NEAR(right.x(), 0.0, 1e-9);
    EXPECT_GT(right.y(), 0.0);
    editor->tiltView();
    EXPECT_FALSE(canvas()->transform().isRotating());
}

TEST_F(KXEditorViewTest, InitialTiltIsSetAndApplied)
{
    scene->setTilted(true);
    editor->setInitialTilt(KXAngle(90));
    EXPECT_EQ(scene->tilt().degrees(), 90);
    EXPECT_TRUE(scene->rotationApplied());
}

// Hiding and showing must change both the visibility and the automatic one, and each of the two
// calls has to announce the change once, which makes two signals.
TEST_F(KXEditorViewTest, AdornerHandlesHideAndShow)
{
    KXGraphicsAdorner* adorner = product->editorStartScene()->graphicsAdorner();
    QSignalSpy redrawn(adorner, &KXGraphicsAdorner::handlesChanged);
    editor->hideAdorner();
    EXPECT_FALSE(adorner->isVisible());
    EXPECT_FALSE(adorner->automaticVisibility());
    editor->showAdorner(true);
    EXPECT_TRUE(adorner->isVisible());
    EXPECT_TRUE(adorner->automaticVisibility());
    EXPECT_EQ(redrawn.count(), 2);
}

TEST_F(KXEditorViewTest, CanvasListensForDesignStylesAndBookTemplates)
{
    // The formats are registered for the viewport of the canvas, and the comparison includes their
    // order.
    EXPECT_EQ(KXDropTargetPainter::instance()->mimeTypesOf(canvas()->viewport()),
              (QStringList{KXDesignStyleList::mimeType(), QStringLiteral("text/tav.bookTemplatesDesignElementId"),
                           QStringLiteral("text/tav.bookTemplatesDoublePageIndex")}));
}

// The storyboard location in force, and what a double click on a storyboard icon leaves.
struct Storyboard
{
    // setting is the stored location, effective the one in force for the product, and
    // afterDoubleClick the stored location once an icon was double-clicked.
    const char* name;
    int doublePages;
    bool partlyShown;
    int setting;
    int effective;
    int afterDoubleClick;
};

class KXStoryboardLocationTest : public KXEditorViewTest, public ::testing::WithParamInterface<Storyboard>
{
};

TEST_P(KXStoryboardLocationTest, EffectiveLocationAndDoubleClick)
{
    const Storyboard& board = GetParam();
    KXModel* shown = board.partlyShown ? new KXPartlyShownModel() : new KXModel();
    shown->setArticleId(ARTICLE);
    for (int index = 0; index < board.doublePages; ++index)
        shown->addScene()->addPage(2);
    editor->setModel(shown);
    setStoryboardSetting(board.setting);

    EXPECT_EQ(int(editor->effectiveStoryboardLocation().value()), board.effective);
    // An invalid index is enough, as the expected result depends only on the location.
    editor->onStoryBoardIconDoubleClicked(QModelIndex());
    EXPECT_EQ(storyboardSetting(), board.afterDoubleClick);
}

// The double click changes the setting only where the full storyboard is really in force: 8
// becomes 4 with four double pages. Where a stored 8 is overruled, by a single double page (1) or
// a partly shown product (4), the stored value stays 8.
INSTANTIATE_TEST_SUITE_P(
    Locations, KXStoryboardLocationTest,
    ::testing::Values(Storyboard{"OneDoublePageFull", 1, false, 8, 1, 8},
                      Storyboard{"OneDoublePageRight", 1, false, 2, 1, 2},
                      Storyboard{"FullMovesToTheBottom", 4, false, 8, 8, 4},
                      Storyboard{"RightStaysRight", 4, false, 2, 2, 2},
                      Storyboard{"PartlyShownProductNeverFull", 4, true, 8, 4, 8},
                      Storyboard{"PartlyShownProductRight", 4, true, 2, 2, 2}),
    [](const ::testing::TestParamInfo<Storyboard>& info) { return std::string(info.param.name); });

// The spine close-up with its animations, on a narrow spine text turned by
// 90 degrees; every test leaves it idle again.
class KXSpineCloseUpTest : public KXEditorViewTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the canvas first. The zoom is read last, after the text is in
        // place, since the way back must end at exactly this value.
        KXEditorViewTest::SetUp();
        spine = activeText({50, 100, 900, 60}, 90);
        answerSpinePrompts(true);
        myDecision = KXEditorSettings::instance()->zoomSpineTextDecision();
        setZoomSpineTextDecision(1);
        zoomBefore = editor->currentZoomFactor();
    }

    // The flags are checked before the base class runs, because its endSpineCloseUp would clear
    // them and so conceal a close-up that did not finish.
    void TearDown() override
    {
        // Each walk ends idle by itself.
        EXPECT_FALSE(editor->spineTiltApplied());
        EXPECT_FALSE(editor->spineZoomApplied());
        KXEditorSettings::instance()->setZoomSpineTextDecision(myDecision);
        KXEditorViewTest::TearDown();
    }

    // The preference "Automatische Vergrößerung für den Buchrückentext":
    // 1 yes, 2 no, 0 ask every time.
    static void setZoomSpineTextDecision(int decision)
    {
        KXEditorSettings::instance()->setZoomSpineTextDecision(KXDecision(decision));
    }

    static void answerSpinePrompts(bool yes)
    {
        // Answers the question in place of a user. The answer is captured by value because the
        // function is called after this one has returned.
        KXRequest::setAnswerer([yes](const KXPrompt&) {
            return KXPromptAnswer::pressed(yes ? QMessageBox::Yes : QMessageBox::No);
        });
    }
    // Waits up to three seconds for the end of an animation. The time line must still be running,
    // as an end that came before the spy existed is not seen. When the wait returns, directly
    // connected handlers have run as well, so the next animation can be checked at once.
    static bool finishes(QTimeLine* timeLine)
    {
        QSignalSpy finished(timeLine, &QTimeLine::finished);
        return finished.wait(3000);
    }
    static bool running(QTimeLine* timeLine, QTimeLine::Direction direction)
    {
        return timeLine->state() == QTimeLine::Running && timeLine->direction() == direction;
    }
    bool adornerShown() const { return product->editorStartScene()->graphicsAdorner()->isVisible(); }
    static int prompts() { return KXPromptScript::promptsNamed(QStringLiteral("DlgZoomSpineText")).size(); }
    QTimeLine* zoom() const { return editor->zoomTimeLine(); }
    QTimeLine* tilt() const { return editor->tiltTimeLine(); }

    int zoomBefore = 100;
    KXAreaText* spine = nullptr;
    KXDecision myDecision;
};

// Goes through the whole walk and checks the flags, directions and handles at each change. The
// handles are hidden while something moves and return when the close-up is reached and again when
// it is left.
TEST_F(KXSpineCloseUpTest, UntiltedCoverTiltsThenZoomsAndGoesBackInReverse)
{
    // Tilting in.
    emit product->pleaseZoomSpineText(true);
    EXPECT_TRUE(editor->spineTiltApplied());
    EXPECT_FALSE(editor->spineZoomApplied());
    EXPECT_FALSE(adornerShown());
    EXPECT_TRUE(running(tilt(), QTimeLine::Forward));
    // The text is turned by 90 degrees, so the tilt has to run to -90; after the animation the
    // double page reports this as 270.
    EXPECT_EQ(tilt()->endFrame(), -90);

    // Zooming in, once the cover is turned.
    ASSERT_TRUE(finishes(tilt()));
    EXPECT_EQ(product->editorStartScene()->tilt().degrees(), 270);
    EXPECT_TRUE(editor->spineZoomApplied());
    EXPECT_TRUE(running(zoom(), QTimeLine::Forward));
    // The handles stay hidden between the two animations and do not appear for a moment.
    EXPECT_FALSE(adornerShown());

    // The close-up is shown; a further request changes nothing, not even a question.
    ASSERT_TRUE(finishes(zoom()));
    EXPECT_EQ(editor->currentZoomFactor(), editor->spineZoomTarget());
    EXPECT_GT(editor->spineZoomTarget(), zoomBefore);
    EXPECT_TRUE(adornerShown());
    // The number of questions so far, so that the repeated request can be shown to ask none.
    const int asked = prompts();
    editor->zoomSpineText(true);
    EXPECT_EQ(prompts(), asked);
    EXPECT_EQ(zoom()->state(), QTimeLine::NotRunning);
    EXPECT_EQ(tilt()->state(), QTimeLine::NotRunning);

    // Zooming out, then tilting out.
    emit product->pleaseZoomSpineText(false);
    EXPECT_FALSE(adornerShown());
    EXPECT_TRUE(running(zoom(), QTimeLine::Backward));
    // Zooming out comes first, and its end starts the tilt back. Waiting for the tilt here would
    // fail, as it is not running yet.
    ASSERT_TRUE(finishes(zoom()));
    EXPECT_FALSE(editor->spineZoomApplied());
    EXPECT_TRUE(editor->spineTiltApplied());
    EXPECT_TRUE(running(tilt(), QTimeLine::Backward));
    ASSERT_TRUE(finishes(tilt()));
    EXPECT_FALSE(editor->spineTiltApplied());
    EXPECT_TRUE(adornerShown());
    EXPECT_EQ(product->editorStartScene()->tilt().degrees(), 0);
    EXPECT_EQ(editor->currentZoomFactor(), zoomBefore);
}

// The cover is already turned, so the walk has no tilt to make and none to undo. The angle of 90
// degrees set before must still be there at the end.
TEST_F(KXSpineCloseUpTest, TiltedCoverOnlyZoomsInAndOut)
{
    scene->setTiltAngle(90);
    editor->zoomSpineText(true);
    EXPECT_FALSE(editor->spineTiltApplied());
    EXPECT_TRUE(editor->spineZoomApplied());
    EXPECT_EQ(tilt()->state(), QTimeLine::NotRunning);
    ASSERT_TRUE(finishes(zoom()));

    editor->zoomSpineText(false);
    ASSERT_TRUE(finishes(zoom()));
    EXPECT_FALSE(editor->spineZoomApplied());
    EXPECT_EQ(tilt()->state(), QTimeLine::NotRunning);
    EXPECT_TRUE(adornerShown());
    EXPECT_EQ(scene->tilt().degrees(), 90);
    EXPECT_EQ(editor->currentZoomFactor(), zoomBefore);
}

// Requests that leave the close-up idle: nothing runs and the handles stay.
struct IdleRequest
{
    const char* name;
    bool zoomIn;
    int decision;
    bool answer;
    int tiltAngle;
    int zoomPercent;
    int canvasWidth;
    int prompts;
};

class KXSpineIdleTest : public KXSpineCloseUpTest, public ::testing::WithParamInterface<IdleRequest>
{
};

TEST_P(KXSpineIdleTest, NothingRunsAndTheHandlesStay)
{
    const IdleRequest& request = GetParam();
    // These values replace the ones from SetUp and have to be in place before the request, which
    // reads them.
    setZoomSpineTextDecision(request.decision);
    answerSpinePrompts(request.answer);
    scene->setTiltAngle(request.tiltAngle);
    canvas()->setZoomFactor(request.zoomPercent);
    canvas()->resize(request.canvasWidth, 600);

    editor->zoomSpineText(request.zoomIn);

    EXPECT_FALSE(editor->spineTiltApplied());
    EXPECT_FALSE(editor->spineZoomApplied());
    EXPECT_EQ(zoom()->state(), QTimeLine::NotRunning);
    EXPECT_EQ(tilt()->state(), QTimeLine::NotRunning);
    EXPECT_TRUE(adornerShown());
    EXPECT_EQ(prompts(), request.prompts);
}

// With the preference off the prepared answer is still yes, so a question asked by mistake would
// start the close-up and be noticed. In the tilted case the tilt of 90 leaves nothing to turn, and
// at zoom 800 the text is wider than nine tenths of 300, which is 270 pixels, so there is nothing
// to zoom either.
INSTANTIATE_TEST_SUITE_P(
    Requests, KXSpineIdleTest,
    // The preference answers the question; only while it is undecided is the user asked.
    ::testing::Values(IdleRequest{"PreferenceOff", true, 2, true, 0, 100, 1000, 0},
                      IdleRequest{"UndecidedAndDeclined", true, 0, false, 0, 100, 1000, 1},
                      IdleRequest{"TiltedCoverTextWiderThanNineTenths", true, 1, true, 90, 800, 300, 0},
                      IdleRequest{"ZoomOutWithoutCloseUp", false, 1, true, 0, 100, 1000, 0}),
    [](const ::testing::TestParamInfo<IdleRequest>& info) { return std::string(info.param.name); });

// Editing the spine text on the canvas asks the editor for the close-up,
// ending the editing for the way back; other texts ask for nothing.
TEST_F(KXSpineCloseUpTest, EditingTheSpineTextOnTheCanvasTurnsAndZoomsAndGoesBack)
{
    // The signal carries the direction: true asks for the close-up, false for the way back.
    QSignalSpy asked(product, &KXModel::pleaseZoomSpineText);
    canvas()->beginTextEditing(spine, spine->rectInModel().center());
    EXPECT_TRUE(asked.isEmpty()) << "a text on an inner page is no spine text";
    canvas()->endTextEditing();

    // The same area is edited twice, so the only difference is that it has now become the spine
    // text of the product.
    product->setSpineArea(spine);
    ASSERT_TRUE(product->isSpineText(spine));
    // The close-up works on the selected text, so the selection is renewed after the first editing
    // has ended.
    select({spine});
    canvas()->beginTextEditing(spine, spine->rectInModel().center());
    ASSERT_EQ(asked.count(), 1);
    EXPECT_TRUE(asked.last().at(0).toBool());
    EXPECT_TRUE(running(tilt(), QTimeLine::Forward));
    ASSERT_TRUE(finishes(tilt()));
    ASSERT_TRUE(finishes(zoom()));
    EXPECT_GT(editor->currentZoomFactor(), zoomBefore);

    // A click beside the text ends the editing: zoomed out, then turned back.
    canvas()->endTextEditing();
    ASSERT_EQ(asked.count(), 2);
    EXPECT_FALSE(asked.last().at(0).toBool());
    // The order is the reverse of the way in: the zoom runs first and the tilt starts at its end.
    ASSERT_TRUE(finishes(zoom()));
    ASSERT_TRUE(finishes(tilt()));
    EXPECT_EQ(editor->currentZoomFactor(), zoomBefore);
    EXPECT_EQ(scene->tilt().degrees(), 0);
    EXPECT_EQ(prompts(), 0) << "the preference answered";
}
