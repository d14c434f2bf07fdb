#include "KXPhotoFunController.h"

#include "KXActionStateController.h"
#include "KXAreaCreationController.h"
#include "KXAreaPositionController.h"
#include "KXAreaSettingController.h"
#include "KXBackgroundController.h"
#include "KXCalendarEventRegistry.h"
#include "KXModelCalendar.h"
#include "KXCutAndPasteController.h"
#include "KXAutoBookController.h"
#include "KXAutoCollageGenerator.h"
#include "KXAutoLayoutController.h"
#include "KXDragAndDropController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDialogController.h"
#include "KXDockWidgetManager.h"
#include "KXEditorSettings.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXStoryboardLocation.h"
#include "KXGraphicsPagesView.h"
#include "KXInfoWindowVideoDialogController.h"
#include "KXModelNull.h"
#include "KXUndoController.h"
#include "KXUniqueFilenameMaker.h"
#include "KXUndoControllerManager.h"
#include "KXWidgetNamingManager.h"
#include "KXPriceListDialogController.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPageNumberingController.h"
#include "KXTemplateController.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXLogger.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXDesignStyleList.h"
#include "KXMainWindow.h"
#include "KXPhotoFunPosition.h"
#include "KXTemplateListMimeData.h"
#include "KXMenuFactory.h"
#include "KXModelSaver.h"
#include "KXRequestDiskAccess.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXMacroFillEmptyFotoAreas.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroRemoveContent.h"
#include "KXPage.h"
#include "KXSaveInBackground.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXAreaFoto.h"
#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXExclusiveChoiceDialog.h"
#include "KXFilterController.h"
#include "KXFotoAccess.h"
#include "KXFotoChecker.h"
#include "KXFotoListDropControllerOffArea.h"
#include "KXFotoListDropControllerOnArea.h"
#include "KXFotoSelectionController.h"
#include "KXMacroDoModifications.h"
#include "KXMacroSwapImageWithLocr.h"
#include "KXRequest.h"
#include "KXRequestEditor.h"
#include "KXAreaFotoAbstract.h"
#include "KXEffectType.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoStatusRegistry.h"
#include "KXUndoCommandSetFoto.h"
#include "KXAreaText.h"
#include "KXMacroCopyLayout.h"
#include "KXMacroMirrorAreas.h"
#include "KXMacroSetPageTemplates.h"
#include "KXTemplateBuilder.h"
#include "KXTemplateRegistry.h"
#include "KXAppearanceConfig.h"
#include "KXAreaClipart.h"
#include "KXAreaMaskable.h"
#include "KXAreaQRCode.h"
#include "KXComponentSelectionWidget.h"
#include "KXContentController.h"
#include "KXTemplateSelectionControllerFrameGlasses.h"
#include "KXTemplateSelectionControllerFramePassepartouts.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXDesignStyleRegistry.h"
#include "KXBookTemplatePagesSelectionController.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"
#include "KXDesignStyleTargetDialog.h"
#include "KXMacroApplyStyle.h"
#include "KXMacroRemoveStyle.h"
#include "KXTargetDesignStyleDialog.h"
#include "KXUndoCommandFunModelSetDate.h"
#include "KXTemplateWriter.h"
#include "KXUndoCommandAreaListRemoveRedEyes.h"
#include "KXUndoCommandAreaSetText.h"
#include "KXArticlePriceCalculator.h"
#include "KXEditorOverlayHint.h"
#include "KXSpotColorAction.h"
#include "KXSpotColorPriceOverlay.h"
#include "KXTextFormatController.h"
#include "KXUndoCommandAreaSetDecoration.h"
#include "KXUndoCommandSetSpotColor.h"
#include <QRegularExpression>
#include "KXActionTrampolinTAV.h"
#include "KXDropTargetPainter.h"
#include "KXGraphicsAdorner.h"
#include "KXHelpSystem.h"
#include "KXMainWindowHandle.h"
#include "KXProactiveHelpController.h"
#include <QGraphicsItem>
#include <QGraphicsSceneContextMenuEvent>
#include "KXDirectoryConfig.h"
#include "KXDiskSpaceChecker.h"
#include "KXErrorHistory.h"
#include "KXItemPrintFun.h"
#include "KXModelLoadController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectRegistry.h"
#include "KXProjectIdentifierRegistry.h"
#include "KXBasisSettings.h"
#include "KXDiskAccessSettings.h"
#include "KXFotoSettings.h"
#include "KXModelSlipcase.h"
#include "KXModelFotoBook.h"
#include "KXPlatformIndependent.h"
#include <QTimeLine>
#include <QTimer>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QGraphicsScene>

#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QtDebug>
#include "KXModel.h"
#include "KXModelCard.h"
#include "KXMacroChangePageCount.h"
#include "KXPhotoFunDialogFactory.h"
#include "KXPhotoFunPreviewController.h"
#include "KXCartPreviewWriter.h"
#include "KXProjectRegistry.h"
#include "KXProgramModeAbstract.h"
#include "KXProject.h"
#include "KXScene.h"

namespace {
const int PHOTO_BOOK_CLASS = 1;
const int PHOTOS_TAB = 6;
// While a collage is made, boxes fit their photos this way.
const int COLLAGE_FITTING = 7;
const int COLLAGE_TEMPLATE_RULE = 0x100;
// The choices of the collage side.
const int COLLAGE_RIGHT = 1;
const int COLLAGE_LEFT = 2;
const int COLLAGE_BOTH = 3;
// The tour waits this long after the calendar design selection was left.
const int CALENDAR_TOUR_DELAY_MS = 2000;
// KXCategoryType of template groups.
const int TEMPLATE_GROUPS = 2;
}

KXPhotoFunController::KXPhotoFunController()
    : KXController(nullptr, "KXPhotoFunController"), myNullModel(new KXModelNull(this)),
      myGraphicsPagesView(new KXGraphicsPagesView()), mySpotColorPriceOverlay(new KXSpotColorPriceOverlay())
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    // The sub-controllers, each with its share of the editor's work.
    myActionStateController = new KXActionStateController(this);
    myAreaPositionController = new KXAreaPositionController(this);
    setGraphicsView(canvas);
    myBackgroundController = new KXBackgroundController(this);
    myPageController = new KXPageController(this);
    myDialogController = new KXDialogController(this);
    myAreaCreationController = new KXAreaCreationController(this);
    myDragAndDropController = new KXDragAndDropController(canvas, this);
    myCutAndPasteController = new KXCutAndPasteController(this);
    myAreaSettingController = new KXAreaSettingController(this);
    myAutoBookController = new KXAutoBookController(this);
    // The action states follow the assistant first, before its own screens.
    myAutoBookController->addAutoBookStateListener(myActionStateController);
    myAutoLayoutController = new KXAutoLayoutController(this);
    myTemplateController = new KXTemplateController(this);
    myPageNumberingController = new KXPageNumberingController(this);
    myPageNavigation = new KXPageNavigationController(nullptr, this);
    for (KXPhotoFunSubController* sub : {static_cast<KXPhotoFunSubController*>(myActionStateController),
                                         static_cast<KXPhotoFunSubController*>(myBackgroundController),
                                         static_cast<KXPhotoFunSubController*>(myDialogController)})
        sub->setModel(myNullModel);

    connect(this, &KXPhotoFunController::photoFunModelChanged, myPageNumberingController,
            &KXPageNumberingController::setModel);
    setObjectName(QStringLiteral("KXPhotoFunControllerInstance"));
    // ---- saving, the cart and conversion
    createZoomTimeLine();
    createTiltTimeLine();
    myProductSavingDelay = new QTimer(this);
    myProductSavingDelay->setInterval(300);
    myProductSavingDelay->setSingleShot(true);
    connect(myProductSavingDelay, &QTimer::timeout, this, [this] {
        if (hasProduct() && savePhotoFunProductWhenFileExists())
            completeSave();
    });
    observeFotoEditor();
    KXWidgetNamingManager::markWithATypeName(canvas, 7);
    connect(myAreaCreationController, &KXAreaCreationController::priceMayHaveChanged, this,
            &KXPhotoFunController::priceMayHaveChanged);
    connect(myAreaCreationController, &KXAreaCreationController::focusToTheEditor, canvas,
            qOverload<>(&QWidget::setFocus));
    connect(myPageNavigation, &KXPageNavigationController::selectAreas, this, &KXPhotoFunController::selectAreas);
    connect(myDragAndDropController, &KXDragAndDropController::templatesInBookChanged, myTemplateController,
            &KXTemplateController::templatesInBookChanged, Qt::DirectConnection);
    connect(myBackgroundController, &KXBackgroundController::templatesInBookChanged, myTemplateController,
            &KXTemplateController::templatesInBookChanged, Qt::DirectConnection);
    connect(myDialogController, &KXDialogController::templatesInBookChanged, myTemplateController,
            &KXTemplateController::templatesInBookChanged, Qt::DirectConnection);
    connect(canvas, &KXGraphicsPagesView::textAreaRequested, myAreaCreationController,
            &KXAreaCreationController::createTextAreaAt);
    connect(canvas, &KXGraphicsPagesView::createTextAreaModeChanged, this,
            [](bool on) { KXActionRegistry::instance()->checkAction(27, on); });
    connect(canvas, &KXGraphicsPagesView::menuForDragDropRequested, this,
            [this](KXAreaAbstract* area, const KXFotoList& fotos, KXPage* page, const QPointF& point,
                   const QPoint& mousePosition, bool fromOutside) {
                showMenuForDragDropEvent(area, fotos, KXPhotoFunPosition(page, point), mousePosition, fromOutside);
            });
    connect(myPageNavigation, &KXPageNavigationController::droppingFotos, this,
            &KXPhotoFunController::handleDropOnStoryboard);
    // Cliparts, masks, layouts and styles dragged onto a page.
    canvas->setAcceptedDropFormats({KXDecorationRegistry::mimeType(), KXDesignStyleList::mimeType(),
                                    KXTemplateListMimeData::mimeType(),
                                    QStringLiteral("text/tav.bookTemplatesDesignElementId"),
                                    QStringLiteral("text/tav.bookTemplatesDoublePageIndex")});
    connect(canvas, &KXGraphicsPagesView::mimeDataDropped, myDragAndDropController,
            [this](const QMimeData* data, KXPage* page, const QPointF& point, bool fromOutside) {
                myDragAndDropController->dropMimeData(data, KXPhotoFunPosition(page, point), fromOutside);
            });
    connect(canvas, &KXGraphicsPagesView::selectedAreasChanged, myActionStateController,
            &KXActionStateController::handleSelectedAreasChanged);
    connect(canvas, &KXGraphicsPagesView::selectedAreasChanged, this, &KXPhotoFunController::updateAreaContentWatcher);
    wireWithSelectionControllers();
    connectStyleSelectionControllers();
    // The decoration panes start with every primary category (masks,
    // frames and passe-partouts alike).
    KXContentControllerRegistry::instance()->clipartSelectionController()->setPrimaryCategoryToAll();
    KXContentControllerRegistry::instance()->passepartoutSelectionController()->setPrimaryCategoryToAll();
    connectActionStateController();
    connectAutoBookController();
    observeDockWidgetManager();
    // ---- own calendar entries: the registry works on the edited product's
    // entries; a change of them is drawn on the next turn of the event loop.
    // The calendariums draw the calendar's holidays and weeks as well.
    connect(this, &KXPhotoFunController::modelChanged, KXCalendarEventRegistry::instance(), [this](KXModel* product) {
        KXCalendarEventRegistry::instance()->setActiveModelId(product ? product->projectId() : QString());
        if (auto* calendar = qobject_cast<KXModelCalendar*>(product))
            connect(calendar, &KXModelCalendar::contentConfigChanged, this, &KXPhotoFunController::repaintEverything,
                    Qt::UniqueConnection);
    });
    connect(KXCalendarEventRegistry::instance(), &KXCalendarEventRegistry::eventsChanged, this,
            &KXPhotoFunController::repaintEverything, Qt::QueuedConnection);
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, canvas,
            &KXGraphicsPagesView::setPageBundle);
    connect(canvas, &KXGraphicsPagesView::previousPageRequested, myPageNavigation,
            &KXPageNavigationController::gotoPreviousScene);
    connect(canvas, &KXGraphicsPagesView::nextPageRequested, myPageNavigation,
            &KXPageNavigationController::gotoNextScene);
    connect(canvas, &KXGraphicsPagesView::deleteRequested, this, &KXPhotoFunController::clearOrDeleteAreas);
    connect(canvas, &KXGraphicsPagesView::photoAreaSelectedByUser, this,
            &KXPhotoFunController::handleProactiveHelpForDecorations);
    connect(KXEditorSettings::instance(), &KXEditorSettings::enableGoldenSection, canvas,
            &KXGraphicsPagesView::setShowGoldenSection);

    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, docks,
            &KXDockWidgetManager::handleSceneChanged);
    connect(myDialogController, &KXDialogController::startFotoBookTemplateSelection, this,
            &KXPhotoFunController::startFotoBookTemplateSelectionDialog);
    connect(myDialogController, &KXDialogController::startFotoBookAssistant, this,
            &KXPhotoFunController::startAssistantFromSplitPage);

    // The queued relay copies the location, so its type must be known by name.
    qRegisterMetaType<KXStoryboardLocation>("KXStoryboardLocation");
    connect(KXEditorSettings::instance(), &KXEditorSettings::storyBoardLocationChanged, this,
            &KXPhotoFunController::storyBoardViewChanged, Qt::QueuedConnection);

    // The details dock follows the selection and the shown double page.
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    connect(canvas, &KXGraphicsPagesView::selectedAreasChanged, details, [details](const KXAreaAbstractList& areas) {
        details->changeDetailViewTo(areas);
        details->showAndRaiseIfNecessary(areas);
    });
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, details,
            &KXDetailsDockWidgetManager::changeSceneTo);
}

KXGraphicsPagesView* KXPhotoFunController::graphicsPagesView() const
{
    return qobject_cast<KXGraphicsPagesView*>(myGraphicsPagesView.data());
}

KXModel* KXPhotoFunController::model() const
{
    return myModel ? myModel.data() : myNullModel;
}

bool KXPhotoFunController::hasProduct() const
{
    return !myModel.isNull();
}

KXAreaAbstract* KXPhotoFunController::activeArea() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->activeArea() : nullptr;
}

KXPage* KXPhotoFunController::activePage() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->activePage() : nullptr;
}

KXAreaAbstractList KXPhotoFunController::selectedAreas() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->selectedAreas() : KXAreaAbstractList();
}

QList<KXPage*> KXPhotoFunController::visiblePages() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->visiblePages() : QList<KXPage*>();
}

