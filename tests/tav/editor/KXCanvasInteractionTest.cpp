/*
 * Sends real mouse, wheel, key, drag and context menu events to the page canvas and checks what
 * they do to the product behind it. The fixture shows one double page of two pages, 1000 x 1000
 * units each, so x from 0 to 1000 is the left page and x from 1000 to 2000 the right one. Tests
 * name points in these units and onScreen() turns them into viewport pixels, while areas are
 * checked in coordinates of their own page. Editor, canvas, action registry and decoration
 * registry outlive a test, so shared state is set again in SetUp() and registrations are guarded
 * against repetition.
 */
#include "KXActionFactoryTAV.h"
#include "KXAreaContent.h"
#include "KXActionRegistry.h"
#include "KXAreaAbstract.h"
#include "KXAreaCreationController.h"
#include "KXAreaMaskable.h"
#include "KXAreaText.h"
#include "KXSpotColor.h"
#include "KXDecorationClipart.h"
#include "KXDecorationMask.h"
#include "KXDecorationRegistry.h"
#include "KXDesignStyleList.h"
#include "KXTemplateListMimeData.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunFactory.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

// What a person does with the mouse on the page canvas: place a text with
// the text tool, drag areas, open the context menu, add a clipart.
class CanvasInteraction : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The program's actions reach the editor's controllers.
        KXActionRegistry* registry = KXActionRegistry::instance();
        // GoogleTest runs this for each suite built on the fixture, but the registry lives as long
        // as the program. Without the check the factory would be added once more for each suite.
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        product = new KXModel();
        KXScene* scene = product->addScene();
        scene->addPage(2)->setSize({1000, 1000});
        scene->addPage(2)->setSize({1000, 1000});
        editor->setModel(product);
        editor->pageNavigationController()->gotoSceneAtIndex(0);
        canvas = editor->graphicsPagesView();
        canvas->resize(800, 500);
        // The canvas is shared and some tests change its zoom, so the value is set for each test.
        // Size and zoom also decide how points map to pixels, and the events are processed after
        // show() so that positions are taken from a canvas that is laid out.
        canvas->setZoomFactor(100);
        canvas->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // A test may end with the text tool still on, and the canvas is used again by the next
        // one, where the first press would then draw a text.
        canvas->toggleCreateTextAreaMode(false);
        canvas->hide();
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }
    // The viewport position of a point of the double page.
    QPoint onScreen(const QPointF& point) const { return canvas->mapFromScene(point); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = nullptr;
    KXGraphicsPagesView* canvas = nullptr;
};

// Draws with the left button from one point of the double page to another.
static void drawFrame(QWidget* viewport, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // Built by hand so that the event says the left button is held, as in a real drag. The changed
    // button is NoButton, because a move neither presses nor releases one.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

TEST_F(CanvasInteraction, TheTextToolDrawsAnEmptyTextThatIsEditedAtOnceAndEnds)
{
    // Triggered through the registered action rather than the controller, so that the test also
    // sees the action's check mark go off when the tool ends.
    QAction* tool = KXActionRegistry::instance()->action(27);
    tool->trigger();
    ASSERT_TRUE(canvas->isInCreateTextAreaMode());

    // Drawn from the lower right corner to the upper left one.
    drawFrame(canvas->viewport(), onScreen({1800, 900}), onScreen({1200, 600}));

    // The frame is drawn at x 1200 to 1800, which is 200 to 800 on the right page once the 1000
    // units of the left page are taken off. Drawing backwards has to give a normal rectangle with
    // its left edge at 200, not one with a negative width.
    KXPage* right = product->firstScene()->rightPage();
    ASSERT_EQ(right->areas().size(), 1);
    auto* text = qobject_cast<KXAreaText*>(right->areas().first());
    ASSERT_TRUE(text);
    const QRectF frame = text->rect();
    // A pixel of the canvas is 6 units at this zoom.
    EXPECT_NEAR(frame.left(), 200, 6);
    EXPECT_NEAR(frame.top(), 600, 6);
    EXPECT_NEAR(frame.right(), 800, 6);
    EXPECT_NEAR(frame.bottom(), 900, 6);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(text->textFormat().font().pointSize(), 18);
    // Selection, editing and the end of the tool belong together: the new text is ready for typing
    // with no further click, and the keys sent below go to the canvas, which passes them to the
    // edited text.
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{text});
    EXPECT_EQ(canvas->editedText(), text);
    EXPECT_FALSE(canvas->isInCreateTextAreaMode());
    EXPECT_FALSE(tool->isChecked());
    EXPECT_EQ(product->undoController()->steps(), 1);

    // What is typed goes into it.
    QTest::keyClicks(canvas, QStringLiteral("Ihr Text"));
    EXPECT_EQ(text->text(), QStringLiteral("Ihr Text"));
    // The next press on the page selects instead of drawing another text.
    drawFrame(canvas->viewport(), onScreen({100, 100}), onScreen({400, 300}));
    EXPECT_EQ(product->firstScene()->areas().size(), 1);
}

