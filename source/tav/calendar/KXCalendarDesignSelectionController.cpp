/*
 * Opens the calendar design page in the editor's stack, and on leaving it puts the editor back.
 * selectDifferentTemplateCategoryGroupForCalendar saves the central widget and docks that exit()
 * restores; the page's accept and reject signals lead to exitAccept and onReject. An accepted
 * template goes one of two ways: without calendariums to the product converter, with calendariums
 * to initCreativeCalendar, which picks a layout for each month sheet. applyFirstDesign takes the
 * same two ways without a page. calendarAssistantIsRunningChanged must follow the switch of the
 * stack, since its slot looks at the current widget.
 */
#include "KXCalendarDesignSelectionController.h"

#include "KXApplicationController.h"
#include "KXAreaType.h"
#include "KXCalendarDesignSelectionWidget.h"
#include "KXCalendariumFlow.h"
#include "KXCalendariumHolidayConfigDefault.h"
#include "KXContentControllerRegistry.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXExpandedCategoryGroupListModel.h"
#include "KXHelpSystem.h"
#include "KXLayoutDistributor.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroSetPageTemplates.h"
#include "KXMainWindowHandle.h"
#include "KXModelAddOnList.h"
#include "KXModelCalendar.h"
#include "KXPage.h"
#include "KXPageFactory.h"
#include "KXPhotoFunController.h"
#include "KXPriceClassSet.h"
#include "KXProductConverterCalendar.h"
#include "KXScene.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXTemplateAnalysis.h"
#include "KXTemplateContext.h"
#include "KXTemplateRegistry.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTemplateSelectionControllerThemeContents.h"

#include <QHash>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>