KXUndoController* KXPhotoFunController::currentUndoController() const
{
    return KXUndoControllerManager::controller(model());
}

void KXPhotoFunController::undo()
{
    currentUndoController()->undo();
}

void KXPhotoFunController::redo()
{
    currentUndoController()->redo();
}

void KXPhotoFunController::clearUndoStack()
{
    currentUndoController()->clearUndoStack();
}

void KXPhotoFunController::selectAreas(const KXAreaAbstractList& theAreas)
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->selectAreas(theAreas);
}

void KXPhotoFunController::updateGraphicsPagesView()
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->rebuild();
}

bool KXPhotoFunController::checkLeaveCondition(KXProgramModeAbstract* newMode)
{
    const bool result = checkLeaveConditionInternal(newMode);
    if (isAssistantRunning()) {
        if (modeIsCart(newMode))
            myAutoBookController->logLeaving(QStringLiteral("leaveAssistantByCart"), result);
        else if (modeIsStartScreen(newMode))
            myAutoBookController->logLeaving(QStringLiteral("cancelAssistantByHomePage"), result);
    }
    return result;
}

void KXPhotoFunController::setupInstance()
{
    // Here and not in the constructor: the application controller may ask
    // for the editor while it is built itself.
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXPhotoFunController::initEditor);
    observeApplicationController();
    // The spine close-up's animations, made with the controller.
    connect(myZoomTimeLine, &QTimeLine::frameChanged, this, &KXPhotoFunController::onZoomFactorChange);
    connect(myZoomTimeLine, &QTimeLine::finished, this, &KXPhotoFunController::onZoomFinish);
    connect(myTiltTimeLine, &QTimeLine::frameChanged, this, &KXPhotoFunController::onTiltChange);
    connect(myTiltTimeLine, &QTimeLine::finished, this, &KXPhotoFunController::onTiltFinish);
}

void KXPhotoFunController::clipboardContentChanged(QClipboard::Mode mode)
{
    // The selection and find buffers of X11 are no source for pasting.
    if (mode != QClipboard::Clipboard)
        return;
    KXActionRegistry::instance()->setActionEnabled(4, clipboardHasPasteableContent());
    // New content is pasted where it was copied from again.
    myCutAndPasteController->resetPagesToInsertationTimesMap();
}

void KXPhotoFunController::removeCurrentlySelected()
{
    clearOrDeleteAreas();
}

void KXPhotoFunController::clearOrDeleteAreas()
{
    // While the assistant runs, the pages are its own: the photos selected
    // in its photo screen go instead.
    if (isAssistantRunning()) {
        myAutoBookController->removeSelectedFotos();
        return;
    }
    myAreaCreationController->clearOrDeleteAreas();
}

void KXPhotoFunController::addFotos(const KXFotoList& list)
{
    if (isAssistantRunning()) {
        KXRequestEditor::instance()->warnVideosToLongInAssistant(list);
        myAutoBookController->onAddFotos(list);
        return;
    }
    KXScene* scene = currentScene();
    if (list.isEmpty() || !scene)
        return;
    auto* target = qobject_cast<KXAreaFoto*>(guessTargetArea(KXAreaTypePhoto));
    if (target && (list.size() != 1 || selectedAreas().contains(target) || scene->containsDesignTemplate())) {
        KXRequestEditor::instance()->warnVideosToLongInAssistant(list);
        // The target's page: the fill macro finds the areas of one page.
        KXMacroFillEmptyFotoAreas(true, target->page(), target, list).execute();
        selectAreas(KXAreaAbstractList{target});
        return;
    }
    KXPage* page = scene->firstUsableAndUnlockedPage();
    if (!page) {
        qWarning().noquote() << "Keine geeignete Seite zum Einfügen gefunden.";
        return;
    }
    // No copy afterwards: the copy action would put the new areas over
    // whatever the user has on the clipboard (a paste of photos ends here).
    myDragAndDropController->handleFotoListDropEventOnPage(KXPhotoFunPosition(page, QPointF()), list);
}

KXAreaAbstract* KXPhotoFunController::guessTargetArea(int areaType) const
{
    const KXAreaAbstractList selected = selectedAreas().filter(areaType);
    if (!selected.isEmpty())
        return selected.first();
    KXScene* scene = currentScene();
    return scene ? scene->areas().filter(areaType).value(0) : nullptr;
}

void KXPhotoFunController::clipboardCut()
{
    myCutAndPasteController->clipboardCut();
}

void KXPhotoFunController::clipboardCopy()
{
    myCutAndPasteController->clipboardCopy();
}

void KXPhotoFunController::clipboardPaste()
{
    myCutAndPasteController->clipboardPaste();
}

void KXPhotoFunController::connectActionStateController()
{
    KXActionStateController* states = myActionStateController;
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, states,
            &KXActionStateController::handleSelectedPageBundleChanged);
    connect(myTemplateController, &KXTemplateController::templatesInBookChanged, states,
            &KXActionStateController::handleTemplatesChanged);
    connect(this, &KXPhotoFunController::canUndoChanged, states, &KXActionStateController::canUndoChanged);
    connect(this, &KXPhotoFunController::canRedoChanged, states, &KXActionStateController::canRedoChanged);
    connect(this, &KXPhotoFunController::storyBoardViewChanged, states, &KXActionStateController::onStoryBoardViewChange,
            Qt::QueuedConnection);
    connect(this, &KXPhotoFunController::articleChanged, states, &KXActionStateController::handleArticleChanged);
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    states->observeClipartSelectionController(panes->selectionController("clipartSelectionController"));
    states->observeMaskController(panes->selectionController("passepartoutSelectionController"));
    states->observeDesignStyleController(panes->selectionController("designStyleSelectionController"));
    states->observeBookTemplateController(panes->selectionController("bookTemplatesSelectionController"));
    connect(states, &KXActionStateController::actionStatesChanged, this, &KXController::actionStatesChanged);
    connect(states, &KXActionStateController::qualityChanged, this, &KXController::qualityChanged);
    connect(KXActionTrampolinTAV::instance(), &KXActionTrampolinTAV::leaveCreateTextAreaMode, this, [this] {
        if (KXGraphicsPagesView* canvas = graphicsPagesView())
            canvas->toggleCreateTextAreaMode(false);
    });
}

bool KXPhotoFunController::clipboardHasPasteableContent()
{
    const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mimeData)
        return false;
    if (mimeData->hasText())
        return true;
    if (mimeData->hasFormat(QStringLiteral("clipboard/template")))
        return true;
    return KXFotoList::containsFotos(mimeData);
}

void KXPhotoFunController::onAreasAddedNotified(const KXAreaAbstractList& theAreasList)
{
    if (!myLastAddedAreas.isSharedWith(theAreasList))
        myLastAddedAreas = theAreasList;
}

void KXPhotoFunController::selectLastAddedAreas()
{
    if (myLastAddedAreas.isEmpty())
        return;
    selectAreas(myLastAddedAreas);
    myLastAddedAreas.clear();
}

void KXPhotoFunController::prepareModus()
{
    KXController::prepareModus();
    setupEditor();
    updateLeftSideTabs(true);
    KXStoryboardDockWidgetManager* storyboard = KXStoryboardDockWidgetManager::instance();
    storyboard->setVisible(true);
    storyboard->setStoryboardVisible(model()->scenes().size() > 1, model()->useTwoStoryBoards());
    storyboard->setLeaveEditorWidgetVisible(true);
}

KXPhotoFunController::~KXPhotoFunController()
{
    qDeleteAll(myPendingSpineTextCommands);
}

void KXPhotoFunController::setModel(KXModel* product)
{
    KXModel* old = myModel;
    if (old)
        connectOrDisconnect(old, this, false);
    if (old && old != product)
        old->deleteLater();
    myModel = product;
    if (product) {
        product->setParent(this);
        if (old != product)
            myProject = std::make_unique<KXProject>(product);
    } else {
        myProject.reset();
    }
    KXUndoController* undo = currentUndoController();
    undo->setInstanceForTav();
    myPageNavigation->setModel(model());
    myActionStateController->setModel(model());
    myAreaPositionController->setModel(model());
    myBackgroundController->setModel(model());
    myDialogController->setModel(model());
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->setPageBundle(currentScene());
    emit spotColorChanged(model()->spotColor());
    // New products offer to copy the title to the spine.
    if (QAction* titleToSpine = KXActionRegistry::instance()->action(520))
        titleToSpine->setChecked(true);
    connectOrDisconnect(model(), this, true);
    // The frame parts' lists follow the frames of the product's pages.
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    panes->framePassepartoutSelectionController()->connectModel(model());
    panes->frameGlassesSelectionController()->connectModel(model());
    emit modelChanged(product);
    undo->checkState();
}

void KXPhotoFunController::wireModelToController(KXModel* model, KXPhotoFunController* controller) const
{
    connectOrDisconnect(model, controller, true);
}

void KXPhotoFunController::unwireModelAndController(KXModel* model, KXPhotoFunController* controller) const
{
    connectOrDisconnect(model, controller, false);
}

void KXPhotoFunController::connectOrDisconnect(const QObject* sender, const QMetaMethod& signal,
                                               const QObject* receiver, const QMetaMethod& method, bool doConnect,
                                               Qt::ConnectionType type) const
{
    if (!sender || !receiver || !signal.isValid() || !method.isValid())
        return;
    if (doConnect)
        QObject::connect(sender, signal, receiver, method, type);
    else
        QObject::disconnect(sender, signal, receiver, method);
}

namespace {
// The same connection made or removed, checked by the compiler.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
void connectOrDisconnectSlot(const Sender* sender, Signal signal, const Receiver* receiver, Slot slot, bool doConnect)
{
    if (!sender || !receiver)
        return;
    if (doConnect)
        QObject::connect(sender, signal, receiver, slot);
    else
        QObject::disconnect(sender, signal, receiver, slot);
}
}

void KXPhotoFunController::connectOrDisconnect(KXModel* product, KXPageNavigationController* navigation,
                                               bool doConnect) const
{
    connectOrDisconnectSlot(product, &KXModel::modelReset, navigation,
                            &KXPageNavigationController::emitLayoutAndBackgroundPageTypeChanged, doConnect);
}

void KXPhotoFunController::connectOrDisconnect(KXModel* product, KXPhotoFunController* controller,
                                               bool doConnect) const
{
    if (!product || !controller)
        return;
    if (KXMainWindow::exists())
        connectOrDisconnectSlot(product, &KXModel::windowTitleChanged, KXMainWindow::instance(),
                                &KXMainWindow::updateWindowTitle, doConnect);
    connectOrDisconnectSlot(product, &KXModel::modelReset, controller, &KXPhotoFunController::handleModelReset,
                            doConnect);
    connectOrDisconnect(product, QMetaMethod::fromSignal(&KXModel::priceMayHaveChanged), controller,
                        QMetaMethod::fromSignal(&KXPhotoFunController::priceMayHaveChanged), doConnect);
    connectOrDisconnect(product, QMetaMethod::fromSignal(&KXModel::checkDesignElementFittingToStyle), controller,
                        QMetaMethod::fromSignal(&KXPhotoFunController::checkDesignElementFittingToStyle), doConnect);
    connectOrDisconnect(product, controller->pageNavigationController(), doConnect);
    connectOrDisconnectSlot(KXLogger::instance(), &KXLogger::newLoggedLine, product, &KXModel::somethingHappened,
                            doConnect);
    connectOrDisconnectSlot(product, &KXModel::modelIsDirty, controller, &KXPhotoFunController::setModelDirty,
                            doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseHandleRecommendedSpotColorsChanged, controller,
                            &KXPhotoFunController::spotColorsChangeRequested, doConnect);
    connectOrDisconnectSlot(product, &KXModel::convertionCompatibilityNotified, controller,
                            &KXPhotoFunController::notifyConvertionCompatibility, doConnect);
    connectOrDisconnectSlot(product, &KXModel::contextMenuRequested, controller,
                            &KXPhotoFunController::showContextMenu, doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseZoomSpineText, controller, &KXPhotoFunController::zoomSpineText,
                            doConnect);
    // The undo controller of the product held now: on disconnecting that is
    // still the old product.
    KXUndoController* undo = controller->currentUndoController();
    connectOrDisconnect(undo, QMetaMethod::fromSignal(&KXUndoController::canRedoChanged), controller,
                        QMetaMethod::fromSignal(&KXPhotoFunController::canRedoChanged), doConnect);
    connectOrDisconnect(undo, QMetaMethod::fromSignal(&KXUndoController::canUndoChanged), controller,
                        QMetaMethod::fromSignal(&KXPhotoFunController::canUndoChanged), doConnect);
    connectOrDisconnectSlot(controller->autoBookController(), &KXAutoBookController::assistantRunning, product,
                            &KXModel::setAssistantRunningState, doConnect);
}

void KXPhotoFunController::setupEditor()
{
    handleModelReset();
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->setZoomFactor(98);
    emit photoFunModelChanged(model());
    setModelDirty(false);
    myActionStateController->handleModelChanged();
    setupSpotColor();
    KXDetailsDockWidgetManager::instance()->showAndRaiseUnconditionally();
}

void KXPhotoFunController::handleModelReset()
{
    emit articleChanged(model()->article());
    emit priceMayHaveChanged();
    KXScene* scene = currentScene();
    if (scene && !scene->areas().isEmpty()) {
        if (KXGraphicsPagesView* canvas = graphicsPagesView()) {
            canvas->scene()->invalidate(QRectF(), QGraphicsScene::AllLayers);
            canvas->viewport()->repaint();
        }
    }
}

void KXPhotoFunController::initEditor(KXProgramModeID theProgramMode)
{
    if (theProgramMode != KXProgramModeEditor)
        return;
    currentUndoController()->clearUndoStack();
}

void KXPhotoFunController::resetModel()
{
    KXModel* product = model();
    product->reset();
    QList<KXPage*> pages;
    for (KXScene* scene : product->scenes())
        pages << scene->pages();
    KXMacroListOfCommands macro(product);
    macro.add(new KXUndoCommandPageRemoveArea(product, pages, 0x7F7F, 4, true));
    for (KXPage* page : pages)
        macro.add(new KXMacroRemoveContent(page, 0x7D, true, 23));
    macro.execute();
    setModelDirty(false);
}

void KXPhotoFunController::setModelDirty(bool dirty)
{
    if (!dirty) {
        myDirty = false;
        if (KXMainWindow::exists())
            KXMainWindow::instance()->setWindowModified(false);
        return;
    }
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeEditor) {
        myDirty = true;
        if (KXMainWindow::exists())
            KXMainWindow::instance()->setWindowModified(true);
    }
    KXSaveInBackground::instance()->updateState();
}

