/*
 * Remembers and applies widths of the left dock container, with one width for the photos tab and
 * one for the others. During a run of the assistant, eventFilter() records what the user drags and
 * onTabRaisedDone() applies the fitting width after a short delay. Outside a run, a raised tab
 * brings back the saved width once. saveLeftDockWidgetContainerWidth() therefore has to be called
 * before the assistant changes the width. In the width members 0 means that nothing is decided
 * yet.
 */
#include "KXLeftDockWidgetResizeManager.h"

#include "KXAutoBookController.h"
#include "KXComponentSelectionWidget.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXMainWindow.h"
#include "KXPhotoFunController.h"
#include "KXTabWidgetType.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace {
const int PHOTOS_TAB = 6;
const int NARROW_WIDTH = 320;
// Half a window is too much for the photos; 48 of every full 100 pixels.
const int PHOTOS_PERCENT = 48;
const int PHOTOS_DELAY_MS = 200;
const int OTHER_TABS_DELAY_MS = 100;
const int RESTORE_DELAY_MS = 500;

int widthOf(const QWidget* widget)
{
    return widget->geometry().width();
}
}

KXLeftDockWidgetResizeManager::KXLeftDockWidgetResizeManager(QObject* parent) : QObject(parent)
{
    // Each start() begins the delay anew, so several tabs raised in quick succession lead to one
    // restore, 500 ms after the last of them.
    myRestoreTimer.setSingleShot(true);
    connect(&myRestoreTimer, &QTimer::timeout, this, &KXLeftDockWidgetResizeManager::restoreWidthAssistantNotRunning);
}

void KXLeftDockWidgetResizeManager::connectLeftDockWidget(KXDockWidget* leftDock)
{
    if (!leftDock)
        return;
    connect(leftDock, &KXDockWidget::restoreWidgetDone, this, &KXLeftDockWidgetResizeManager::adjustLeftDockWidgetWidth);
    // Queued: the tab widget has finished raising when the width changes.
    connect(leftDock, &KXDockWidget::raisedDone, this, &KXLeftDockWidgetResizeManager::onTabRaisedDone,
            Qt::QueuedConnection);
    // Once, whichever left dock registers.
    connect(KXPhotoFunController::instance()->autoBookController(), &KXAutoBookController::aboutToLeaveAssistant, this,
            &KXLeftDockWidgetResizeManager::onAboutToLeaveAssistant, Qt::UniqueConnection);
}

KXDockWidgetManager* KXLeftDockWidgetResizeManager::manager() const
{
    return KXDockWidgetManager::instance();
}

KXDockWidget* KXLeftDockWidgetResizeManager::leftDockWidget() const
{
    return manager()->dockWidgetByType(KXDockWidgetManager::LeftDock);
}

KXDockWidget* KXLeftDockWidgetResizeManager::leftDockWidgetContainer() const
{
    return manager()->dockWidgetByType(KXDockWidgetManager::LeftDockContainer);
}

KXComponentSelectionWidget* KXLeftDockWidgetResizeManager::componentSelectionWidget() const
{
    return manager()->componentSelection();
}

KXTabWidgetType KXLeftDockWidgetResizeManager::currentTabWidgetType() const
{
    KXComponentSelectionWidget* tabs = componentSelectionWidget();
    return tabs ? tabs->currentTabWidgetType() : KXTabWidgetType();
}

void KXLeftDockWidgetResizeManager::setAssistantRunning(bool running)
{
    myAssistantRunning = running;
    KXDockWidget* container = leftDockWidgetContainer();
    if (running) {
        if (container) {
            // Installing the same filter again does not double it, so a repeated call with true
            // does no harm.
            container->installEventFilter(this);
            KXMainWindow::instance()->installEventFilter(this);
        }
        return;
    }
    if (KXComponentSelectionWidget* selection = componentSelectionWidget())
        selection->hideDataSourcePopUp();
    if (container) {
        container->removeEventFilter(this);
        KXMainWindow::instance()->removeEventFilter(this);
    }
    // Allows one more restore: the next tab raised outside a run starts the timer again.
    myWidthRestored = false;
    // The width for the other tabs is kept for the next run.
    myWidthForPhotosTab = 0;
}

void KXLeftDockWidgetResizeManager::saveLeftDockWidgetContainerWidth()
{
    if (KXDockWidget* container = leftDockWidgetContainer())
        mySavedWidth = widthOf(container);
}

