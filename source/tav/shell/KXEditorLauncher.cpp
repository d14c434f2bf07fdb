/*
 * Takes a product into the editor, either newly created from a start parameter or loaded from a
 * project file. Both ways meet in the enterEditorMode() overload that takes a model: it hands the
 * model to the editor controller, switches the program mode and picks a tab. A new product is
 * created with its size, variant and design before that, and gets templates and add-ons after it.
 * A loaded one then has its photos gathered, its registry entries written and its photos checked.
 * Both ways build outstanding docks first and clear the undo stack once the product is set up.
 */
#include "KXEditorLauncher.h"

#include "KXAPMDataBase.h"
#include "KXAreaType.h"
#include "KXActionRegistry.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXApplicationController.h"
#include "KXBasisSettings.h"
#include "KXContentControllerRegistry.h"
#include "KXDialogController.h"
#include "KXDlpController.h"
#include "KXDlpProcessor.h"
#include "KXDockWidgetManager.h"
#include "KXEditorDockBuilder.h"
#include "KXFileSystemWatcher.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXHeadlineController.h"
#include "KXInfoWindowVideoDialogController.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelDeco.h"
#include "KXModelFactory.h"
#include "KXModelLoadController.h"
#include "KXProjectFileContent.h"
#include "KXResponsiveWait.h"
#include "KXModelLoader.h"
#include "KXOpenedPhotosCheck.h"
#include "KXOrderDeadlineController.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXProgramMode.h"
#include "KXProgressDialogController.h"
#include "KXProjectIdentifier.h"
#include "KXProjectRegistry.h"
#include "KXRequestCommon.h"
#include "KXScene.h"
#include "KXSettingsBatch.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXTemplateController.h"
#include "KXTemplateRegistry.h"
#include "KXUndoControllerManager.h"
#include "KXWidgetNamingManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <climits>

namespace {
const qint64 BOX_STYLE_CLASSES = 0x1840;
// Too large for 32 bits, so this mask has to stay a 64-bit value wherever it is passed on.
const qint64 ADD_ON_CLASSES = 134217744384LL;
const int TAB_THEMES = 4;
const int TAB_CLIPARTS = 5;
const int TAB_FRAMES = 7;
const int TAB_WALLHOLDERS = 10;
const int TAB_VARIANT_TEMPLATES = 19;
const int JIG_VARIANT_TEMPLATES = 8192;

void step(KXProgressDialogController* progress)
{
    // The set-up work blocks the GUI thread, so events are handled here to let the progress show.
    // Other pending slots can run at this point too, so call it only where the state is fit for
    // them. Dock building does not cut in, as ensureBuilt() has stopped its timer.
    progress->advance();
    QCoreApplication::processEvents();
}

// A start parameter without a chosen size carries (-1, -1).
bool hasCustomSize(const QSize& size)
{
    // Zero counts as chosen: (0, 0) passes, while (-1, 300) does not, since both sides are needed.
    return size.width() >= 0 && size.height() >= 0;
}

// Missing photos would otherwise show as empty or grey areas without a word,
// damaged ones as partly grey. A start that asked to suppress load warnings
// gets none. The photos are probed off the GUI thread; the warning comes
// when the probes are done.
void warnAboutProblemFotos(KXModel& product, const KXFotoList& fotos)
{
    if (KXGeneralSettings::instance()->suppressLoadWarnings())
        return;
    KXOpenedPhotosCheck::instance()->start(&product, fotos);
}
}

QString KXEditorLauncher::modeLoadingCaption(const KXEditorStartParameter& parameter) const
{
    return parameter.useAssistant() ? QCoreApplication::translate("KXEditorLauncher", "Lade Assistenten")
                                    : QCoreApplication::translate("KXEditorLauncher", "Lade Editor");
}

bool KXEditorLauncher::isAssistantRunning() const
{
    return KXPhotoFunController::instance()->isAssistantRunning();
}

// The variant text is a comma-separated list that mixes spot colours with article variants. Parts
// that are no colour are passed over here; without a single colour the result is a
// default-constructed KXSpotColor.
KXSpotColor KXEditorLauncher::spotColorOfVariant(const QString& variant)
{
    KXSpotColor spotColor;
    for (const QString& part : variant.split(QLatin1Char(','), Qt::SkipEmptyParts, Qt::CaseSensitive)) {
        const KXSpotColor candidate(part);
        // No break: with two colours in the list the last one wins, just as in
        // applyProductVariant(), so the dialogs and the model agree on the colour.
        if (candidate.isValid())
            spotColor = candidate;
    }
    return spotColor;
}

