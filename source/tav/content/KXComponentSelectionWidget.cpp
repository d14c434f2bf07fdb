/*
 * Builds the pages of the left dock and wires them to the controllers behind them. The constructor
 * adds the tabs one by one: those with a factory get their content from it, while the photo
 * browser, page count and map option are made here by addTab(). The last two exchange signals with
 * the book assistant in both directions. The navigation pane can be moved out into another widget,
 * and myCollapsed remembers whether it is to be seen there. The photo browser pointer is shared by
 * the slots that switch its assistant mode.
 */
#include "KXComponentSelectionWidget.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXApplicationController.h"
#include "KXAutoBookController.h"
#include "KXClipartListView.h"
#include "KXContentControllerRegistry.h"
#include "KXContentTabInfo.h"
#include "KXDecorationSelectionController.h"
#include "KXDockWidget.h"
#include "KXExtrasSelctionWidget.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSelectionController.h"
#include "KXItemTransportWidget.h"
#include "KXNavigationPaneEdged.h"
#include "KXPageCountSelecetionWidget.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTabFactoryDecorations.h"
#include "KXTemplateListModel.h"
#include "KXTabFactoryTemplatesBackgrounds.h"
#include "KXTabFactoryTemplatesBookTemplates.h"
#include "KXTabFactoryTemplatesDesignStyles.h"
#include "KXTabFactoryTemplatesFrameGlasses.h"
#include "KXTabFactoryTemplatesFramePassepartouts.h"
#include "KXTabFactoryTemplatesFrames.h"
#include "KXTabFactoryTemplatesLayouts.h"
#include "KXTabFactoryTemplatesThemes.h"
#include "KXTabFactoryTemplatesVariantTemplates.h"
#include "KXTabFactoryTemplatesWallholder.h"

#include <QLayout>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// The photo commands of the photo browser's menus.
const int PHOTO_ACTIONS_GROUP = 20;
const int SELECT_ALL_ACTION = 73;
// The map option's price until the assistant starts for a product.
const int INITIAL_LAND_MAP_PRICE = 100;

KXAutoBookController* autoBookController()
{
    return KXPhotoFunController::instance()->autoBookController();
}
}

// KXPhotoFunController and its book assistant must be available by now, because the tabs 6, 20 and
// 21 connect to them while they are built.
KXComponentSelectionWidget::KXComponentSelectionWidget(QWidget* parent)
    : KXOutlookTabWidget(parent, new KXNavigationPaneEdged())
{
    KXContentControllerRegistry* registry = KXContentControllerRegistry::instance();
    // A null factory makes addTab() choose the content by the tab type.
    addTab(nullptr, KXTabWidgetType(6));
    addFactoryTab<KXTabFactoryTemplatesWallholder>(KXTabWidgetType(10));
    addFactoryTab<KXTabFactoryTemplatesFrames>(KXTabWidgetType(7));
    addFactoryTab<KXTabFactoryTemplatesFrameGlasses>(KXTabWidgetType(8));
    addFactoryTab<KXTabFactoryTemplatesFramePassepartouts>(KXTabWidgetType(9));
    addFactoryTab<KXTabFactoryTemplatesVariantTemplates>(KXTabWidgetType(19));
    addFactoryTab<KXTabFactoryTemplatesThemes>(KXTabWidgetType(4));
    addFactoryTab<KXTabFactoryTemplatesDesignStyles>(KXTabWidgetType(11));
    addFactoryTab<KXTabFactoryTemplatesBookTemplates>(KXTabWidgetType(18));
    addFactoryTab<KXTabFactoryTemplatesLayouts>(KXTabWidgetType(1));
    addTab(nullptr, KXTabWidgetType(20));
    addTab(nullptr, KXTabWidgetType(21));
    addFactoryTab<KXTabFactoryTemplatesBackgrounds>(KXTabWidgetType(3));
    // Tab type and content kind are different numbers: tab 5 holds kind 2 and tab 2 holds kind 16.
    // KXComponentSelectionController::initWidget() relies on the same pairing when it shows them.
    addFactoryTab<KXTabFactoryDecorations>(KXTabWidgetType(5), registry->controller(2), 2, true);
    addFactoryTab<KXTabFactoryDecorations>(KXTabWidgetType(2), registry->controller(16), 16, true);
    // Page count and map options serve the book assistant only.
    setTabVisible(KXTabWidgetType(20), false);
    setTabVisible(KXTabWidgetType(21), false);
    connect(this, &KXOutlookTabWidget::componentSelectionClosedByUser, navigationPane(),
            &KXNavigationPaneEdged::setAllToUnchecked);
    // Connected after the tabs are built, so a tab change during construction would not reach the
    // slot.
    connect(this, &KXOutlookTabWidget::aboutToChangeTab, this, &KXComponentSelectionWidget::onAboutToChangeTab);
}