// Press and release at the same point span no frame. The tool waits for a real one instead of
// making an area without a size, and nothing goes on the undo stack.
TEST_F(CanvasInteraction, AClickWithTheTextToolMakesNoTextAndTheToolStays)
{
    editor->areaCreationController()->setCreateTextAreaMode(true);

    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, onScreen({1500, 300}));

    EXPECT_TRUE(product->firstScene()->areas().isEmpty());
    EXPECT_TRUE(canvas->isInCreateTextAreaMode());
    EXPECT_EQ(product->undoController()->steps(), 0);
}

TEST_F(CanvasInteraction, DraggingAnAreaMovesItAsOneUndoStep)
{
    KXAreaAbstract* area = product->firstScene()->leftPage()->addArea(KXAreaTypePhoto);
    area->setRect({100, 100, 300, 200});
    // The area was added to the page and not through the canvas, so the canvas is rebuilt before
    // the mouse looks for it. The press at (250, 200) hits its centre.
    canvas->rebuild();
    const QPoint from = onScreen({250, 200});
    const QPoint to = onScreen({450, 300});

    QTest::mousePress(canvas->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas->viewport(), &move);
    QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, {}, to);
    QCoreApplication::processEvents();

    // The mouse goes 200 units right and 100 down, so the corner moves from (100, 100) to (300,
    // 200). The position may be off by one pixel, which is 6 units, because events carry whole
    // pixels. The size has to be exact, since moving must not resize.
    EXPECT_NEAR(area->rect().left(), 300, 6);
    EXPECT_NEAR(area->rect().top(), 200, 6);
    EXPECT_EQ(area->rect().size(), QSizeF(300, 200));
    EXPECT_EQ(product->undoController()->steps(), 1);
    product->undoController()->undo();
    EXPECT_EQ(area->rect(), QRectF(100, 100, 300, 200));
}

// The area spans x 700 to 900 and is dragged 300 to the right, to 1000 to 1200. Its centre is then
// at 1100, beyond the fold at 1000, so it changes its page and its left edge becomes 0 there. The
// change of page, the new position and the new place in the stack form one step, and one undo
// reverts them together.
TEST_F(CanvasInteraction, AnAreaDraggedAcrossTheFoldGoesOverToThePageHoldingItsCentre)
{
    KXPage* left = product->firstScene()->leftPage();
    KXPage* right = product->firstScene()->rightPage();
    KXAreaAbstract* below = right->addArea(KXAreaTypePhoto);
    // Put on the right page beforehand so that the order can be checked: the arriving area has to
    // come after it in the list, which means above it.
    below->setRect({600, 600, 300, 300});
    KXAreaAbstract* area = left->addArea(KXAreaTypePhoto);
    area->setRect({700, 100, 200, 200});
    canvas->rebuild();

    QTest::mousePress(canvas->viewport(), Qt::LeftButton, {}, onScreen({800, 200}));
    QMouseEvent move(QEvent::MouseMove, onScreen({1100, 200}), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas->viewport(), &move);
    QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, {}, onScreen({1100, 200}));
    QCoreApplication::processEvents();

    EXPECT_TRUE(left->areas().isEmpty());
    ASSERT_EQ(right->areas(), (KXAreaAbstractList{below, area})) << "on top of the page it went to";
    EXPECT_NEAR(area->rect().left(), 0, 6);
    EXPECT_EQ(area->rect().size(), QSizeF(200, 200));
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{area});
    EXPECT_EQ(product->undoController()->steps(), 1);
    product->undoController()->undo();
    EXPECT_EQ(left->areas(), KXAreaAbstractList{area});
    EXPECT_EQ(area->rect(), QRectF(700, 100, 200, 200));
}