void KXPhotoFunController::setModelHasBenAbandoned(bool abandoned)
{
    model()->setHasBeenAbandoned(abandoned);
}

KXScene* KXPhotoFunController::currentScene() const
{
    return myPageNavigation->currentScene();
}

void KXPhotoFunController::setInitialTilt(const KXAngle& angle)
{
    if (KXScene* scene = currentScene()) {
        scene->setTiltAngle(angle.degrees());
        scene->applySceneRotation();
    }
}

void KXPhotoFunController::showTakeATour()
{
    if (isAssistantRunning() || mySkipNextTour) {
        mySkipNextTour = false;
        return;
    }
    if (calendarDesignSelectionController()->calendarAssistantIsRunning())
        return;
    proactiveHelp()->startScenario(1, 3, 1.3, false);
}

KXCalendarDesignSelectionController* KXPhotoFunController::calendarDesignSelectionController()
{
    if (!myCalendarDesignSelectionController) {
        myCalendarDesignSelectionController = new KXCalendarDesignSelectionController();
        connect(myCalendarDesignSelectionController,
                &KXCalendarDesignSelectionController::calendarAssistantIsRunningChanged, this,
                &KXPhotoFunController::onCalendarAssistantIsRunningChanged, Qt::QueuedConnection);
    }
    return myCalendarDesignSelectionController;
}

void KXPhotoFunController::onCalendarAssistantIsRunningChanged()
{
    myActionStateController->adjustToAssistantRunning();
    if (!calendarDesignSelectionController()->calendarAssistantIsRunning())
        QTimer::singleShot(CALENDAR_TOUR_DELAY_MS, Qt::CoarseTimer, this, &KXPhotoFunController::showTakeATour);
}

void KXPhotoFunController::updateLeftSideAfterCalendarDesignChange(const KXConfiguredTemplate& theTemplate)
{
    if (!theTemplate.isValid())
        return;
    if (KXTemplateSelectionControllerThemeContents* themes =
            KXContentControllerRegistry::instance()->themeContentSelectionController()) {
        const QString cssTitle = theTemplate.configuration().cssSheetTitle();
        themes->scrollToTemplate(theTemplate, cssTitle);
        themes->setSelectedTemplateCategoryGroup(theTemplate.thematicCategories(TEMPLATE_GROUPS));
        themes->setCurrentCssTitle(cssTitle);
    }
    KXDockWidgetManager::instance()->updateTabs(model(), false);
}

KXProject* KXPhotoFunController::project() const
{
    return myProject.get();
}

KXFotoSafeContainer* KXPhotoFunController::currentSafeContainer() const
{
    return hasProduct() ? model()->safeContainer() : nullptr;
}

void KXPhotoFunController::startAssistantFromEditor()
{
    if (!myAutoBookController->initProduct(article(), model()->countUsedPagesFromFront(), KXDesignElementID()))
        return;
    emit myAutoBookController->invokedFromEditorNewProposal();
    mySkipNextTour = true;
    KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(4));
    KXMainWindowHandle::setAssistantIsRunning(true);
}

void KXPhotoFunController::selectAllAreas()
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->selectAllAreas();
    emit allAreasSelected();
}

void KXPhotoFunController::restoreUIStatesForSelectedObjects()
{
    KXDetailsDockWidgetManager::instance()->setVisible(myDetailsDockVisible);
    myActionStateController->handleSelectedAreasChanged(selectedAreas());
}

QObject* KXPhotoFunController::subController(const char* name) const
{
    return findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

bool KXPhotoFunController::isAssistantRunning() const
{
    return myAutoBookController->isAssistantRunning();
}

void KXPhotoFunController::showSpotColorPopUp()
{
    myActionStateController->showSpotColorPopUp();
}

void KXPhotoFunController::checkUndoState()
{
    currentUndoController()->checkState();
    emit undoStateChanged();
}

void KXPhotoFunController::showPriceList()
{
    myDialogController->showPriceList();
}

void KXPhotoFunController::enableSpotColor(bool enable)
{
    const QHash<KXAreaAbstract*, QString> before = areasFontFamilies();
    myAreaSettingController->enableSpotColor(enable);
    myActionStateController->pleaseHandleSpotColorOnCurrentElementTriggered(enable);
    if (selectedAreas().containsAreaOfType(KXAreaTypeText))
        notifyFontFamilyMightHaveChanged(model()->spotColor(), before);
}

bool KXPhotoFunController::save()
{
    if (!hasProduct() || !savePhotoFunProduct())
        return false;
    completeSave();
    return true;
}

bool KXPhotoFunController::saveAs()
{
    return hasProduct() && savePhotoFunProductAs();
}

void KXPhotoFunController::makeCollage(const KXFotoList& fotos, KXPage* page, bool wholeScene)
{
    KXScene* scene = currentScene();
    if (!page)
        return;
    const KXFotoList usable = KXFotoChecker::checkVariousThingsAbout(fotos, currentSafeContainer(), nullptr);
    KXAutoCollageGenerator generator(usable, page, wholeScene);
    // Boxes that keep their shape would not follow the collage's cells:
    // while it is made they fit their photos, then the user's choice is back.
    KXEditorSettings* settings = KXEditorSettings::instance();
    const int articleClass = int(model()->articleClass().mask());
    const int adjustBoxes = settings->adjustBoxesToFotos(articleClass);
    if (adjustBoxes == 0)
        settings->setAdjustBoxesToFotos(COLLAGE_FITTING, articleClass);
    KXMacroDoModifications macro(page, generator.createCollage(), COLLAGE_TEMPLATE_RULE, nullptr);
    const KXAreaAbstractList areas = wholeScene && scene ? scene->areas().filter(KXAreaTypePhoto)
                                                         : page->intersectingAreas(6, KXAreaTypePhoto);
    removeAreas(&macro, areas);
    settings->setAdjustBoxesToFotos(adjustBoxes, articleClass);
    selectAreas(macro.createdAreas());
}

void KXPhotoFunController::removeAreas(KXMacroModel* macro, const KXAreaAbstractList& areas)
{
    KXMacroListOfCommands list(model());
    list.add(macro);
    for (KXAreaAbstract* area : areas)
        list.add(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{area}));
    list.execute();
}

void KXPhotoFunController::makeCollageFromSelectedFotos()
{
    KXScene* scene = currentScene();
    if (!scene)
        return;
    const KXAreaAbstractList selected = selectedAreas();
    const KXFotoList fotos = selected.fotos();
    KXPage* left = scene->leftPage();
    KXPage* right = scene->rightPage();
    if (visiblePages().size() < 2 || !right) {
        makeCollage(fotos, left, false);
        return;
    }
    if (!scene->hasUsableAndUnlockedLeftPage()) {
        makeCollage(fotos, right, false);
        return;
    }
    if (!scene->hasUsableAndUnlockedRightPage()) {
        makeCollage(fotos, left, false);
        return;
    }
    const QSet<KXAreaAbstract*> chosen(selected.cbegin(), selected.cend());
    auto selectedOn = [&chosen](KXPage* page) {
        const KXAreaAbstractList onPage = page->intersectingAreas(0x17, KXAreaTypePhoto);
        return QSet<KXAreaAbstract*>(onPage.cbegin(), onPage.cend()).intersect(chosen);
    };
    const QSet<KXAreaAbstract*> onLeft = selectedOn(left), onRight = selectedOn(right);
    if (onLeft.intersects(onRight)) {
        switch (askCollageSide()) {
        case COLLAGE_RIGHT:
            makeCollage(fotos, right, false);
            break;
        case COLLAGE_LEFT:
            makeCollage(fotos, left, false);
            break;
        case COLLAGE_BOTH:
            makeCollage(fotos, left, true);
            break;
        default:
            break;
        }
        return;
    }
    if (onLeft.isEmpty())
        makeCollage(fotos, right, false);
    else if (onRight.isEmpty())
        makeCollage(fotos, left, false);
    else
        makeCollage(fotos, left, true);
}

int KXPhotoFunController::askCollageSide() const
{
    KXExclusiveChoiceDialog dialog(tr("Collage erstellen"), tr("Auf welcher Seite soll die Collage erstellt werden?"),
                                   tr("Klicken Sie auf die gewünschte Vorgehensweise."), 6, QString(), QPixmap(),
                                   nullptr);
    dialog.addChoice(tr("auf der rechten Seite"), tr("Die Collage wird auf der rechten Seite erstellt"), COLLAGE_RIGHT);
    dialog.addChoice(tr("auf der linken Seite"), tr("Die Collage wird auf der linken Seite erstellt"), COLLAGE_LEFT);
    dialog.addChoice(tr("auf beiden Seiten"), tr("Die Collage wird über beide Seite erstellt"), COLLAGE_BOTH);
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    return result.isCanceled() ? 0 : result.value();
}

void KXPhotoFunController::addFotosOnLastDropPosition()
{
    const KXFotoList fotos = KXContentControllerRegistry::fotoSelectionController()->selectedFotos();
    myDragAndDropController->handleFotoListDropEventOnPage(myDragAndDropController->lastDropPosition(), fotos);
}

void KXPhotoFunController::addClipartOnLastDropPosition()
{
    myDragAndDropController->handleClipartDropEventOnPage(myDragAndDropController->lastDropPosition(),
                                                          myDragAndDropController->lastClipart(), KXSpotColor());
}

void KXPhotoFunController::swapMapAndFoto()
{
    auto* foto = qobject_cast<KXAreaFotoAbstract*>(activeArea());
    KXAreaAbstract* map = myDragAndDropController->lastTargetArea();
    if (!foto)
        return;
    if (auto* legacy = qobject_cast<KXAreaLocrMapAbstract*>(map)) {
        clearHighlightedSwapArea();
        KXMacroSwapImageWithLocr(foto, legacy).execute();
    }
    if (auto* tiles = qobject_cast<KXAreaOsm*>(map)) {
        clearHighlightedSwapArea();
        KXMacroSwapAreaPositions(foto, tiles).execute();
    }
}

void KXPhotoFunController::clearHighlightedSwapArea()
{
    // The canvas marks no area as a swap target while photos are dragged,
    // so there is no mark to take off.
}

void KXPhotoFunController::showMenuForDragDropEvent(KXAreaAbstract* theTargetArea, const KXFotoList& theList,
                                                    const KXPhotoFunPosition& thePhotoFunPosition,
                                                    const QPoint& theMousePosition, bool theListIsFromOutside)
{
    myActionStateController->handleDropEvent(theList, theTargetArea, theListIsFromOutside);
    myDragAndDropController->registerLastDrop(theTargetArea, theList, thePhotoFunPosition);
    myBackgroundController->setCurrentlyClickedPage(thePhotoFunPosition.page());
    std::unique_ptr<QMenu> menu(
        KXMenuFactory::instance()->createMenuForDragDrop(graphicsPagesView(), theTargetArea, thePhotoFunPosition));
    if (menu)
        KXRequest::execMenu(menu.get(), theMousePosition);
    myBackgroundController->setCurrentlyClickedPage(nullptr);
    myDragAndDropController->resetLastDrop();
}

void KXPhotoFunController::findSimilarImages()
{
    auto* area = qobject_cast<KXAreaFotoAbstract*>(activeArea());
    if (!area || !area->foto().isValid())
        return;
    KXFilterController::instance()->run(KXFotoAccess::source(area->foto(), KXFotoRelationshipRoot),
                                        currentSafeContainer());
    KXDockWidgetManager::instance()->raiseComponentsTab(KXTabWidgetType(PHOTOS_TAB));
}

void KXPhotoFunController::handleDropOnStoryboard(const KXFotoList& theFotos, KXScene* theTarget)
{
    if (!theTarget || theFotos.isEmpty())
        return;
    const QList<KXAreaFoto*> empty = theTarget->areas().filter(~0, 1, true).filter<KXAreaFoto>();
    const bool manyOnABook = theTarget->article().hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS)) &&
                             theFotos.size() > KXFotoListDropControllerOffArea::maxMeaningFullDropFotosOnStoryboard();
    if (!empty.isEmpty() && !manyOnABook) {
        KXFotoListDropControllerOnArea(theFotos, empty.first()).run();
        return;
    }
    KXPage* page = theTarget->firstUsableAndUnlockedPage();
    if (page)
        KXFotoListDropControllerOffArea(theFotos, KXPhotoFunPosition(page, QPointF())).run();
}

void KXPhotoFunController::onRequestVideoAdvertisingDialog()
{
    KXInfoWindowVideoDialogController::instance()->displayForAssistant();
}

void KXPhotoFunController::showContextMenu(QGraphicsSceneContextMenuEvent* theEvent)
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    if (!theEvent || !canvas)
        return;
    // Background actions work on the page that was clicked; none outside the pages.
    myBackgroundController->setCurrentlyClickedPage(canvas->pageAt(theEvent->scenePos(), nullptr));
    KXMenuFactory* menus = KXMenuFactory::instance();
    std::unique_ptr<QMenu> menu(menus->createContextMenu(theEvent->widget(), article(), selectedAreas(), activePage()));
    if (menu) {
        for (QMenu* additional : createAdditionalContextMenus(menu.get()))
            menu->addMenu(additional);
        if (QMenu* calendar = menus->createCustomEntriesMenuForCalendar()) {
            menu->addSeparator();
            menu->addActions(calendar->actions());
        }
        KXRequest::execMenu(menu.get(), theEvent->screenPos());
    }
    myBackgroundController->setCurrentlyClickedPage(nullptr);
}

void KXPhotoFunController::addClipart(const QString& designElementId)
{
    KXScene* scene = currentScene();
    KXPage* page = scene ? scene->firstPageThatCanCreateArea(KXAreaTypeClipart) : nullptr;
    if (!page)
        return;
    QMimeData data;
    KXDecorationRegistry::writeIds({KXDesignElementID(designElementId)}, &data);
    const QPointF centre(page->size().width() / 2, page->size().height() / 2);
    myDragAndDropController->dropMimeData(&data, KXPhotoFunPosition(page, centre), false);
}

// ---- the embedded photo editor

void KXPhotoFunController::observeFotoEditor()
{
    KXFotoEditorInterface* fotoEditor = KXFotoEditorInterface::instance();
    connect(fotoEditor, &KXFotoEditorInterface::leavingFotoEditor, this, &KXPhotoFunController::leavingFotoEditor);
    connect(fotoEditor, &KXFotoEditorInterface::enteringFotoEditor, this, &KXPhotoFunController::enteringFotoEditor);
    connect(fotoEditor, &KXFotoEditorInterface::editExplorerVideo, myDialogController,
            &KXDialogController::editExplorerVideoForAreaCreation);
}

