/*
 * Builds the dock at the bottom of the main window, with two storyboards, a label and page buttons
 * in a row above the leave editor widget. createWidget() makes it on its first call; the setters
 * check their widgets for null and so may be called earlier without effect. The constructor links
 * the class to the editor's signals: a new model decides whether the first storyboard allows
 * drags, and a change of scene renews the label text.
 */
#include "KXStoryboardDockWidgetManager.h"

#include "KXDockWidgetManager.h"
#include "KXLeaveEditorWidget.h"
#include "KXModel.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunFactory.h"
#include "KXRotatableLabel.h"
#include "KXSceneListView.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QVBoxLayout>

KXStoryboardDockWidgetManager::KXStoryboardDockWidgetManager()
{
    setObjectName(QStringLiteral("KXStoryboardDockWidgetManager"));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    connect(editor, &KXPhotoFunController::modelChanged, this, &KXStoryboardDockWidgetManager::setModel);
    connect(editor->pageNavigationController(), &KXPageNavigationController::currentSceneChanged, this,
            &KXStoryboardDockWidgetManager::onCurrentSceneChanged);
}

KXPageNavigationController* KXStoryboardDockWidgetManager::pageNavigationController() const
{
    return KXPhotoFunController::instance()->pageNavigationController();
}

QDockWidget* KXStoryboardDockWidgetManager::createWidget(QMainWindow* window)
{
    // A later call returns the same dock and ignores its window argument.
    if (myDock)
        return myDock;
    myDock = new QDockWidget(window);
    myDock->setObjectName(QStringLiteral("StoryboardDockWidget"));
    // The empty widget replaces the title bar, and without features the user can neither close,
    // move nor float the dock.
    myDock->setTitleBarWidget(new QWidget(myDock));
    myDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    myDock->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Without a window the dock is still built and registered, but placing it is left to the
    // caller.
    if (window)
        window->addDockWidget(Qt::BottomDockWidgetArea, myDock);

    auto* container = new QWidget(myDock);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    container->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    myDock->setWidget(container);
    layout->addWidget(createStoryBoards(container), 1);
    // The editor's factory wires the bottom line (product details, price).
    myLeaveEditorWidget = KXPhotoFunFactory().createLeaveEditorWidget(container);
    // The widget's constructor does not arrange its children, so this call is needed for them to
    // be laid out.
    myLeaveEditorWidget->layoutBottomLine();
    myLeaveEditorWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(myLeaveEditorWidget, 0);
    KXDockWidgetManager::instance()->registerDockWidget(myDock);
    return myDock;
}

QWidget* KXStoryboardDockWidgetManager::createStoryBoards(QWidget* parent)
{
    myStoryboards = new QWidget(parent);
    auto* row = new QHBoxLayout(myStoryboards);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    KXPageNavigationController* navigation = pageNavigationController();

    // Both built by the editor's factory, wired as the editor's other storyboards.
    const KXPhotoFunFactory factory;
    mySecondStoryboard = factory.createStoryBoard(myStoryboards, false, "StoryBoardSecondPageListViewBottom");
    mySecondStoryboard->init(navigation->superStoryBoardData());
    mySecondStoryboard->configureHorizontal();
    // Both storyboards and the label start hidden; setStoryboardVisible() brings them up.
    mySecondStoryboard->hide();
    row->addWidget(mySecondStoryboard, 10);

    mySecondLabel = new KXRotatableLabel(2, myStoryboards);
    mySecondLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    mySecondLabel->hide();
    row->addWidget(mySecondLabel, 0);

    myStoryboard = factory.createStoryBoard(myStoryboards, true, "StoryBoardFirstPageListView");
    myStoryboard->init(navigation->permanentStoryBoardData());
    myStoryboard->configureHorizontal();
    myStoryboard->hide();
    // With both storyboards shown, the stretch factors share the spare width 10 to 4: of 1400
    // pixels the second gets about 1000 and this one about 400.
    row->addWidget(myStoryboard, 4);

    myPageButtons = new QFrame(myStoryboards);
    myPageButtons->setProperty("cssstyle", QStringLiteral("KXStoryBoardPageButtonsContainerDocWidgetManager"));
    auto* buttons = new QVBoxLayout(myPageButtons);
    buttons->setContentsMargins(1, 1, 1, 1);
    row->addWidget(myPageButtons, 0);
    return myStoryboards;
}

void KXStoryboardDockWidgetManager::setVisible(bool visible)
{
    if (myDock)
        myDock->setVisible(visible);
}

// The second storyboard and its label need both flags: (true, false) shows the first storyboard
// alone, and (false, true) hides everything.
void KXStoryboardDockWidgetManager::setStoryboardVisible(bool visible, bool withSecond)
{
    if (myStoryboards)
        myStoryboards->setVisible(visible);
    if (myStoryboard)
        myStoryboard->setVisible(visible);
    if (mySecondStoryboard)
        mySecondStoryboard->setVisible(visible && withSecond);
    if (mySecondLabel)
        mySecondLabel->setVisible(visible && withSecond);
}

void KXStoryboardDockWidgetManager::setLeaveEditorWidgetVisible(bool visible)
{
    if (myLeaveEditorWidget)
        myLeaveEditorWidget->setVisible(visible);
}

void KXStoryboardDockWidgetManager::setPageButtons(QWidget* buttons)
{
    if (!buttons || !myPageButtons || buttons == myShownPageButtons)
        return;
    // The dock shows the page buttons of the editor built last; stacking
    // those of earlier builds would make the dock grow with each build.
    if (myShownPageButtons) {
        // Taking a widget out of a layout leaves it a visible child of the frame, so it has to be
        // hidden as well.
        myPageButtons->layout()->removeWidget(myShownPageButtons);
        myShownPageButtons->hide();
    }
    myShownPageButtons = buttons;
    // Adding the buttons to the layout makes the frame their parent, which from then on deletes
    // them with itself.
    myPageButtons->layout()->addWidget(buttons);
}

// Returns the former value, so that a caller can put it back afterwards: a nested caller that
// finds true restores true and does not end the outer one's setting.
bool KXStoryboardDockWidgetManager::setAutoLayoutDisabled(bool disabled)
{
    const bool previous = myAutoLayoutDisabled;
    myAutoLayoutDisabled = disabled;
    return previous;
}

// Without a model the drag setting stays as it was; the second storyboard is not touched.
void KXStoryboardDockWidgetManager::setModel(KXModel* theModel)
{
    // Multi-card products start no drags from the storyboard.
    if (myStoryboard && theModel)
        myStoryboard->setDragEnabled(!theModel->hasArticleClass(KXArticleClass(8)));
}

void KXStoryboardDockWidgetManager::onCurrentSceneChanged(KXScene*)
{
    // The text comes from the current entry of the second storyboard, not from the scene passed
    // in. It stays empty without a model there, which clears the label.
    QString text;
    if (mySecondStoryboard && mySecondStoryboard->model()) {
        const QModelIndex current = mySecondStoryboard->currentIndex();
        // The two blanks keep the text of the right-aligned label off its edge.
        text = mySecondStoryboard->model()->data(current, Qt::DisplayRole).toString() + QStringLiteral("  ");
    }
    if (mySecondLabel)
        mySecondLabel->setText(text);
    if (myRightLabel)
        myRightLabel->setText(text);
}
