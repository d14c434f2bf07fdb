/*
 * Lays a card with a link to the order deadlines over the main window while the user is in the
 * editor. offerOverlay sets myShownOnce, which blocks further offers until the repeating timer
 * clears it through allowOverlayOnceMore. The card is built at the first offer that can show it
 * and then reused, and an event filter on the main window keeps it in place and on top.
 */
#include "KXOrderDeadlineController.h"

#include "KXCopsUrlRegistry.h"
#include "KXGUIWidgetsConfig.h"
#include "KXMainWindowHandle.h"
#include "KXOverlayWidgetOrderDeadline.h"
#include "KXPlatformIndependent.h"

#include <QEvent>

const QString KXOrderDeadlineController::KEY_XMAS = QStringLiteral("ip-order-times");

KXOrderDeadlineController::KXOrderDeadlineController()
{
    myReleaseTimer.setInterval(RELEASE_INTERVAL_MS);
    myReleaseTimer.setSingleShot(false);
    connect(&myReleaseTimer, &QTimer::timeout, this, &KXOrderDeadlineController::allowOverlayOnceMore);
    myReleaseTimer.start();
}

KXOrderDeadlineController::~KXOrderDeadlineController()
{
    // The filter is taken off first, so the window's events no longer come here while the card is
    // deleted.
    if (QWidget* window = mainWindow())
        window->removeEventFilter(this);
    delete myOverlay;
}

bool KXOrderDeadlineController::checkDeadlines() const
{
    return KXCopsUrlRegistry::instance()->hasUrl(KEY_XMAS);
}

QWidget* KXOrderDeadlineController::mainWindow() const
{
    return KXMainWindowHandle::mainWindow();
}

void KXOrderDeadlineController::enterEditor()
{
    ++myEnterEditorCalls;
    myInEditor = true;
    if (!myShownOnce)
        offerOverlay();
}

void KXOrderDeadlineController::leaveEditor()
{
    // myShownOnce stays set, so coming back before the timer clears it does not show the card
    // again.
    myInEditor = false;
    hideOverlay();
}

void KXOrderDeadlineController::showOverlayIfNecessitate()
{
    if (!myShownOnce && myInEditor)
        offerOverlay();
}

void KXOrderDeadlineController::allowOverlayOnceMore()
{
    // While the card is on show its offer stays used up; a later tick tries again.
    if (myOverlay && !myOverlay->isHidden())
        return;
    myShownOnce = false;
    if (myInEditor)
        offerOverlay();
}

void KXOrderDeadlineController::offerOverlay()
{
    // Without a main window there is nothing to lay the card over; the
    // offer is used up all the same, as without a deadlines page.
    if (checkDeadlines() && mainWindow()) {
        if (!myOverlay)
            createOverlayWidget();
        // The window may have moved or changed size while the card was hidden, when eventFilter
        // leaves it alone.
        myOverlay->updatePosition();
        myOverlay->show();
        myOverlay->raise();
    }
    myShownOnce = true;
}

void KXOrderDeadlineController::createOverlayWidget()
{
    if (myOverlay)
        return;
    QWidget* window = mainWindow();
    myOverlay = new KXOverlayWidgetOrderDeadline(window);
    myOverlay->setLogo(KXGUIWidgetsConfig::resourceForIconById(QStringLiteral("img_xmas_editor"), 'a'));
    myOverlay->setHeadline(tr("Unser Lieferversprechen:"));
    myOverlay->setDescription(tr("Liebevoll gemacht, rechtzeitig zum Fest gebracht."));
    myOverlay->setLinkText(tr("Hier informieren"));
    if (window)
        window->installEventFilter(this);
    myOverlay->hide();
    connect(myOverlay, &KXOverlayWidgetOrderDeadline::clickedOnLink, this,
            &KXOrderDeadlineController::showDeadlinesInExternalBrowser);
}

void KXOrderDeadlineController::hideOverlay()
{
    if (myOverlay)
        myOverlay->hide();
}

void KXOrderDeadlineController::showDeadlinesInExternalBrowser()
{
    const QUrl page = KXCopsUrlRegistry::instance()->url(KEY_XMAS);
    if (page.isValid())
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(page.toString());
    // The card goes away even when there was no valid page to open.
    if (myOverlay && !myOverlay->isHidden())
        myOverlay->hide();
}

// This only watches: the base class returns false, so the window still handles the event itself.
bool KXOrderDeadlineController::eventFilter(QObject* object, QEvent* event)
{
    if (myOverlay && object == mainWindow()) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Paint || type == QEvent::Move || type == QEvent::Resize) && !myOverlay->isHidden()) {
            myOverlay->updatePosition();
            myOverlay->raise();
        }
    }
    return QObject::eventFilter(object, event);
}
