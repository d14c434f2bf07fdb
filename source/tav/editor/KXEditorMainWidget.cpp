/*
 * Builds the editor's central area once and then rearranges the same widgets on one grid, on each
 * resize, assistant screen change or outside call. The constructor creates the page buttons, the
 * zoom row, the inner stack and the large storyboard, while setters bring in the canvas, the tools
 * and the other widgets. updateLayout runs in a fixed order: empty the grid, set visibility, raise
 * the right stack page, then place the widgets with one of three arrange methods. Those methods
 * read the visibility set before them, so the order matters.
 */
#include "KXEditorMainWidget.h"

#include "KXAutoBookController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXEditorCommon.h"
#include "KXEditorSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunFactory.h"
#include "KXRotatableLabel.h"
#include "KXSceneListView.h"
#include "KXStoryBoardPageButtons.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXZoomSlider.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The storyboard's locations. They are compared for equality and not combined, although the values
// are powers of two. At 1 no storyboard is shown at all.
const int BOTTOM_WITHOUT_STORYBOARD = 1;
const int RIGHT = 2;
const int BOTTOM = 4;
const int FULL = 8;
const int ZOOM_MINIMUM = 50;
const int ZOOM_MAXIMUM = 10000;
const int ZOOM_NORMAL = 100;
const int ZOOM_STEP = 25;
const qint64 ARTICLE_CLASS_PHOTO_BOOK = 1;

using KXEditorCommon::editor;

bool shownInEditor(int location)
{
    return location == BOTTOM_WITHOUT_STORYBOARD || location == RIGHT || location == BOTTOM;
}

// Several of the arranged widgets come through setters and may be absent or already destroyed, so
// null is accepted here.
void removeFromGrid(QGridLayout* grid, QWidget* widget)
{
    if (widget)
        grid->removeWidget(widget);
}
}

// The large storyboard and the right label start hidden; applyVisibility decides on them in the
// first layout pass.
KXEditorMainWidget::KXEditorMainWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EditorMainWidget"));
    createPageButtonsContainer();
    createZoomButtonsContainer();
    myInnerStack = new QStackedWidget(this);
    myInnerStack->setObjectName(QStringLiteral("EditorInnerStack"));
    createLargeStoryboard();
    myRightLabel = new KXRotatableLabel(0, this);
    myRightLabel->hide();
    KXStoryboardDockWidgetManager::instance()->setStoryboardLabelRight(myRightLabel);
}

KXEditorMainWidget::~KXEditorMainWidget()
{
    // Going through editor() after the controller is gone could build a new one during shutdown,
    // so its existence is checked first.
    if (!KXPhotoFunController::exists())
        return;
    // The assistant must drop this listener before it dies, or a later state change would call
    // into a destroyed widget.
    if (KXAutoBookController* assistant = editor()->autoBookController())
        assistant->removeAutoBookStateListener(this);
    // The canvas belongs to the editor controller, which outlives this
    // widget: it must not go down with it.
    KXGraphicsPagesView* canvas = editor()->graphicsPagesView();
    if (canvas && isAncestorOf(canvas))
        canvas->setParent(nullptr);
}

void KXEditorMainWidget::createPageButtonsContainer()
{
    myPageButtonsContainer = new QFrame(this);
    myPageButtonsContainer->setProperty("cssstyle", QStringLiteral("KXStoryBoardPageButtonsContainerMainWidget"));
    auto* column = new QVBoxLayout(myPageButtonsContainer);
    column->setContentsMargins(5, 2, 10, 2);
    column->setSpacing(0);
    // Without a product the null product's article stands in.
    myPageButtons = new KXStoryBoardPageButtons(editor()->model()->article(), myPageButtonsContainer);
    column->addWidget(myPageButtons);
    connect(myPageButtons, &KXStoryBoardPageButtons::addPagesClicked, editor()->pageController(),
            &KXPageController::appendPageChunk);
    connect(myPageButtons, &KXStoryBoardPageButtons::removePagesClicked, editor()->pageController(),
            &KXPageController::removeLastPageChunk);
}