namespace {
// The layouts Block, Linear and 3-Monat, which a calendar strip can hang under.
const int STRIP_FLOWS = 0x01 | 0x04 | 0x10;
const qint64 CALENDAR_STRIP_CLASS = 0x40000000;
// KXPageAlignment of the sheets that carry the month and of the others.
const int MONTH_SHEETS = 32;
const int OTHER_SHEETS = 16;
// The page types that a new design re-initialises.
const int REINITIALISED_PAGE_TYPES = 0xF03E1;
// KXAreaType: both photo kinds, and calendariums.
const int PHOTO_AREAS = 6;
// KXTemplateInsertionStrategy one page, KXChangeTemplateRule of a new design.
const int ONE_PAGE = 1;
const int NEW_DESIGN_RULE = 16;
// Page types that take a layout with room for more photos than they hold,
// and the month sheet, which needs an exact fit.
const int ROOMY_PAGE_TYPES = 0x40 | 0x80;
const int MONTH_PAGE_TYPE = 8;
const int LAYOUT_FLAGS = 0x83;
// KXCategoryType of thematic categories.
const int THEMATIC = 1;

// An empty result marks a design calendar, a filled one a creative calendar; initCalendarModel and
// applyFirstDesign choose their way by it.
QList<KXTemplateAreaDefinition> calendariumDefinitions(const KXConfiguredTemplate& configured)
{
    QList<KXTemplateAreaDefinition> calendariums;
    for (const KXTemplateAreaDefinition& area : configured.areaDefinitions()) {
        if (area.areaType() & KXAreaTypeCalendarium)
            calendariums << area;
    }
    return calendariums;
}

// Relative equality of two coordinates: the difference, blown up by 10^12,
// within the smaller of the two magnitudes.
bool sameCoordinate(qreal a, qreal b)
{
    // 100 and 100.00000000001 differ by about 1e-11, which becomes 10 and stays within 100: equal.
    // 100 and 100.001 give 1e9: different. Against 0 the limit is 0, so zero equals nothing but
    // zero.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

bool sameRect(const QRectF& a, const QRectF& b)
{
    return sameCoordinate(a.x(), b.x()) && sameCoordinate(a.y(), b.y()) && sameCoordinate(a.width(), b.width())
           && sameCoordinate(a.height(), b.height());
}

KXThematicCategory preferredThematicCategory(const KXConfiguredTemplate& configured)
{
    return configured.thematicCategories(THEMATIC).preferredCategory(true);
}
}

KXCalendarDesignSelectionController::KXCalendarDesignSelectionController() : QObject(nullptr) {}

KXModel* KXCalendarDesignSelectionController::photoFunModel() const
{
    return KXPhotoFunController::instance()->model();
}

KXModelCalendar* KXCalendarDesignSelectionController::calendarModel() const
{
    return qobject_cast<KXModelCalendar*>(photoFunModel());
}

KXArticle KXCalendarDesignSelectionController::article() const
{
    KXModel* product = photoFunModel();
    return product ? product->article() : KXArticle();
}

KXCalendariumFlow KXCalendarDesignSelectionController::calendariumFlow() const
{
    const KXModel* product = photoFunModel();
    const bool withStrip = product && product->addOns().containsAddOn(KXPriceClassSet::calendarStrips());
    return KXCalendariumFlow(withStrip ? STRIP_FLOWS : 0);
}

bool KXCalendarDesignSelectionController::calendarAssistantIsRunning() const
{
    QStackedWidget* stack = KXApplicationController::instance()->mainEditorStack();
    return stack && myPage && stack->currentWidget() == myPage;
}

// Meant to run once, while myPage is still null, and needs an existing stack. The last connection
// goes from this object to itself, so a second run would call that slot twice per signal.
void KXCalendarDesignSelectionController::createPage(QWidget* mainStack)
{
    myPage = new KXCalendarDesignSelectionWidget(mainStack);
    myPage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    KXApplicationController::instance()->mainEditorStack()->addWidget(myPage);
    connect(myPage, &KXCalendarDesignSelectionWidget::accept, this, &KXCalendarDesignSelectionController::exitAccept);
    connect(myPage, &KXCalendarDesignSelectionWidget::reject, this, &KXCalendarDesignSelectionController::onReject);
    connect(this, &KXCalendarDesignSelectionController::calendarAssistantIsRunningChanged, this,
            &KXCalendarDesignSelectionController::onCalendarAssistantIsRunningChanged);
}

void KXCalendarDesignSelectionController::selectDifferentTemplateCategoryGroupForCalendar(bool returnToEditor)
{
    KXApplicationController* application = KXApplicationController::instance();
    QStackedWidget* stack = application->mainEditorStack();
    KXModelCalendar* calendar = calendarModel();
    // Only a calendar has designs to choose; another product keeps its editor as it is.
    if (!stack || !calendar)
        return;
    KXTemplateRegistry::instance()->resetDefaultStyleSheets();
    if (KXTemplateSelectionControllerThemeContents* themes =
            KXContentControllerRegistry::instance()->themeContentSelectionController())
        themes->setDefaultCssSheet();

    const KXCalendariumFlow flow = calendariumFlow();
    if (!myPage)
        createPage(stack);
    else if (stack->indexOf(myPage) < 0)
        stack->addWidget(myPage); // the editor's stack was built anew: the page moves into it
    KXScene* scene = KXPhotoFunController::instance()->currentScene();
    KXPage* firstPage = scene ? scene->leftPage() : nullptr;
    myPage->configure(article(), calendar->spotColor(), returnToEditor, flow,
                      firstPage ? firstPage->surroundingRenderer() : nullptr);
    myPage->setContentConfig(calendar->effectiveContentConfig());

    // A second entry while the page is shown must not take the page for
    // the editor's widget, nor the hidden docks for the editor's docks.
    if (application->currentCentralWidget() != myPage) {
        myPreviousCentralWidget = application->currentCentralWidget();
        mySavedDocks = KXDockWidgetManager::instance()->visibleDockWidgets();
        myStoryboardWasVisible = KXStoryboardDockWidgetManager::instance()->isVisible();
    }
    // Has to come after the saving above: exit() shows the docks listed in mySavedDocks, and the
    // list would miss those hidden here.
    KXDockWidgetManager::instance()->hideDockWidgets();
    KXStoryboardDockWidgetManager::instance()->setVisible(false);
    KXDetailsDockWidgetManager::instance()->setVisible(false);

    application->activateCentralWidget(myPage);
    stack->setCurrentWidget(myPage);
    emit calendarAssistantIsRunningChanged();
}

// Common way out for accept and reject. It leaves the page alive, so its settings can still be
// read afterwards, and it leaves emitting calendarAssistantIsRunningChanged to the caller.
void KXCalendarDesignSelectionController::exit()
{
    if (myPage)
        myPage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QWidget* window = KXMainWindowHandle::mainWindow();
    // Painting stops while widgets and docks change places, which avoids flicker. A return added
    // before the matching call below would leave the window without repaints.
    if (window)
        window->setUpdatesEnabled(false);
    KXDockWidgetManager::instance()->setMainToolbarVisible(true);
    KXApplicationController* application = KXApplicationController::instance();
    application->activateCentralWidget(myPreviousCentralWidget);
    if (QStackedWidget* stack = application->mainEditorStack(); stack && myPreviousCentralWidget)
        stack->setCurrentWidget(myPreviousCentralWidget);
    application->restoreUIStatesForSelectedObjects();
    KXDockWidgetManager::instance()->showDockWidgets(mySavedDocks);
    KXStoryboardDockWidgetManager::instance()->setVisible(myStoryboardWasVisible);
    if (window)
        window->setUpdatesEnabled(true);
}

void KXCalendarDesignSelectionController::exitAccept()
{
    initCalendarModel(myPage);
    exit();
    emit calendarAssistantIsRunningChanged();
}

void KXCalendarDesignSelectionController::onReject(bool returnToEditor)
{
    // Leaving for the home page restores the editor all the same, so that
    // nothing of the selection is left behind when a product is opened next.
    exit();
    // The design is dropped here, but the strip choice made on the page is still passed on to the
    // product.
    if (returnToEditor)
        updateWoodenStripAddOn();
    else
        KXPhotoFunController::instance()->gotoHomePage();
    emit calendarAssistantIsRunningChanged();
}

// Swaps the main window's help topic. The static below is filled on the first call, before
// setProperty has overwritten the window's topic with the page's.
void KXCalendarDesignSelectionController::onCalendarAssistantIsRunningChanged()
{
    QWidget* window = KXMainWindowHandle::mainWindow();
    const char* topic = KXHelpSystem::helpSystemTopicPropertyName();
    // The editor's topic as it was the first time; never refreshed.
    static const QString editorTopic = window ? window->property(topic).toString() : QString();
    if (!window)
        return;
    if (calendarAssistantIsRunning())
        window->setProperty(topic, myPage->property(topic));
    else
        window->setProperty(topic, editorTopic);
}

void KXCalendarDesignSelectionController::initCalendarModel(KXCalendarDesignSelectionWidget* page)
{
    if (!page)
        return;
    const KXConfiguredTemplate chosen = page->currentTemplate();
    if (calendariumDefinitions(chosen).isEmpty())
        initDesignCalendar(chosen);
    else
        initCreativeCalendar(chosen, page->findTemplateBackground(), QString());
    if (KXModelCalendar* calendar = calendarModel()) {
        // Set after the design, because initCreativeCalendar may call initContent on an empty
        // product; the page's settings are thus written last.
        const KXCalendariumContentConfig config = page->contentConfig();
        calendar->setContentConfig(config);
        KXCalendariumHolidayConfigDefault::instance()->setDefaultConfig(config.holidayConfig());
        KXPhotoFunController::instance()->updateLeftSideAfterCalendarDesignChange(chosen);
        updateWoodenStripAddOn();
    }
    emit templatesInBookChanged();
}

KXConfiguredTemplate KXCalendarDesignSelectionController::firstDesign(const KXArticle& article)
{
    KXExpandedCategoryGroupListModel designs;
    designs.setArticle(article);
    // The first entry of the unfiltered design list: freely designable and
    // design calendars together, as the list orders them.
    const KXCalendarTemplatePairList pairs = designs.templateMap(false) + designs.templateMap(true);
    // With this comparison min_element finds the entry that would stand first in a list sorted by
    // it, without sorting. On a tie the earlier one wins, so entries of templateMap(false) go
    // before those of templateMap(true).
    const auto first = std::min_element(pairs.cbegin(), pairs.cend(), templatePairGreaterThan);
    if (first == pairs.cend())
        return KXConfiguredTemplate();
    // Without a chosen colour the list shows a design calendar in its default one.
    KXConfiguredTemplate design = first->second;
    const QString sheet = design.availableCssSheets().defaultCssSheetTitle();
    if (!sheet.isEmpty())
        design.setCssSheetByTitle(sheet);
    return design;
}

// Returns false and leaves the product untouched when it is not a calendar or no design is found.
// Unlike initCalendarModel it sets no content configuration, background or strip, since it has no
// page to read them from.
bool KXCalendarDesignSelectionController::applyFirstDesign()
{
    if (!calendarModel())
        return false;
    const KXConfiguredTemplate design = firstDesign(article());
    if (!design.isValid())
        return false;
    if (calendariumDefinitions(design).isEmpty())
        initDesignCalendar(design);
    else
        initCreativeCalendar(design, KXConfiguredTemplate::null(), QString());
    emit templatesInBookChanged();
    return true;
}

void KXCalendarDesignSelectionController::initDesignCalendar(const KXConfiguredTemplate& design)
{
    KXProductConverterCalendar(photoFunModel(), article()).applyTemplate(design);
}

// Lays the design on the product page by page. The month sheets get a layout matched to their
// photos, plus the background if there is one; the other sheets get the background alone. cssStyle
// serves just for scrolling the layout selection.
void KXCalendarDesignSelectionController::initCreativeCalendar(const KXConfiguredTemplate& design,
                                                                const KXConfiguredTemplate& background,
                                                                const QString& cssStyle)
{
    KXModel* product = photoFunModel();
    if (!design.isValid() || !product)
        return;
    // Starts as the design and becomes the layout actually put on the page being shown, if that is
    // a month sheet; the left side and the layout selection are then pointed at it.
    KXConfiguredTemplate chosen = design;
    KXMacroListOfCommands macro(product);
    // The checks that can leave the method stand before this line; a return added further down
    // would skip endMacro.
    macro.beginMacro();

    // Stays empty for a product with only empty pages: value(page) then gives an empty list, and
    // findMostSuitableTemplate hands back the design unchanged.
    QHash<KXPage*, KXAreaAbstractList> photoAreas;
    if (product->hasOnlyEmptyPages()) {
        if (KXModelCalendar* calendar = calendarModel())
            calendar->initContent();
    } else {
        // Collected before initPage runs, because the search for layouts further down needs the
        // photos as they were before the pages were re-initialised.
        for (KXPage* page : product->pages().filter(KXPageAlignment(MONTH_SHEETS)))
            photoAreas.insert(page, page->scene()->areas().filter(PHOTO_AREAS, true));
        const KXPageFactory factory(product);
        for (KXPage* page : product->pages().filter(REINITIALISED_PAGE_TYPES, true))
            factory.initPage(page, product->pageAlignment(page));
    }

    KXScene* shown = KXPhotoFunController::instance()->currentScene();
    for (KXPage* page : product->pages().filter(KXPageAlignment(MONTH_SHEETS))) {
        const KXConfiguredTemplate layout = findMostSuitableTemplate(photoAreas.value(page), design, page->pageType());
        if (page->scene() == shown)
            chosen = layout;
        KXTemplateList templates{layout};
        if (background.isValid())
            templates << background;
        KXMacroSetPageTemplates(page, templates, ONE_PAGE, NEW_DESIGN_RULE).execute();
    }
    if (background.isValid()) {
        for (KXPage* page : product->pages().filter(KXPageAlignment(OTHER_SHEETS)))
            KXMacroSetPageTemplates(page, {background}, ONE_PAGE, NEW_DESIGN_RULE).execute();
    }

    KXDockWidgetManager::instance()->updateTabs(product, false);
    KXPhotoFunController::instance()->updateLeftSideAfterCalendarDesignChange(chosen);
    if (KXTemplateSelectionControllerLayouts* layouts = KXContentControllerRegistry::instance()->layoutSelectionController())
        layouts->scrollToTemplate(chosen, cssStyle);
    macro.endMacro();
}

// Looks for a layout that suits the photos a page already holds, and falls back on reference when
// there are fewer than two areas or nothing fits. Take a month sheet with 3 photos and a reference
// with one calendarium: a layout with 4 photo areas is passed over, so is one with 3 whose
// calendarium lies elsewhere, and one with 3 and the calendarium in the same rectangle is
// returned.
KXConfiguredTemplate KXCalendarDesignSelectionController::findMostSuitableTemplate(
    const KXAreaAbstractList& areas, const KXConfiguredTemplate& reference, int pageType) const
{
    if (areas.size() < 2)
        return reference;
    const KXFotoList photos = areas.fotos();
    const KXTemplateContext context(article(), pageType, KXArticleVariants());
    const KXLayoutDistributor distributor(context, 0, LAYOUT_FLAGS);
    QList<KXConfiguredTemplate> layouts = distributor.findLayouts(photos, 0, true, true);

    // Layouts of the design's own thematic category first, each group in the distributor's order.
    const KXThematicCategory preferred = preferredThematicCategory(reference);
    // Two layouts on the same side of the category test count as equal, and the stable sort keeps
    // their order: with P for the preferred category, X1 P1 X2 P2 becomes P1 P2 X1 X2. The loop
    // below returns the first fit, so this order decides.
    std::stable_sort(layouts.begin(), layouts.end(),
                     [&preferred](const KXConfiguredTemplate& a, const KXConfiguredTemplate& b) {
                         return preferredThematicCategory(a) == preferred
                                && !(preferredThematicCategory(b) == preferred);
                     });

    const int photoCount = photos.size();
    const QList<KXTemplateAreaDefinition> referenceGrids = calendariumDefinitions(reference);
    for (const KXConfiguredTemplate& layout : layouts) {
        const KXTemplateAnalysis analysis = layout.analysis();
        // A bit test here, an equality test for the month sheet below: type 8 shares no bit with
        // 0x40 | 0x80, so it takes the strict path. With 3 photos a roomy page accepts the first
        // layout with 3 or more photo areas.
        if (pageType & ROOMY_PAGE_TYPES) {
            if (analysis.countFotoAreas() >= photoCount)
                return layout;
            continue;
        }
        if (pageType != MONTH_PAGE_TYPE)
            continue;
        if (analysis.countFotoAreas() != photoCount
            || analysis.countCalendariums() != reference.analysis().countCalendariums())
            continue;
        const QList<KXTemplateAreaDefinition> grids = calendariumDefinitions(layout);
        // One calendarium of the layout must lie where the reference's first one lies, so the
        // month keeps its place on the sheet. The empty test guards first(), and a reference
        // without calendariums matches no layout here.
        const bool samePlace = !referenceGrids.isEmpty()
                               && std::any_of(grids.cbegin(), grids.cend(), [&referenceGrids](const auto& grid) {
                                      return sameRect(grid.rect(), referenceGrids.first().rect());
                                  });
        if (samePlace)
            return layout;
    }
    return reference;
}

// Passes the page's strip choice to the converter, on or off, with the first strip article that
// depends on the product's article. Without a page or such an article nothing changes. onReject
// can call this after exit() because the page is still there.
void KXCalendarDesignSelectionController::updateWoodenStripAddOn() const
{
    KXModel* product = photoFunModel();
    if (!product)
        return;
    const QList<KXArticle> strips = product->article().findDependentArticles(KXArticleClass(CALENDAR_STRIP_CLASS));
    if (!myPage || strips.isEmpty())
        return;
    KXProductConverterCalendar(product, article()).updateCalendarStrip(strips.first(), myPage->showWoodenStripSelected());
}
