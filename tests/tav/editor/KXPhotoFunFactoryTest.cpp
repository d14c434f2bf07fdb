/*
 * Builds the editor's widgets through KXPhotoFunFactory and checks how they are wired: a test
 * emits a signal on a controller and reads the effect back from the widget. The controllers are
 * singletons that live on from test to test, so a test that switches something on, such as the
 * assistant, switches it off again before it ends. Storyboards, canvas, price line and assistant
 * docks are built one at a time under a throwaway parent. The EditorCentralWidget tests instead
 * create the whole editor mode and look up its parts inside the central widget.
 */
#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookController.h"
#include "KXAutoBookEditorOverlay.h"
#include "KXAutoBookScreenImages.h"
#include "KXAutoBookStateController.h"
#include "KXBottomToolBar.h"
#include "KXComponentSelectionWidget.h"
#include "KXDesignStyleList.h"
#include "KXDockWidget.h"
#include "KXEditorMainWidget.h"
#include "KXFloatingWidget.h"
#include "KXFotoExplorerWidget.h"
#include "KXGraphicsPagesView.h"
#include "KXItemTransportWidget.h"
#include "KXLeaveEditorWidget.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXNavBar.h"
#include "KXPage.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunFactory.h"
#include "KXProductPreviewWidget.h"
#include "KXProgramMode.h"
#include "KXScene.h"
#include "KXSceneListView.h"
#include "KXGridSettings.h"
#include "KXProductPropertiesDialogController.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QStandardItemModel>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QApplication>
#include <QSignalSpy>
#include <QUrl>
#include <QTest>
#include <QStackedWidget>
#include <QWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

// Pairs the flag given to createStoryBoard with the "widgetKind" property the view must then
// carry: 2 for the editable storyboard, 3 for the other one.
struct StoryboardCase {
    bool editable;
    int widgetKind;
};

class StoryboardBuilder : public ::testing::TestWithParam<StoryboardCase>
{
};

TEST_P(StoryboardBuilder, OnlyAnEditableStoryboardTakesDropsAndStartsDrags)
{
    QWidget parent;
    // The view becomes a child of the local parent widget, which deletes it at the end of the
    // test, so nothing here deletes it.
    KXSceneListView* view = KXPhotoFunFactory().createStoryBoard(&parent, GetParam().editable, "StoryBoardUnderTest");
    EXPECT_EQ(view->parent(), &parent);
    EXPECT_EQ(view->objectName(), QStringLiteral("StoryBoardUnderTest"));
    EXPECT_EQ(view->acceptDrops(), GetParam().editable);
    EXPECT_EQ(view->dragEnabled(), GetParam().editable);
    EXPECT_EQ(view->property("widgetKind").toInt(), GetParam().widgetKind);
}

// Both StoryboardBuilder tests run for each of the two rows, which makes four tests.
INSTANTIATE_TEST_SUITE_P(Cases, StoryboardBuilder,
                         ::testing::Values(StoryboardCase{true, 2}, StoryboardCase{false, 3}));

// Every storyboard follows the editor's icon size; only an editable one
// follows the storyboard's place, the design tabs and the assistant.
TEST_P(StoryboardBuilder, FollowsTheEditorsIconSizeAndWhenEditableItsTabsAndTheAssistant)
{
    QWidget parent;
    const bool editable = GetParam().editable;
    KXSceneListView* view = KXPhotoFunFactory().createStoryBoard(&parent, editable, "StoryBoardUnderTest");
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // The value is read back on the line after the emit, with no event loop in between. The
    // factory's connections must therefore deliver at once; a queued one would still show the old
    // zoom.
    emit editor->storyBoardIconZoomChanged(150);
    EXPECT_EQ(view->iconZoom(), 150);
    emit editor->resetStoryBoardZoomFactor(100);
    EXPECT_EQ(view->iconZoom(), 100);
    // The tab signal stays on while the assistant starts, so both conditions overlap. The
    // read-only storyboard must ignore the two of them and keep both flags false.
    emit editor->bookTemplatesOrStylesTabActive(true);
    EXPECT_EQ(view->bookTemplatesTabActive(), editable);
    emit editor->autoBookController()->assistantRunning(true);
    EXPECT_EQ(view->assistantRunning(), editable);
    EXPECT_FALSE(view->dragEnabled()) << "no double page moves while the assistant builds the book";
    emit editor->autoBookController()->assistantRunning(false);
    emit editor->bookTemplatesOrStylesTabActive(false);
    // With both conditions ended, dragging returns only to the storyboard that had it at the
    // start. The read-only one must not gain it here.
    EXPECT_EQ(view->dragEnabled(), editable);
}

