#include "KXComponentSelectionWidget.h"

#include "KXClipartSelectionWidget.h"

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
        if (type == CLIPARTS_TAB) {
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            myCliparts = new KXClipartSelectionWidget(page);
            column->addWidget(myCliparts);
        }
        addTypedTab(tab, page, tab.headerTitle());
    }
    // Page count and map options serve the book assistant only.
    setTabVisible(KXTabWidgetType(20), false);
    setTabVisible(KXTabWidgetType(21), false);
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
