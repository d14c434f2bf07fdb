/*
 * Checks where the editor's main widget puts the canvas, the bottom tools, the storyboards, the
 * zoom controls and the page buttons for a given storyboard location, reading back grid cells,
 * parents and hidden flags. The fixture gives the widget plain children. A test hands a product to
 * the controller, stores a location in the settings and lets updateLayout or a resize event
 * compute the arrangement. Locations are plain numbers here: 1 for a single double page, 2 right,
 * 4 bottom, 8 full. Controller, settings and dock manager are shared by the tests, so a test that
 * changes them must put them back.
 */
#include "KXEditorMainWidget.h"
#include "KXAutoBookController.h"
#include "KXEditorSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXModelCard.h"
#include "KXPhotoFunController.h"
#include "KXRotatableLabel.h"
#include "KXScene.h"
#include "KXSceneListView.h"
#include "KXStoryBoardPageButtons.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXZoomSlider.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// The article id selects the product kind. With three double pages at the right, 1001 gets page
// buttons in the grid and 2001 gets none.
const int PHOTO_BOOK = 1001;
const int CALENDAR = 2001;

// A widget's place in the grid, with the members in the order getItemPosition fills them.
// Comparing it as a whole lets one expectation cover both position and span.
struct Cell
{
    int row, column, rowSpan, columnSpan;
    bool operator==(const Cell& other) const
    {
        return row == other.row && column == other.column && rowSpan == other.rowSpan && columnSpan == other.columnSpan;
    }
    bool operator!=(const Cell& other) const { return !(*this == other); }
};

// GoogleTest uses this to print a failed comparison as "(0, 1, 4, 1)"; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Cell& cell)
{
    return out << "(" << cell.row << ", " << cell.column << ", " << cell.rowSpan << ", " << cell.columnSpan << ")";
}

// A grid layout numbers rows and columns from zero, so -1 cannot collide with a real place.
const Cell NOT_IN_GRID{-1, -1, -1, -1};

class EditorMainWidget : public ::testing::Test
{
protected:
    // The grid becomes the layout of main, which is where cellOf looks later. The widgets have
    // main as their parent, so they are destroyed with it and TearDown has nothing to free.
    void SetUp() override
    {
        grid = new QGridLayout(&main);
        canvas = new QWidget(&main);
        tools = new QWidget(&main);
        second = new KXSceneListView(false, QStringLiteral("StoryBoardSecondPageListView"), &main);
        main.setMainDisplay(canvas);
        main.setBottomTools(tools);
        main.setSuperStoryboard(second);
    }
    void TearDown() override
    {
        // The controller outlives the fixture, so the product is taken away while main still
        // exists. Storing 4 keeps a 2, 8 or 16 from one test out of the next.
        editor->setModel(nullptr);
        KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(4));
    }
    // Installs a product with one page per double page, stores the location and then computes the
    // layout. updateLayout has to come last because the arrangement depends on both the product
    // and the stored location.
    void editProduct(int articleId, int doublePages, int storyboardLocation)
    {
        auto* product = new KXModel();
        product->setArticleId(articleId);
        // The count matters to the layout: with a single double page the widget reports location 1
        // even when 2 is stored.
        for (int i = 0; i < doublePages; ++i)
            product->addScene()->addPage(2);
        editor->setModel(product);
        KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(storyboardLocation));
        main.updateLayout();
    }
    Cell cellOf(QWidget* widget) const
    {
        // indexOf gives -1 for a widget that is not a direct item of this grid, including one
        // moved into another container. The early return also matters because the members of Cell
        // have no initial values and getItemPosition fills nothing for an invalid index.
        const int index = grid->indexOf(widget);
        if (index < 0)
            return NOT_IN_GRID;
        Cell cell;
        grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
        return cell;
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXEditorMainWidget main;
    QGridLayout* grid = nullptr;
    QWidget* canvas = nullptr;
    QWidget* tools = nullptr;
    KXSceneListView* second = nullptr;
};

// storedLocation is what goes into the settings, location what the widget must report after
// weighing the product. They differ for a single double page (2 stored, 1 in force) and for an
// unknown value (16 stored, 4 in force).
struct ArrangementCase
{
    const char* name;
    int articleId;
    int doublePages;
    int storedLocation;
    int location;
    Cell innerStack;
    Cell largeStoryboard;
    bool zoomShown;
    bool pageButtonsInGrid;
};

class EditorArrangement : public EditorMainWidget, public ::testing::WithParamInterface<ArrangementCase>
{
};
}