void KXPhotoFunController::enteringFotoEditor()
{
    myActionStateController->disableEditorSpecficMenus();
}

void KXPhotoFunController::leavingFotoEditor()
{
    myActionStateController->enableEditorSpecficMenus();
}

void KXPhotoFunController::fotoEdited(const KXFotoEditPoolItem& theFoto)
{
    static const QRegularExpression areaLocation(QStringLiteral("area:(\\d+)"));
    const QRegularExpressionMatch match = areaLocation.match(theFoto.sourceLocation().toString());
    if (!match.hasMatch())
        return;
    bool ok = false;
    const uint id = match.captured(1).toUInt(&ok, 10);
    auto* area = ok ? qobject_cast<KXAreaFotoAbstract*>(model()->findFotoAreaWithId(id)) : nullptr;
    if (!area)
        return;
    const KXFoto foto = theFoto.foto();
    if (KXFotoAccess::isAboProhibited(foto))
        area->setABK(false);
    KXFotoStatusRegistry::instance()->setPreferUseABK(foto, KXDecision::fromBool(area->abkEnabled()));
    addEditedFoto(foto, area);
}

void KXPhotoFunController::addEditedFoto(const KXFoto& foto, KXAreaFotoAbstract* area)
{
    KXMacroListOfCommands macro(area->model());
    if (updatingAspectRatioRecommended(foto, area))
        macro.add(new KXUndoCommandSetFoto(area, foto, KXOptimumPositionFitAnew));
    else
        macro.add(new KXUndoCommandSetFoto(area, foto));
    macro.execute();
}

bool KXPhotoFunController::updatingAspectRatioRecommended(const KXFoto& foto, KXAreaFotoAbstract* area) const
{
    if (KXFotoAccess::haveApproximatelySameRatio(area->foto(), foto))
        return false;
    for (const KXEffectType& effect : KXEffectType::aspectRatioAlteringEffects())
        if (effect.isAppliedOnAnyAncestors(foto, area->foto()))
            return true;
    return false;
}

// ---- layouts and areas of the current double page

namespace {
const int MIRROR_TOP_BOTTOM = 1;
const int MIRROR_LEFT_RIGHT = 2;
const int ALL_AREA_TYPES = 0x7F7F;
const int INTERSECTING_TARGET_PAGE = 22;
const int LAYOUT_PAGE_TYPE = 8;
const qint64 CANVAS_CLASS = 0x20;
const int FRAMELESS_INSERTION = 1;
const int FRAMELESS_CHANGE_RULE = 0x14;
const int SECOND_TEXT_KIND = 0x2000;
const int SPINE_PAGE_TYPES = 0xF03E1;
const int TITLE_TO_SPINE = 520;
const int PDF_RENDERING_RULE = 6434816;
const int LAYOUT_BUILDING_RULES = 0xB23;
// Longer titles do not fit on a spine.
const int LONGEST_SPINE_TITLE = 99;

QString areaText(const KXAreaAbstract* area)
{
    const auto* text = qobject_cast<const KXAreaText*>(area);
    return text ? text->text() : QString();
}

// "test<n>.pdf" in the folder, or the first free "test<n> (<k>).pdf" when
// that file is there already: files written before are kept.
QString freePdfName(const QDir& folder, int pageNumber)
{
    const QFileInfo wanted(folder.filePath(QStringLiteral("test%1.pdf").arg(pageNumber)));
    return KXUniqueFilenameMaker::makeHumanCompatibleUniqueFileName(wanted, false).absoluteFilePath();
}
} // namespace

void KXPhotoFunController::mirrorLayoutHorizontally()
{
    mirrorLayout(MIRROR_TOP_BOTTOM);
}

void KXPhotoFunController::mirrorLayoutVertically()
{
    mirrorLayout(MIRROR_LEFT_RIGHT);
}

void KXPhotoFunController::mirrorLayout(int mirrorRule)
{
    KXAreaAbstractList areas = selectedAreas();
    if (areas.isEmpty() && currentScene())
        areas = currentScene()->areas();
    if (!areas.isEmpty())
        KXMacroMirrorAreas(areas, mirrorRule).execute();
}

void KXPhotoFunController::copyLeftLayoutToRight()
{
    copyLayout(0, 1);
}

void KXPhotoFunController::copyRightLayoutToLeft()
{
    copyLayout(1, 0);
}

void KXPhotoFunController::copyLayout(int fromIndex, int toIndex)
{
    KXScene* scene = currentScene();
    if (!scene || scene->pages().size() < 2)
        return;
    KXPage* source = scene->pages().at(fromIndex);
    KXPage* target = scene->pages().at(toIndex);
    KXMacroListOfCommands macro(model());
    macro.beginMacro();
    KXMacroCopyLayout(source, target).execute();
    KXMacroMirrorAreas(target->intersectingAreas(INTERSECTING_TARGET_PAGE, ALL_AREA_TYPES), MIRROR_LEFT_RIGHT)
        .execute();
    macro.endMacro();
}

void KXPhotoFunController::removePhotoFrame()
{
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    if (!registry->hasFrameCategories(KXTemplateContext(article(), LAYOUT_PAGE_TYPE, KXArticleVariants())))
        return;
    const QString name = isCurrentArticleClass(KXArticleClass(CANVAS_CLASS)) ? QStringLiteral("Leinwand Ohne Rahmen")
                                                                              : QStringLiteral("Poster Ohne Rahmen");
    KXMacroSetPageTemplates(activePage(), {registry->findTemplateByName(name)}, FRAMELESS_INSERTION,
                            FRAMELESS_CHANGE_RULE)
        .execute();
}

void KXPhotoFunController::toggleSpineLogo()
{
    KXModel* product = model();
    if (!product->hasSpine())
        return;
    KXMacroListOfCommands macro(product);
    macro.beginMacro();
    product->setSpineLogo(!product->hasSpineLogo());
    macro.endMacro();
}

void KXPhotoFunController::updateAreaContentWatcher(const KXAreaAbstractList& areas)
{
    if (areas == myWatchedAreas)
        return;
    for (KXAreaAbstract* area : qAsConst(myWatchedAreas)) {
        if (area)
            disconnect(area, &KXAreaAbstract::contentChanged, this, &KXPhotoFunController::onAreaContentChanged);
        connectOrDisconnectTitleArea(area, false);
    }
    myWatchedAreas = areas;
    for (KXAreaAbstract* area : qAsConst(myWatchedAreas)) {
        if (area)
            connect(area, &KXAreaAbstract::contentChanged, this, &KXPhotoFunController::onAreaContentChanged);
        connectOrDisconnectTitleArea(area, true);
    }
}

void KXPhotoFunController::connectOrDisconnectTitleArea(KXAreaAbstract* area, bool connect) const
{
    Q_UNUSED(area)
    Q_UNUSED(connect)
}

void KXPhotoFunController::onAreaContentChanged(KXAreaAbstract* theArea)
{
    if (theArea && theArea->areaType() == SECOND_TEXT_KIND)
        updateCopyTitleTextToSpineOption();
}

bool KXPhotoFunController::isCopyTitleTextToSpineOptionActive() const
{
    QAction* option = KXActionRegistry::instance()->action(TITLE_TO_SPINE);
    return option && option->isChecked();
}

void KXPhotoFunController::updateCopyTitleTextToSpineOption()
{
    if (!isCopyTitleTextToSpineOptionActive())
        return;
    const KXAreaAbstract* spine = model()->spineArea(SPINE_PAGE_TYPES);
    const KXAreaAbstract* title = model()->titleArea();
    // Line breaks count: a title of two lines is no longer what the spine says.
    if (!spine || !title || areaText(spine) != areaText(title))
        KXActionRegistry::instance()->checkAction(TITLE_TO_SPINE, false);
}

void KXPhotoFunController::writeCurrentSceneToPdf()
{
    KXScene* scene = currentScene();
    if (!scene)
        return;
    const QDir home(QDir::homePath());
    const QList<KXPage*> pages = scene->pages();
    for (int i = 0; i < pages.size(); ++i)
        scene->renderPageAsPDF(freePdfName(home, i + 1), pages.at(i), PDF_RENDERING_RULE);
}

// ---- design styles, the left dock's tabs and calendar dates

namespace {
const int MASKS_TAB = 2;
const int THEMES_TAB = 4;
const int CLIPARTS_TAB = 5;
const int DESIGN_STYLES_TAB = 11;
const int BOOK_TEMPLATES_TAB = 18;
const int THEME_CONTENTS_JIG = 64;
// Raising a tab shows or hides the search field above the tabs.
const int SEARCH_FIELD_ACTION = 1400;
}

void KXPhotoFunController::applyStylePartially(const KXDesignStyle& theStyle, const KXSpotColor& theSpotColor)
{
    if (theStyle.isNull())
        return;
    KXDesignStyleTargetDialog dialog(nullptr, model(), theStyle, true);
    if (dialog.exec() == QDialog::Accepted)
        applyStyleToPageRanges(dialog.resultRange(), theStyle, theSpotColor);
}

void KXPhotoFunController::applyStyleToPageRanges(const QList<KXIntRange>& thePageRanges,
                                                  const KXDesignStyle& theStyle, const KXSpotColor& theSpotColor)
{
    KXMacroListOfCommands macro(model());
    macro.beginMacro();
    for (const KXIntRange& range : thePageRanges) {
        KXMacroRemoveStyle(model(), range, nullptr).execute();
        KXMacroApplyStyle application(theStyle, model(), nullptr, range, -1, KXFotosForScenePack(true), 0);
        application.setSelectedUsingSpotColor(theSpotColor);
        application.execute();
    }
    logStyleApply(thePageRanges, theStyle);
    macro.endMacro();
}

void KXPhotoFunController::removeStyle() const
{
    const KXScene* scene = currentScene();
    KXDesignStyle style;
    for (const KXPage* page : scene ? scene->pages() : QList<KXPage*>()) {
        if (page->hasDesignStyle()) {
            style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(page->designStyleID());
            break;
        }
    }
    KXDesignStyleTargetDialog dialog(nullptr, model(), style, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    KXMacroListOfCommands macro(model());
    macro.beginMacro();
    for (const KXIntRange& range : dialog.resultRange())
        KXMacroRemoveStyle(model(), range, nullptr).execute();
    macro.endMacro();
}

void KXPhotoFunController::logStyleApply(const QList<KXIntRange>& thePageRanges, const KXDesignStyle& theStyle) const
{
    KXLogger::instance()->legacyLog(fillStyleLogLine(
        QStringLiteral("ACTION:appyStyle METHOD:menudialog TYPE:%1 COVER:%2 %3 MAXPAGES:%4 DESIGNELEMENTID:%5 NAME:%6"),
        thePageRanges, theStyle, model()->pageCount()));
}

QString KXPhotoFunController::fillStyleLogLine(const QString& line, const QList<KXIntRange>& thePageRanges,
                                               const KXDesignStyle& theStyle, int thePageCount)
{
    bool cover = false;
    QStringList others;
    for (const KXIntRange& range : thePageRanges) {
        if (range.last() == -1)
            cover = true;
        else
            others << range.toLogString();
    }
    if (others.isEmpty())
        others << KXIntRange(0, 0).toLogString();
    return line.arg(theStyle.isBookTemplate() ? QStringLiteral("book") : QStringLiteral("style"))
        .arg(cover ? 1 : 0)
        .arg(others.join(QLatin1Char(' ')))
        .arg(uint(qMax(0, thePageCount)))
        .arg(theStyle.designElementID().toString(), theStyle.visibleName());
}

void KXPhotoFunController::onDesignStyleDroppedOnStoryBoard(const KXDesignStyle& theDesignStyle, bool isCover,
                                                            const KXSpotColor& theSpotColor)
{
    if (isAssistantRunning())
        myAutoBookController->onDesignStyleDropped(theDesignStyle, theSpotColor);
    else
        myDragAndDropController->handleDesignStyleDropEventOnStoryBoard(theDesignStyle, theSpotColor, isCover);
}

void KXPhotoFunController::onApplyingStyleAboutToStart()
{
    emit applyingStyleAboutToStart();
}

void KXPhotoFunController::showBookTemplatePages(const KXDesignStyle& theStyle) const
{
    if (!theStyle.isValid() || !theStyle.isBookTemplate())
        return;
    raiseComponentsTab(KXTabWidgetType(BOOK_TEMPLATES_TAB));
}

bool KXPhotoFunController::pageStyleHasAreaDeco(const QList<KXAreaDecorationPart>& theParts) const
{
    const KXScene* scene = currentScene();
    if (!scene || theParts.isEmpty())
        return false;
    for (const KXPage* page : scene->pages()) {
        if (page->hasDesignStyle())
            return page->styleDefinesDecorationPart(theParts.first());
    }
    return false;
}

void KXPhotoFunController::startFotoBookTemplateSelectionDialog(const KXSpotColor& theSpotcolor)
{
    if (!hasProduct() || !KXEditorSettings::instance()->showMVDDesignChooserDialog()
        || !KXAppearanceConfig::instance()->allowTargetDesignStyleDialog())
        return;
    KXTargetDesignStyleDialog dialog(KXMainWindow::exists() ? KXMainWindow::instance() : nullptr,
                                     designSelectionDialogModelsForMVD(), theSpotcolor, article());
    if (dialog.exec() != QDialog::Accepted) {
        KXLogger::instance()->legacyLog(QStringLiteral("DESIGNSTYLEPREVIEW ACTION:cancel"));
        return;
    }
    const KXDesignStyle chosen = dialog.designStyle();
    applyStyleToPageRanges({model()->rangeOfCoverPages(), model()->rangeOfAllNormalPages()}, chosen, theSpotcolor);
    showBookTemplatePages(chosen);
}

QList<KXDesignStyle> KXPhotoFunController::designSelectionDialogModelsForMVD() const
{
    // Design styles first, then the book templates.
    QList<KXDesignStyle> styles;
    QList<KXDesignStyle> bookTemplates;
    for (const KXDesignStyle& style : KXDesignStyleRegistry::instance()->styles())
        (style.isBookTemplate() ? bookTemplates : styles) << style;
    return styles + bookTemplates;
}

void KXPhotoFunController::scrollToDesignStyle(const KXDesignElementID& theID) const
{
    if (!theID.isValid())
        return;
    KXContentControllerRegistry::instance()->designStyleSelectionController()->jumpTo(theID);
}

void KXPhotoFunController::onAutoBookDefaultStyleApplied(const KXDesignElementID& theId) const
{
    scrollToDesignStyle(theId);
}

void KXPhotoFunController::updateLeftSideTabs(bool firstStart)
{
    KXDockWidgetManager::instance()->updateTabs(model(), firstStart);
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeEditor) {
        details->setVisible(!isAssistantRunning());
        myDetailsDockVisible = details->isVisible();
        KXStoryboardDockWidgetManager::instance()->setVisible(true);
    } else {
        details->setVisible(false);
        myDetailsDockVisible = details->isVisible();
    }
}

