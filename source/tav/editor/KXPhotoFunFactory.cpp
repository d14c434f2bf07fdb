#include "KXPhotoFunFactory.h"

#include "KXActionCatalogue.h"
#include "KXActionRegistry.h"
#include "KXAutoBookController.h"
#include "KXBottomToolBar.h"
#include "KXEditorMainWidget.h"
#include "KXGraphicsPagesView.h"
#include "KXLeaveEditorWidget.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXNavBar.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXProgramMode.h"
#include "KXScene.h"
#include "KXSceneListView.h"
#include "KXWidgetNamingManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedWidget>

namespace {
bool theDecoStuffLoaded = false;

// The action of the type, when the program declares one.
QAction* actionOf(int type)
{
    if (!KXActionCatalogue::instance()->contains(type) || !KXActionRegistry::instance()->factoryFor(type))
        return nullptr;
    return KXActionRegistry::instance()->action(type);
}
}

KXPhotoFunFactory::KXPhotoFunFactory() : KXModeFactory(KXPhotoFunController::instance()) {}

KXPhotoFunController* KXPhotoFunFactory::controller() const
{
    return KXPhotoFunController::instance();
}

KXAutoBookController* KXPhotoFunFactory::autoBookController() const
{
    return controller()->autoBookController();
}

void KXPhotoFunFactory::createMode()
{
    createModeWith(KXProgramModeEditor, new KXPhotoFunFactory());
}

QWidget* KXPhotoFunFactory::buildCentralWidget()
{
    QWidget* widget = installCentralWidget(KXProgramModeEditor, createWidget());
    if (KXMainWindow::exists())
        if (QAction* remove = actionOf(28))
            KXMainWindow::instance()->addAction(remove);
    loadDecoStuff();
    return widget;
}

QWidget* KXPhotoFunFactory::createWidget()
{
    return createMainWidget(mainEditorStack());
}

KXEditorMainWidget* KXPhotoFunFactory::createMainWidget(QWidget* parent)
{
    auto* main = new KXEditorMainWidget(parent);
    auto* grid = new QGridLayout(main);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    main->setMainDisplay(createGraphicsDisplay(main));
    main->setBottomTools(createBottomTools(main));
    main->setSuperStoryboard(createStoryBoard(main, false, "StoryBoardSecondPageListView"));
    main->updateLayout();
    KXPhotoFunController* editor = controller();
    QObject::connect(editor, &KXPhotoFunController::photoFunModelChanged, main, &KXEditorMainWidget::updateLayout);
    QObject::connect(editor, &KXPhotoFunController::storyBoardViewChanged, main, &KXEditorMainWidget::updateLayout);
    QObject::connect(editor, &KXPhotoFunController::updateEditorLayout, main, &KXEditorMainWidget::updateLayout);
    autoBookController()->addAutoBookStateListener(main);
    for (int group : {34, 7, 3, 4, 5})
        KXActionRegistry::instance()->createInvisibleActions(group, main);
    return main;
}

QWidget* KXPhotoFunFactory::createGraphicsDisplay(QWidget* parent)
{
    // The canvas belongs to the editor controller; it only moves in here.
    KXGraphicsPagesView* canvas = controller()->graphicsPagesView();
    canvas->setParent(parent);
    canvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    canvas->setMinimumSize(100, 100);
    canvas->setInteractive(true);
    QObject::connect(autoBookController(), &KXAutoBookController::assistantRunning, canvas,
                     [canvas](bool running) { canvas->setEnabled(!running); });
    return canvas;
}

QWidget* KXPhotoFunFactory::createBottomTools(QWidget* parent)
{
    auto* bar = new KXBottomToolBar(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // Stretches on both sides keep the navigation bar centred.
    row->addStretch(1);
    row->addWidget(createNavBar(bar));
    row->addStretch(1);
    return bar;
}

KXNavBar* KXPhotoFunFactory::createNavBar(QWidget* parent) const
{
    auto* bar = new KXNavBar(parent, KXNavBar::buttonsZoomOnly());
    bar->addChangePageLabel();
    bar->addAction(nullptr);
    for (int type : {34, 37, 33})
        if (QAction* action = actionOf(type))
            bar->addAction(action);
    bar->addAction(nullptr);
    for (int type : {165, 323, 501})
        if (QAction* action = actionOf(type))
            bar->addAction(action);
    bar->configureZoom(KXIntRange(50, 405), 100, 5);

    KXPhotoFunController* editor = controller();
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    QObject::connect(bar, &KXNavBar::zoomChanged, canvas, &KXGraphicsPagesView::setZoomFactor);
    QObject::connect(canvas, &KXGraphicsPagesView::zoomChanged, bar, &KXNavBar::setZoom);
    QObject::connect(autoBookController(), &KXAutoBookController::assistantRunning, bar, &KXNavBar::onAssistantRunning);
    KXPageNavigationController* navigation = editor->pageNavigationController();
    QObject::connect(navigation, &KXPageNavigationController::currentSceneChanged, bar, [bar, editor](KXScene* scene) {
        const int count = editor->model()->scenes().size();
        bar->setChangePageText(scene ? QObject::tr("Doppelseite %1 von %2").arg(editor->model()->sceneNumber(scene) + 1).arg(count)
                                     : QString());
    });
    return bar;
}

KXSceneListView* KXPhotoFunFactory::createStoryBoard(QWidget* parent, bool editable, const char* name) const
{
    auto* view = new KXSceneListView(editable, QString::fromLatin1(name), parent);
    view->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    QObject::connect(controller()->pageNavigationController(), &KXPageNavigationController::indexChanged, view,
                     &KXSceneListView::ensureCurrentItemVisible);
    view->setAcceptDrops(editable);
    view->setDragEnabled(editable);
    KXWidgetNamingManager::markWithATypeName(view, editable ? 2 : 3);
    return view;
}

KXLeaveEditorWidget* KXPhotoFunFactory::createLeaveEditorWidget(QWidget* parent)
{
    auto* widget = new KXLeaveEditorWidget(parent);
    KXPhotoFunController* editor = controller();
    QObject::connect(editor, &KXPhotoFunController::photoFunModelChanged, widget, &KXLeaveEditorWidget::setModel);
    QObject::connect(editor, &KXPhotoFunController::priceMayHaveChanged, widget, &KXLeaveEditorWidget::updateModel);
    KXWidgetNamingManager::markWithATypeName(widget, 6);
    return widget;
}

void KXPhotoFunFactory::loadDecoStuff()
{
    theDecoStuffLoaded = true;
}

bool KXPhotoFunFactory::decoStuffLoaded()
{
    return theDecoStuffLoaded;
}
