#include "KXDockWidgetManager.h"

#include <QDockWidget>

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