void KXEditorMainWidget::createZoomButtonsContainer()
{
    myZoomButtonsContainer = new QFrame(this);
    myZoomButtonsContainer->setProperty("cssstyle", QStringLiteral("KXStoryBoardPageZoomButtonsContainer"));
    auto* row = new QHBoxLayout(myZoomButtonsContainer);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacerItem(new QSpacerItem(30, 10, QSizePolicy::Minimum, QSizePolicy::Minimum));
    myZoomSlider = new KXZoomSlider(myZoomButtonsContainer, false, false);
    myZoomSlider->configureZoom(ZOOM_MINIMUM, ZOOM_MAXIMUM, ZOOM_NORMAL, ZOOM_STEP);
    myZoomSlider->setProperty("cssstyle", QStringLiteral("ZoomSlider"));
    myZoomSlider->setSliderVisible(true);
    row->addWidget(myZoomSlider, 1, Qt::AlignHCenter);
    // Slider and signal feed each other: a move of the slider emits storyBoardZoomChanged, which
    // comes back to the function below. There the zoom equals the slider's value and the round
    // ends. If the signal carries 100 from elsewhere while the slider stands at 150, the slider is
    // configured anew to 100.
    connect(myZoomSlider, &KXZoomSlider::valueChanged, this, &KXEditorMainWidget::storyBoardZoomChanged);
    // The slider follows zoom changes that come from elsewhere.
    connect(
        this, &KXEditorMainWidget::storyBoardZoomChanged, myZoomSlider,
        [slider = myZoomSlider](int zoom) {
            if (zoom != slider->value())
                slider->configureZoom(ZOOM_MINIMUM, ZOOM_MAXIMUM, zoom, ZOOM_STEP);
        },
        Qt::DirectConnection);
}

void KXEditorMainWidget::createLargeStoryboard()
{
    myLargeStoryboard = KXPhotoFunFactory().createStoryBoard(this, true, "StoryBoardFirstPageListViewTop");
    myLargeStoryboard->init(editor()->pageNavigationController()->permanentStoryBoardData());
    myLargeStoryboard->configureVertical();
    myLargeStoryboard->hide();
    // Queued, so the storyboard rescales its icons once control is back in the event loop, not in
    // the middle of a slider move or a layout pass that emitted the signal.
    connect(this, &KXEditorMainWidget::storyBoardZoomChanged, myLargeStoryboard, &KXSceneListView::setIconZoom,
            Qt::QueuedConnection);
}

// The canvas must be set before mainDisplay first runs: the composition takes it in only while it
// is being built, and nothing here adds it afterwards.
void KXEditorMainWidget::setMainDisplay(QWidget* display)
{
    myMainDisplay = display;
}

void KXEditorMainWidget::setBottomTools(QWidget* tools)
{
    myBottomTools = tools;
}

void KXEditorMainWidget::setSuperStoryboard(KXSceneListView* storyboard)
{
    mySuperStoryboard = storyboard;
    if (!storyboard)
        return;
    storyboard->init(editor()->pageNavigationController()->superStoryBoardData());
    storyboard->configureVertical();
}

// The stack becomes the widget's parent. Adding it does not decide what is seen; raiseStackPage
// chooses the page in each layout pass.
void KXEditorMainWidget::setAutoBookCentralWidget(QWidget* widget)
{
    myAutoBookCentralWidget = widget;
    if (widget)
        myInnerStack->addWidget(widget);
}

void KXEditorMainWidget::setAutoBookEditorOverlay(QWidget* overlay)
{
    myAutoBookEditorOverlay = overlay;
    // An overlay that comes after the composition was built still goes over the canvas.
    if (overlay && myMainDisplayComposition)
        myMainDisplayComposition->layout()->addWidget(overlay);
}

QWidget* KXEditorMainWidget::mainDisplay()
{
    if (myMainDisplayComposition)
        return myMainDisplayComposition;
    myMainDisplayComposition = new QWidget(myInnerStack);
    myMainDisplayComposition->setObjectName(QStringLiteral("MainDisplayComposition"));
    auto* layers = new QStackedLayout(myMainDisplayComposition);
    // StackAll keeps all layers visible at once, where the default mode would show only the
    // current one.
    layers->setStackingMode(QStackedLayout::StackAll);
    if (myMainDisplay)
        layers->addWidget(myMainDisplay);
    if (myAutoBookEditorOverlay)
        layers->addWidget(myAutoBookEditorOverlay);
    myInnerStack->addWidget(myMainDisplayComposition);
    return myMainDisplayComposition;
}

