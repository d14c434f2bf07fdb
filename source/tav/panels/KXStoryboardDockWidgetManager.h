#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QPointer>

#include <QDockWidget>
class QMainWindow;

// The dock that shows the double pages of the product.
class KXStoryboardDockWidgetManager : public QObject, public KXSingleton<KXStoryboardDockWidgetManager>
{
    Q_OBJECT
    friend class KXSingleton<KXStoryboardDockWidgetManager>;

public:
    QDockWidget* createWidget(QMainWindow* window);
    QDockWidget* dockWidget() const { return myDock; }
    void setVisible(bool visible);
    // Automatic layout of the storyboard, paused while a product is opened.
    bool autoLayoutDisabled() const { return myAutoLayoutDisabled; }
    void setAutoLayoutDisabled(bool disabled) { myAutoLayoutDisabled = disabled; }

private:
    KXStoryboardDockWidgetManager() { setObjectName(QStringLiteral("KXStoryboardDockWidgetManager")); }
    QPointer<QDockWidget> myDock;
    bool myAutoLayoutDisabled = false;
};