// "+2 Seiten" appends pages: the storyboard shows its last double page,
// whether it runs across under the canvas or down beside it.
class StoryboardToTheEnd : public ::testing::TestWithParam<bool>
{
};

TEST_P(StoryboardToTheEnd, AppendedPagesScrollTheStoryboardToItsLastDoublePage)
{
    QWidget parent;
    // The parent is larger than the storyboard in both flows, 400 by 400 against 300 by 100 or 300
    // by 300, so it does not cut off the viewport that is checked below.
    parent.resize(400, 400);
    KXSceneListView* view = KXPhotoFunFactory().createStoryBoard(&parent, true, "StoryBoardUnderTest");
    const bool across = GetParam();
    across ? view->configureHorizontal() : view->configureVertical();
    view->setGeometry(0, 0, 300, across ? 100 : 300);
    // The view does not own the model. Thirty entries are meant to overflow the 300 pixels the
    // view has along its flow, so that there is something to scroll.
    QStandardItemModel doublePages;
    for (int page = 0; page < 30; ++page)
        doublePages.appendRow(new QStandardItem(QStringLiteral("Seiten %1").arg(page)));
    view->setModel(&doublePages);
    parent.show();
    // Item positions and scroll ranges are worked out for a visible view, so the window has to be
    // on screen before the append is announced.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QScrollBar* bar = across ? view->horizontalScrollBar() : view->verticalScrollBar();
    emit KXPhotoFunController::instance()->pageController()->pageChunkAppended();
    // Without a scroll range the bar could not leave 0, and the next check would blame the
    // scrolling for a list that is simply too short. Hence an assertion that ends the test here.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_GT(bar->value(), 0);
    // A value above 0 only proves that the view moved. The last of the 30 rows has index 29, and
    // its rectangle must overlap the visible viewport.
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(doublePages.index(29, 0))));
}

// Bool() supplies false and true: false runs the storyboard down, true runs it across.
INSTANTIATE_TEST_SUITE_P(Flows, StoryboardToTheEnd, ::testing::Bool());

TEST(CanvasBuilder, TheCanvasDrawsByTheEditorsRulesSnapsAndRestsWhileTheAssistantRuns)
{
    QWidget parent;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXGraphicsPagesView* canvas = qobject_cast<KXGraphicsPagesView*>(KXPhotoFunFactory().createGraphicsDisplay(&parent));
    // The factory hands out the canvas that the editor controller already holds, not a new one. A
    // failed cast gives null and ends the test here, before the canvas is used.
    ASSERT_EQ(canvas, editor->graphicsPagesView());
    EXPECT_EQ(canvas->renderRules(), 33561602);
    // Compared with the current grid setting rather than with a fixed value, so the test holds
    // whichever way snapping is set.
    EXPECT_EQ(canvas->snapping(), KXGridSettings::instance()->snapping());
    EXPECT_TRUE(canvas->isInteractive());
    emit editor->bookTemplatesOrStylesTabActive(true);
    EXPECT_TRUE(canvas->bookTemplatesTabActive());
    emit editor->bookTemplatesOrStylesTabActive(false);
    emit editor->autoBookController()->assistantRunning(true);
    EXPECT_FALSE(canvas->isEnabled());
    emit editor->autoBookController()->assistantRunning(false);
    EXPECT_TRUE(canvas->isEnabled());
    // The canvas is now a child of the local parent, whose destructor deletes its children.
    // Detaching it keeps the controller's canvas alive for later tests.
    canvas->setParent(nullptr);
}