// The assistant's state decides the storyboard location, the bottom tools and the stack page, so a
// new state needs a full layout pass.
void KXEditorMainWidget::applyScreenState()
{
    updateLayout();
}

void KXEditorMainWidget::resizeEvent(QResizeEvent* event)
{
    updateLayout();
    QWidget::resizeEvent(event);
}

bool KXEditorMainWidget::isPhotoBook() const
{
    return editor()->isCurrentArticleClass(KXArticleClass(ARTICLE_CLASS_PHOTO_BOOK));
}

// Only photo books give the canvas's place to the assistant. For other articles the same states
// leave the canvas in place and the editor's own storyboard location in force.
bool KXEditorMainWidget::assistantCentralWidgetShown() const
{
    using Screen = KXAutoBookScreenState::State;
    return isPhotoBook()
           && (isState(Screen::FotoListWithoutFotos) || isState(Screen::FotoListWithFotos)
               || isState(Screen::ChoosingStyle));
}

bool KXEditorMainWidget::bottomToolsShown() const
{
    return isState(KXAutoBookScreenState::State::NoAssistantScreen)
           || isState(KXAutoBookScreenState::State::StylePreview);
}

bool KXEditorMainWidget::mainStoryboardShown() const
{
    return editor()->model()->needsStoryboard() && bottomToolsShown();
}

bool KXEditorMainWidget::secondStoryboardNeeded() const
{
    return editor()->model()->useTwoStoryBoards();
}

// At location 1 there is no storyboard for the buttons to belong to, so they are off whatever the
// article says.
bool KXEditorMainWidget::pageButtonsShown() const
{
    return editor()->article().hasAddOrRemoveScenesButtons() && storyboardLocation() != BOTTOM_WITHOUT_STORYBOARD;
}

int KXEditorMainWidget::storyboardLocation() const
{
    if (assistantCentralWidgetShown())
        return BOTTOM_WITHOUT_STORYBOARD;
    // The value is checked at its full 64 bits before it is narrowed. A stored 4294967298 would
    // become 2, a valid location, if it were cast to int first; here it falls back to 4, just as a
    // stored 3 does.
    const qint64 location = editor()->effectiveStoryboardLocation().value();
    // A value from damaged settings falls back to the bottom.
    if (location != BOTTOM_WITHOUT_STORYBOARD && location != RIGHT && location != FULL && location != BOTTOM)
        return BOTTOM;
    return int(location);
}

// Works only once a QGridLayout is installed on this widget, and leaves everything as it stands
// while automatic layout is disabled. The location is asked for afresh at each use, so it follows
// the assistant's current state.
void KXEditorMainWidget::updateLayout()
{
    if (KXStoryboardDockWidgetManager::instance()->editorAutoLayoutDisabled())
        return;
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid)
        return;
    clearGrid(grid);
    // The buttons were built for the article of that time; the current one may add or remove pages
    // in other steps.
    if (pageButtonsShown())
        myPageButtons->updatePageIncrement(editor()->article());
    // Must come before the arrange methods, which skip storyboards that are hidden.
    applyVisibility(storyboardLocation());
    raiseStackPage();
    if (storyboardLocation() == FULL)
        KXDetailsDockWidgetManager::instance()->setVisible(false);
    switch (storyboardLocation()) {
    case RIGHT:
        arrangeRight(grid);
        break;
    case FULL:
        arrangeFull(grid);
        break;
    // Covers the bottom and the location without a storyboard. Both place the canvas alike; what
    // differs was settled by applyVisibility.
    default:
        arrangeBottom(grid);
        break;
    }
    if (assistantCentralWidgetShown())
        editor()->graphicsPagesView()->setZoomFactor(ZOOM_NORMAL);
}

