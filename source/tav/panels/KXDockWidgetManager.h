#pragma once

#include "KXSingleton.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <QDockWidget>
#include <QToolBar>
class KXComponentSelectionWidget;

// The editor window's docks.
class KXDockWidgetManager : public QObject, public KXSingleton<KXDockWidgetManager>
{
    Q_OBJECT
    friend class KXSingleton<KXDockWidgetManager>;

public:
    void registerDockWidget(QDockWidget* dock);
    QList<QDockWidget*> dockWidgets() const;
    void hideDockWidgets();

    // Docks by kind: 0 the left dock's container, 1 the left dock, 3 the tool box.
    enum DockWidgetType { LeftDockContainer = 0, LeftDock = 1, ToolBox = 3 };
    void setDockWidget(int type, QDockWidget* dock);
    QDockWidget* dockWidget(int type) const { return myTypedDocks.value(type); }
    void setMainToolbar(QToolBar* toolBar) { myMainToolbar = toolBar; }
    QToolBar* mainToolbar() const { return myMainToolbar; }
    void setComponentSelection(KXComponentSelectionWidget* selection);
    KXComponentSelectionWidget* componentSelection() const;
    // Raises a tab of the left dock (0: none).
    void raiseComponentsTab(int tabType);

private:
    KXDockWidgetManager() = default;
    QList<QPointer<QDockWidget>> myDocks;
    QMap<int, QPointer<QDockWidget>> myTypedDocks;
    QPointer<QToolBar> myMainToolbar;
    QPointer<QObject> myComponentSelection;
};
