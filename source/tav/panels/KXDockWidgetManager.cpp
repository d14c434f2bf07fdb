#include "KXDockWidgetManager.h"

#include "KXComponentSelectionWidget.h"

#include <QDockWidget>
#include <QToolBar>

void KXDockWidgetManager::registerDockWidget(QDockWidget* dock)
{
    if (dock && !dockWidgets().contains(dock))
        myDocks.append(dock);
}

QList<QDockWidget*> KXDockWidgetManager::dockWidgets() const
{
    QList<QDockWidget*> docks;
    for (const QPointer<QDockWidget>& dock : myDocks) {
        if (dock)
            docks << dock;
    }
    return docks;
}

void KXDockWidgetManager::hideDockWidgets()
{
    for (QDockWidget* dock : dockWidgets())
        dock->hide();
}

void KXDockWidgetManager::setDockWidget(int type, QDockWidget* dock)
{
    myTypedDocks.insert(type, dock);
    registerDockWidget(dock);
}

void KXDockWidgetManager::setComponentSelection(KXComponentSelectionWidget* selection)
{
    myComponentSelection = selection;
}

KXComponentSelectionWidget* KXDockWidgetManager::componentSelection() const
{
    return qobject_cast<KXComponentSelectionWidget*>(myComponentSelection.data());
}

void KXDockWidgetManager::raiseComponentsTab(int tabType)
{
    if (KXComponentSelectionWidget* selection = componentSelection())
        selection->raiseTab(tabType);
}