// Takes the widgets out of the grid without hiding, deleting or reparenting them, so that the next
// arrangement can give them other cells and spans.
void KXEditorMainWidget::clearGrid(QGridLayout* grid)
{
    const QList<QWidget*> arranged{myInnerStack,           myBottomTools,          mySuperStoryboard,
                                   myLargeStoryboard,      myZoomButtonsContainer, myPageButtonsContainer};
    for (QWidget* widget : arranged)
        removeFromGrid(grid, widget);
    // The full arrangement puts the page buttons in the zoom row, a layout of its own that the
    // grid's removal above does not reach.
    if (myPageButtonsContainer && myZoomButtonsContainer->layout()->indexOf(myPageButtonsContainer) >= 0)
        myZoomButtonsContainer->layout()->removeWidget(myPageButtonsContainer);
    // A grid keeps its rows, columns and stretches when its widgets go. Without the reset, row 2
    // would keep the stretch of 1 from arrangeRight after a change to the bottom arrangement.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowStretch(row, 0);
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 0);
}

void KXEditorMainWidget::applyVisibility(int location)
{
    const bool beside = location == RIGHT || location == FULL;
    const bool second = secondStoryboardNeeded();
    KXStoryboardDockWidgetManager* dock = KXStoryboardDockWidgetManager::instance();
    // The dock's storyboard serves the bottom location only; at the right and in full, the large
    // storyboard of this widget takes over.
    dock->setStoryboardVisible(location == BOTTOM && mainStoryboardShown(), second);
    dock->setLeaveEditorWidgetVisible(isState(KXAutoBookScreenState::State::NoAssistantScreen));
    if (mySuperStoryboard)
        mySuperStoryboard->setVisible(beside && second);
    myRightLabel->setVisible(beside && second);
    myLargeStoryboard->setVisible(beside);
    if (myPageButtonsContainer)
        myPageButtonsContainer->setVisible(pageButtonsShown());
    myZoomButtonsContainer->setVisible(location == FULL);
    myInnerStack->setVisible(shownInEditor(location));
    if (myBottomTools)
        myBottomTools->setVisible(bottomToolsShown() && shownInEditor(location));
}

// A stack asks for as much room as its largest page needs. The page out of sight therefore gets
// the Ignored policy, which takes its size out of that reckoning, and the shown one gets Preferred
// back. Without a central widget for the assistant, the canvas composition stays up.
void KXEditorMainWidget::raiseStackPage()
{
    QWidget* composition = mainDisplay();
    const bool assistant = assistantCentralWidgetShown() && myAutoBookCentralWidget;
    QWidget* shown = assistant ? myAutoBookCentralWidget.data() : composition;
    QWidget* hidden = assistant ? composition : myAutoBookCentralWidget.data();
    if (hidden)
        hidden->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    shown->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    myInnerStack->setCurrentWidget(shown);
}