void KXPhotoFunController::onTabRaise(const KXTabWidgetType& theTabWidgetType)
{
    myLastRaisedTabType = theTabWidgetType.value();
    KXActionRegistry::instance()->action(SEARCH_FIELD_ACTION)->activate(QAction::Trigger);
    if (isAssistantRunning()) {
        autoBookController()->onTabRaise(theTabWidgetType);
        return;
    }
    if (theTabWidgetType.value() == DESIGN_STYLES_TAB)
        emit bookTemplatesOrStylesTabActive(false);
    else if (theTabWidgetType.value() == BOOK_TEMPLATES_TAB)
        emit bookTemplatesOrStylesTabActive(true);
}

void KXPhotoFunController::onTabRaiseOnDlpClosed(const KXTabWidgetType& theTabWidgetType)
{
    // The download portal's themes are the only designs activated on return.
    if (theTabWidgetType.value() != THEMES_TAB)
        return;
    if (KXContentController* themes = KXContentControllerRegistry::instance()->controller(THEME_CONTENTS_JIG))
        themes->activateLastDownloaded();
}

void KXPhotoFunController::handleRaiseTab(const KXTabWidgetType& theTabWidgetType)
{
    if (isAssistantRunning())
        raiseComponentsTab(theTabWidgetType);
}

void KXPhotoFunController::raiseComponentsTab(const KXTabWidgetType& theTabWidgetType) const
{
    KXDockWidgetManager::instance()->raiseComponentsTab(theTabWidgetType);
}

void KXPhotoFunController::findFotoOnLeftHandSide()
{
    KXFoto foto;
    KXAreaAbstract* area = activeArea();
    if (auto* code = qobject_cast<KXAreaQRCode*>(area))
        foto = code->video();
    else if (auto* photo = qobject_cast<KXAreaFotoAbstract*>(area))
        foto = photo->foto();
    if (!foto.isValid())
        return;
    KXContentControllerRegistry::fotoSelectionController()->selectFoto(foto);
    raiseComponentsTab(KXTabWidgetType(PHOTOS_TAB));
}

void KXPhotoFunController::findDesignElementOnLeftSide()
{
    KXAreaAbstract* area = activeArea();
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    if (auto* clipart = qobject_cast<KXAreaClipart*>(area)) {
        raiseComponentsTab(KXTabWidgetType(CLIPARTS_TAB));
        panes->clipartSelectionController()->selectDecoration(clipart->configuredClipart());
    } else if (auto* maskable = qobject_cast<KXAreaMaskable*>(area)) {
        if (!maskable->hasMask())
            return;
        raiseComponentsTab(KXTabWidgetType(MASKS_TAB));
        panes->passepartoutSelectionController()->selectDecoration(KXConfiguredDecoration(maskable->mask()));
    }
}

void KXPhotoFunController::findOriginalClipartOnLeftSide()
{
    auto* clipart = qobject_cast<KXAreaClipart*>(activeArea());
    if (!clipart)
        return;
    // The registry's clipart, without the area's colours and settings.
    const KXDecorationClipart* original =
        KXDecorationRegistry::instance()->clipart(clipart->configuredClipart().designElementID());
    if (!original)
        return;
    raiseComponentsTab(KXTabWidgetType(CLIPARTS_TAB));
    KXContentControllerRegistry::instance()->clipartSelectionController()->selectDecoration(
        KXConfiguredDecoration(original->designElementID()));
}

void KXPhotoFunController::setStartMonth(int theMonth, int theYear, bool stickPageContent)
{
    const QDate current = model()->startDate();
    const QDate firstOfMonth(theYear, theMonth, 1);
    if (!firstOfMonth.isValid())
        return;
    // 31 January becomes the last day of February.
    const QDate date(theYear, theMonth, qMin(current.isValid() ? current.day() : 1, firstOfMonth.daysInMonth()));
    if (date == current)
        return;
    KXMacroListOfCommands macro(model());
    macro.add(new KXUndoCommandFunModelSetDate(model(), date, stickPageContent));
    macro.execute();
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->update();
}

void KXPhotoFunController::removeRedEyes()
{
    KXLogger::instance()->legacyLog(QStringLiteral("RE"));
    auto* command = new KXUndoCommandAreaListRemoveRedEyes(selectedAreas(), nullptr, nullptr);
    // Without a photo to correct there is no undo step.
    if (command->count() == 0) {
        delete command;
        return;
    }
    KXMacroListOfCommands macro(model());
    macro.add(command);
    macro.execute();
}

void KXPhotoFunController::addPendingSpineTextCommand(KXUndoCommandAreaSetText* command)
{
    if (command)
        myPendingSpineTextCommands << command;
}

void KXPhotoFunController::clearPendingSpineTextCommands()
{
    qDeleteAll(myPendingSpineTextCommands);
    myPendingSpineTextCommands.clear();
}

// The title as one line, the way a spine shows it.
QString KXPhotoFunController::titleTextForSpine() const
{
    const KXAreaAbstract* title = model()->titleArea();
    return title ? areaText(title).replace(QStringLiteral("\n"), QStringLiteral(" ")) : QString();
}

void KXPhotoFunController::onTitleAreaModified(int thePosition, int charsRemoved, int charsAdded)
{
    const QString title = titleTextForSpine();
    const KXAreaAbstract* spine = model()->spineArea(SPINE_PAGE_TYPES);
    const bool spineDiffers = spine && areaText(spine) != title;
    // The whole title put anew as it was (an undo, a reload): the spine
    // text waiting for it still fits.
    const bool sameTitleAgain = thePosition == 0 && charsRemoved == charsAdded && charsAdded == title.size();
    if (sameTitleAgain) {
        for (const KXUndoCommandAreaSetText* command : qAsConst(myPendingSpineTextCommands))
            if (command->newText() == title)
                return;
    }
    if (hasProduct() && spineDiffers && isCopyTitleTextToSpineOptionActive())
        return;
    clearPendingSpineTextCommands();
}

void KXPhotoFunController::copyTitleContentToSpine()
{
    auto* title = qobject_cast<KXAreaText*>(model()->titleArea());
    if (!isCopyTitleTextToSpineOptionActive() || !hasProduct() || !title || myPendingSpineTextCommands.isEmpty())
        return;
    const QString text = titleTextForSpine();
    const KXAreaAbstract* spine = model()->spineArea(SPINE_PAGE_TYPES);
    if (spine && areaText(spine) != text && text.size() <= LONGEST_SPINE_TITLE) {
        KXMacroListOfCommands macro(model());
        macro.beginMacro();
        macro.add(myPendingSpineTextCommands.takeFirst());
        // The copy must not count as a change of the title.
        QTextDocument* document = title->textDocument();
        const bool wasBlocked = document->blockSignals(true);
        macro.execute();
        macro.endMacro();
        document->blockSignals(wasBlocked);
    }
    clearPendingSpineTextCommands();
}

void KXPhotoFunController::printLayoutOnActivePage() const
{
    KXPage* page = activePage();
    if (!page)
        return;
    if (KXAreaAbstract* area = activeArea()) {
        if (KXPage* areaPage = KXPhotoFunPosition(area->page(), area->rect(), area->angle()).normalized().page())
            page = areaPage;
    }
    const KXUnconfiguredTemplate layout = KXTemplateBuilder::buildLayoutTemplate(page, LAYOUT_BUILDING_RULES, 0);
    const QDomDocument xml = KXTemplateWriter().buildXML2FromTemplates(
        {layout}, KXPhotoFunPosition(page, QPointF()).usablePageSize().toSize());
    KXRequestEditor::instance()->informationAboutLayout(xml.toString(2));
}

// ------------------------------------------------------------ spot colour

namespace {
const int SPOT_COLOR_ACTION = 335;
const int TEXT_AREA_KINDS = KXAreaTypeText | KXAreaTypeText2;
// How long the hints over the editor stay.
const int HINT_SECONDS = 15;
const int PRICE_OVERLAY_SECONDS = 10;
const int SPOT_COLOR_ANIMATION_MS = 5000;

void closeOnProgramModeChange(KXEditorOverlayHint* hint)
{
    if (KXApplicationController::exists())
        QObject::connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, hint,
                         &QWidget::close, Qt::UniqueConnection);
}
}

bool KXPhotoFunController::isSpotColorAllowedHere() const
{
    const KXScene* scene = currentScene();
    return scene && scene->isSpotColorAllowed();
}

bool KXPhotoFunController::isSpotColorEnabledHere() const
{
    return isSpotColorAllowedHere() && currentScene()->hasSpotColor();
}

void KXPhotoFunController::handleAnimateSpotColor(int theDuration) const
{
    if (!isSpotColorEnabledHere())
        return;
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->animateSpotColor(theDuration);
}

void KXPhotoFunController::openSpotColorMenu()
{
    KXLogger::instance()->legacyLog(QStringLiteral("SHOW_SPOTCOLOR_MENU"));
    if (KXSpotColorAction* action = spotColorAction())
        action->showPopUp();
}

KXSpotColorAction* KXPhotoFunController::spotColorAction() const
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    return registry->hasAction(SPOT_COLOR_ACTION) ? qobject_cast<KXSpotColorAction*>(registry->action(SPOT_COLOR_ACTION))
                                                  : nullptr;
}

void KXPhotoFunController::setupSpotColor() const
{
    KXSpotColorAction* action = spotColorAction();
    if (!action)
        return;
    action->setSpotColor(model()->spotColor().name());
    for (int value : {1, 2, 4, 8})
        action->setSpotColorTitle(KXSpotColor(value).name(), KXSpotColor(value).displayName());
    auto* self = const_cast<KXPhotoFunController*>(this);
    connect(action, &KXSpotColorAction::pleaseUpdateSpotColorPrices, self, &KXPhotoFunController::updateSpotColorPrices,
            Qt::UniqueConnection);
    // A lambda cannot be a unique connection: the old one goes first.
    disconnect(action, &KXSpotColorAction::spotColorChosen, self, nullptr);
    connect(action, &KXSpotColorAction::spotColorChosen, self,
            [self](const QString& colour) { self->spotColorSelected(KXSpotColor(colour)); });
}

QString KXPhotoFunController::spotColorPrice(const KXSpotColor& color, const KXArticlePriceCalculator* calculator) const
{
    if (calculator)
        return calculator->priceOfSpotColor(color).fullText(true, false, false);
    const KXArticlePriceCalculator own(article(), 0);
    return own.priceOfSpotColor(color).fullText(true, false, false);
}

void KXPhotoFunController::updateSpotColorPrices()
{
    KXSpotColorAction* action = spotColorAction();
    if (!action)
        return;
    const KXArticlePriceCalculator calculator(article(), 0);
    for (int value : {1, 4, 2, 8})
        action->setSpotColorPrice(KXSpotColor(value).name(), spotColorPrice(KXSpotColor(value), &calculator));
}

void KXPhotoFunController::setSpotColorPriceOverlayVisible(bool visible, const KXMoney& price)
{
    if (!visible) {
        mySpotColorPriceOverlay->close();
        return;
    }
    mySpotColorPriceOverlay->setText(price.fullText(true, false, false));
    mySpotColorPriceOverlay->show();
    mySpotColorPriceOverlay->closeAfter(PRICE_OVERLAY_SECONDS);
}

void KXPhotoFunController::showPriceHasChangedPopup(const KXSpotColor& color)
{
    const KXMoney price = KXArticlePriceCalculator(article(), 0).priceOfSpotColor(color);
    if (isAssistantRunning() && !(price == myLastSpotColorPrice))
        setSpotColorPriceOverlayVisible(true, price);
    myLastSpotColorPrice = price;
}

void KXPhotoFunController::spotColorSelected(const KXSpotColor& theSpotColor)
{
    KXLogger* logger = KXLogger::instance();
    logger->logAction(SPOT_COLOR_ACTION);
    logger->legacyLog(QStringLiteral("SPOTCOLOR ACTION:select VALUE:%1").arg(theSpotColor.encode()));
    const QHash<KXAreaAbstract*, QString> before = areasFontFamilies();
    KXModel* product = model();
    KXMacroListOfCommands outer(product);
    outer.beginMacro();
    KXMacroListOfCommands inner(product);
    inner.add(new KXUndoCommandSetSpotColor(product, theSpotColor));
    if (theSpotColor.isValid()) {
        auto* decoration = new KXUndoCommandAreaSetDecoration(
            selectedAreas(), KXUndoCommandAreaSetDecoration::SPOT_COLOR_PART, true, TEXT_AREA_KINDS);
        if (decoration->count() > 0)
            inner.add(decoration);
        else
            delete decoration;
    }
    inner.execute();
    if (theSpotColor.isValid()) {
        for (KXPage* page : product->pagesWithSpotColorAllowed())
            for (KXAreaAbstract* area : page->areas())
                emit area->areaChanged();
        handleAnimateSpotColor(SPOT_COLOR_ANIMATION_MS);
    }
    KXTextFormatController::instance()->updateTextControls();
    myActionStateController->updateSpotColorActions();
    notifyFontFamilyMightHaveChanged(theSpotColor, before);
    notifySpotColorGloss(theSpotColor);
    if (!selectedAreas().isEmpty())
        myActionStateController->handleSelectedAreasChanged(selectedAreas());
    if (isAssistantRunning())
        myAutoBookController->updateBookPrice();
    updateSpotColorPrices();
    outer.endMacro();
    emit spotColorChanged(theSpotColor);
}

void KXPhotoFunController::setSpotColor(const KXSpotColor& color)
{
    spotColorSelected(color);
    KXSpotColorAction* action = spotColorAction();
    if (action && model()->spotColor() == color)
        action->setSpotColor(color.name());
}

void KXPhotoFunController::spotColorChangeRequested(const KXSpotColor& color)
{
    if (color != model()->spotColor() && color.isValid()) {
        setSpotColor(color);
        if (KXSpotColorAction* action = spotColorAction(); action && action->isEnabled())
            showSpotColorPopUp();
    }
    showPriceHasChangedPopup(color);
}