// Creates the page first, since the content needs it as parent, and then fills it without margins.
// A type with neither a factory nor a branch here gets an empty page.
void KXComponentSelectionWidget::addTab(KXContentTabFactory* theFactory, const KXTabWidgetType& theType)
{
    QWidget* page = createItem(theType, QString());
    QWidget* content = nullptr;
    if (theFactory) {
        // The factory is told the dock before createWidget(), so that it is known while the
        // content is built. It is null when no dock lies above this widget.
        theFactory->setMoreElementsContainerParent(theType, dockWidget());
        content = theFactory->createWidget(page);
    } else if (theType == 20) {
        content = createPageCountTab(page, theType);
    } else if (theType == 21) {
        content = createPageOptionsLandMap(page, theType);
    } else if (theType == 6) {
        content = createExplorer(page, theType);
    }
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
}

// Walks up the parents to the nearest dock. addTab() already calls this from the constructor, so
// the parent given there must sit inside the dock by then for it to be found.
KXDockWidget* KXComponentSelectionWidget::dockWidget() const
{
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* dock = qobject_cast<KXDockWidget*>(above))
            return dock;
    }
    return nullptr;
}

// Searches all descendants, so it finds the list however deep its tab nests it, and returns null
// when there is none.
KXClipartListView* KXComponentSelectionWidget::clipartSelection() const
{
    return findChild<KXClipartListView*>();
}

// Needs a target with a layout; otherwise the pane stays where it is and the tab bar stays
// visible.
void KXComponentSelectionWidget::reparentComponentSelectionNaviPane(QWidget* theWidget)
{
    if (!theWidget || !theWidget->layout())
        return;
    KXNavigationPaneEdged* pane = navigationPane();
    pane->setParent(theWidget);
    theWidget->layout()->addWidget(pane);
    pane->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    // setParent() hides a widget, so the visibility has to be set again. A collapse requested
    // before the move takes effect here.
    pane->setVisible(!myCollapsed);
    // The pane navigates now.
    tabBar()->hide();
}

// Ends the photo browser's assistant mode whether or not the assistant still runs.
// onAboutToChangeTab() does not do this once the assistant has stopped.
void KXComponentSelectionWidget::hideDataSourcePopUp()
{
    if (myFotoExplorerWidget)
        myFotoExplorerWidget->setAssistantRunning(false);
}

// Going to tab 6 switches the mode on and going to another tab switches it off. Without a running
// assistant nothing is changed.
void KXComponentSelectionWidget::onAboutToChangeTab(KXTabWidgetType theTabWidgetType)
{
    // While the assistant runs, the photo browser offers only what the assistant takes.
    if (myFotoExplorerWidget && autoBookController()->isAssistantRunning())
        myFotoExplorerWidget->setAssistantRunning(theTabWidgetType == 6);
}