// Sets up the application controller with a main window and a stack, creates the editor mode and
// keeps its central widget for the tests.
class EditorCentralWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXActionRegistry* registry = KXActionRegistry::instance();
        // The registry outlives the single test, so the factory is added only when the one
        // answering for type 5 is not already a KXActionFactoryTAV. Otherwise every SetUp would
        // add another.
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
        // The order matters: the application learns its main window and stack first, then the mode
        // is created, and only then can its central widget be asked for.
        application->setMainWidgets(KXMainWindow::instance(), &stack);
        KXPhotoFunFactory().createMode();
        central = application->programMode(KXProgramModeEditor)->centralWidget();
    }
    void TearDown() override
    {
        // The canvas belongs to the editor controller; it outlives this widget.
        editor->graphicsPagesView()->setParent(nullptr);
        // Runs while the stack member still exists, since members are destroyed after TearDown.
        KXApplicationController::deleteInstance();
    }

    QStackedWidget stack;
    // Each test gets a new fixture object, so this initializer asks for the instance again after
    // the previous test's TearDown has deleted it.
    KXApplicationController* application = KXApplicationController::instance();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    QWidget* central = nullptr;
};

TEST_F(EditorCentralWidget, HoldsTheCanvasOverTheNavigationBarAndTheDeleteAction)
{
    auto* main = qobject_cast<KXEditorMainWidget*>(central);
    ASSERT_NE(main, nullptr);
    // The mode's widget is appended to the stack given in SetUp, so it is the last page.
    EXPECT_EQ(stack.indexOf(main), stack.count() - 1);
    EXPECT_EQ(main->pageCanvas(), editor->graphicsPagesView());
    // Being the same canvas is not enough; it must also have been moved under the main display, or
    // it would not appear in the editor.
    EXPECT_EQ(editor->graphicsPagesView()->parentWidget(), main->mainDisplay());
    // The main widget hears of the assistant's state changes only as a registered listener.
    EXPECT_TRUE(editor->autoBookController()->stateController()->listeners().contains(main));
    ASSERT_TRUE(qobject_cast<KXBottomToolBar*>(main->bottomTools()));
    EXPECT_NE(main->bottomTools()->findChild<KXNavBar*>(), nullptr);
    ASSERT_NE(main->superStoryboard(), nullptr);
    EXPECT_FALSE(main->superStoryboard()->isEditable());
    EXPECT_TRUE(KXPhotoFunFactory::decoStuffLoaded());
    EXPECT_TRUE(KXMainWindow::instance()->actions().contains(KXActionRegistry::instance()->action(28)));
}

// The tilt's button takes room in the navigation bar only while the double page can be tilted.
TEST_F(EditorCentralWidget, TheTiltButtonShowsOnlyWhileTheTiltCanBeUsed)
{
    auto* bar = central->findChild<KXNavBar*>();
    ASSERT_TRUE(bar);
    QAction* tilt = KXActionRegistry::instance()->action(165);
    // The bar's buttons are told apart by their default action. The loop runs to the end, so the
    // last match would win.
    QToolButton* button = nullptr;
    for (QToolButton* candidate : bar->findChildren<QToolButton*>())
        if (candidate->defaultAction() == tilt)
            button = candidate;
    ASSERT_TRUE(button);
    // Starting with false and going through true back to false covers both the appearing and the
    // disappearing of the button.
    for (bool enabled : {false, true, false}) {
        tilt->setVisible(true);
        tilt->setEnabled(enabled);
        // The bar is never shown here, so isVisible() would be false throughout. isVisibleTo()
        // asks whether the button would appear if the bar did.
        EXPECT_EQ(button->isVisibleTo(bar), enabled);
    }
    // The reverse case: an action that is enabled but invisible hides its button too, so both
    // properties must be true for it to show.
    tilt->setEnabled(true);
    tilt->setVisible(false);
    EXPECT_FALSE(button->isVisibleTo(bar));
}