void KXPhotoFunController::spotColorsChangeRequested(const QList<KXSpotColor>& colors)
{
    if (colors.contains(model()->spotColor())) {
        // The kept colour's price, not the first recommendation's.
        showPriceHasChangedPopup(model()->spotColor());
        return;
    }
    if (colors.isEmpty()) {
        setSpotColor(KXSpotColor());
        showPriceHasChangedPopup(KXSpotColor());
        return;
    }
    setSpotColor(colors.first());
    if (KXSpotColorAction* action = spotColorAction(); action && action->isEnabled())
        showSpotColorPopUp();
    showPriceHasChangedPopup(colors.first());
}

QHash<KXAreaAbstract*, QString> KXPhotoFunController::areasFontFamilies() const
{
    QHash<KXAreaAbstract*, QString> families;
    const KXScene* scene = currentScene();
    if (!scene)
        return families;
    for (KXAreaAbstract* area : scene->areas()) {
        if (auto* text = qobject_cast<KXAreaText*>(area)) {
            bool mixed = false;
            families.insert(area, text->detectFontFamily(text->html(), QString(), &mixed));
        }
    }
    return families;
}

void KXPhotoFunController::notifyFontFamilyMightHaveChanged(const KXSpotColor& color,
                                                            const QHash<KXAreaAbstract*, QString>& before) const
{
    KXEditorOverlayHint* hint = KXEditorOverlayHint::fontFamilyChangedOnSpotColor();
    const KXScene* scene = currentScene();
    bool changed = false;
    if (!isAssistantRunning() && color.value() != 0 && scene &&
        scene->areas().filter(TEXT_AREA_KINDS).containsVisibleSpotColor())
        changed = !areValuesEqual(before, areasFontFamilies());
    hint->showOnfulfilled(changed, HINT_SECONDS);
    closeOnProgramModeChange(hint);
}

void KXPhotoFunController::notifySpotColorGloss(const KXSpotColor& color)
{
    // The colour before: the first one ever passed, then the last one.
    if (!myPreviousGlossSpotColor)
        myPreviousGlossSpotColor = color;
    const KXSpotColor previous = *myPreviousGlossSpotColor;
    const KXScene* scene = currentScene();
    const bool fromOtherInkToGold =
        scene && scene->isCover() && color.value() == 1 && (previous.value() & (2 | 4 | 8)) != 0;
    KXEditorOverlayHint* hint = KXEditorOverlayHint::spotColorGlossNotification();
    hint->showOnfulfilled(fromOtherInkToGold, HINT_SECONDS);
    closeOnProgramModeChange(hint);
    myPreviousGlossSpotColor = color;
}

// ---- actions, assistant hand-over and the view

namespace {
const int HOME_PAGE_ACTION = 38;
const int SURROUNDING_3D_ACTION = 501;
const int AREA_ACTION_PERFORMED_ACTION = 1175;
const int FOTOS_DROPPED_OFF_AREA_ACTION = 1176;
const int DECORATION_HELP_ACTION = 1178;
const int STYLED_DECORATION_HELP_ACTION = 1179;
const int QUALITY_LIGHT_ACTION = 105;
const int DESIGN_STYLES_JIG = 2048;
// Photo and background photo areas (area type mask 6) with a photo in them.
const int PHOTO_AREA_TYPES = 6;
const int FILLED = 2;
// The decoration part a design style gives its photo areas.
const int STYLE_AREA_DECORATION = 55;
const int TOUR_SCENARIO = 1;
const int TOUR_HELP_TYPE = 3;
const double TOUR_VERSION = 1.3;
const int MAIN_WINDOW_GEOMETRY_DELAY_MS = 400;
const int STORYBOARD_BOTTOM = 4;
}

void KXPhotoFunController::wireWithSelectionControllers()
{
    // The layouts and theme contents switch the calendar's template group.
    for (KXContentController* pane : KXContentControllerRegistry::instance()->selectionControllerList()) {
        const bool switchesGroup = qobject_cast<KXTemplateSelectionControllerLayouts*>(pane)
                                   || qobject_cast<KXTemplateSelectionControllerThemeContents*>(pane);
        pane->wireController(this, switchesGroup ? "1selectDifferentTemplateCategoryGroupForCalendar()" : nullptr);
    }
}

// The style panes change no product themselves: what they announce is
// applied here, by the drag-and-drop controller and the assistant.
void KXPhotoFunController::connectStyleSelectionControllers()
{
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    KXBookTemplatePagesSelectionController* pages = panes->bookTemplatePagesSelectionController();
    for (KXDesignStyleSelectionControllerAbstract* styles :
         {static_cast<KXDesignStyleSelectionControllerAbstract*>(panes->designStyleSelectionController()),
          static_cast<KXDesignStyleSelectionControllerAbstract*>(panes->bookTemplatesSelectionController())}) {
        connect(styles, &KXDesignStyleSelectionControllerAbstract::styleActivated, myDragAndDropController,
                &KXDragAndDropController::applyStyleOnEntireProduct);
        connect(styles, &KXDesignStyleSelectionControllerAbstract::pleaseApplyStylePartially, this,
                &KXPhotoFunController::applyStylePartially);
        connect(myAutoBookController, &KXAutoBookController::styleChanged, styles,
                &KXDesignStyleSelectionControllerAbstract::storeLastApplied);
        connect(myAutoBookController, &KXAutoBookController::assistantRunning, styles,
                &KXDesignStyleSelectionControllerAbstract::setTrackLastAppliedDesignElement);
    }
    connect(panes->designStyleSelectionController(), &KXDesignStyleSelectionControllerAbstract::styleActivated,
            myAutoBookController, &KXAutoBookController::onDesignStyleDropped);
    connect(panes->bookTemplatesSelectionController(), &KXDesignStyleSelectionControllerAbstract::showBookTemplatePages,
            pages, &KXBookTemplatePagesSelectionController::onBookTemplateChange);
    connect(pages, &KXBookTemplatePagesSelectionController::bookTemplatePageDoubleClicked, myDragAndDropController,
            &KXDragAndDropController::applyBookTemplatePage);
}

void KXPhotoFunController::connectAutoBookController()
{
    KXAutoBookController* assistant = myAutoBookController;
    connect(assistant, &KXAutoBookController::aboutToStartAssistant, KXDockWidgetManager::instance(),
            &KXDockWidgetManager::saveLeftDockWidgetContainerWidth);
    connect(assistant, &KXAutoBookController::assistantRunning, this, &KXPhotoFunController::onAssistantRunning);
    connect(assistant, &KXAutoBookController::pleaseCollapseStoryBoard, this,
            &KXPhotoFunController::hideStoryboardTemporarily);
    connect(assistant, &KXAutoBookController::pleaseRaiseTab, this, &KXPhotoFunController::handleRaiseTab);
    connect(assistant, &KXAutoBookController::pleaseAnimateSpotColor, this,
            &KXPhotoFunController::handleAnimateSpotColor);
    connect(
        assistant, &KXAutoBookController::assistantLeftForWelcomePage, this,
        [this] {
            if (QAction* home = action(HOME_PAGE_ACTION))
                home->trigger();
        },
        Qt::QueuedConnection);
    qRegisterMetaType<KXDesignElementID>("KXDesignElementID");
    connect(assistant, &KXAutoBookController::defaultStyleApplied, this,
            &KXPhotoFunController::onAutoBookDefaultStyleApplied, Qt::QueuedConnection);
    connect(assistant, &KXAutoBookController::assistantLeft, this, &KXPhotoFunController::leavingAssistant);
}

void KXPhotoFunController::observeDockWidgetManager()
{
    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    connect(docks, &KXDockWidgetManager::tabRaised, this, &KXPhotoFunController::onTabRaise);
    connect(docks, &KXDockWidgetManager::tabRaisedOnDlpClosed, this, &KXPhotoFunController::onTabRaiseOnDlpClosed);
}

void KXPhotoFunController::observeApplicationController()
{
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXPhotoFunController::hideTakeATour);
}

QList<QMenu*> KXPhotoFunController::createAdditionalContextMenus(QWidget* parent) const
{
    return KXMenuFactory::instance()->createAdditionalContextMenus(parent, activeArea());
}

void KXPhotoFunController::updateTextRelatedActions()
{
    myActionStateController->updateTextRelatedActions(selectedAreas());
}

QAction* KXPhotoFunController::action(int actionType) const
{
    return KXActionRegistry::instance()->action(actionType);
}

void KXPhotoFunController::onAssistantRunning(bool theIsRunning)
{
    emit assistantIsRunning(theIsRunning);
    // The assistant's changes are no steps the user can undo, nor its end.
    currentUndoController()->clearUndoStack();
    KXDockWidgetManager::instance()->setAssistantRunning(theIsRunning);
    if (QAction* surrounding = action(SURROUNDING_3D_ACTION))
        surrounding->setChecked(true);
    KXEditorSettings::instance()->setShow3dSurrounding(true);
    QWidget* window = KXMainWindowHandle::mainWindow();
    if (theIsRunning) {
        KXInfoWindowVideoDialogController::instance()->disable();
        if (window)
            window->setProperty(KXHelpSystem::helpSystemTopicPropertyName(), QStringLiteral("assistant_photobook"));
        KXDetailsDockWidgetManager::instance()->setVisible(false);
        if (KXContentController* styles = KXContentControllerRegistry::instance()->controller(DESIGN_STYLES_JIG))
            styles->changeCategory();
    } else {
        if (KXApplicationController::instance()->currentModeID() == KXProgramModeEditor)
            updateLeftSideTabs(false);
        KXInfoWindowVideoDialogController::instance()->enable();
        if (window)
            window->setProperty(KXHelpSystem::helpSystemTopicPropertyName(), QString());
    }
    myLastSpotColorPrice = KXMoney(0);
    setSpotColorPriceOverlayVisible(false, KXMoney(0));
    if (window)
        QTimer::singleShot(MAIN_WINDOW_GEOMETRY_DELAY_MS, window, [window] { window->updateGeometry(); });
}

void KXPhotoFunController::startAssistantFromSplitPage(const KXDesignElementID& dId)
{
    if (!myAutoBookController->initProduct(article(), model()->countUsedPagesFromFront(), dId))
        return;
    emit myAutoBookController->invokedFromSplitPage();
    mySkipNextTour = false;
    KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(STORYBOARD_BOTTOM));
    KXMainWindowHandle::setAssistantIsRunning(true);
}

void KXPhotoFunController::leavingAssistant()
{
    KXMainWindowHandle::setAssistantIsRunning(false);
    showTakeATour();
    KXDetailsDockWidgetManager::instance()->showAndRaiseUnconditionally();
}

void KXPhotoFunController::leaveAssistant() const
{
    myAutoBookController->onPleaseQuitAssistant();
}

void KXPhotoFunController::hideTakeATour(KXProgramModeID theMode)
{
    if (theMode != KXProgramModeEditor)
        proactiveHelp()->resetPendingAdvicesAndClose();
}

KXProactiveHelpController* KXPhotoFunController::proactiveHelp() const
{
    return KXProactiveHelpController::instance();
}

void KXPhotoFunController::handleProactiveHelpForDecorations()
{
    if (selectedAreas().filter(PHOTO_AREA_TYPES, FILLED, true).isEmpty())
        return;
    if (!isCurrentArticleClass(KXArticleClass(PHOTO_BOOK_CLASS))) {
        action(DECORATION_HELP_ACTION)->trigger();
        return;
    }
    if (pageStyleHasAreaDeco({KXAreaDecorationPart(STYLE_AREA_DECORATION)}))
        action(STYLED_DECORATION_HELP_ACTION)->trigger();
}

void KXPhotoFunController::gotoHomePage() const
{
    if (QAction* home = action(HOME_PAGE_ACTION))
        home->activate(QAction::Trigger);
}

void KXPhotoFunController::onAreaActionPerformed()
{
    // Only the action's listeners are told; it is neither triggered nor checked.
    if (QAction* performed = action(AREA_ACTION_PERFORMED_ACTION))
        emit performed->triggered(true);
}

void KXPhotoFunController::onFotosDroppedOffArea()
{
    if (QAction* dropped = action(FOTOS_DROPPED_OFF_AREA_ACTION))
        dropped->trigger();
}

void KXPhotoFunController::setEditorZoomFactor(int zoomFactor)
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    KXScene* scene = currentScene();
    if (!canvas || !canvas->activePage() || !scene)
        return;
    const QSize usable = scene->usableSize();
    const KXAreaAbstractList selected = selectedAreas();
    // The selection stays in view: its centre, relative to the double page, goes to the middle.
    if (!selected.isEmpty() && !usable.isEmpty()) {
        const QRectF box = selected.boundingRect(true);
        canvas->setViewCenter(QPointF((box.x() + 0.5 * box.width()) / usable.width(),
                                      (box.y() + 0.5 * box.height()) / usable.height()));
    }
    canvas->setZoomFactor(zoomFactor);
}

void KXPhotoFunController::onZoomFactorChange(int theZoomFactor)
{
    setEditorZoomFactor(theZoomFactor);
}

void KXPhotoFunController::setZoomFactor(double factor)
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->setZoomFactor(qRound(factor * 100));
}

int KXPhotoFunController::currentZoomFactor() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->zoomFactor() : 100;
}

void KXPhotoFunController::onTiltChange(int theTilt)
{
    KXScene* start = model()->editorStartScene();
    if (!start)
        return;
    start->setTiltAngle(theTilt >= 0 ? theTilt % 360 : 360 - (-theTilt % 360));
}

void KXPhotoFunController::tiltView()
{
    KXScene* scene = currentScene();
    if (!scene)
        return;
    scene->toggleTilt();
    emit pageTiltChanged();
}

bool KXPhotoFunController::currentSceneIsOrthogonallyTilted() const
{
    const KXScene* scene = currentScene();
    return scene && scene->tilt().isNotNull() && scene->tilt().isDividableBy90Degree();
}

void KXPhotoFunController::showAdorner(bool visible)
{
    KXScene* start = model()->editorStartScene();
    if (!start)
        return;
    KXGraphicsAdorner* adorner = start->graphicsAdorner();
    adorner->setAutomaticVisibility(visible);
    adorner->setVisible(visible);
    adorner->updateAdornerHandles();
}

void KXPhotoFunController::hideAdorner()
{
    showAdorner(false);
}

int KXPhotoFunController::tiltToShowSpineHorizontal() const
{
    const KXAreaAbstract* area = activeArea();
    const int rotation = area ? area->rotation().degrees() : 0;
    if (rotation == 90)
        return -90;
    if (rotation == 270)
        return 90;
    return 0;
}

int KXPhotoFunController::spineWidthInView() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    auto* text = qobject_cast<KXAreaText*>(activeArea());
    QGraphicsItem* item = canvas && text ? canvas->graphicsItem(text) : nullptr;
    if (!item)
        return 0;
    const QRect inView = canvas->mapFromScene(item->sceneBoundingRect()).boundingRect();
    return qMax(inView.width(), inView.height());
}

