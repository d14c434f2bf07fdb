#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QPointer>

#include <QDockWidget>
class QMainWindow;

// The dock that shows the properties of the selection.
class KXDetailsDockWidgetManager : public QObject, public KXSingleton<KXDetailsDockWidgetManager>
{
    Q_OBJECT
    friend class KXSingleton<KXDetailsDockWidgetManager>;

public:
    QDockWidget* createWidget(QMainWindow* window);
    QDockWidget* dockWidget() const { return myDock; }
    void setVisible(bool visible);

private:
    KXDetailsDockWidgetManager() { setObjectName(QStringLiteral("KXDetailsDockWidgetManager")); }
    QPointer<QDockWidget> myDock;
};