void KXComponentSelectionWidget::collapseEdgeButtons(bool collapse)
{
    // The two signals enclose the change, so listeners can act on the state before and after it.
    // They are sent even if the state stays the same.
    emit aboutToChangeEdgePanelState();
    myCollapsed = collapse;
    // Only a pane that was moved to another widget is hidden. One still inside this widget stays,
    // but the state is kept for reparentComponentSelectionNaviPane().
    if (navigationPane()->parentWidget() != this)
        navigationPane()->setVisible(!collapse);
    emit edgePanelStateChanged();
}

KXFotoExplorerWidget* KXComponentSelectionWidget::createExplorer(QWidget* page, const KXTabWidgetType& theType)
{
    KXApplicationController* application = KXApplicationController::instance();
    myFotoExplorerWidget = new KXFotoExplorerWidget(page, application);
    myFotoExplorerWidget->setObjectName(QStringLiteral("FotoExplorerWidget"));
    // Three controllers receive the same browser, so each of them has to learn of it if it is ever
    // created anew.
    KXPhotoFunController::instance()->actionStateController()->setFotoExplorerWidget(myFotoExplorerWidget);
    application->setFotoExplorerWidget(myFotoExplorerWidget);
    KXContentControllerRegistry::fotoSelectionController()->setFotoExplorerWidget(myFotoExplorerWidget);
    // The photos selected here are what the assistant's "Zur Auswahl hinzufügen" carries.
    connect(myFotoExplorerWidget, &KXFotoExplorerWidget::fotoSelectionChanged, this, [](const KXFotoList& fotos) {
        // The whole selection is handed over each time, not the difference; an empty selection
        // gives an empty list.
        QStringList paths;
        for (const KXFoto& foto : fotos)
            paths << foto.path();
        KXItemTransportWidget::smartFotoSelection(nullptr, nullptr, nullptr)->setItems(paths);
    });
    // Photo assistant, photo editor, the photo commands, photo prints.
    KXActionRegistry* registry = KXActionRegistry::instance();
    QList<QAction*> actions;
    // A 0 becomes a null entry in the list instead of a lookup in the registry, also where the
    // group itself contains one. The tool list below leaves out 41, 42 and the extra zeros.
    const QList<int> types =
        QList<int>{41, 42, 0} + registry->group(PHOTO_ACTIONS_GROUP) + QList<int>{0, 0, SELECT_ALL_ACTION};
    for (int type : types)
        actions << (type == 0 ? nullptr : registry->action(type));
    myFotoExplorerWidget->setContextMenuActions(actions);
    QList<QAction*> tools;
    for (int type : registry->group(PHOTO_ACTIONS_GROUP) + QList<int>{SELECT_ALL_ACTION})
        tools << (type == 0 ? nullptr : registry->action(type));
    myFotoExplorerWidget->setToolActions(tools);
    connectSortActions(myFotoExplorerWidget);
    // Without a dock above, the browser works but adds no entry to the dock's thematic widget.
    if (KXDockWidget* dock = dockWidget()) {
        dock->addMoreElementsThematicWidget(
            KXContentTabInfo(theType.toolTip(), QCoreApplication::translate("KXComponentSelectionWidget", "Dateiname")));
    }
    return myFotoExplorerWidget;
}

void KXComponentSelectionWidget::connectSortActions(KXFotoExplorerWidget* explorer)
{
    // The sort actions by name, date and rating, with the sort options they
    // stand for: 2 and 4 both sort by date.
    const QList<QPair<int, QList<int>>> sorts = {{3004, {1}}, {3005, {4, 2}}, {3006, {3}}};
    for (const auto& sort : sorts) {
        // Copied for the lambda, which outlives the local list of sorts.
        const QList<int> options = sort.second;
        connect(KXActionRegistry::instance()->action(sort.first), &QAction::triggered, explorer, [explorer, options] {
            KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
            // An option that already belongs to the action is kept. With option 2 set, action 3005
            // leaves it at 2; with option 1 set, it changes it to 4, the first in its list.
            if (!options.contains(settings->sortOption()))
                settings->setSortOption(options.first());
            // Reading the shown folder again sorts it anew.
            explorer->selectNode(explorer->currentNode());
        });
    }
}