int KXPhotoFunController::spineIdealZoomFactor() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    const int current = currentZoomFactor();
    if (!canvas)
        return current;
    const int target = int(0.9 * canvas->width());
    const int spine = spineWidthInView();
    if (spine == 0 || spine >= target)
        return current;
    return int(target * (double(current) / spine));
}

void KXPhotoFunController::checkIfZoomIsRequired()
{
    myZoomBeforeSpineZoom = currentZoomFactor();
    mySpineZoomTarget = spineIdealZoomFactor();
    mySpineZoomApplied = myZoomBeforeSpineZoom < mySpineZoomTarget;
}

void KXPhotoFunController::runTimeLine(QTimeLine* timeLine, QTimeLine::Direction direction)
{
    timeLine->stop();
    timeLine->setDirection(direction);
    timeLine->start();
}

void KXPhotoFunController::setGraphicsView(KXGraphicsPagesView* view)
{
    myGraphicsPagesView = view;
    if (!view)
        return;
    KXDropTargetPainter::instance()->addListener(view->viewport(),
                                                 {KXDesignStyleList::mimeType(),
                                                  QStringLiteral("text/tav.bookTemplatesDesignElementId"),
                                                  QStringLiteral("text/tav.bookTemplatesDoublePageIndex")});
    myAreaPositionController->watch(view);
    // The quality light is drawn on the canvas: switching it repaints.
    connect(action(QUALITY_LIGHT_ACTION), &QAction::toggled, view->viewport(), qOverload<>(&QWidget::update));
}

KXStoryboardLocation KXPhotoFunController::effectiveStoryboardLocation() const
{
    if (model()->scenes().size() == 1)
        return KXStoryboardLocation::fromValue(1);
    const KXStoryboardLocation chosen = KXEditorSettings::instance()->storyboardLocation();
    if (model()->forbidsFullStoryboard() && chosen.value() == 8)
        return KXStoryboardLocation::fromValue(STORYBOARD_BOTTOM);
    return chosen;
}

void KXPhotoFunController::onStoryBoardIconDoubleClicked(const QModelIndex&)
{
    if (effectiveStoryboardLocation().value() == 8)
        KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(STORYBOARD_BOTTOM));
}

void KXPhotoFunController::pressedAnywhereButNotAnyTextEditingControll()
{
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeEditor)
        model()->sendRequestToRestoreSpinePageOrientation();
}

void KXPhotoFunController::highlightFotoInView(const KXFoto& foto)
{
    myPageNavigation->highlightFotoInView(foto);
}

void KXPhotoFunController::hideStoryboardTemporarily()
{
    qDebug() << "the assistant asks to collapse the storyboard; it stays as it is";
}

// ---- saving, the cart and conversion

void KXPhotoFunController::createZoomTimeLine()
{
    myZoomTimeLine = new QTimeLine(300, this);
}

void KXPhotoFunController::createTiltTimeLine()
{
    myTiltTimeLine = new QTimeLine(300, this);
}

bool KXPhotoFunController::putCurrentModelIntoCart() const
{
    if (!hasProduct())
        return false;
    KXModel* product = model();
    const bool required = product->bundledProjectRequired();
    std::unique_ptr<KXModel> partner;
    if (!findBundledModelInOrder(product)) {
        partner.reset(loadBundledModel(product));
        if (!partner && required) {
            KXRequestEditor::instance()->warnBundledProjectNotFound(true);
            return false;
        }
        if (!partner && product->belongsToBundle())
            KXRequestEditor::instance()->warnBundledProjectNotFound(required);
        ensureUniqueBundleIds(product, partner.get());
    }
    // A required partner is ordered first: the cart gives the second of a
    // bundle the first one's amount.
    QList<KXModel*> products{product};
    if (partner) {
        if (required)
            products.prepend(partner.get());
        else
            products.append(partner.get());
    }
    for (KXModel* each : products) {
        if (!putModelIntoCart(each))
            return false;
    }
    return true;
}

namespace {
void removePreviewOf(const KXItemPrintFun* item)
{
    if (!item->iconFile().filePath().isEmpty())
        KXCartPreviewWriter::instance()->remove(item->iconFile().absoluteFilePath());
}
}

bool KXPhotoFunController::putModelIntoCart(KXModel* product) const
{
    if (!product)
        return false;
    const QDir cart(KXDirectoryConfig::shopCartPath());
    cart.mkpath(QStringLiteral("."));
    const QFileInfo file =
        KXUniqueFilenameMaker::makeUniqueFileName(QFileInfo(cart.filePath(QStringLiteral("part.vbk"))), true);
    // The user is warned of a full disk; writing is tried all the same.
    KXDiskSpaceChecker().check(file.absoluteDir(), 4, KXModelLoadController::occupiedDiskSpaceInKB(product));
    // The cart gets a product of its own, as it would read it from its copy:
    // the editor keeps editing (and, on leaving, empties) its product, which
    // it owns as a child, while the item shares its copy with the cart's
    // readers and frees it with the last of them. So nothing is freed twice,
    // and what the cart holds is what its file holds.
    KXItemPrintFun::startReadingPreviewPhotos(product);
    std::shared_ptr<KXModel> copy(KXModelLoadController::copyProduct(*product));
    if (!copy)
        return false;
    auto* item = new KXItemPrintFun(copy);
    KXErrorHistory errors;
    if (!item->saveModel(&errors, file)) {
        KXRequestDiskAccess::instance()->saveForShopCartFailed(errors);
        removePreviewOf(item);
        delete item;
        return false;
    }
    copy->setFile(file.absoluteFilePath());
    item->setSaveFile(file);
    // The item wrote its preview when it was made: the copy shows the same.
    if (!addItemToCart(item)) {
        // Nothing of a refused item stays in the cart folder.
        QFile::remove(file.absoluteFilePath());
        removePreviewOf(item);
        delete item;
        return false;
    }
    if (product->belongsToBundle())
        KXProjectRegistry::instance()->setPath(product->projectId(), QUrl::fromLocalFile(file.absoluteFilePath()));
    return true;
}

void KXPhotoFunController::putItemIntoCart(KXItemPrintFun* item) const
{
    addItemToCart(item);
}

KXOrderItem* KXPhotoFunController::addItemToCart(KXItemPrintFun* item) const
{
    KXOrderItem* position = item ? KXOrderGroup::instance()->addItem(item, item->article(), 1) : nullptr;
    if (!position) {
        KXRequestDiskAccess::instance()->fileCopyFailedNoMedium();
        return nullptr;
    }
    // The item lives as long as its cart position.
    item->setParent(position);
    return position;
}

void KXPhotoFunController::setKeyboardModifierSource(std::function<Qt::KeyboardModifiers()> source)
{
    myKeyboardModifiers = std::move(source);
}

void KXPhotoFunController::completeSave()
{
    KXModel* product = model();
    if (!product->projectIdentifier().isValid())
        product->setProjectIdentifier(KXProjectIdentifier::create());
    const KXProjectIdentifier id = product->projectIdentifier();
    KXProjectIdentifierRegistry* ids = KXProjectIdentifierRegistry::instance();
    if (!ids->isFinal(id)) {
        ids->finalize(id);
        id.log(QStringLiteral("makeIdFinal"));
    }
    updateRegistry(id);
    product->logFillLevel();
    setModelDirty(false);
}

bool KXPhotoFunController::savePhotoFunProduct()
{
    static bool thisMethodIsAlreadyRunning = false;
    if (thisMethodIsAlreadyRunning || !hasProduct())
        return false;
    thisMethodIsAlreadyRunning = true;
    const Qt::KeyboardModifiers modifiers =
        myKeyboardModifiers ? myKeyboardModifiers() : QGuiApplication::queryKeyboardModifiers();
    bool saved;
    if (QFileInfo::exists(model()->file()) && modifiers != Qt::ShiftModifier && !modelFileInTemporaryDirectory())
        saved = savePhotoFunProductWhenFileExists();
    else
        saved = savePhotoFunProductAs();
    thisMethodIsAlreadyRunning = false;
    return saved;
}

bool KXPhotoFunController::savePhotoFunProductAs()
{
    KXModel* product = model();
    const KXProjectIdentifier oldId = product->projectIdentifier();
    const bool written = KXModelLoadController::instance()->saveProjectAs(product);
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    if (written) {
        if (KXMainWindow::exists())
            KXMainWindow::instance()->updateWindowTitle(product->title());
        setModelDirty(false);
        const KXFotoSettings* fotoSettings = KXFotoSettings::instance();
        registry->setExternalProject(oldId, fotoSettings->externalProjectID(), QUrl(fotoSettings->dedurExportPath()));
        const KXProjectIdentifier newId = product->projectIdentifier();
        if (newId == oldId)
            updateRegistry(newId);
        else
            registry->cloneEntry(oldId, newId, QFileInfo(product->file()).absoluteFilePath());
        myActionStateController->checkSaveFunction();
    }
    if (product->belongsToBundle() && !registry->projectFileExists(product->bundledProjectIdentifier()))
        savePhotoFunBundledProject();
    return written;
}

bool KXPhotoFunController::savePhotoFunProductWhenFileExists()
{
    if (!canWeSaveNow())
        return false;
    KXModel* product = model();
    const QDir folder = QFileInfo(product->file()).absoluteDir();
    bool saved;
    if (KXDiskSpaceChecker().check(folder, 0, KXModelLoadController::occupiedDiskSpaceInKB(product))) {
        KXErrorHistory errors;
        saved = KXModelLoadController::saveToFile(product, &errors);
        if (!saved) {
            // Qt's reasons are English and technical: they go to the log and the details.
            qWarning().noquote() << "saving the project failed:" << product->file() << errors.toString();
            KXRequestDiskAccess::instance()->saveFailed(errors, product->file());
        }
        else if (KXMainWindow::exists())
            KXMainWindow::instance()->updateWindowTitle(product->title());
    } else {
        saved = savePhotoFunProductAs();
    }
    if (saved && product->belongsToBundle()
        && !KXProjectRegistry::instance()->projectFileExists(product->bundledProjectIdentifier()))
        savePhotoFunBundledProject();
    return saved;
}

bool KXPhotoFunController::canWeSaveNow()
{
    if (myProductSavingDelay->isActive())
        return false;
    if (!myZoomTimeLine || myZoomTimeLine->state() != QTimeLine::Running)
        return true;
    myProductSavingDelay->start();
    return false;
}

bool KXPhotoFunController::savePhotoFunBundledProject()
{
    KXModel* product = model();
    const bool required = product->bundledProjectRequired();
    const KXProjectIdentifier id = product->projectIdentifier();
    const KXProjectIdentifier partnerId = product->bundledProjectIdentifier();
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    QString path = registry->path(id.projectID()).toLocalFile();
    if (path.isEmpty())
        path = product->file();
    // A product never saved has no place for its partner's file yet.
    if (path.isEmpty())
        return false;
    const QString bundlePath = KXModelLoadController::extendedFilePathForBundledProjects(path, !required);
    const KXOrderItem* position = KXOrderGroup::instance()->findOrderItem(partnerId);
    const auto* item = position ? qobject_cast<KXItemPrintFun*>(position->orderedItem()) : nullptr;
    KXModel* partner = item ? item->model() : nullptr;
    if (!partner)
        return false;
    partner->setBundledProjectIdentifier(id, product);
    KXErrorHistory errors;
    QDir().mkpath(QFileInfo(bundlePath).absolutePath());
    const bool saved = KXModelLoadController::saveToFile(partner, QFileInfo(bundlePath), 1, &errors);
    registry->setPath(partnerId.projectID(), QUrl::fromLocalFile(bundlePath));
    return saved;
}

bool KXPhotoFunController::modelFileInTemporaryDirectory() const
{
    const QString folder = QFileInfo(model()->file()).absoluteDir().canonicalPath();
    const QString temporary = QDir(KXBasisSettings::instance()->temporaryDirectory()).canonicalPath();
    return !folder.isEmpty() && !temporary.isEmpty() && folder.contains(temporary);
}

void KXPhotoFunController::updateRegistry(const KXProjectIdentifier& id)
{
    const KXModel* product = model();
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    registry->setPath(id.projectID(), QUrl::fromLocalFile(QFileInfo(product->file()).absoluteFilePath()));
    registry->setLastPage(id.projectID(), myPageNavigation->currentIndex());
    registry->setProductName(id.projectID(), product->article().orderTxtName());
    registry->setTitle(id, product->title(), true);
    registry->increaseSavedCounter(id);
}

QString KXPhotoFunController::fixIfXvbk(const QString& folder)
{
    if (!folder.endsWith(QLatin1String(".xvbk")))
        return folder;
    return QFileInfo(folder).absolutePath();
}

void KXPhotoFunController::uploadProject()
{
    KXModelLoadController::instance()->uploadProject(model(), false);
    myActionStateController->updateOnlineProjectActions(true);
}

void KXPhotoFunController::updateOnlineProject()
{
    KXModelLoadController::instance()->uploadProject(model(), true);
    myActionStateController->updateOnlineProjectActions(true);
}

void KXPhotoFunController::downloadProject()
{
    KXModelLoadController::instance()->downloadProject();
    myActionStateController->updateOnlineProjectActions(KXApplicationController::instance()->currentModeID()
                                                        == KXProgramModeEditor);
}

KXModel* KXPhotoFunController::findBundledModelInOrder(KXModel* product) const
{
    if (!product || product->hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS)))
        return nullptr;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    if (cart->findOrderItem(product->projectIdentifier()))
        return nullptr;
    const KXOrderItem* position = cart->findOrderItem(product->bundledProjectIdentifier());
    const auto* item = position ? qobject_cast<KXItemPrintFun*>(position->orderedItem()) : nullptr;
    return item ? item->model() : nullptr;
}

KXModel* KXPhotoFunController::loadBundledModel(KXModel* product) const
{
    const KXProjectIdentifier partnerId = product->bundledProjectIdentifier();
    if (!partnerId.isValid())
        return nullptr;
    const QFileInfo file(KXProjectRegistry::instance()->searchBundledProject(partnerId, product->file()));
    if (!file.exists() || !file.isFile())
        return nullptr;
    std::unique_ptr<KXModel> partner(KXModelLoadController::instance()->loadProjectFromFile(file, KXModelLoadNormal, true));
    if (!partner)
        return nullptr;
    const auto* slipcase = qobject_cast<KXModelSlipcase*>(product) ? qobject_cast<KXModelSlipcase*>(product)
                                                                     : qobject_cast<KXModelSlipcase*>(partner.get());
    const KXModel* book = qobject_cast<KXModelFotoBook*>(product) ? product
                                                                  : qobject_cast<KXModelFotoBook*>(partner.get());
    if (!slipcase || !book)
        return nullptr;
    const bool fits = (product->article().canBeAddedTo(partner->article())
                       || partner->article().canBeAddedTo(product->article()))
                      && book->pageCount() == slipcase->pageCountOfBundledBook();
    if (!fits) {
        product->removeBundledProjectIdentifier();
        return nullptr;
    }
    partner->setBundledProjectIdentifier(product->projectIdentifier(), product);
    return partner.release();
}

