/*
 * Creates the details dock on request and passes calls from the rest of the program on to it. The
 * dock is held in a QPointer that is tested before use, so a call made before createWidget() or
 * after the dock's destruction leaves the dock part out. Selection and scene changes are also
 * emitted as signals, which the pages connect to and which go out even without a dock. Automatic
 * opening hangs on one flag: createWidget() sets it and the dock's widgetHasBeenExpanded signal
 * clears it.
 */
#include "KXDetailsDockWidgetManager.h"

#include "KXActionRegistry.h"
#include "KXDetailsDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXMouseWheelEventFilter.h"
#include "KXWidgetNamingManager.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDial>
#include <QMainWindow>

namespace {
const int DETAILS_DOCK_KIND = 5;
}

KXDetailsDockWidget* KXDetailsDockWidgetManager::createWidget(QMainWindow* window)
{
    // A repeated call returns the existing dock and ignores its window argument; a new dock is
    // built only once the old one is destroyed.
    if (myDock)
        return myDock;
    myDock = new KXDetailsDockWidget(window);

    // Scrolling through the pages must not change the controls it passes.
    auto* wheelFilter = new KXMouseWheelEventFilter(this);
    // findChildren() sees just the controls that exist now, so one added to a page later gets no
    // filter.
    for (QWidget* child : myDock->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QComboBox*>(child) || qobject_cast<QDial*>(child))
            child->installEventFilter(wheelFilter);
    }
    if (window)
        window->addDockWidget(Qt::RightDockWidgetArea, myDock);
    KXWidgetNamingManager::markWithATypeName(myDock, DETAILS_DOCK_KIND);
    KXDockWidgetManager::instance()->registerDockWidget(myDock);
    myDock->close();
    // The user's expanding belongs to a dock: a new one, closed, may open itself.
    myAutomaticOpeningAllowed = true;
    // Connected after the close, so nothing emitted during the set-up can clear the flag again.
    connect(myDock, &KXDockWidget::widgetHasBeenExpanded, this, &KXDetailsDockWidgetManager::onWidgetExpanded);
    return myDock;
}

KXDetailsDockWidget* KXDetailsDockWidgetManager::dockWidget() const
{
    return myDock;
}

bool KXDetailsDockWidgetManager::isVisible() const
{
    return myDock && myDock->isVisible();
}

void KXDetailsDockWidgetManager::setVisible(bool visible)
{
    if (myDock)
        myDock->setVisible(visible);
    // Runs without a dock too, so the actions never stay checked for a dock that is not there.
    if (!visible) {
        KXActionRegistry* registry = KXActionRegistry::instance();
        for (int type : {KXDetailsDockWidget::CONTENT_ACTION, KXDetailsDockWidget::LAYOUT_ACTION,
                         KXDetailsDockWidget::DECORATION_ACTION})
            registry->checkAction(type, false);
    }
}

void KXDetailsDockWidgetManager::changeDetailViewTo(const KXAreaAbstractList& areas) const
{
    if (myDock)
        myDock->softRaiseAppropriateDetail(areas);
    emit selectedAreasChanged(areas);
}

void KXDetailsDockWidgetManager::changeDetailViewTo(const KXAreaType& areaType, KXAreaAbstract* area) const
{
    if (myDock)
        myDock->hardRaiseAppropriateDetail(areaType);
    // A null area becomes an empty list, not a list with a null entry, so receivers may use
    // first() after checking the size.
    emit selectedAreasChanged(area ? KXAreaAbstractList{area} : KXAreaAbstractList());
}

void KXDetailsDockWidgetManager::showAndRaiseIfNecessary(const KXAreaAbstractList& areas)
{
    if (!myAutomaticOpeningAllowed || !myDock)
        return;
    myDock->showAndRaiseIfNecessary(areas);
}

void KXDetailsDockWidgetManager::showAndRaiseUnconditionally()
{
    if (myDock)
        myDock->showAndRaiseUnconditionally();
}

void KXDetailsDockWidgetManager::changeSceneTo(KXScene* scene)
{
    emit currentSceneChanged(scene);
}

void KXDetailsDockWidgetManager::raiseContentDetail()
{
    if (myDock)
        myDock->raiseContentDetail();
}

void KXDetailsDockWidgetManager::raiseLayoutDetail()
{
    if (myDock)
        myDock->raiseLayoutDetail();
}

void KXDetailsDockWidgetManager::raiseDecorationDetail()
{
    if (myDock)
        myDock->raiseDecorationDetail();
}

void KXDetailsDockWidgetManager::triggerAction(KXActionType theActionType)
{
    KXActionRegistry::instance()->action(theActionType)->activate(QAction::Trigger);
}

void KXDetailsDockWidgetManager::onWidgetExpanded()
{
    // Stays false until createWidget() builds another dock.
    myAutomaticOpeningAllowed = false;
}