TEST_F(EditorCentralWidget, HoldsTheAssistantsScreensHiddenAndTheOverlayTakesOnlyDesignStyles)
{
    auto* assistantScreen = central->findChild<KXAutoBookCentralWidget*>();
    ASSERT_NE(assistantScreen, nullptr);
    EXPECT_FALSE(assistantScreen->isVisibleTo(central));
    EXPECT_EQ(editor->autoBookController()->centralWidget(), assistantScreen);
    EXPECT_NE(editor->autoBookController()->screenImages(), nullptr);
    EXPECT_NE(central->findChild<KXProductPreviewWidget*>(), nullptr);
    EXPECT_NE(editor->autoBookController()->stateController()->stateMachine(), nullptr);

    auto* overlay = central->findChild<KXAutoBookEditorOverlay*>();
    ASSERT_NE(overlay, nullptr);
    QSignalSpy dropped(overlay, &KXAutoBookEditorOverlay::designStyleDropped);
    overlay->show();  // as while the assistant runs
    // Mime data that holds only a file URL and no design style: the overlay must refuse it as soon
    // as the drag enters.
    QMimeData photos;
    photos.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpg"))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &photos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData styles;
    // The style goes through writeTo, so the overlay has to read it back from the mime data just
    // as in a real drag.
    KXDesignStyleList{KXDesignStyle(KXDesignElementID(QStringLiteral("4711")), QStringLiteral("Sommer"))}.writeTo(&styles);
    // The event lives on the stack and sendEvent delivers it before returning, so its accepted
    // state can be read right after.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &styles, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &styles, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &drop);
    ASSERT_EQ(dropped.count(), 1);
    // First emission, first argument: the id 4711 must survive the way into the mime data and out
    // again.
    EXPECT_EQ(dropped.at(0).at(0).value<KXDesignStyle>().designElementID().toString(), QStringLiteral("4711"));
}

TEST_F(EditorCentralWidget, NavigationBarAndCanvasShareTheZoomWithoutEchoes)
{
    auto* bar = central->findChild<KXNavBar*>();
    ASSERT_NE(bar, nullptr);
    // The zoom needs a real double page: the book is set first, then scene 1 is opened, which
    // gives the canvas its active page.
    KXModel* book = createPhotoBook(1, 2);
    editor->setModel(book);
    editor->pageNavigationController()->gotoSceneAtIndex(1);
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    ASSERT_TRUE(canvas->activePage());
    QSignalSpy barZoom(bar, &KXNavBar::zoomChanged);
    // Bar to canvas: moving the slider emits zoomChanged once, and that is the single emission
    // counted below.
    bar->zoomSlider()->setValue(150);
    EXPECT_EQ(canvas->zoomFactor(), 150);
    // Canvas to bar: the bar takes over 60 silently, so the spy still counts 1. An echo would make
    // it 2 and send the zoom back to the canvas.
    canvas->setZoomFactor(60);
    EXPECT_EQ(bar->zoom(), 60);
    EXPECT_EQ(barZoom.count(), 1) << "the canvas's own change must not come back from the bar";
    bar->zoomSlider()->setValue(2000);
    EXPECT_EQ(canvas->zoomFactor(), 405) << "the bar's range bounds the zoom";

    // Zooming from the bar keeps the selected area in view.
    KXScene* scene = editor->currentScene();
    const QSize usable = scene->usableSize();
    KXAreaAbstract* area = pageNumbered(book, 1)->addArea(KXAreaTypePhoto);
    // The area fills the first tenth of the page in both directions, so its centre lies at 0.1 / 2
    // = 0.05 of the width and height, the view centre expected below.
    area->setRect(QRectF(0, 0, usable.width() / 10.0, usable.height() / 10.0));
    canvas->selectAreas(KXAreaAbstractList{area});
    bar->zoomSlider()->setValue(200);
    EXPECT_EQ(canvas->zoomFactor(), 200);
    EXPECT_NEAR(canvas->viewCenter().x(), 0.05, 0.01);
    EXPECT_NEAR(canvas->viewCenter().y(), 0.05, 0.01);
    // The editor controller is shared, so the book is taken away again before the next test.
    editor->setModel(nullptr);
}

TEST(LeaveEditorWidgetBuilder, FollowsTheProductTheEditorIsSetUpWithAndItsPriceChanges)
{
    QWidget parent;
    KXLeaveEditorWidget* widget = KXPhotoFunFactory().createLeaveEditorWidget(&parent);
    EXPECT_EQ(widget->property("widgetKind").toInt(), 6);
    // The test owns this product. The editor is never given it as its model; the widget hears of
    // it through the signal alone.
    std::unique_ptr<KXModel> product(createPhotoBook(1001, 12));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    emit editor->photoFunModelChanged(product.get());
    EXPECT_EQ(widget->model(), product.get());
    // The first price at once; a changed one a moment later, once for a burst of changes.
    const QString before = widget->productInfo();
    // Read without waiting: the first price must be there as soon as the product is announced.
    EXPECT_FALSE(before.isEmpty());
    KXScene* added = product->addScene();
    added->addPage(2);
    added->addPage(4);
    emit editor->priceMayHaveChanged();
    // A later price arrives after a delay, so the macro keeps the event loop running and looks
    // again until the text differs or five seconds have passed.
    QTRY_VERIFY_WITH_TIMEOUT(widget->productInfo() != before, 5000);
    // A product changed in its properties dialog: the line follows, the canvas repaints.
    const QString after = widget->productInfo();
    // Takes the added double page away again. No priceMayHaveChanged follows this time, so the
    // dialog controller's signal alone must renew the line.
    product->removeLastScene();
    emit KXProductPropertiesDialogController::instance()->modelChanged();
    QTRY_VERIFY_WITH_TIMEOUT(widget->productInfo() != after, 5000);
    // The product is destroyed before the parent and its widget, because it was declared later.
    // Announcing null first lets listeners drop their pointer to it.
    emit editor->photoFunModelChanged(nullptr);
}

