#include "KXComponentSelectionWidget.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXApplicationController.h"
#include "KXClipartListView.h"
#include "KXColorSelectionWidget.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXDesignStyleSelectionWidget.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSelectionController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXTemplateSelectionController.h"
#include "KXTemplateSelectionControllerBackgrounds.h"
#include "KXTemplateSelectionControllerFrameGlasses.h"
#include "KXTemplateSelectionControllerFramePassepartouts.h"
#include "KXTemplateSelectionControllerFrames.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXTemplateSelectionControllerVariantTemplates.h"
#include "KXTemplateSelectionControllerWallholder.h"

#include <QVariant>
#include <QTabBar>
#include <QVBoxLayout>

KXComponentSelectionWidget::KXComponentSelectionWidget(QWidget* parent) : KXOutlookTabWidget(parent)
{
    setObjectName(QStringLiteral("LeftDockTab"));
    connect(this, &QTabWidget::currentChanged, this, [this] { emit raised(currentTabWidgetType().value()); });
    // The tabs' contents are filled in by their content controllers.
    for (int type : {6, 10, 7, 8, 9, 19, 4, 11, 18, 1, 20, 21, 3, 5, 2}) {
        const KXTabWidgetType tab(type);
        QWidget* page = new QWidget(this);
        if (type == PHOTOS_TAB) {
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(createExplorer(page, tab));
        } else if (type == CLIPARTS_TAB) {
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            myCliparts = new KXClipartListView(page);
            KXContentControllerRegistry::instance()->clipartSelectionController()->connectView(myCliparts);
            column->addWidget(myCliparts, 1);
        } else if (type == MASKS_TAB) {
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            myMasks = new KXDecorationListView(page);
            myMasks->setObjectName(QStringLiteral("maskListView"));
            KXContentControllerRegistry::instance()->passepartoutSelectionController()->connectView(myMasks);
            column->addWidget(myMasks, 1);
        } else if (KXTemplateSelectionController* templates = templateController(type)) {
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            if (type == BACKGROUNDS_TAB)
                column->addWidget(createColorSelectionWidget(page));
            auto* view = new KXTemplateListView(page);
            view->setObjectName(QStringLiteral("TemplateListView_%1").arg(type));
            templates->connectView(view);
            column->addWidget(view);
        } else if (type == DESIGN_STYLES_TAB) {
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            myDesignStyles = new KXDesignStyleSelectionWidget(page);
            column->addWidget(myDesignStyles);
        }
        addTypedTab(tab, page, tab.headerTitle());
    }
    // Page count and map options serve the book assistant only.
    setTabVisible(KXTabWidgetType(20), false);
    setTabVisible(KXTabWidgetType(21), false);
}

KXTemplateSelectionController* KXComponentSelectionWidget::templateController(int tabType)
{
    KXContentControllerRegistry* registry = KXContentControllerRegistry::instance();
    switch (tabType) {
    case 1:
        return registry->layoutSelectionController();
    case 3:
        return registry->backgroundSelectionController();
    case 4:
        return registry->themeContentSelectionController();
    case 7:
        return registry->frameSelectionController();
    case 8:
        return registry->frameGlassesSelectionController();
    case 9:
        return registry->framePassepartoutSelectionController();
    case 10:
        return registry->wallholderSelectionController();
    case 19:
        return registry->variantTemplateSelectionController();
    default:
        return nullptr;
    }
}

KXColorSelectionWidget* KXComponentSelectionWidget::createColorSelectionWidget(QWidget* page)
{
    myColors = new KXColorSelectionWidget(page);
    KXTemplateSelectionControllerBackgrounds* backgrounds =
        KXContentControllerRegistry::instance()->backgroundSelectionController();
    connect(myColors, &KXColorSelectionWidget::configSelected, backgrounds,
            &KXTemplateSelectionControllerBackgrounds::setColorConfig);
    connect(backgrounds, &KXTemplateSelectionControllerBackgrounds::enableColorSelection, myColors,
            &KXColorSelectionWidget::enableColorSelection);
    connect(backgrounds, &KXTemplateSelectionControllerBackgrounds::colorConfigChanged, myColors,
            &KXColorSelectionWidget::setConfig, Qt::DirectConnection);
    // Shown while the multi-colour category alone is chosen.
    myColors->setVisible(backgrounds->selectedCategories().isOnlyMultiColor());
    return myColors;
}

void KXComponentSelectionWidget::reparentComponentSelectionNaviPane(QWidget* holder)
{
    if (!holder)
        return;
    auto* pane = new QWidget(holder);
    pane->setObjectName(QStringLiteral("ComponentSelectionNaviPane"));
    if (holder->layout())
        holder->layout()->addWidget(pane);
    myNaviPane = pane;
}

void KXComponentSelectionWidget::collapseEdgeButtons(bool collapse)
{
    emit aboutToChangeEdgePanelState();
    myCollapsed = collapse;
    if (myNaviPane)
        myNaviPane->setVisible(!collapse);
    emit edgePanelStateChanged();
}

void KXComponentSelectionWidget::componentSelectionClosedByUser()
{
    emit closedByUser();
}

KXFotoExplorerWidget* KXComponentSelectionWidget::createExplorer(QWidget* page, const KXTabWidgetType&)
{
    myFotoExplorerWidget = new KXFotoExplorerWidget(page, KXApplicationController::instance());
    myFotoExplorerWidget->setObjectName(QStringLiteral("FotoExplorerWidget"));
    KXPhotoFunController::instance()->actionStateController()->setFotoExplorerWidget(myFotoExplorerWidget);
    KXApplicationController::instance()->setFotoExplorerWidget(myFotoExplorerWidget);
    KXContentControllerRegistry::fotoSelectionController()->setFotoExplorerWidget(myFotoExplorerWidget);
    // Photo assistant, photo editor, the photo commands, photo prints.
    KXActionRegistry* registry = KXActionRegistry::instance();
    QList<QAction*> actions;
    const QList<int> types = QList<int>{41, 42, 0} + registry->group(PHOTO_ACTIONS_GROUP) + QList<int>{0, 0, 73};
    for (int type : types)
        actions << (type == 0 ? nullptr : registry->action(type));
    myFotoExplorerWidget->setContextMenuActions(actions);
    return myFotoExplorerWidget;
}