void KXLeftDockWidgetResizeManager::setLeftDockWidgetContainerWidth(int width) const
{
    KXDockWidget* container = leftDockWidgetContainer();
    // A width of 0 stands for "not saved" or "not decided", so callers may pass it on unchecked
    // and the dock stays as it is.
    if (!container || width <= 0)
        return;
    KXMainWindow::instance()->resizeDocks({container}, {width}, Qt::Horizontal);
}

bool KXLeftDockWidgetResizeManager::eventFilter(QObject* watched, QEvent* event)
{
    // Kept between events, because the release of the mouse carries no dock width: resizes write
    // it, the release reads it. Being static, it is shared by all instances.
    static int currentWidth = 0;
    KXDockWidget* container = leftDockWidgetContainer();
    if (container && watched == container && event->type() == QEvent::Resize) {
        currentWidth = static_cast<QResizeEvent*>(event)->size().width();
    } else if (KXMainWindow::exists() && watched == KXMainWindow::instance()
               && event->type() == QEvent::MouseButtonRelease) {
        // The end of a drag of the dock separator.
        if (currentTabWidgetType().value() == PHOTOS_TAB) {
            myWidthForPhotosTab = currentWidth;
            // After a drag on the photos tab the others are not left wider than it: with 320
            // stored for them, a drag to 300 sets both widths to 300.
            if (currentWidth < myWidthForOtherTabs)
                myWidthForOtherTabs = currentWidth;
        } else {
            myWidthForOtherTabs = currentWidth;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KXLeftDockWidgetResizeManager::onTabRaisedDone()
{
    if (!myAssistantRunning) {
        if (!myWidthRestored)
            myRestoreTimer.start(RESTORE_DELAY_MS);
        return;
    }
    if (currentTabWidgetType().value() == PHOTOS_TAB) {
        QTimer::singleShot(PHOTOS_DELAY_MS, this, &KXLeftDockWidgetResizeManager::adjustDockWidgetForTabPhotos);
        return;
    }
    // The first such tab starts narrow; after that the stored width, perhaps changed by a drag, is
    // used.
    if (myWidthForOtherTabs == 0 && leftDockWidgetContainer())
        myWidthForOtherTabs = NARROW_WIDTH;
    // The width as it is when the timer fires: a drag in between counts.
    QTimer::singleShot(OTHER_TABS_DELAY_MS, this, [this] { setLeftDockWidgetContainerWidth(myWidthForOtherTabs); });
}

void KXLeftDockWidgetResizeManager::adjustDockWidgetForTabPhotos()
{
    KXDockWidget* container = leftDockWidgetContainer();
    if (myWidthForPhotosTab == 0 && container && container->parentWidget()) {
        // The division comes first and drops the remainder: a parent 1950 pixels wide gives 19 *
        // 48 = 912. Below 100 pixels the result is 0 and the dock is not resized.
        myWidthForPhotosTab = (widthOf(container->parentWidget()) / 100) * PHOTOS_PERCENT;
        setLeftDockWidgetContainerWidth(myWidthForPhotosTab);
        return;
    }
    // A stored width is applied again if it exceeds both the container's minimum hint and the
    // width of the other tabs; otherwise the present width stays.
    if (container && myWidthForPhotosTab > container->minimumSizeHint().width()
        && myWidthForPhotosTab > myWidthForOtherTabs)
        setLeftDockWidgetContainerWidth(myWidthForPhotosTab);
}

void KXLeftDockWidgetResizeManager::restoreWidthAssistantNotRunning()
{
    setLeftDockWidgetContainerWidth(mySavedWidth);
    myWidthRestored = true;
}

void KXLeftDockWidgetResizeManager::onAboutToLeaveAssistant()
{
    if (!leftDockWidget())
        return;
    if (KXComponentSelectionWidget* selection = componentSelectionWidget())
        selection->hideDataSourcePopUp();
    // The minimum size is lifted first, so that it does not keep the dock from shrinking to the
    // saved width.
    adjustLeftDockWidgetWidth();
    setLeftDockWidgetContainerWidth(mySavedWidth);
    myWidthRestored = true;
    // Lets pending resize and layout events be handled before the sender of the signal goes on.
    // Other slots can run in here, so the members are already up to date.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void KXLeftDockWidgetResizeManager::adjustLeftDockWidgetWidth() const
{
    if (KXDockWidget* leftDock = leftDockWidget()) {
        leftDock->setMinimumSize(0, 0);
        leftDock->updateGeometry();
    }
}