void KXEditorLauncher::enterEditorMode(const KXEditorStartParameter& parameter)
{
    // The new product is set up with the editor's docks at hand.
    KXEditorDockBuilder::instance()->ensureBuilt();
    KXMainWindow* window = KXMainWindow::instance();
    // Keeps the half set-up editor from being painted. Updates are switched on again further down,
    // so a return added in between would have to do that as well.
    window->setUpdatesEnabled(false);
    KXProgressDialogController progress;
    progress.openProgress(modeLoadingCaption(parameter), 8, nullptr, false);
    // Nothing in this sequence asks whether it was cancelled, so no button may offer it.
    progress.removeCancelAndCloseButtons();
    step(&progress);

    const KXArticle article = parameter.selectedArticle();
    // Has to come before createModel(), which looks up the variant's template in this registry.
    KXTemplateRegistry::instance()->loadTemplates(article);
    if (article.hasArticleClass(KXArticleClass(BOX_STYLE_CLASSES))) {
        KXDlpProcessor processor;
        processor.downloadMissingBoxStyles(article, &progress);
    }
    KXModel* model = createModel(parameter);
    KXProjectIdentifier::log(model->projectId(), QStringLiteral("createdId"));
    step(&progress);

    // Handing over the progress keeps the overload from opening a second one. Its steps count on
    // the same bar, and closing it stays with this method.
    enterEditorMode(model, &progress, parameter);
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    if (parameter.customSizeNeedsToBeTilted())
        editor->setInitialTilt(model->article().tiltAngle());

    step(&progress);
    // The overload has already raised a tab chosen from the article; the tab in the start
    // parameter replaces it. For a loaded project, which does not come through here, the article's
    // choice stands.
    KXDockWidgetManager::instance()->raiseComponentsTab(KXTabWidgetType(parameter.tabWidgetType()));
    progress.closeProgress(1);

    // Products of article class 2 are left out even when the parameter asks for it.
    if (parameter.showDlp() && !model->hasArticleClass(KXArticleClass(2)))
        startDLP(parameter);
    KXApplicationController::instance()->onFirstLaunchSelectFotoHome();
    applyTemplates(model, parameter);
    applySelectedAddOns(model, parameter);
    // A new calendar opens with a design, not with blank sheets.
    if (!parameter.designElementID().isValid())
        editor->calendarDesignSelectionController()->applyFirstDesign();
    // Switched on before the assistant or a dialog opens, so that the finished editor shows behind
    // it. repaint() draws at once instead of waiting for the next turn of the event loop.
    window->setUpdatesEnabled(true);
    window->repaint();

    // The assistant gets the design id because createModel() has not applied the design in that
    // case. Without the assistant, the design dialog opens just for class 1 products that came
    // without a design; a design already chosen leaves nothing to ask.
    if (parameter.useAssistant())
        editor->dialogController()->startAssistant(parameter.designElementID());
    else if (model->hasArticleClass(KXArticleClass(1)) && !parameter.designElementID().isValid())
        editor->dialogController()->startStartDesignSelectionDialog(spotColorOfVariant(parameter.variant()));

    if (!editor->isAssistantRunning()) {
        KXInfoWindowVideoDialogController::instance()->enable();
        KXApplicationController::instance()->possiblyShowVideoInfoDialog();
    }
    if (!editor->isAssistantRunning()) {
        editor->showTakeATour();
        KXOrderDeadlineController::instance()->enterEditor();
    }
    KXHeadlineController::instance()->updateBasedOnProgramMode(KXProgramModeEditor);
    // Templates, add-ons and design belong to the starting state of the new product. Clearing
    // after they are applied keeps the user's first undo from taking one of them away.
    KXUndoControllerManager::instance()->clearUndoStack(model);
    KXContentControllerRegistry::instance()->selectSpotColorCategories(spotColorOfVariant(parameter.variant()));
    model->newProductComplete();
}

KXModel* KXEditorLauncher::createModel(const KXEditorStartParameter& parameter)
{
    KXModel* model = KXModelFactory::createFullModel(parameter.selectedArticle(), false);
    // The product has its id from the start, not only once saved: what is
    // kept per product meanwhile (the own calendar entries) needs it.
    if (!model->projectIdentifier().isValid())
        model->setProjectIdentifier(KXProjectIdentifier::create());
    const QSize customSize = parameter.effectiveCustomSize();
    // Just a KXModelDeco can take a custom size; for other models a size in the parameter has no
    // effect.
    if (auto* deco = qobject_cast<KXModelDeco*>(model); deco && hasCustomSize(customSize)) {
        applyCustomSize(deco, customSize);
        model->setArticle(parameter.selectedArticle(), false);
    }
    applyProductVariant(model, parameter.variant());
    // The design may not be installed yet, so it is downloaded before it is applied. This runs its
    // own progress, apart from the one enterEditorMode() has open.
    if (parameter.designElementID().isValid()) {
        KXApplicationController::instance()->loadStuff();
        KXDlpProcessor* processor = new KXDlpProcessor(this);
        KXProgressDialogController progress;
        processor->downloadAndInstallMulti({parameter.designElementID()}, &progress);
        // Deletion waits for the event loop, so events still on their way to the processor do not
        // meet a deleted object.
        processor->deleteLater();
        // Sent before the design is applied, so that listeners hear of the newly installed files
        // first.
        KXFileSystemWatcher::instance()->emitFilesChanged();
        // With the assistant the design stays unapplied here; enterEditorMode() passes its id to
        // startAssistant() instead.
        if (!parameter.useAssistant())
            model->applyDesignElementId(parameter.designElementID(), parameter.color());
    }
    return model;
}

void KXEditorLauncher::applyCustomSize(KXModelDeco* model, const QSize& size)
{
    // Checks again what createModel() has checked, so that neither a null model nor the (-1, -1)
    // of an unchosen size gets through from another caller.
    if (model && hasCustomSize(size))
        model->setCustomSize(size);
}

// Splits the variant text into one spot colour and a set of article variants. For three parts, the
// first a colour and the other two variants, the model gets that colour and both variants merged
// into one set. Parts that are neither are dropped without a word.
void KXEditorLauncher::applyProductVariant(KXModel* model, const QString& variant)
{
    if (!variant.isEmpty()) {
        KXSpotColor spotColor;
        KXArticleVariants variants;
        for (const QString& part : variant.split(QLatin1Char(','), Qt::SkipEmptyParts, Qt::CaseSensitive)) {
            // The colour is tried first, so a part that could be read as both counts as a colour
            // and does not reach the variants.
            const KXSpotColor candidate(part);
            if (candidate.isValid()) {
                spotColor = candidate;
                continue;
            }
            const KXArticleVariants partVariants(part);
            if (partVariants.isValid())
                variants.insert(partVariants);
        }
        // Without a valid colour the model keeps the one it has; text areas are touched just when
        // a colour was given.
        if (spotColor.isValid()) {
            model->setSpotColor(spotColor);
            model->activateSpotColorOnTextAreas();
        }
        if (variants.isValid())
            model->setProductVariant(variants, false, false);
    }
    // Runs for an empty variant text too, since the model may already carry a valid variant of its
    // own.
    applyVariantTemplate(model);
}

void KXEditorLauncher::applyVariantTemplate(KXModel* model)
{
    if (!model->productVariant().isValid())
        return;
    const KXConfiguredTemplate configured =
        KXTemplateRegistry::instance()->findVariantTemplate(model->article(), model->productVariant());
    // A variant without a configured template is no error: the first page stays as it is.
    if (configured.isValid())
        KXPhotoFunController::instance()->templateController()->setTemplateToFirstPage(model, configured, 1);
}

// Finds the frame template for the chosen frame add-on, in a variant that the frame product
// offers. Candidates are tried in this order: the template matching the add-on, the one for the
// product's default variants, then the first offered variant that has a template. An invalid
// template means "no frame", and applyTemplates() then adds none.
KXConfiguredTemplate KXEditorLauncher::findValidFrameTemplate(const KXEditorStartParameter& parameter) const
{
    const KXAbstractAddOn addOn = parameter.frameAddOn();
    if (!addOn.isValid())
        return KXConfiguredTemplate();
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    const KXConfiguredTemplate configured =
        registry->findTemplate(addOn.priceClass(), parameter.selectedArticle(), addOn.variants(), true);
    if (!configured.isValid())
        return KXConfiguredTemplate();
    // From here on the price class of the found template counts, not the one of the add-on.
    const KXProductAbstract product = KXAPMDataBase::instance()->findDependentProduct(
        parameter.selectedArticle().articleId(), configured.priceClass());
    if (!product.isValid())
        return KXConfiguredTemplate();
    const KXConfiguredArticleVariantList variants = product.variants();
    // Say the template has variant D and the product offers A, B and C with B as default: D is not
    // contained, so B is tried first, then A, B and C in turn until one has a template.
    if (variants.contains(configured.articleVariants()))
        return configured;
    const KXConfiguredTemplate byDefault =
        registry->findTemplateByPriceClassAndVariant(configured.priceClass(), variants.defaultVariants());
    if (byDefault.isValid())
        return byDefault;
    for (const KXArticleVariants& offered : variants) {
        const KXConfiguredTemplate candidate =
            registry->findTemplateByPriceClassAndVariant(configured.priceClass(), offered);
        if (candidate.isValid())
            return candidate;
    }
    return KXConfiguredTemplate();
}

// Collects at most two templates, the frame and then the one of an add-on, and adds them to the
// pages in a single call at the end.
void KXEditorLauncher::applyTemplates(KXModel* model, const KXEditorStartParameter& parameter) const
{
    KXTemplateList templates;
    const KXConfiguredTemplate frame = findValidFrameTemplate(parameter);
    if (frame.isValid()) {
        templates << frame;
        // The scenes are turned before the templates are added at the end, so that the frame meets
        // pages that already have their new orientation.
        if (frame.frameMaterialIsUpright()) {
            for (KXScene* scene : model->allScenes()) {
                scene->toggleTilt();
                scene->applySceneRotation();
            }
        }
        KXContentControllerRegistry::instance()->scrollTo(frame, QString());
    }
    // The cheapest required add-on with a template decorates the pages; on
    // equal prices the first one stays.
    KXConfiguredTemplate cheapest;
    // Any price below INT_MAX cents beats this start value. With prices of 1500, 990 and 990 the
    // second add-on is taken: 990 is less than 1500, but the third is not less than 990.
    qint64 lowestPrice = INT_MAX;
    for (const KXArticle& addOn : parameter.selectedArticle().requiredAddOns()) {
        // Add-ons without a template are skipped before prices are compared, so a cheaper one
        // without a template does not push out a dearer one that has it.
        const KXConfiguredTemplate candidate = KXTemplateRegistry::instance()->findTemplate(
            addOn.priceClass(), model->article(), KXArticleVariants(), false);
        if (candidate.isValid() && addOn.price().cents() < lowestPrice) {
            lowestPrice = addOn.price().cents();
            cheapest = candidate;
        }
    }
    if (cheapest.isValid())
        templates << cheapest;
    KXPhotoFunController::instance()->templateController()->addTemplatesToAllPages(templates);
}

void KXEditorLauncher::applySelectedAddOns(KXModel* model, const KXEditorStartParameter& parameter) const
{
    for (const KXAbstractAddOn& addOn : parameter.addOns()) {
        const KXArticle dependent = parameter.selectedArticle().findDependentArticle(addOn.priceClass());
        // Chosen add-ons whose dependent article lacks these classes are left out silently, as is
        // one for which no such article is found, provided that yields an article without classes.
        if (!dependent.hasArticleClass(KXArticleClass(ADD_ON_CLASSES)))
            continue;
        KXArticle chosen = dependent;
        const KXConfiguredArticleVariantList possible = dependent.possibleVariants();
        // The condition covers both tests: the add-on's own variants are used if they are valid,
        // or if the article has none to choose from. Just an add-on without valid variants, on an
        // article that does have some, falls back to the default.
        chosen.setSelectedVariants(addOn.variants().isValid() || possible.isEmpty() ? addOn.variants()
                                                                                    : possible.defaultVariants());
        model->addAddOnArticle(chosen);
    }
}

// Chooses the tab by the first rule that fits, so the order matters: an article with classes 8 and
// 16 gets the themes tab. Class 16 with neither frame nor wallholder categories ends at tab 0, and
// the jig type is not asked for then. Tab 0 also stands when no rule fits.
void KXEditorLauncher::configurePhotoFunTabSelection(KXModel* model)
{
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    int tab = 0;
    if (model->hasArticleClass(KXArticleClass(8)))
        tab = TAB_THEMES;
    else if (model->firstScene() && model->firstScene()->isSpotColorOnly())
        tab = TAB_CLIPARTS;
    else if (model->hasArticleClass(KXArticleClass(16)))
        tab = registry->hasFrameCategories(model->article())
                  ? TAB_FRAMES
                  : (registry->hasWallholderCategories(model->article()) ? TAB_WALLHOLDERS : 0);
    else if (registry->productHasJigType(model->article(), JIG_VARIANT_TEMPLATES))
        tab = TAB_VARIANT_TEMPLATES;
    KXDockWidgetManager::instance()->raiseComponentsTab(KXTabWidgetType(tab));
}

void KXEditorLauncher::startDLP(const KXEditorStartParameter& parameter) const
{
    KXDlpController::instance()->startDlpIfAvailable(parameter.selectedArticle(), 4, parameter.variant());
}

void KXEditorLauncher::changeThemeToMatchProduct()
{
    KXPhotoFunController::instance()->templateController()->findUsedThemeTemplate();
}

void KXEditorLauncher::setSceneViewsVisible(KXScene* scene, bool visible) const
{
    // The page canvas is the one view of a double page.
    KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    // Does nothing for a null scene or one that the canvas is not showing, so callers may pass the
    // current scene unchecked.
    if (scene && canvas && canvas->currentScene() == scene)
        canvas->setVisible(visible);
}

// The common way into the editor for new and loaded products. With a null progress it opens and
// ends one of its own; otherwise it advances the caller's and leaves it open.
void KXEditorLauncher::enterEditorMode(KXModel* model, KXProgressDialogController* progress,
                                       const KXEditorStartParameter& parameter)
{
    // Leaves before anything is changed, so a null model keeps the present mode and product.
    if (!model)
        return;
    KXEditorDockBuilder::instance()->ensureBuilt();
    KXStoryboardDockWidgetManager* storyboard = KXStoryboardDockWidgetManager::instance();
    // Remembered rather than assumed to be off: if a caller had already disabled the auto layout,
    // it stays disabled afterwards.
    const bool autoLayoutWasDisabled = storyboard->autoLayoutDisabled();
    storyboard->setAutoLayoutDisabled(true);

    std::unique_ptr<KXProgressDialogController> ownProgress;
    if (!progress) {
        ownProgress = std::make_unique<KXProgressDialogController>();
        ownProgress->openProgress(modeLoadingCaption(parameter), 5, nullptr, false);
        ownProgress->removeCancelAndCloseButtons();
        progress = ownProgress.get();
    }
    KXHeadlineController::instance()->updateBasedOnProgramMode(KXProgramModeEditor);
    step(progress);

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // True just when a different product is being replaced. On the first entry, or when the same
    // model is entered again, the canvas is neither hidden nor shown here.
    const bool otherModelBefore = editor->hasProduct() && editor->model() != model;
    if (otherModelBefore)
        setSceneViewsVisible(editor->currentScene(), false);
    // The model is set before the program mode is entered and before the start scene is looked
    // for, since both steps are to work on the new product and not on the previous one.
    editor->setModel(model);
    step(progress);

    const KXArticleClass articleClass = model->articleClass();
    KXApplicationController* application = KXApplicationController::instance();
    application->enterProgramMode(KXProgramModeEditor);
    step(progress);
    editor->pageNavigationController()->gotoEditorStartScene();
    step(progress);
    if (otherModelBefore)
        setSceneViewsVisible(editor->currentScene(), true);
    step(progress);
    configurePhotoFunTabSelection(model);
    step(progress);
    // Class 1 products skip the search for a used theme template.
    if (!articleClass.intersects(KXArticleClass(1)))
        changeThemeToMatchProduct();
    KXWidgetNamingManager::markWithATypeName(application->programMode(KXProgramModeEditor)->centralWidget(), 8);
    KXGUISettings::instance()->mainWindowEditorReady();
    // Ends the progress if it was opened here; with the caller's progress the pointer is empty and
    // this does nothing. In the first case progress now points to a deleted object, so no step()
    // may follow.
    ownProgress.reset();
    KXMainWindow* window = KXMainWindow::instance();
    window->updateWindowTitle(model->windowTitle());
    window->setWindowModified(model->isModified());
    KXProjectIdentifier::log(model->projectId(), QStringLiteral("enterEditorMode"));
    // Restored before the layout signal goes out, so that the changes made above lead to one
    // layout update at the end, under the caller's own setting.
    storyboard->setAutoLayoutDisabled(autoLayoutWasDisabled);
    emit editor->updateEditorLayout();
}

void KXEditorLauncher::loadComplexProduct(const QFileInfo& file, const QDomElement& root, KXModelLoadMode mode)
{
    // The recent files and the project's registry entries reach the
    // settings file in one write: each write waits for the disk on the GUI
    // thread.
    const KXSettingsBatch oneWrite;
    // The product is loaded with the editor's docks at hand.
    KXEditorDockBuilder::instance()->ensureBuilt();
    // Removes the relationships of the previous product. This has to happen before loading, as
    // clearing afterwards would also drop what loading has registered.
    KXFotoParentChildRelationshipRegistry::instance()->removeAll();
    KXModel* product = KXModelLoadController::instance()->loadComplexProduct(file, root, mode, true);
    // A load that yields no product leaves the editor mode unentered and the undo stack and
    // registry alone.
    if (product)
        openLoadedProduct(product, mode, nullptr);
}

void KXEditorLauncher::loadComplexProduct(const QFileInfo& file, const KXProjectFileContent& content,
                                          KXModelLoadMode mode, KXResponsiveWait* wait)
{
    // Lives until the method returns, so the registry entries written in openLoadedProduct() still
    // fall into the same batch.
    const KXSettingsBatch oneWrite;
    KXEditorDockBuilder::instance()->ensureBuilt();
    KXFotoParentChildRelationshipRegistry::instance()->removeAll();
    KXModel* product = KXModelLoadController::instance()->loadComplexProduct(file, content, mode, true, wait);
    // The wait is left unfinished here; a caller who gets no product back still has it in its
    // hands.
    if (!product)
        return;
    // Opened: from here on there is nothing to give up.
    if (wait)
        wait->finish();
    // The wait goes along although it is finished: between the steps it still serves to keep the
    // window answering.
    openLoadedProduct(product, mode, wait);
}

// Opens a loaded product in the editor and brings the photo selection, the registry and the window
// into line with it. A null wait is allowed; the steps then run through without a pause.
void KXEditorLauncher::openLoadedProduct(KXModel* product, KXModelLoadMode mode, KXResponsiveWait* wait)
{
    // Each step takes time with the number of photos; in between the
    // window answers.
    const auto betweenSteps = [wait] {
        if (wait)
            wait->keepAnswering();
    };
    KXProjectIdentifier::log(product->projectId(), QStringLiteral("loadComplexProduct"));
    // The default parameter only supplies the caption of the progress here; the templates, add-ons
    // and dialogs of a new product belong to the other overload.
    enterEditorMode(product, nullptr, KXEditorStartParameter());
    KXHeadlineController::instance()->updateBasedOnProgramMode(KXProgramModeEditor);
    betweenSteps();
    // The photos of photo areas and backgrounds, once for all who ask.
    const KXFotoList fotos = product->fotos(KXAreaTypePhoto | KXAreaTypePhotoBackground, wait);
    betweenSteps();

    KXFotoSettings* fotoSettings = KXFotoSettings::instance();
    const QUrl lastUsed(fotoSettings->lastUsedDirectoryInExplorer());
    if (!(fotoSettings->startExplorerWithLastUsedDirectory() && lastUsed.isLocalFile()))
        KXContentControllerRegistry::fotoSelectionController()->updateSourceNode(fotos);
    betweenSteps();

    // Comes before the product is marked as changed below, so opening leaves no undo steps behind
    // but can still leave the product modified.
    KXUndoControllerManager::instance()->clearUndoStack(product);
    product->productLoaded();
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    registry->setProductName(product->projectId(), product->orderTxtName());
    registry->setArticleIdForProject(product->projectId(), product->articleId());
    // Counts once per opened project; a failed load does not get this far.
    registry->increaseOpenedCounter(product->projectId());
    KXModelLoader::setThumbnailForRegistry(product);
    product->logFillLevel();
    // Uses the list gathered above, so the photos are not collected a second time.
    warnAboutProblemFotos(*product, fotos);
    betweenSteps();

    // A restored product, or one whose content the loader altered, no longer matches its project
    // file and must count as unsaved. The window flag is set again because enterEditorMode() took
    // it from the model before this change.
    if (mode == KXModelLoadRestored || KXModelLoader::isContentModified()) {
        product->setChanged();
        KXMainWindow::instance()->setWindowModified(true);
    }
    // The run options come last, so that the triggered actions find the product fully opened.
    KXBasisSettings* basis = KXBasisSettings::instance();
    KXActionRegistry* actions = KXActionRegistry::instance();
    if (basis->hasRunOption(KXProgramOption::MasterMode)) {
        actions->action(508)->trigger();
        actions->action(154)->trigger();
    }
    if (basis->hasRunOption(KXProgramOption::DeveloperMode)) {
        actions->action(29)->trigger();
        actions->action(154)->trigger();
    }
}
