#pragma once

#include "KXSingleton.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QDockWidget;

// The editor window's docks.
class KXDockWidgetManager : public QObject, public KXSingleton<KXDockWidgetManager>
{
    Q_OBJECT
    friend class KXSingleton<KXDockWidgetManager>;

public:
    void registerDockWidget(QDockWidget* dock);
    QList<QDockWidget*> dockWidgets() const;
    void hideDockWidgets();

private:
    KXDockWidgetManager() = default;
    QList<QPointer<QDockWidget>> myDocks;
};
