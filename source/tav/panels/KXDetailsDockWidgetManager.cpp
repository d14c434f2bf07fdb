#include "KXDetailsDockWidgetManager.h"

#include "KXDockWidgetManager.h"

#include <QDockWidget>
#include <QMainWindow>

QDockWidget* KXDetailsDockWidgetManager::createWidget(QMainWindow* window)
{
    if (myDock)
        return myDock;
    myDock = new QDockWidget(tr("Details"), window);
    myDock->setObjectName(QStringLiteral("DetailsDockWidget"));
    myDock->setWidget(new QWidget(myDock));
    if (window)
        window->addDockWidget(Qt::RightDockWidgetArea, myDock);
    KXDockWidgetManager::instance()->registerDockWidget(myDock);
    return myDock;
}

void KXDetailsDockWidgetManager::setVisible(bool visible)
{
    if (myDock)
        myDock->setVisible(visible);
}
