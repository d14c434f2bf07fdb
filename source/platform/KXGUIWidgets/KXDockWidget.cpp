/*
 * Builds the program's docks with fixed features and turns what happens to them into signals. A
 * raised tab is recorded first, then reported as an expansion if the dock is hidden, and last as
 * done; nothing here shows the dock itself.
 */
#include "KXDockWidget.h"

#include <QCloseEvent>
#include <QMainWindow>

KXDockWidget::KXDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    connect(this, &KXDockWidget::widgetHasBeenExpanded, this, [this] { myExpandedOnce = true; });
}

KXDockWidget* KXDockWidget::createToolBoxDockWidget(const QString& title, QWidget* parent)
{
    auto* dock = new KXDockWidget(title, parent);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget replaces the title bar Qt would otherwise draw.
    dock->setTitleBarWidget(new QWidget(dock));
    return dock;
}

KXDockWidget* KXDockWidget::createLeftDockWidgetContainer(QMainWindow* window)
{
    auto* dock = new KXDockWidget(QString(), window);
    dock->setObjectName(QStringLiteral("LeftDockWidgetContainer"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    if (window)
        window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    return dock;
}

KXDockWidget* KXDockWidget::createLeftDockWidget(const QString& title, QMainWindow* window)
{
    // Unlike the container, this dock is not added to the window here; the caller places it.
    auto* dock = new KXDockWidget(title, window);
    dock->setObjectName(QStringLiteral("LeftDockWidget"));
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    return dock;
}

void KXDockWidget::addMoreElementsThematicWidget(const KXContentTabInfo& theInfo)
{
    myContentTabInfos.append(theInfo);
}

QString KXDockWidget::initialSearchText(const QString& theToolTip) const
{
    // The first tab with this tool tip wins when several share it.
    for (const KXContentTabInfo& info : myContentTabInfos) {
        if (info.toolTip() == theToolTip)
            return info.initialSearchText();
    }
    return QString();
}

void KXDockWidget::onTabRaised(int tabType)
{
    myRaisedTab = tabType;
    if (!isVisible())
        emit widgetHasBeenExpanded();
    emit raisedDone();
}

void KXDockWidget::onPangeStateChanged()
{
    adjustSize();
    emit restoreWidgetDone();
}

void KXDockWidget::unSetClosable(bool unset)
{
    // The flag is inverted: true takes the close button away, false gives it back.
    myClosable = !unset;
    setFeatures(myClosable ? QDockWidget::DockWidgetClosable : QDockWidget::NoDockWidgetFeatures);
}

void KXDockWidget::closeEvent(QCloseEvent* event)
{
    // The base class handles the event first, so listeners hear of it afterwards.
    QDockWidget::closeEvent(event);
    emit dockWidgetClosed();
}
