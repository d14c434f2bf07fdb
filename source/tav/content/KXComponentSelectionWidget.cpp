#include "KXComponentSelectionWidget.h"

#include <QLabel>
#include <QVariant>
#include <QTabBar>
#include <QVBoxLayout>

KXComponentSelectionWidget::KXComponentSelectionWidget(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("LeftDockTab"));
    connect(this, &QTabWidget::currentChanged, this, [this] { emit raised(currentTabType()); });
    const struct { int type; const char* title; } tabs[] = {
        {6, "Fotos"}, {1, "Layouts"}, {3, "Hintergründe"}, {5, "Cliparts"}, {4, "Themen"}, {2, "Masken"},
    };
    for (const auto& tab : tabs)
        addComponentTab(tab.type, new QLabel(tr(tab.title), this), tr(tab.title));
}

void KXComponentSelectionWidget::addComponentTab(int tabType, QWidget* page, const QString& title)
{
    page->setProperty("tabWidgetType", tabType);
    addTab(page, title);
}

int KXComponentSelectionWidget::currentTabType() const
{
    QWidget* page = currentWidget();
    return page ? page->property("tabWidgetType").toInt() : 0;
}

void KXComponentSelectionWidget::raiseTab(int tabType)
{
    for (int index = 0; index < count(); ++index) {
        if (widget(index)->property("tabWidgetType").toInt() == tabType) {
            setCurrentIndex(index);
            return;
        }
    }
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