// The left dock expands also when the editor raises its first tab; the
// assistant's photo choice may then appear only while the assistant runs.
class AssistantPhotoDock : public ::testing::TestWithParam<bool>
{
};

TEST_P(AssistantPhotoDock, ShowsWhenTheLeftDockExpandsOnlyWhileTheAssistantRuns)
{
    const bool running = GetParam();
    QMainWindow window;
    KXDockWidget* dock = KXPhotoFunFactory().createAutoBookScreenImages(&window);
    KXAutoBookController* assistant = KXPhotoFunController::instance()->autoBookController();
    // Set before the dock is reported as expanded, because the running state at that moment
    // decides whether the photo dock appears.
    assistant->setRunning(running);
    emit assistant->fotoSourceDockExpanded();
    EXPECT_EQ(dock->isVisibleTo(&window), running);
    // The assistant controller is shared, and a later test must not find it running.
    assistant->setRunning(false);
}

INSTANTIATE_TEST_SUITE_P(Cases, AssistantPhotoDock, ::testing::Bool());

// The floating "Zur Auswahl hinzufügen" button carries the photos selected
// in the left dock's photo browser onto the assistant's photo screen.
TEST(AssistantItemTransport, CarriesTheBrowsersSelectionOntoThePhotoScreen)
{
    QMainWindow window;
    KXComponentSelectionWidget tabs;
    KXDockWidget* dock = KXPhotoFunFactory().createAutoBookScreenImages(&window);
    auto* screen = qobject_cast<KXAutoBookScreenImages*>(dock->widget());
    ASSERT_TRUE(screen);
    auto* browser = tabs.findChild<KXFotoExplorerWidget*>(QStringLiteral("FotoExplorerWidget"));
    ASSERT_TRUE(browser);
    // The transport is given no widgets, yet the browser's signal must reach it and its photos
    // must reach the screen. Browser and screen are therefore built beforehand.
    KXItemTransportWidget* transport = KXItemTransportWidget::smartFotoSelection(nullptr, nullptr, nullptr);
    QSignalSpy possible(transport, &KXItemTransportWidget::canDoTransport);
    QSignalSpy added(screen, &KXAutoBookScreenImages::fotosToBeAdded);

    const KXFotoList chosen{KXFoto(QStringLiteral("/fotos/a.jpg")), KXFoto(QStringLiteral("/fotos/b.jpg"))};
    emit browser->fotoSelectionChanged(chosen);
    // One selection gives one announcement, and its argument true says that there is something to
    // carry.
    ASSERT_EQ(possible.count(), 1);
    EXPECT_TRUE(possible.first().first().toBool());
    transport->pleaseDoTransport();

    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.first().first().value<KXFotoList>(), chosen);
    // Carried once: the button waits for the next selection.
    transport->pleaseDoTransport();
    EXPECT_EQ(added.count(), 1);
    // The button (under the main window where there is one) shows what it
    // does, not an empty square.
    int buttons = 0;
    // The button may hang under any window, so all widgets of the application are searched and the
    // tooltip picks out the right ones.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<KXFloatingWidget*>(widget);
        if (!button || button->toolTip() != QStringLiteral("Zur Auswahl hinzufügen"))
            continue;
        ++buttons;
        EXPECT_FALSE(button->icon().isNull());
    }
    // At least one and not exactly one, because buttons made elsewhere in the same run may still
    // exist.
    EXPECT_GE(buttons, 1);
}
