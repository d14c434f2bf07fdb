#include "KXStoryboardDockWidgetManager.h"

#include "KXDockWidgetManager.h"

#include <QDockWidget>
#include <QMainWindow>

QDockWidget* KXStoryboardDockWidgetManager::createWidget(QMainWindow* window)
{
    if (myDock)
        return myDock;
    myDock = new QDockWidget(tr("Storyboard"), window);
    myDock->setObjectName(QStringLiteral("StoryboardDockWidget"));
    myDock->setWidget(new QWidget(myDock));
    if (window)
        window->addDockWidget(Qt::BottomDockWidgetArea, myDock);
    KXDockWidgetManager::instance()->registerDockWidget(myDock);
    return myDock;
}

void KXStoryboardDockWidgetManager::setVisible(bool visible)
{
    if (myDock)
        myDock->setVisible(visible);
}