namespace {
struct ZoomKeyCase
{
    // Becomes part of the test's name, so it may hold letters, digits and underscores and has to
    // be unique within its suite.
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int zoomBefore;
    int zoomAfter;
};
}

class CanvasZoomKeys : public CanvasInteraction, public ::testing::WithParamInterface<ZoomKeyCase>
{
};

TEST_P(CanvasZoomKeys, ZoomTheCanvasOnlyWithControl)
{
    canvas->setZoomFactor(GetParam().zoomBefore);
    // Set up after the starting zoom is applied, so that the preparation is not counted.
    QSignalSpy announced(canvas, &KXGraphicsPagesView::zoomChanged);

    QTest::keyClick(canvas, Qt::Key(GetParam().key), GetParam().modifiers);

    EXPECT_EQ(canvas->zoomFactor(), GetParam().zoomAfter);
    // The signal goes with a real change. The plain plus key leaves 100 at 100 and must not
    // announce anything.
    EXPECT_EQ(announced.count(), GetParam().zoomBefore == GetParam().zoomAfter ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, CanvasZoomKeys,
                         ::testing::Values(ZoomKeyCase{"ControlPlus", Qt::Key_Plus, Qt::ControlModifier, 100, 110},
                                           ZoomKeyCase{"ControlEqual", Qt::Key_Equal, Qt::ControlModifier, 100, 110},
                                           ZoomKeyCase{"ControlMinus", Qt::Key_Minus, Qt::ControlModifier, 100, 90},
                                           ZoomKeyCase{"ControlZero", Qt::Key_0, Qt::ControlModifier, 150, 100},
                                           ZoomKeyCase{"PlainPlus", Qt::Key_Plus, Qt::NoModifier, 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasInteraction, ControlWheelZoomsTheCanvasAndThePlainWheelDoesNot)
{
    auto wheel = [this](Qt::KeyboardModifiers modifiers, int delta) {
        // Worked out again for each event, as the point lies at another pixel once the zoom has
        // changed.
        const QPoint at = onScreen({500, 500});
        QWheelEvent event(at, canvas->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas->viewport(), &event);
    };

    // One notch of a usual wheel is a delta of 120 and changes the zoom by 10. A delta of 240
    // therefore counts as two notches and leads from 100 to 120, and one notch back gives 110.
    wheel(Qt::ControlModifier, 240);
    EXPECT_EQ(canvas->zoomFactor(), 120);
    wheel(Qt::ControlModifier, -120);
    EXPECT_EQ(canvas->zoomFactor(), 110);
    wheel(Qt::NoModifier, 120);
    EXPECT_EQ(canvas->zoomFactor(), 110);
}

// Three double pages in all: two presses lead from index 0 to 2, and one back to 1. Editor and
// canvas are both asked at the end, since each has its own idea of the current scene and the two
// have to agree.
TEST_F(CanvasInteraction, PageDownAndPageUpTurnTheDoublePages)
{
    product->addScene()->addPage(2);
    product->addScene()->addPage(2);
    editor->pageNavigationController()->gotoSceneAtIndex(0);

    QTest::keyClick(canvas, Qt::Key_PageDown);
    QTest::keyClick(canvas, Qt::Key_PageDown);
    EXPECT_EQ(editor->currentScene(), product->scenes().at(2));
    QTest::keyClick(canvas, Qt::Key_PageUp);
    EXPECT_EQ(editor->currentScene(), product->scenes().at(1));
    EXPECT_EQ(canvas->currentScene(), product->scenes().at(1));
}

// The theme area and the photo differ in their template layer, and that decides what goes. With an
// empty selection the key acts on the page, but the user's own photo has to stay.
TEST_F(CanvasInteraction, DeleteWithNothingSelectedTakesOnlyTheThemeContentOff)
{
    const int themeLayer = 4;
    KXPage* left = product->firstScene()->leftPage();
    KXAreaAbstract* theme = left->addArea(KXAreaTypePhotoBackground);
    theme->setRect({0, 0, 1000, 1000});
    theme->setTemplateLayer(themeLayer);
    KXAreaAbstract* photo = left->addArea(KXAreaTypePhoto);
    photo->setRect({100, 100, 300, 200});
    canvas->rebuild();
    editor->selectAreas({});

    QTest::keyClick(canvas, Qt::Key_Delete);

    EXPECT_EQ(left->areas(), KXAreaAbstractList{photo});
    EXPECT_EQ(product->undoController()->steps(), 1);
}

TEST_F(CanvasInteraction, TheContextMenuOfAnEmptyPageRunsTheChosenAction)
{
    QSignalSpy photoAreas(KXActionRegistry::instance()->action(26), &QAction::triggered);
    // Queued before the event, because the menu asks while the event is being handled. The entry
    // is picked by its text, taken from the action itself, so the test does not depend on the
    // wording.
    KXRequest::queueAnswer(KXPromptAnswer::entered(KXActionRegistry::instance()->action(26)->text()));

    QContextMenuEvent event(QContextMenuEvent::Mouse, onScreen({500, 500}), canvas->viewport()->mapToGlobal(onScreen({500, 500})));
    QCoreApplication::sendEvent(canvas->viewport(), &event);

    ASSERT_FALSE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_EQ(KXRequest::recordedPrompts().last().objectName, QStringLiteral("graphicsSceneContextMenu"));
    // The trigger shows that the menu ran the action, and the area below shows that the action
    // reached the editor. Either alone could hold without the other.
    EXPECT_EQ(photoAreas.count(), 1);
    EXPECT_EQ(product->firstScene()->areas().filter(KXAreaTypePhoto).size(), 1);
}

TEST_F(CanvasInteraction, BundledClipartsComeByDropAndByDoubleClickEachAsOneStep)
{
    KXPhotoFunFactory::loadDecoStuff();
    // The bundled ones: other tests register cliparts without a picture.
    QList<KXDecorationClipart*> cliparts;
    for (KXDecorationClipart* clipart : KXDecorationRegistry::instance()->cliparts()) {
        if (!KXDecorationRegistry::instance()->imageFile(clipart->designElementID()).isEmpty())
            cliparts << clipart;
    }
    ASSERT_GE(cliparts.size(), 2);
    QMimeData dragged;
    KXDecorationRegistry::writeIds({cliparts.at(0)->designElementID()}, &dragged);
    // On the right page this is the point (500, 500), which the new area has to contain. The enter
    // event comes first, as in a real drag, and has to be accepted.
    const QPoint target = onScreen({1500, 500});
    QDragEnterEvent enter(target, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(target, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas->viewport(), &drop);

    KXPage* right = product->firstScene()->rightPage();
    ASSERT_EQ(right->areas().filter(KXAreaTypeClipart).size(), 1);
    EXPECT_EQ(shownContent(right->areas().first()), cliparts.at(0)->designElementID().toString());
    EXPECT_TRUE(right->areas().first()->rect().contains(QPointF(500, 500)));

    // The second clipart is added through the editor, without a mouse event and without a named
    // page, so the check below looks at the whole double page. Together with the drop this makes
    // two steps.
    editor->addClipart(cliparts.at(1)->designElementID().toString());
    const KXAreaAbstractList all = product->firstScene()->areas().filter(KXAreaTypeClipart);
    ASSERT_EQ(all.size(), 2);
    for (KXAreaAbstract* clipart : all)
        EXPECT_FALSE(KXDecorationRegistry::instance()->imageFile(KXDesignElementID(shownContent(clipart))).isEmpty());
    EXPECT_EQ(product->undoController()->steps(), 2);
}

TEST_F(CanvasInteraction, ArrowKeysNudgeTheSelectionOnlyWhileTheCanvasHasTheFocus)
{
    KXAreaAbstract* area = product->firstScene()->leftPage()->addArea(KXAreaTypePhoto);
    area->setRect({100, 100, 300, 200});
    QWidget window;
    auto* field = new QLineEdit(&window);
    // Puts the canvas into the same window as the line edit, so that the focus can move between
    // the two. Qt gives the keyboard focus only within the active window, hence the activation
    // before setFocus().
    KXPhotoFunFactory().createGraphicsDisplay(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    editor->selectAreas({area});
    canvas->setFocus();
    QCoreApplication::processEvents();

    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(canvas, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    // A plain arrow moves by 1, with Control by 10, and with Control and Alt by 100. So x goes
    // 100, 101, 1 and y goes 100, 110. The three presses stay three steps and are not merged.
    EXPECT_EQ(area->rect().topLeft(), QPointF(100 + 1 - 100, 100 + 10));
    EXPECT_EQ(product->undoController()->steps(), 3);

    // With the focus in the field the arrow belongs to its text cursor, so the area has to stay at
    // (1, 110).
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_EQ(area->rect().topLeft(), QPointF(1, 110));

    // The window deletes its children when it goes out of scope at the end of this test, but the
    // canvas belongs to the editor and TearDown() still uses it. It has to be detached on each way
    // out, so the checks above must not be ones that leave the test early.
    canvas->setParent(nullptr);
}

namespace {
const KXDesignElementID ROUND_MASK(QStringLiteral("maske-kreis"));

enum class MaskTarget { PhotoArea, TextArea, EmptySpot };

struct MaskDropCase
{
    const char* name;
    MaskTarget target;
    // Photo areas on the double page afterwards.
    int photoAreas;
};
}

class MaskDrop : public CanvasInteraction, public ::testing::WithParamInterface<MaskDropCase>
{
protected:
    static void SetUpTestSuite()
    {
        // A static function of the same name hides the one of the base class, so the base has to
        // be called here or the actions would not be registered.
        CanvasInteraction::SetUpTestSuite();
        if (!KXDecorationRegistry::instance()->mask(ROUND_MASK))
            KXDecorationRegistry::instance()->add(new KXDecorationMask(ROUND_MASK));
    }
};

// A photo and a text on the left page; the mask comes with a silver spot
// colour onto a double page that allows spot colours, in a product without one.
TEST_P(MaskDrop, MasksThePhotoAreaItLandsOnElseBringsAMaskedPhotoArea)
{
    const MaskDropCase& c = GetParam();
    KXPage* left = product->firstScene()->leftPage();
    product->firstScene()->setSpotColorAllowed(true);
    auto* photo = qobject_cast<KXAreaMaskable*>(left->addArea(KXAreaTypePhoto));
    photo->setRect({100, 100, 400, 300});
    setShownContent(photo, QStringLiteral("/fotos/a.jpg"));
    KXAreaAbstract* text = left->addArea(KXAreaTypeText);
    text->setRect({100, 600, 400, 200});
    canvas->rebuild();
    product->undoController()->clearUndoStack();
    // (300, 250) lies in the photo at 100 to 500 by 100 to 400, (300, 700) in the text at 100 to
    // 500 by 600 to 800, and (1500, 500) on the empty right page.
    const QPointF point = c.target == MaskTarget::PhotoArea ? QPointF(300, 250)
        : c.target == MaskTarget::TextArea                  ? QPointF(300, 700)
                                                            : QPointF(1500, 500);
    QMimeData dragged;
    KXDecorationRegistry::writeIds({ROUND_MASK}, &dragged);
    // Mask and colour travel in the same mime data, so one drop delivers both.
    KXSpotColor(QStringLiteral("silver")).writeTo(&dragged);
    QDragEnterEvent enter(onScreen(point), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(onScreen(point), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas->viewport(), &drop);
    QCoreApplication::processEvents();

    const KXAreaAbstractList photos = product->firstScene()->areas().filter(KXAreaTypePhoto);
    ASSERT_EQ(photos.size(), c.photoAreas);
    // A drop on the photo masks the existing area. Otherwise the drop brings a new one, which is
    // the last photo area in the list.
    auto* masked = qobject_cast<KXAreaMaskable*>(c.target == MaskTarget::PhotoArea ? photo : photos.last());
    ASSERT_TRUE(masked);
    EXPECT_TRUE(masked->hasMask());
    EXPECT_EQ(masked->mask(), ROUND_MASK);
    if (c.target == MaskTarget::PhotoArea) {
        EXPECT_EQ(shownContent(photo), QStringLiteral("/fotos/a.jpg")) << "the photo stays in its masked frame";
        EXPECT_EQ(product->spotColor(), KXSpotColor(QStringLiteral("silver")))
            << "a product without spot colour takes the mask's";
    } else {
        // The photo stays unmasked even when the mask lands on the text beside it: what counts is
        // the area under the mouse, not the nearest photo.
        EXPECT_FALSE(photo->hasMask());
        EXPECT_EQ(masked->rect().size(), QSizeF(1500, 1000));
    }
    // The drop is one step, the new area's catch at the border included.
    EXPECT_EQ(product->undoController()->steps(), 1);
    product->undoController()->undo();
    EXPECT_FALSE(photo->hasMask());
    // One undo has to take back either kind of drop: the mask on the old photo, or the whole new
    // area, so that the first photo is again the only one.
    EXPECT_EQ(product->firstScene()->areas().filter(KXAreaTypePhoto), KXAreaAbstractList{photo});
}

INSTANTIATE_TEST_SUITE_P(Targets, MaskDrop,
                         ::testing::Values(MaskDropCase{"OnAPhotoArea", MaskTarget::PhotoArea, 1},
                                           MaskDropCase{"OnATextArea", MaskTarget::TextArea, 2},
                                           MaskDropCase{"OnAnEmptySpot", MaskTarget::EmptySpot, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct ColorMenuCase
{
    const char* name;
    QString clipart;
    bool menu;
};
}

class DesignColorMenu : public CanvasInteraction, public ::testing::WithParamInterface<ColorMenuCase>
{
};

// A double-click on a design element that carries the design's base colour
// opens the base-colour menu; any other clipart opens its details.
TEST_P(DesignColorMenu, OpensOnADoubleClickOnAnElementCarryingTheBaseColour)
{
    const ColorMenuCase& c = GetParam();
    KXAreaAbstract* clipart = product->firstScene()->leftPage()->addArea(KXAreaTypeClipart);
    clipart->setRect({100, 100, 300, 300});
    setShownContent(clipart, c.clipart);
    canvas->rebuild();
    QSignalSpy editRequests(product, &KXModel::editContentRequested);

    QTest::mouseDClick(canvas->viewport(), Qt::LeftButton, {}, onScreen({250, 250}));

    QStringList menus;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        menus << prompt.title;
    // The two outcomes exclude each other. With the base colour the menu opens and no request to
    // edit the content goes out; without it there is no such menu and exactly one request.
    EXPECT_EQ(menus.contains(QStringLiteral("Grundfarbe")), c.menu);
    EXPECT_EQ(editRequests.count(), c.menu ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cliparts, DesignColorMenu,
                         ::testing::Values(ColorMenuCase{"SvgWithBaseColour", QStringLiteral("rahmen-grundfarbe.svg"), true},
                                           ColorMenuCase{"OtherClipart", QStringLiteral("clipart-stern"), false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
enum class Dropped { Layouts, OneClipart, TwoCliparts, Mask, DesignStyle, Photos };

struct DropRouteCase
{
    const char* name;
    Dropped dropped;
    // On the photo area of the left page, else beside the areas.
    bool onPhotoArea;
    // The one request of the product that carries it to the editor.
    QString request;
};

const KXDesignElementID STAR(QStringLiteral("clipart-stern"));
const KXDesignElementID TOWER(QStringLiteral("clipart-turm"));
}

class DropRoute : public CanvasInteraction, public ::testing::WithParamInterface<DropRouteCase>
{
protected:
    static void SetUpTestSuite()
    {
        CanvasInteraction::SetUpTestSuite();
        KXDecorationRegistry* registry = KXDecorationRegistry::instance();
        // The registry is shared by the whole program and other suites register the same ids, so
        // each one is added only if it is not there yet.
        if (!registry->mask(ROUND_MASK))
            registry->add(new KXDecorationMask(ROUND_MASK));
        for (const KXDesignElementID& id : {STAR, TOWER})
            if (!registry->clipart(id))
                registry->add(new KXDecorationClipart(id, 1.0));
    }
};

// What is dropped on a page reaches the editor as the product's request
// for its kind: the canvas asks the product, the editor listens to it.
TEST_P(DropRoute, WhatIsDroppedIsAskedOfTheProductByItsKind)
{
    const DropRouteCase& c = GetParam();
    auto* photo = product->firstScene()->leftPage()->addArea(KXAreaTypePhoto);
    photo->setRect({100, 100, 400, 300});
    canvas->rebuild();
    const QPointF point = c.onPhotoArea ? QPointF(300, 250) : QPointF(1500, 500);
    // One spy for each request a drop can lead to. They listen to the product's signals, so they
    // show the route taken and not what the editor makes of it. The spies are held by shared
    // pointers because a QSignalSpy cannot be copied, which the values of a QMap have to allow.
    const QMap<QString, QSharedPointer<QSignalSpy>> requests{
        {"templates", QSharedPointer<QSignalSpy>::create(product, &KXModel::pleaseHandleTemplateListDropEventOnPage)},
        {"clipart", QSharedPointer<QSignalSpy>::create(product, &KXModel::pleaseHandleClipartDropEventOnPage)},
        {"mask", QSharedPointer<QSignalSpy>::create(product, &KXModel::pleaseHandleMaskDropEventOnArea)},
        {"mimeData", QSharedPointer<QSignalSpy>::create(product, &KXModel::pleaseDropMimeData)},
        {"fotosOnArea", QSharedPointer<QSignalSpy>::create(product, &KXModel::pleaseHandleFotoListDropEventOnArea)},
        {"fotosOnPage", QSharedPointer<QSignalSpy>::create(product, &KXModel::pleaseHandleFotoListDropEventOnPage)}};

    if (c.dropped == Dropped::Photos) {
        // Photos are handed to the canvas by a direct call with a point of the double page; the
        // other kinds come as drag events, whose positions are viewport pixels.
        ASSERT_TRUE(canvas->dropFotos(KXFotoList{KXFoto(QStringLiteral("/fotos/b.jpg"))}, point, true));
    } else {
        QMimeData dragged;
        if (c.dropped == Dropped::Layouts)
            KXTemplateListMimeData::write({KXConfiguredTemplate(QStringLiteral("layout-1"), QString())}, &dragged);
        else if (c.dropped == Dropped::DesignStyle)
            KXDesignStyleList{KXDesignStyle(KXDesignElementID(QStringLiteral("4711")), QStringLiteral("Sommer"))}
                .writeTo(&dragged);
        else
            KXDecorationRegistry::writeIds(c.dropped == Dropped::OneClipart    ? QList<KXDesignElementID>{STAR}
                                           : c.dropped == Dropped::TwoCliparts ? QList<KXDesignElementID>{STAR, TOWER}
                                                                               : QList<KXDesignElementID>{ROUND_MASK},
                                           &dragged);
        QDragEnterEvent enter(onScreen(point), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas->viewport(), &enter);
        // A drop after a refused enter would prove nothing, so the test stops here in that case.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(onScreen(point), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas->viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    }

    QStringList asked;
    for (auto it = requests.cbegin(); it != requests.cend(); ++it)
        if (!it.value()->isEmpty())
            asked << it.key();
    // The list has to hold exactly one name. This fails when no request goes out, and also when a
    // drop is passed on by two routes and would be carried out twice.
    EXPECT_EQ(asked, QStringList{c.request});
}

// The same kind can take different routes. One clipart has its own request, while two go out as
// mime data; a mask has its own request on a photo area and goes out as mime data beside it;
// photos are split into a request for the area and one for the page.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropRoute,
    ::testing::Values(DropRouteCase{"Layouts", Dropped::Layouts, false, QStringLiteral("templates")},
                      DropRouteCase{"OneClipart", Dropped::OneClipart, false, QStringLiteral("clipart")},
                      DropRouteCase{"TwoCliparts", Dropped::TwoCliparts, false, QStringLiteral("mimeData")},
                      DropRouteCase{"MaskOnAPhoto", Dropped::Mask, true, QStringLiteral("mask")},
                      DropRouteCase{"MaskBesideAreas", Dropped::Mask, false, QStringLiteral("mimeData")},
                      DropRouteCase{"DesignStyle", Dropped::DesignStyle, false, QStringLiteral("mimeData")},
                      DropRouteCase{"PhotosOnAPhotoArea", Dropped::Photos, true, QStringLiteral("fotosOnArea")},
                      DropRouteCase{"PhotosBesideAreas", Dropped::Photos, false, QStringLiteral("fotosOnPage")}),
    [](const auto& info) { return std::string(info.param.name); });