TEST_P(EditorArrangement, FollowsTheStoryboardLocation)
{
    const ArrangementCase& c = GetParam();
    editProduct(c.articleId, c.doublePages, c.storedLocation);
    EXPECT_EQ(main.storyboardLocation(), c.location);
    // main is not shown in this test, so isVisible would be false for its children in any
    // arrangement. isHidden tells whether the child itself is hidden.
    EXPECT_EQ(main.innerStack()->isHidden(), c.location == 8);
    EXPECT_EQ(tools->isHidden(), c.location == 8);
    // The large storyboard is hidden exactly when it has no cell, so the same table entry serves
    // both checks.
    EXPECT_EQ(main.largeStoryboard()->isHidden(), c.largeStoryboard == NOT_IN_GRID);
    EXPECT_EQ(main.zoomButtonsContainer()->isHidden(), !c.zoomShown);
    // In the full arrangement the stack is hidden and the table's cell for it is not compared.
    if (c.location != 8) {
        EXPECT_EQ(cellOf(main.innerStack()), c.innerStack);
    }
    EXPECT_EQ(cellOf(main.largeStoryboard()), c.largeStoryboard);
    EXPECT_EQ(cellOf(main.pageButtonsContainer()) != NOT_IN_GRID, c.pageButtonsInGrid);
    EXPECT_TRUE(second->isHidden()) << "only card products need the second storyboard";
}

// At the right, the stack covers rows 0 to 3 of column 0 when the page buttons are in the grid,
// but only rows 0 to 2 without them, while the storyboard keeps rows 0 to 3 of column 1 in both
// cases. In the full arrangement the storyboard takes a block of two by two cells from the origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorArrangement,
    ::testing::Values(
        ArrangementCase{"OneDoublePageSitsAtTheBottom", PHOTO_BOOK, 1, 2, 1, {0, 0, 1, 1}, NOT_IN_GRID, false, false},
        ArrangementCase{"Bottom", PHOTO_BOOK, 3, 4, 4, {0, 0, 1, 1}, NOT_IN_GRID, false, false},
        ArrangementCase{"RightWithPageButtons", PHOTO_BOOK, 3, 2, 2, {0, 0, 4, 1}, {0, 1, 4, 1}, false, true},
        ArrangementCase{"RightWithoutPageButtons", CALENDAR, 3, 2, 2, {0, 0, 3, 1}, {0, 1, 4, 1}, false, false},
        ArrangementCase{"Full", PHOTO_BOOK, 3, 8, 8, NOT_IN_GRID, {0, 0, 2, 2}, true, false},
        ArrangementCase{"DamagedSettingMeansBottom", PHOTO_BOOK, 3, 16, 4, {0, 0, 1, 1}, NOT_IN_GRID, false, false}),
    [](const ::testing::TestParamInfo<ArrangementCase>& info) { return std::string(info.param.name); });

// The page buttons are one frame that changes its parent. In the full arrangement it lies inside
// the zoom container, which is why the table above expects it outside the grid. The
// storyBoardLayout property names the current arrangement and has to change along with the parent.
TEST_F(EditorMainWidget, InTheFullArrangementThePageButtonsSitRightOfTheZoomSlider)
{
    editProduct(PHOTO_BOOK, 3, 8);
    EXPECT_EQ(main.pageButtonsContainer()->parentWidget(), main.zoomButtonsContainer());
    EXPECT_FALSE(main.pageButtonsContainer()->isHidden());
    EXPECT_EQ(main.pageButtonsContainer()->property("storyBoardLayout").toString(), QStringLiteral("full"));
    // Going from full to right shows that the move is undone: the frame belongs to main again.
    editProduct(PHOTO_BOOK, 3, 2);
    EXPECT_EQ(main.pageButtonsContainer()->parentWidget(), &main);
    EXPECT_EQ(main.pageButtonsContainer()->property("storyBoardLayout").toString(), QStringLiteral("right"));
}

TEST_F(EditorMainWidget, AtTheBottomThePageButtonsMoveIntoTheStoryboardDockAndBack)
{
    QMainWindow window;
    KXStoryboardDockWidgetManager* dock = KXStoryboardDockWidgetManager::instance();
    // The dock has to exist before editProduct, because the layout computed there moves the page
    // buttons into it.
    dock->createWidget(&window);

    editProduct(PHOTO_BOOK, 3, 4);
    // The same pointer is used after the later layouts, which relies on the frame being moved and
    // not rebuilt.
    QFrame* buttons = main.pageButtonsContainer();
    EXPECT_TRUE(dock->dockWidget()->isAncestorOf(buttons));
    EXPECT_FALSE(buttons->isHidden());
    EXPECT_EQ(buttons->property("storyBoardLayout").toString(), QStringLiteral("bottom"));
    EXPECT_EQ(main.pageButtons()->layoutAllignment(), Qt::AlignVCenter);
    EXPECT_FALSE(dock->storyboard()->isHidden());

    editProduct(PHOTO_BOOK, 3, 2);
    EXPECT_EQ(buttons->parentWidget(), &main);
    EXPECT_TRUE(dock->storyboard()->isHidden()) << "beside the canvas the dock shows no storyboard";

    // Location 4 is stored, yet a single double page puts 1 in force, so neither the storyboard
    // nor the page buttons are shown.
    editProduct(PHOTO_BOOK, 1, 4);
    EXPECT_TRUE(dock->storyboard()->isHidden()) << "one double page needs no storyboard";
    EXPECT_TRUE(buttons->isHidden());
}