void KXPhotoFunController::ensureUniqueBundleIds(KXModel* product, KXModel* partner) const
{
    if (!product || !partner)
        return;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    const KXProjectIdentifier oldProductId = product->projectIdentifier();
    const KXProjectIdentifier oldPartnerId = partner->projectIdentifier();
    if (!cart->anyOrderContainsProjectId(oldProductId) && !cart->anyOrderContainsProjectId(oldPartnerId))
        return;
    const KXProjectIdentifier newProductId = KXProjectIdentifier::create();
    const KXProjectIdentifier newPartnerId = KXProjectIdentifier::create();
    product->setProjectIdentifier(newProductId);
    product->setBundledProjectIdentifier(newPartnerId, nullptr);
    partner->setProjectIdentifier(newPartnerId);
    partner->setBundledProjectIdentifier(newProductId, nullptr);
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    registry->cloneEntry(oldProductId, newProductId, QFileInfo(product->file()).absoluteFilePath());
    registry->cloneEntry(oldPartnerId, newPartnerId, QFileInfo(partner->file()).absoluteFilePath());
}

KXModelConversionResult KXPhotoFunController::convert(const KXConfiguredArticle& target, bool silently)
{
    const KXModelConversionResult result = model()->convertTo(target, myPageNavigation->currentScene(), silently);
    if (result.isSuccess()) {
        currentUndoController()->clearUndoStack();
        myPageNavigation->emitLayoutAndBackgroundPageTypeChanged();
        emit priceMayHaveChanged();
    }
    return result;
}

void KXPhotoFunController::editCopy(KXModel* theModel, KXArticle theTargetArticle)
{
    if (!theModel)
        return;
    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    const QString name = KXModelLoadController::guessSaveName(theModel);
    QString folder = platform->documentsFolderIsDefaultProjectFolder()
                         ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         : KXDiskAccessSettings::instance()->lastDirectory(2);
    folder = fixIfXvbk(folder);
    QString path = QDir(folder).absoluteFilePath(name.simplified());
    if (platform->projectsAreBundleFolders())
        path.replace(QLatin1String(".vbk"), QLatin1String(".xvbk/data.vbk"));
    path = KXUniqueFilenameMaker::makeHumanCompatibleUniqueFileName(QFileInfo(path)).absoluteFilePath();
    if (!path.isEmpty() && platform->projectsAreBundleFolders()) {
        QDir().mkpath(path);
        platform->announceBundleFolder(QUrl::fromLocalFile(QDir(path).canonicalPath()));
        path += QStringLiteral("/data.vbk");
    }
    // The copy is written as a project of its own: for the time of the
    // write the product has another id and, without a required partner,
    // no link to it.
    const bool required = theModel->bundledProjectRequired();
    const KXProjectIdentifier partnerId = theModel->bundledProjectIdentifier();
    if (!required)
        theModel->removeBundledProjectIdentifier();
    const KXProjectIdentifier oldId = theModel->projectIdentifier();
    const QString oldFile = theModel->file();
    const bool wasModified = theModel->isModified();
    theModel->setProjectIdentifier(KXProjectIdentifier::create());
    KXErrorHistory errors;
    KXModelLoadController::saveToFile(theModel, QFileInfo(path), 1, &errors);
    const KXProjectIdentifier copyId = theModel->projectIdentifier();
    theModel->setFile(oldFile);
    theModel->setProjectIdentifier(oldId);
    if (!required)
        theModel->setBundledProjectIdentifier(partnerId, nullptr);
    theModel->setModified(wasModified);
    if (errors.hasErrorsOfType(0xDFFFFF)) {
        KXRequest().warning(tr("Produkt konnte nicht konvertiert werden"),
                            tr("Die Konvertierung von %1 konnte nicht duchgeführt werden.")
                                .arg(QFileInfo(oldFile).baseName()),
                            errors.toString(), nullptr, QString());
        return;
    }
    KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path));
    convert(KXConfiguredArticle(theTargetArticle, QSize(-1, -1)), false);
    if (!hasProduct())
        return;
    KXProjectRegistry::instance()->cloneEntry(oldId, copyId, QFileInfo(path).absoluteFilePath());
    const auto* source = qobject_cast<KXModelSlipcase*>(theModel);
    auto* copy = qobject_cast<KXModelSlipcase*>(model());
    if (source && copy && model()->hasArticleClass(KXArticleClass(0x4000)))
        copy->setBookCoverImage(source->bookCoverImage());
}

void KXPhotoFunController::notifyConvertionCompatibility(const QString& headline, const QString& text)
{
    KXEditorOverlayHint* hint = KXEditorOverlayHint::uncompatibleFrameNotification();
    hint->setText(headline, text);
    if (headline.isEmpty() && text.isEmpty())
        hint->close();
    else if (!headline.isEmpty() && !text.isEmpty())
        hint->showOnfulfilled(true, 15);
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, hint,
            &QWidget::close, Qt::UniqueConnection);
}

void KXPhotoFunController::zoomSpineText(bool zoomIn)
{
    if (!zoomIn) {
        unzoomSpineText();
        return;
    }
    // A close-up once only, until it is taken back.
    if (mySpineTiltApplied || mySpineZoomApplied || !KXRequestEditor::instance()->askZoomSpineText())
        return;
    KXScene* start = model()->editorStartScene();
    mySpineTiltApplied = start && start->tilt().isNull();
    if (mySpineTiltApplied) {
        // The zoom follows when the tilt has finished.
        hideAdorner();
        applySpineTilt();
        return;
    }
    checkIfZoomIsRequired();
    if (mySpineZoomApplied) {
        hideAdorner();
        applySpineZoom();
    }
}

void KXPhotoFunController::unzoomSpineText()
{
    if (!mySpineTiltApplied && !mySpineZoomApplied)
        return;
    if (!KXRequestEditor::instance()->askZoomSpineText())
        return;
    hideAdorner();
    // The zoom goes first; the tilt follows when it has finished.
    if (mySpineZoomApplied)
        runTimeLine(myZoomTimeLine, QTimeLine::Backward);
    else
        runTimeLine(myTiltTimeLine, QTimeLine::Backward);
}

void KXPhotoFunController::onTiltFinish()
{
    if (myTiltTimeLine->direction() == QTimeLine::Backward) {
        mySpineTiltApplied = false;
        showAdorner(true);
        return;
    }
    checkIfZoomIsRequired();
    if (mySpineZoomApplied)
        applySpineZoom();
    else
        showAdorner(true);
}

void KXPhotoFunController::onZoomFinish()
{
    if (myZoomTimeLine->direction() == QTimeLine::Backward) {
        mySpineZoomApplied = false;
        if (mySpineTiltApplied)
            runTimeLine(myTiltTimeLine, QTimeLine::Backward);
    }
    showAdorner(true);
}

void KXPhotoFunController::applySpineTilt()
{
    myTiltTimeLine->setFrameRange(0, tiltToShowSpineHorizontal());
    runTimeLine(myTiltTimeLine, QTimeLine::Forward);
}

void KXPhotoFunController::applySpineZoom()
{
    myZoomTimeLine->setFrameRange(myZoomBeforeSpineZoom, mySpineZoomTarget);
    runTimeLine(myZoomTimeLine, QTimeLine::Forward);
}

// ---- leaving the editor and the preview

namespace {
// The numbered pages of every kind of product.
const int NUMBERED_PAGES = 2 | 4 | 8;
const int MULTI_CARD_CLASS = 8;
// Answers of the question about empty pages at the end.
const int REMOVE_EMPTY_PAGES = 2;
const int GO_TO_EMPTY_PAGES = 4;
}

bool KXPhotoFunController::checkLeaveConditionInternal(KXProgramModeAbstract* target)
{
    if (hasProduct() && model()->hasBeenAbandoned())
        return true;
    const bool toCart = modeIsCart(target);
    const bool quitting = modeIsQuit(target);
    if (toCart && hasImpossibleNumberOfPages())
        return false;
    setSpotColorPriceOverlayVisible(false, KXMoney(0));
    KXModel* product = model();
    KXProjectRegistry::instance()->setLastPage(product->projectId(), myPageNavigation->currentIndex());
    product->moveEmptyFotosToBack();

    const KXDecision card = handleCardSpecificBehaviourOnLeave(target);
    if (card.value() == 1)
        return checkLeaveCondition(target);
    if (card.value() == 2)
        return false;
    product = model();

    bool leave = true;
    bool putIntoCart = false;
    bool saveFirst = false;
    if (toCart) {
        const int empty = product->countEmptyRemovablePages();
        if (empty > 0) {
            const KXExclusiveChoiceDialogResult answer = KXRequestEditor::instance()->askRemoveEmptyPages(empty);
            if (answer.isCanceled())
                return false;
            const int numbered = product->rangeOfAllNormalPages().countElements();
            if (answer.value() == REMOVE_EMPTY_PAGES) {
                KXMacroChangePageCount(product, numbered - empty, true).execute();
            } else if (answer.value() == GO_TO_EMPTY_PAGES) {
                KXPage* firstEmpty = product->nPagesBehind(product->firstPageOfType(NUMBERED_PAGES), numbered - empty);
                if (firstEmpty)
                    myPageNavigation->gotoScene(firstEmpty->scene());
                return false;
            }
        }
    }
    const KXCheckModelResult check = product->checkModel();
    if (toCart && !KXRequestEditor::instance()->warnCheckModelResult(check, article().requiresFotosForShopCart())) {
        myPageNavigation->gotoSceneAtIndex(0);
        if (!check.pagesWithOutOfDateLocrMaps().isEmpty())
            product->handleOutOfDateLocrMaps(check.pagesWithOutOfDateLocrMaps());
        return false;
    }

    if (quitting) {
        if (isDirty() && KXRequestDiskAccess::instance()->askSave(product->isValid(), &leave))
            leave = save();
    } else if (modeIsStartScreen(target) && isCurrentArticleClass(KXArticleClass(MULTI_CARD_CLASS))) {
        if (isDirty()) {
            if (check.containsAbortSituation(false))
                saveFirst = KXRequestDiskAccess::instance()->askSavePretty(&leave);
            else
                leave = KXPhotoFunDialogFactory::instance()->leaveEditorDialog(putIntoCart, saveFirst);
        }
    } else if (toCart) {
        if (isDirty())
            leave = KXPhotoFunDialogFactory::instance()->leaveEditorDialogToCart(putIntoCart, saveFirst);
        else
            putIntoCart = true;
    } else if (isAssistantRunning()) {
        // Quitting the assistant was confirmed already: nothing more to ask.
        leave = myAutoBookController->isQuitUserConfirmed() || KXRequestEditor::instance()->discardAssistantProposal();
    } else if (isDirty()) {
        leave = KXPhotoFunDialogFactory::instance()->leaveEditorDialog(putIntoCart, saveFirst);
    }

    if (leave) {
        if (saveFirst)
            leave = save();
        if (leave) {
            if (putIntoCart)
                leave = putCurrentModelIntoCart();
            else if (!quitting && target->modeID() != 16)
                resetModel();
            // A refused cart insertion keeps the user in the editor as it was.
            if (leave && !quitting) {
                clearUndoStack();
                KXDetailsDockWidgetManager::instance()->setVisible(false);
                myDetailsDockVisible = false;
            }
        }
    }

    KXLogger::instance()->legacyLog(
        QStringLiteral("LE: M=%1 OK=%2").arg(quitting ? -1 : int(target->modeID())).arg(leave ? 1 : 0));
    if (leave) {
        if (!quitting)
            KXStoryboardDockWidgetManager::instance()->setVisible(false);
        KXProjectRegistry* registry = KXProjectRegistry::instance();
        const QString projectId = model()->projectId();
        registry->logLeaveEditorForThisProject(projectId, model()->orderTxtName());
        if (registry->orderCounter(projectId) > 0)
            KXLogger::instance()->legacyLog(
                QStringLiteral("STATISTICS:tav ACTION:openedAfterOrdering ORDERID:%1 MINDATE:%2 MAXDATE:%3")
                    .arg(registry->orderId(projectId).toString(false),
                         registry->minShippingDate(projectId).toString(Qt::ISODate),
                         registry->maxShippingDate(projectId).toString(Qt::ISODate)));
    }
    return leave;
}

bool KXPhotoFunController::hasImpossibleNumberOfPages() const
{
    if (model()->hasPossibleNumberOfPages())
        return false;
    KXRequest::plainWarning(tr("Fataler Fehler"),
                            tr("Es gibt ein Problem mit Ihrem Projekt.\nBitte speichern Sie es es unter einem neuen "
                               "Namen und laden Sie es erneut.\nBitte überprüfen Sie nach dem Laden die Anzahl der "
                               "Seiten."),
                            QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

KXDecision KXPhotoFunController::handleCardSpecificBehaviourOnLeave(KXProgramModeAbstract* target)
{
    auto* card = qobject_cast<KXModelCard*>(model());
    if (!card || card->indexOfSingleDesignedVarioCard() == 0 || !modeIsCart(target))
        return KXDecision(0);
    const KXExclusiveChoiceDialogResult answer = KXRequestEditor::instance()->askChangeToEasyCard();
    if (!answer.isChoosen())
        return KXDecision(0);
    if (answer.value() != 1)
        return KXDecision(2);
    const KXModelConversionResult converted =
        card->convertTo(KXConfiguredArticle(card->varioEasyConversionTarget(), QSize(-1, -1)),
                        card->startScene(card->indexOfSingleDesignedVarioCard()), true);
    if (converted.isSuccess() && converted.youMustReloadTheModel())
        KXApplicationController::instance()->loadProjectFromFile(QFileInfo(card->file()).absoluteFilePath());
    return KXDecision(1);
}

void KXPhotoFunController::showPreview()
{
    myAreaSettingController->setSyntaxHighlightingEnabled(false);
    KXPhotoFunPreviewController::instance()->show(this, currentScene());
}

void KXPhotoFunController::repaintEverything()
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView()) {
        canvas->scene()->invalidate(QRectF(), QGraphicsScene::AllLayers);
        canvas->viewport()->update();
    }
}