void KXEditorMainWidget::arrangeBottom(QGridLayout* grid)
{
    grid->addWidget(myInnerStack, 0, 0);
    if (myBottomTools)
        grid->addWidget(myBottomTools, 1, 0);
    if (mySuperStoryboard && !mySuperStoryboard->isHidden())
        grid->addWidget(mySuperStoryboard, 0, 1, 2, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    if (!pageButtonsShown() || !myPageButtonsContainer)
        return;
    // The buttons still belong here on the first pass or after another arrangement, and then move
    // to the dock. Their parent is cleared first, so that a parent found afterwards proves that
    // the dock took them. On later passes they are in the dock already and are only shown and
    // styled again.
    QWidget* holder = myPageButtonsContainer->parentWidget();
    if (holder == this || holder == myZoomButtonsContainer) {
        myPageButtonsContainer->setParent(nullptr);
        KXStoryboardDockWidgetManager::instance()->setPageButtons(myPageButtonsContainer);
        // Without a storyboard dock the buttons stay here, out of sight.
        if (!myPageButtonsContainer->parentWidget()) {
            myPageButtonsContainer->setParent(this);
            myPageButtonsContainer->hide();
            return;
        }
    }
    myPageButtonsContainer->show();
    myPageButtonsContainer->raise();
    configurePageButtons(Qt::AlignVCenter, QMargins(6, 20, 5, 20));
    setPageButtonsStyle(QStringLiteral("bottom"));
}

// Column 0 holds the canvas above the tools, column 1 the storyboards above the page buttons. With
// buttons the canvas spans rows 0 to 3 and the tools share row 4 with the buttons; without them it
// spans rows 0 to 2 and the tools lie in row 3, beside the storyboard's end.
void KXEditorMainWidget::arrangeRight(QGridLayout* grid)
{
    const bool buttons = pageButtonsShown();
    const int rows = buttons ? 4 : 3;
    grid->addWidget(myInnerStack, 0, 0, rows, 1);
    if (myBottomTools)
        grid->addWidget(myBottomTools, rows, 0);
    if (mySuperStoryboard && !mySuperStoryboard->isHidden()) {
        grid->addWidget(mySuperStoryboard, 0, 1);
        grid->addWidget(myRightLabel, 1, 1);
        grid->addWidget(myLargeStoryboard, 2, 1, 2, 1);
    } else if (!myLargeStoryboard->isHidden()) {
        grid->addWidget(myLargeStoryboard, 0, 1, 4, 1);
    }
    // Beside the canvas the zoom row is hidden, so a zoom chosen in the full view could not be
    // undone there. Each pass sets it back to 100, for the slider at once and for the storyboard
    // through the queue.
    emit storyBoardZoomChanged(ZOOM_NORMAL);
    if (buttons && myPageButtonsContainer) {
        configurePageButtons(Qt::AlignHCenter, QMargins(10, 5, 10, 4));
        // The buttons may come from the dock or the zoom row. The grid makes them children of this
        // widget, which hides them, hence the show that follows.
        grid->addWidget(myPageButtonsContainer, 4, 1, 1, 1);
        myPageButtonsContainer->show();
        myPageButtonsContainer->raise();
    }
    grid->setRowStretch(0, 3);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    setPageButtonsStyle(QStringLiteral("right"));
}

void KXEditorMainWidget::arrangeFull(QGridLayout* grid)
{
    if (myPageButtonsContainer) {
        auto* row = qobject_cast<QHBoxLayout*>(myZoomButtonsContainer->layout());
        row->addWidget(myPageButtonsContainer, 0, Qt::AlignRight);
        // Moving between parents hides a widget; show it again as decided.
        myPageButtonsContainer->setVisible(pageButtonsShown());
    }
    grid->addWidget(myLargeStoryboard, 0, 0, 2, 2);
    if (myBottomTools)
        grid->addWidget(myBottomTools, 2, 0);
    // The bottom tools share this row, but applyVisibility has hidden them at this location, so
    // the zoom row has it to itself.
    grid->addWidget(myZoomButtonsContainer, 2, 0, 1, 3);
    if (myPageButtonsContainer) {
        configurePageButtons(Qt::AlignHCenter, QMargins(10, 2, 40, 3));
        myPageButtonsContainer->raise();
    }
    myZoomButtonsContainer->raise();
    if (mySuperStoryboard && !mySuperStoryboard->isHidden())
        grid->addWidget(mySuperStoryboard, 0, 1, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    setPageButtonsStyle(QStringLiteral("full"));
}

// Callers check that the container still exists; the buttons are its child and are used here
// without a check of their own.
void KXEditorMainWidget::configurePageButtons(Qt::Alignment alignment, const QMargins& margins)
{
    myPageButtons->setLayoutAllignment(alignment);
    myPageButtonsContainer->layout()->setContentsMargins(margins);
    myPageButtonsContainer->layout()->setSpacing(0);
}

void KXEditorMainWidget::setPageButtonsStyle(const QString& style)
{
    if (!myPageButtonsContainer)
        return;
    // Style sheets keyed on the property only see it after a fresh polish.
    myPageButtonsContainer->style()->unpolish(myPageButtonsContainer);
    myPageButtonsContainer->setProperty("storyBoardLayout", style);
    myPageButtonsContainer->style()->polish(myPageButtonsContainer);
    myPageButtonsContainer->ensurePolished();
    myPageButtonsContainer->update();
}