// The dock's storyboards are the editor's own: the editable one lets no
// double page be dragged while the assistant runs, and both follow the
// storyboard's zoom and the page navigation like the other storyboards.
TEST_F(EditorMainWidget, TheDocksStoryboardsAreWiredLikeTheEditorsOthers)
{
    QMainWindow window;
    KXStoryboardDockWidgetManager* dock = KXStoryboardDockWidgetManager::instance();
    dock->createWidget(&window);
    KXSceneListView* storyboard = dock->storyboard();
    ASSERT_TRUE(storyboard);
    EXPECT_EQ(storyboard->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(dock->secondStoryboard()->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_TRUE(storyboard->dragEnabled());

    // Emitting the signal by hand stands for a running assistant. The second emission checks that
    // dragging comes back and is not just switched off for good.
    emit editor->autoBookController()->assistantRunning(true);
    EXPECT_FALSE(storyboard->dragEnabled());
    emit editor->autoBookController()->assistantRunning(false);
    EXPECT_TRUE(storyboard->dragEnabled());
}

// The product's double pages hold one page each: a chunk of two pages is two of them.
TEST_F(EditorMainWidget, ThePageButtonsAddAndRemoveAPageChunkAtTheEnd)
{
    editProduct(PHOTO_BOOK, 3, 2);

    // One chunk is two double pages here: 3 becomes 5, then 3 again, then 1. click() runs the
    // connected slots directly, so the count can be read on the next line.
    main.pageButtons()->addButton()->click();
    EXPECT_EQ(editor->model()->scenes().size(), 5);
    main.pageButtons()->removeButton()->click();
    EXPECT_EQ(editor->model()->scenes().size(), 3);
    main.pageButtons()->removeButton()->click();
    EXPECT_EQ(editor->model()->scenes().size(), 1);
}

// Walks through the screen states of the assistant. The photo list brings the assistant's widget
// to the front, reports location 1 although 2 is stored, sets the canvas zoom from 150 back to 100
// and hides the tools. The style preview brings back the canvas, the tools and location 2.
TEST_F(EditorMainWidget, TheAssistantsOwnScreensReplaceTheCanvasOfAPhotoBook)
{
    QWidget* assistant = new QWidget();
    main.setAutoBookCentralWidget(assistant);
    editProduct(PHOTO_BOOK, 3, 2);
    editor->graphicsPagesView()->setZoomFactor(150);

    main.setState(KXAutoBookScreenState::State::FotoListWithFotos);
    main.applyScreenState();
    EXPECT_EQ(main.storyboardLocation(), 1);
    EXPECT_EQ(main.innerStack()->currentWidget(), assistant);
    // A stacked widget takes the largest size hint of its pages, and a page with the Ignored
    // policy does not count. The page at the back gets that policy, so it cannot force its size on
    // the one in front; the roles swap with the state.
    EXPECT_EQ(main.mainDisplay()->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(editor->graphicsPagesView()->zoomFactor(), 100);
    EXPECT_TRUE(tools->isHidden());

    main.setState(KXAutoBookScreenState::State::StylePreview);
    main.applyScreenState();
    EXPECT_EQ(main.storyboardLocation(), 2);
    EXPECT_EQ(main.innerStack()->currentWidget(), main.mainDisplay());
    EXPECT_EQ(assistant->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_FALSE(tools->isHidden());

    // The assistant's widget is still registered, so it is the product kind that keeps the canvas
    // in front here.
    editProduct(CALENDAR, 3, 2);
    main.setState(KXAutoBookScreenState::State::FotoListWithoutFotos);
    main.applyScreenState();
    EXPECT_EQ(main.innerStack()->currentWidget(), main.mainDisplay()) << "only photo books have the assistant";
    main.setState(KXAutoBookScreenState::State::NoAssistantScreen);
}

// Once an overlay is set, mainDisplay no longer returns the canvas but a composition widget that
// is the parent of both canvas and overlay. The stack must hold that composition at index 0, and a
// repeated call must return the same one, or the canvas would be moved again.
TEST_F(EditorMainWidget, TheCanvasLiesUnderTheAssistantsOverlay)
{
    QWidget* overlay = new QWidget();
    main.setAutoBookEditorOverlay(overlay);
    QWidget* composition = main.mainDisplay();
    EXPECT_EQ(canvas->parentWidget(), composition);
    EXPECT_EQ(overlay->parentWidget(), composition);
    EXPECT_EQ(main.innerStack()->indexOf(composition), 0);
    EXPECT_EQ(main.mainDisplay(), composition) << "built once";
}

TEST_F(EditorMainWidget, TheRightArrangementResetsTheStoryboardZoom)
{
    editProduct(PHOTO_BOOK, 3, 8);
    main.zoomSlider()->slider()->setValue(300);
    // Lets pending events run before the storyboard's icon zoom is read. The slider's own value is
    // compared below without this step.
    QApplication::processEvents();
    EXPECT_EQ(main.largeStoryboard()->iconZoom(), 300);

    editProduct(PHOTO_BOOK, 3, 2);
    EXPECT_EQ(main.zoomSlider()->value(), 100);
    QApplication::processEvents();
    EXPECT_EQ(main.largeStoryboard()->iconZoom(), 100);

    emit main.storyBoardZoomChanged(700);
    EXPECT_EQ(main.zoomSlider()->value(), 700) << "the slider follows zoom changes from elsewhere";
}

TEST_F(EditorMainWidget, EveryResizeRecomputesTheArrangementUnlessTheDockFrozeIt)
{
    editProduct(PHOTO_BOOK, 3, 4);
    // The location is stored without calling updateLayout, so the resize event is the only thing
    // that can bring up the zoom controls of the full arrangement.
    KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(8));
    QResizeEvent resize(QSize(800, 600), QSize(700, 500));
    QApplication::sendEvent(&main, &resize);
    EXPECT_FALSE(main.zoomButtonsContainer()->isHidden());

    KXStoryboardDockWidgetManager* dock = KXStoryboardDockWidgetManager::instance();
    // While the flag is set, the same resize must not act on the newly stored 2: the zoom controls
    // stay and the stack remains outside the grid. The flag lives in the shared dock manager, so
    // it is cleared before the checks and cannot affect later tests.
    dock->setAutoLayoutDisabled(true);
    KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(2));
    QApplication::sendEvent(&main, &resize);
    dock->setAutoLayoutDisabled(false);
    EXPECT_FALSE(main.zoomButtonsContainer()->isHidden());
    EXPECT_EQ(cellOf(main.innerStack()), NOT_IN_GRID);
}

namespace {
// For cards the place of the second storyboard is part of the result; in the arrangements above it
// has to be hidden.
struct CardsCase
{
    const char* name;
    int storedLocation;
    int location;
    Cell second;
    Cell largeStoryboard;
};

class CardArrangement : public EditorMainWidget, public ::testing::WithParamInterface<CardsCase>
{
};
}

// Cards show their sub-pages in the second storyboard; they are never laid
// out full, and at the right the second storyboard sits above the large one.
TEST_P(CardArrangement, FollowsTheLocationInForceForCards)
{
    const CardsCase& c = GetParam();
    // editProduct creates a plain KXModel, so the card product is built here, with two addPage
    // calls per double page instead of one.
    auto* cards = new KXModelCard();
    cards->setArticleId(3001);
    for (int i = 0; i < 3; ++i) {
        KXScene* scene = cards->addScene();
        scene->addPage(2);
        scene->addPage(2);
    }
    editor->setModel(cards);
    KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(c.storedLocation));
    main.updateLayout();

    EXPECT_EQ(main.storyboardLocation(), c.location);
    // The widget and the controller both report the location in force and must agree, also where
    // it differs from the stored one.
    EXPECT_EQ(int(editor->effectiveStoryboardLocation().value()), c.location);
    EXPECT_FALSE(main.innerStack()->isHidden());
    EXPECT_EQ(cellOf(second), c.second);
    EXPECT_EQ(second->isHidden(), c.second == NOT_IN_GRID);
    // The label on the right is shown and hidden together with the second storyboard.
    EXPECT_EQ(main.rightLabel()->isHidden(), c.second == NOT_IN_GRID);
    EXPECT_EQ(cellOf(main.largeStoryboard()), c.largeStoryboard);
}

// At the right the second storyboard takes row 0 of column 1 and the large one rows 2 and 3,
// whereas the large one of a photo book starts in row 0. A stored 8 becomes 4 for cards, where
// neither storyboard has a cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardArrangement,
    ::testing::Values(CardsCase{"FullMeansBottom", 8, 4, NOT_IN_GRID, NOT_IN_GRID},
                      CardsCase{"Right", 2, 2, {0, 1, 1, 1}, {2, 1, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });
