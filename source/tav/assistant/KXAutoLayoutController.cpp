/*
 * Gives pages fitting layouts by taking candidates one at a time from a queue kept per page. Each
 * fire checks that the page qualifies, refills the queue through fillQueue when situationChanged
 * says so, and then applies the head of the queue or falls back to a collage. Candidates come from
 * a layout distributor cached per template context and are ordered by the sorter and then by how
 * well they fit the photos. Both routes end in applyWithMapPins, which joins the caller's macro
 * list or executes its own. Emptying the distributor cache also marks the queues as outdated,
 * which is how a change of scene or style reaches them.
 */
#include "KXAutoLayoutController.h"

#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXAreaType.h"
#include "KXAutoCollageGenerator.h"
#include "KXAutoLayoutTemplateSorter.h"
#include "KXDesignStyleRegistry.h"
#include "KXEditorSettings.h"
#include "KXFittingLayouts.h"
#include "KXFotoAccess.h"
#include "KXGraphicsPagesView.h"
#include "KXLayoutDistributor.h"
#include "KXMacroDoModifications.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroSetPageTemplates.h"
#include "KXMacroUpdateMapPinsZPosition.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTemplateAnalysis.h"

namespace {
const qint64 AUTO_LAYOUT_ARTICLE_CLASSES = 0x3BFF9;
// The page types automatic layout works on (0xC036A); our right-hand inner
// pages carry type 4, which belongs among them though that mask lacks its bit.
const int AUTO_LAYOUT_PAGE_TYPES = 0xC036A | 0x4;
const int THEME_CONTENT_JIG = 4;
const int MODIFICATION_ABILITY = 0xFB;
// Photos on the page and those of other pages reaching into it.
const int PAGE_AREAS_AND_REACHING_IN = 22;
const int FOTO_LIKE_AREAS = KXAreaTypePhoto | KXAreaTypePhotoBackground;
const int SINGLE_PAGE_AREAS = 6;
const int LAYOUT_LAYER = 512;
const char* const DEFAULT_DESIGN_STYLE = "125115";
const int LAYOUT_FLAGS_WITHOUT_COLLECTIONS = 27;
const int QUEUED_TEMPLATE_INSERTION = 1;
const int QUEUED_TEMPLATE_RULE = 0xA10;
const int COLLAGE_RULE = 256;
}

KXAutoLayoutController::KXAutoLayoutController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("autoLayoutController"));
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXAutoLayoutController::refreshLayoutManager);
}

KXAutoLayoutController::~KXAutoLayoutController()
{
    clearQueue();
    clearLayoutManagers();
}

void KXAutoLayoutController::activateAutoLayout(bool on)
{
    // The choice is stored in the editor settings as well, which setActive leaves alone.
    myActive = on;
    KXEditorSettings::instance()->setAutoLayoutEnabled(on);
}

bool KXAutoLayoutController::canWorkOnModel(const KXModel* model) const
{
    return model && model->hasArticleClass(KXArticleClass(AUTO_LAYOUT_ARTICLE_CLASSES));
}

bool KXAutoLayoutController::canWorkOnThisScene(const KXScene* scene) const
{
    if (!scene)
        return false;
    // One suitable page is enough; fire tests each page again for itself.
    for (const KXPage* page : scene->pages()) {
        if (canWorkOnThisPage(page))
            return true;
    }
    return false;
}

bool KXAutoLayoutController::canWorkOnThisPage(const KXPage* page) const
{
    return page && canWorkOnModel(page->model()) && page->isType(AUTO_LAYOUT_PAGE_TYPES) &&
           !page->hasTemplateOfType(THEME_CONTENT_JIG);
}

QQueue<KXConfiguredTemplate>* KXAutoLayoutController::queue(KXPage* page)
{
    // The reference points into the map, where operator[] has just put a null for an unknown page,
    // so the assignment below fills the map entry itself. The destroyed connection is made along
    // with the queue, once per entry.
    QQueue<KXConfiguredTemplate>*& queue = myQueues[page];
    if (!queue) {
        queue = new QQueue<KXConfiguredTemplate>();
        // A page made later at the same address must not find this queue.
        connect(page, &QObject::destroyed, this, [this, page] { delete myQueues.take(page); });
    }
    return queue;
}

QList<KXConfiguredTemplate> KXAutoLayoutController::queuedTemplates(KXPage* page) const
{
    // value() adds no entry for an unknown page, unlike queue(), so asking for the candidates
    // leaves the map unchanged.
    const QQueue<KXConfiguredTemplate>* queue = myQueues.value(page);
    return queue ? QList<KXConfiguredTemplate>(*queue) : QList<KXConfiguredTemplate>();
}

// Each call uses up one candidate. With three in the queue, three calls on an unchanged page apply
// them in turn; the fourth finds the queue empty, refills it and sorts it against the layout the
// page has by then. The collage branches are reached only when the refill brought nothing.
void KXAutoLayoutController::fire(KXPage* pageInfo, const QString& text, KXMacroListOfCommands* macroListOfCommands,
                                  bool theForceCollageFlag)
{
    if (!canWorkOnThisPage(pageInfo))
        return;
    if (situationChanged(pageInfo))
        fillQueue(pageInfo);
    if (!queue(pageInfo)->isEmpty())
        updateTemplate(pageInfo, macroListOfCommands);
    else if (theForceCollageFlag)
        createCollage(pageInfo, macroListOfCommands);
    else
        handleNoPossibleLayouts(pageInfo, text, macroListOfCommands);
}

void KXAutoLayoutController::fire(const KXPageList& thePages)
{
    // Only pages that still have empty photo areas are laid out again.
    for (KXPage* page : thePages) {
        // A null page counts 0 here and is skipped.
        if (countUsedAreasOnPage(page, KXAreaTypePhoto) != 0)
            fire(page, QString(), nullptr, false);
    }
}

KXMacroListOfCommands* KXAutoLayoutController::fireAutoLayoutIfNecessary(const QSet<KXPage*>& pages)
{
    if (!myActive || pages.isEmpty())
        return nullptr;
    // The list takes its model from whichever page the set yields first, so the pages should
    // belong to one model and that page must not be null. fire only adds changes to the list;
    // nothing is executed until the loop is done, so each page is judged before the others'
    // changes take effect. A list comes back even if no page could be laid out.
    auto* macroList = new KXMacroListOfCommands((*pages.begin())->model());
    for (KXPage* page : pages)
        fire(page, QString(), macroList, false);
    macroList->execute();
    return macroList;
}

// Decides by the head of the queue alone whether the pending candidates still suit the page.
// Photos are compared by number only: a head with 3 photo areas is outdated once the page has 4
// photos, but swapping one photo for another keeps the queue.
bool KXAutoLayoutController::situationChanged(KXPage* page)
{
    const QQueue<KXConfiguredTemplate>* pending = queue(page);
    // This test has to come first, because head() must not be called on an empty queue.
    if (pending->isEmpty())
        return true;
    const KXConfiguredTemplate& first = pending->head();
    const bool countFotosMatch =
        first.analysis().countFotoAreas() == fotosWithFotoOrMaskFrameOnPage(page).size();
    if (!first.isPageType(page->pageType()) || !countFotosMatch)
        return true;
    // Distributors cleared since the queue was filled: a new double page or style.
    return myLayoutManagers.isEmpty();
}

void KXAutoLayoutController::fillQueue(KXPage* page)
{
    // New candidates are appended below, so leftovers have to go first or they would be applied
    // ahead of them.
    queue(page)->clear();
    clearLayoutsQueueForOthePageTooIfAny(page);
    // layoutManager returns null only for a null page, which fire has already ruled out through
    // canWorkOnThisPage. The call also fills the distributor cache, so the next situationChanged
    // no longer sees it empty.
    KXLayoutDistributor* distributor = layoutManager(page);
    const KXFotoList fotos = fotosWithFotoOrMaskFrameOnPage(page);
    const QQueue<KXConfiguredTemplate> candidates = distributor->findLayouts(fotos, 0, true, false);
    const KXConfiguredTemplate current = page->currentTemplate(LAYOUT_LAYER);
    const QList<KXConfiguredTemplate> sorted =
        KXAutoLayoutTemplateSorter::instance()->sortQueue(candidates, current, distributor, page);
    // Layouts whose frames keep the photos whole come first, in the sorter's
    // order: a layout that continues the page's look but cuts a lying photo
    // into a strip is no good choice.
    const KXFittingLayouts fitting(KXFotoAccess::shownRatios(fotos), page->size());
    QQueue<KXConfiguredTemplate>* pending = queue(page);
    for (const KXConfiguredTemplate& candidate : fitting.ordered(sorted))
        pending->enqueue(candidate);
}

void KXAutoLayoutController::updateTemplate(KXPage* page, KXMacroListOfCommands* macro)
{
    KXTemplateList templates;
    // The queue must not be empty here; fire checks that before calling. The candidate leaves the
    // queue before it is applied, so the next fire moves on to its successor.
    const KXConfiguredTemplate next = queue(page)->dequeue();
    if (next.isValid())
        templates << next;
    if (templates.isEmpty()) {
        createCollage(page, macro);
        return;
    }
    applyWithMapPins(page, new KXMacroSetPageTemplates(page, templates, QUEUED_TEMPLATE_INSERTION, QUEUED_TEMPLATE_RULE),
                     macro);
}

// Bundles a layout change with the map pin update that has to follow it. With a caller's list both
// are only adopted, and layoutFired goes out before that list is executed; without one they run at
// once as a single step, and the signal comes afterwards.
void KXAutoLayoutController::applyWithMapPins(KXPage* page, KXMacroModel* change, KXMacroListOfCommands* macro)
{
    auto* mapPins = new KXMacroUpdateMapPinsZPosition(page);
    if (macro) {
        macro->adopt(change);
        macro->adopt(mapPins);
    } else {
        KXMacroListOfCommands own(page->model());
        own.adopt(change);
        own.adopt(mapPins);
        own.execute();
    }
    emit layoutFired(page);
}

void KXAutoLayoutController::createCollage(KXPage* page, KXMacroListOfCommands* macro)
{
    // The collage takes all photos from fotosOnPage, while the layout search counts only those
    // that autoLayoutTargetableFotos returns. The false keeps it to this page instead of the whole
    // double page.
    KXAutoCollageGenerator generator(fotosOnPage(page), page, false);
    applyWithMapPins(page, new KXMacroDoModifications(page, generator.createCollage(), COLLAGE_RULE, nullptr), macro);
}

// Without the force flag, a page gets a collage only if it has an empty photo area; otherwise it
// stays as it is.
void KXAutoLayoutController::handleNoPossibleLayouts(KXPage* page, const QString& text,
                                                     KXMacroListOfCommands* macro)
{
    Q_UNUSED(text)
    if (countUsedAreasOnPage(page, KXAreaTypePhoto) != 0)
        createCollage(page, macro);
}

KXFotoList KXAutoLayoutController::fotosOnPage(KXPage* page) const
{
    return page->intersectingAreas(PAGE_AREAS_AND_REACHING_IN, FOTO_LIKE_AREAS).fotos();
}

KXFotoList KXAutoLayoutController::fotosWithFotoOrMaskFrameOnPage(KXPage* page) const
{
    return page->intersectingAreas(PAGE_AREAS_AND_REACHING_IN, FOTO_LIKE_AREAS).autoLayoutTargetableFotos();
}

int KXAutoLayoutController::countUsedAreasOnPage(KXPage* page, int areaType) const
{
    // What is counted are the empty areas, mask frames left out, so 0 means that there is nothing
    // left to fill.
    return page ? page->intersectingAreas(PAGE_AREAS_AND_REACHING_IN, areaType).emptyAreasExceptMaskFrames().size() : 0;
}

void KXAutoLayoutController::clearQueue()
{
    for (auto it = myQueues.cbegin(); it != myQueues.cend(); ++it) {
        // Without this, a page that later gets a new queue would collect a second connection to
        // the same signal.
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
        delete it.value();
    }
    myQueues.clear();
}

void KXAutoLayoutController::clearLayoutManagers()
{
    // The map owns the distributors, so a pointer obtained from layoutManager must not be kept
    // past this call.
    qDeleteAll(myLayoutManagers);
    myLayoutManagers.clear();
}

void KXAutoLayoutController::refreshLayoutManager(KXProgramModeID newMode)
{
    // The stored handles are dropped on every mode change, so entering the editor again does not
    // connect the same signals twice.
    for (const QMetaObject::Connection& connection : qAsConst(myEditorConnections))
        disconnect(connection);
    myEditorConnections.clear();
    // Leaving the editor keeps the cached distributors; they are cleared on the next entry.
    if (newMode != KXProgramModeEditor)
        return;
    clearLayoutManagers();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    if (KXPageNavigationController* navigation = editor->pageNavigationController())
        myEditorConnections << connect(navigation, &KXPageNavigationController::currentSceneChanged, this,
                                       &KXAutoLayoutController::clearLayoutManagers);
    myEditorConnections << connect(editor, &KXPhotoFunController::applyingStyleAboutToStart, this,
                                   &KXAutoLayoutController::clearLayoutManagers);
}

void KXAutoLayoutController::clearLayoutsQueueForOthePageTooIfAny(KXPage* thePage)
{
    if (!thePage)
        return;
    QSet<KXPage*> touched;
    for (KXAreaAbstract* area : KXPhotoFunController::instance()->selectedAreas())
        touched << area->page();
    // Other pages keep their queues only if the selected areas all lie on one page. With nothing
    // selected, or with areas on two pages, the queues of the scene's other pages are emptied, and
    // their next fire searches anew.
    if (!touched.isEmpty() && touched.size() < 2)
        return;
    if (!thePage->scene())
        return;
    for (KXPage* other : thePage->scene()->pages()) {
        if (other != thePage)
            queue(other)->clear();
    }
}

// Looks up the page's distributor by template context and makes it on first use. The style's
// collections are read only at that moment, so the cache has to be cleared when a style is
// applied, as refreshLayoutManager arranges.
KXLayoutDistributor* KXAutoLayoutController::layoutManager(KXPage* page)
{
    if (!page)
        return nullptr;
    const KXTemplateContext context = page->templateContext();
    if (KXLayoutDistributor* known = myLayoutManagers.value(context))
        return known;
    const KXDesignElementID styleId =
        page->hasDesignStyle() ? page->designStyleID() : KXDesignElementID(QLatin1String(DEFAULT_DESIGN_STYLE));
    const KXDesignStyle style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(styleId);
    const KXModel* product = page->model();
    const KXDesignElementIDSet styleIds = style.layoutCollectionIDs();
    const KXDesignElementIDSet pageIds =
        style.layoutCollectionIDsForPage(page->visiblePageNumber(), product ? product->maxPages() : 0,
                                         page->article().orientation());
    KXLayoutDistributor* distributor = nullptr;
    // One non-empty set of collections is enough to search by collections; only a style without
    // either falls back to the flags.
    if (!styleIds.isEmpty() || !pageIds.isEmpty())
        distributor = new KXLayoutDistributor(context, pageIds, styleIds);
    else
        distributor = new KXLayoutDistributor(context, 0, LAYOUT_FLAGS_WITHOUT_COLLECTIONS);
    myLayoutManagers.insert(context, distributor);
    return distributor;
}

bool KXAutoLayoutController::canAutoLayout() const
{
    const KXPageList pages = autoLayoutPages();
    if (pages.isEmpty())
        return false;
    for (const KXPage* page : pages) {
        for (const KXAreaAbstract* area : page->areas()) {
            // A single area that forbids the change blocks the action for all pages, while a page
            // without areas blocks nothing.
            if (!area->allows(MODIFICATION_ABILITY))
                return false;
        }
    }
    return true;
}

void KXAutoLayoutController::triggerAutoLayout()
{
    // The pages are gathered once, before firing, and serve the selection afterwards too. This
    // path does not look at myActive, so the action also works while automatic layout is off.
    const KXPageList pages = autoLayoutPages();
    if (pages.isEmpty())
        return;
    fire(pages);
    if (KXGraphicsPagesView* view = KXPhotoFunController::instance()->graphicsPagesView())
        view->selectAreas(areasToBeSelected(pages));
}

KXPageList KXAutoLayoutController::autoLayoutPages() const
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    const KXAreaAbstractList selected = editor->selectedAreas();
    if (selected.isEmpty())
        return editor->visiblePages();
    KXPageList pages;
    for (KXAreaAbstract* area : selected) {
        KXPage* page = area->page();
        // Several selected areas on one page add it once, so it is not fired twice and does not
        // use up two candidates.
        if (page && !pages.contains(page))
            pages << page;
    }
    return pages;
}

KXAreaAbstractList KXAutoLayoutController::areasToBeSelected(const KXPageList& pages) const
{
    if (pages.isEmpty())
        return KXAreaAbstractList();
    if (pages.size() == 1)
        return pages.first()->intersectingAreas(SINGLE_PAGE_AREAS, KXAreaTypePhoto).filter(KXAreaTypePhoto, true);
    // For several pages the photo areas of the whole current scene are selected, even if the list
    // holds only some of its pages.
    KXScene* scene = KXPhotoFunController::instance()->currentScene();
    return scene ? scene->areas().filter(KXAreaTypePhoto, true) : KXAreaAbstractList();
}