// The first two connections carry the user's input to the assistant, one for an applied count and
// one while it is still changing. The others bring photo count, page count, price and limits back
// from the assistant.
QWidget* KXComponentSelectionWidget::createPageCountTab(QWidget* page, const KXTabWidgetType&)
{
    auto* widget = new KXPageCountSelecetionWidget(page);
    KXAutoBookController* assistant = autoBookController();
    connect(widget, &KXPageCountSelecetionWidget::pageCountChanged, assistant,
            &KXAutoBookController::onUserPageCountApply);
    connect(widget, &KXPageCountSelecetionWidget::pageCountIsChangingNow, assistant,
            &KXAutoBookController::onUserIsChangingPageCount);
    connect(assistant, &KXAutoBookController::usedFotosCountChanged, widget,
            &KXPageCountSelecetionWidget::onUpdatePhotoCount);
    connect(assistant, &KXAutoBookController::pageCountChangedInModelNotify, widget,
            &KXPageCountSelecetionWidget::onUpdatePageCount);
    connect(assistant, &KXAutoBookController::bookPriceHumanReadbleHasCahnged, widget,
            &KXPageCountSelecetionWidget::onBookPriceStringUpdated);
    // The widget is the context of the connection, so the lambda is no longer called once the
    // widget is gone. Range and step come from the same organization and are updated together.
    connect(assistant, &KXAutoBookController::pageCountOrganizationChanged, widget,
            [widget](const KXPageCountOrganization& organization) {
                widget->updatePageRange(organization.range());
                widget->setPageCountStep(organization.pageIncrement());
            });
    return widget;
}

// The user's choices on the map go to the assistant; whether photos have positions and whether the
// option is active come back from it.
QWidget* KXComponentSelectionWidget::createPageOptionsLandMap(QWidget* page, const KXTabWidgetType&)
{
    auto* widget = new KXExtrasSelctionWidget(page, KXMoney(INITIAL_LAND_MAP_PRICE));
    KXAutoBookController* assistant = autoBookController();
    connect(widget, &KXExtrasSelctionWidget::userWantsLandMapInBook, assistant,
            &KXAutoBookController::onUserAddLocrMapChange);
    connect(widget, &KXExtrasSelctionWidget::osmStyleSelected, assistant, &KXAutoBookController::onOsmStyleSelected);
    connect(widget, &KXExtrasSelctionWidget::geoPositionOverrideSelected, assistant,
            &KXAutoBookController::OnGeoPositionOverrideSelected);
    connect(widget, &KXExtrasSelctionWidget::useGeoDataFromPhotos, assistant,
            &KXAutoBookController::onUseGeoDataFromPhotos);
    // Leaving the assistant clears the search, so the next run does not start with the old one.
    connect(assistant, &KXAutoBookController::assistantLeft, widget, &KXExtrasSelctionWidget::resetSearch);
    // The surcharge is the price list's map add-on of the product the assistant starts for.
    connect(assistant, &KXAutoBookController::assistantRunning, widget, [widget](bool running) {
        const KXModel* product = KXPhotoFunController::instance()->model();
        // When the assistant stops, or no product is loaded, the last price stays in place. Until
        // the first start that is INITIAL_LAND_MAP_PRICE.
        if (running && product)
            widget->setLandMapPrice(product->article().findMapAddOn().price());
    });
    connect(assistant, &KXAutoBookController::modelHasGeoPositions, widget,
            &KXExtrasSelctionWidget::geoDataPhotoInModel);
    connect(assistant, &KXAutoBookController::activateLandMapsOption, widget,
            &KXExtrasSelctionWidget::activateLandMapsOption);
    return widget;
}
