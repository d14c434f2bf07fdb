/*
 * Runs the main window's caption, its fit to the screen and the sequence of questions before
 * closing. Geometry checks go through one single-shot timer, which ends in checkWindowGeometry();
 * size changes are passed on by the resizing signal. Closing starts in closeEvent(), whether by
 * the user or by quitRequested(), and each step there can still refuse until the cart has been
 * cleaned up. Only after that are the geometry saved, the application told to quit and
 * aboutToCloseApplication sent.
 */
#include "KXMainWindow.h"

#include "KXActionTrampolinGUIWidgets.h"
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXAreaStacking.h"
#include "KXBackgroundJobManager.h"
#include "KXBasisSettings.h"
#include "KXDirectoryConfig.h"
#include "KXGUISettings.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXMainWindowHandle.h"
#include "KXModelLoadController.h"
#include "KXOnlineProjectManager.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXRequestCommon.h"
#include "KXProjectWriteInBackground.h"
#include "KXStartScreenHtmlController.h"
#include "KXVersionConfig.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWindow>

KXMainWindow::KXMainWindow() : QMainWindow(nullptr)
{
    setWindowCaption(QString());
    // A missing icon file gives a null pixmap, and the window then keeps its default icon.
    const QPixmap icon(KXDirectoryConfig::resource(QStringLiteral("keyaccount/32.xpm"), false));
    if (!icon.isNull())
        setWindowIcon(icon);
    setObjectName(QStringLiteral("KXMainWindow_TAV"));
    myGeometryTimer.setSingleShot(true);
    connect(&myGeometryTimer, &QTimer::timeout, this, &KXMainWindow::checkWindowGeometry);
    connect(this, &KXMainWindow::aboutToCloseApplication, KXActionTrampolinGUIWidgets::instance(),
            &KXActionTrampolinGUIWidgets::aboutToCloseApplication);
}

void KXMainWindow::setupInstance()
{
    // Makes the window reachable through the handle, which is where KXLaterStart looks it up to
    // bring it forward.
    KXMainWindowHandle::init(this);
}

QString KXMainWindow::composeCaption(const QString& caption)
{
    // The parts follow a fixed order: program title and version, account id in master mode, the
    // 64-bit mark, the caption, the test server note. The translation context is part of the
    // lookup key, so changing it would lose existing translations.
    QString title = QCoreApplication::translate("QMainWindow", "%1 %2")
                        .arg(KXApplicationConfig::instance()->windowTitle(), KXVersionConfig::versionString());
    if (KXBasisSettings::instance()->runsInMasterMode())
        title += QStringLiteral(" (%1)").arg(KXKeyAccount::instance()->keyAccountId());
    if (KXPlatformIndependent::instance()->is64Bit())
        title += QCoreApplication::translate("QMainWindow", " (x64)");
    // Qt replaces [*] with the modified mark while the window is flagged as modified and hides it
    // otherwise. Without a caption there is no placeholder, so no mark can show.
    if (!caption.isEmpty())
        title += QStringLiteral(" - ") + caption + QStringLiteral("[*]");
    // ./run.sh started the project's own order server for this run: what is
    // ordered goes there, not to a shop.
    if (!qEnvironmentVariableIsEmpty("TAV_LOCAL_ORDER_SERVER"))
        title += QStringLiteral(" – ")
                 + QCoreApplication::translate("KXMainWindow", "Bestellungen gehen an den lokalen Testserver");
    return title;
}

void KXMainWindow::setWindowCaption(const QString& caption)
{
    setWindowTitle(composeCaption(caption));
}

void KXMainWindow::updateWindowTitle(const QString& theTitle)
{
    setWindowCaption(theTitle);
}

void KXMainWindow::quitRequested()
{
    close();
}

void KXMainWindow::checkWindowGeometrySoon()
{
    // Starting a running timer begins the second anew, so a burst of calls ends in one check after
    // the last of them.
    myGeometryTimer.start(1000);
}

QRect KXMainWindow::availableGeometry() const
{
    // There is no window handle until the native window has been created; the primary screen
    // stands in until then.
    QScreen* screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    // A full-screen window may cover panels and task bars, while any other has to leave them free.
    return isFullScreen() ? screen->geometry() : screen->availableGeometry();
}

bool KXMainWindow::weAreBiggerThanOurScreen() const
{
    const QRect available = availableGeometry();
    const QRect frame = frameGeometry();
    return frame.height() > available.height() || frame.width() > available.width();
}

QRect KXMainWindow::findFittingRect(const QRect& frame, const QRect& window, const QRect& available)
{
    // Example: a 2000x1100 frame at (100,50), its client area 1984x1061 at (108,81), on a
    // 1920x1040 area at (0,0). The frame shrinks to 1920x1040 and moves to (0,0). The client area
    // then begins at (8,31) and loses the same 80 and 60 pixels, giving 1904x1001.
    const int height = std::min(frame.height(), available.height());
    const int width = std::min(frame.width(), available.width());
    // The outer maximum has the last word: for a frame as high as the area the inner value lies
    // one pixel above it, and the top edge is brought back to the screen's.
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() - height));
    const int left = std::max(available.left(), std::min(frame.left(), available.right() - width));
    // (left, top) is where the frame goes; the geometry set is the client
    // area's, which begins below the title bar and inside the border: set
    // there, the title bar would lie above the screen.
    return QRect(left + (window.left() - frame.left()), top + (window.top() - frame.top()),
                 window.width() - (frame.width() - width), window.height() - (frame.height() - height));
}

QRect KXMainWindow::findFittingRect() const
{
    return findFittingRect(frameGeometry(), geometry(), availableGeometry());
}

void KXMainWindow::checkWindowGeometry()
{
    if (weAreBiggerThanOurScreen())
        setGeometry(findFittingRect());
    // Full screen is tested first because both states can be set at once, and showMaximized()
    // would end the full screen.
    if (isFullScreen())
        showFullScreen();
    else if (isMaximized())
        showMaximized();
    repolishStyle();
}

void KXMainWindow::repolishStyle()
{
    if (QStyle* currentStyle = style()) {
        // Taking the style off and putting it on again makes it evaluate its rules for the
        // window's present state; child widgets are not repolished here.
        currentStyle->unpolish(this);
        currentStyle->polish(this);
        update();
    }
}

void KXMainWindow::enableSkinAutomation(bool on)
{
    if (!on)
        return;
    // Switching off does nothing. When the window is too large, listeners hear the fitting size at
    // once, while the window itself is shrunk by the check a second later. Otherwise the current
    // size is announced although nothing was resized.
    const QSize current = geometry().size();
    const QSize fitting = findFittingRect().size();
    if (fitting.width() < current.width() || fitting.height() < current.height()) {
        emit resizing(fitting);
        myGeometryTimer.start(1000);
    } else {
        emit resizing(current);
    }
}

void KXMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QPoint global = mapToGlobal(QPoint(0, 0));
    KXLogger::instance()->legacyLog(QStringLiteral("STATISTICS:WINDOW ACTION:RESIZE FROM:%1x%2 TO:%3x%4 GLOBAL:%5,%6")
                                        .arg(event->oldSize().width())
                                        .arg(event->oldSize().height())
                                        .arg(event->size().width())
                                        .arg(event->size().height())
                                        .arg(global.x())
                                        .arg(global.y()));
    emit resizing(event->size());
}

void KXMainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    const QPoint global = mapToGlobal(QPoint(0, 0));
    KXLogger::instance()->legacyLog(QStringLiteral("STATISTICS:WINDOW ACTION:MOVE FROM:%1,%2 TO:%3,%4 GLOBAL:%5,%6")
                                        .arg(event->oldPos().x())
                                        .arg(event->oldPos().y())
                                        .arg(event->pos().x())
                                        .arg(event->pos().y())
                                        .arg(global.x())
                                        .arg(global.y()));
}

void KXMainWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape moves the focus to the web view but is not consumed: the base class still gets the
    // key.
    if (event->key() == Qt::Key_Escape)
        KXStartScreenHtmlController::instance()->setFocusToWebEngine();
    QMainWindow::keyPressEvent(event);
}

bool KXMainWindow::checkRunningUploads() const
{
    return KXModelLoadController::onlineProjectManager()->checkRunningUploads();
}

bool KXMainWindow::thereAreUnfinishedUploads() const
{
    return KXModelLoadController::onlineProjectManager()->unfinishedUploads();
}

bool KXMainWindow::checkCart() const
{
    bool save = false;
    // With an empty cart nothing is asked and the cleanup runs with save as false. A refused quit
    // returns before background jobs are stopped or the cart is touched.
    if (!KXOrderGroup::instance()->isEmpty() && !KXRequestCommon::instance()->reallyQuit(save))
        return false;
    // A background save of the cart must not run into the final save or
    // into removing the cart's files.
    KXBackgroundJobManager::prepareShutdown();
    KXOrderSaver::instance()->cleanup(save);
    return true;
}

bool KXMainWindow::leaveApplication() const
{
    // The order matters: checkCart() cleans up when it succeeds, so it may run only once the
    // uploads no longer stand in the way.
    return checkRunningUploads() && checkCart();
}

bool KXMainWindow::leaveCurrentMode() const
{
    return KXApplicationController::instance()->quitCurrentMode();
}

void KXMainWindow::closeEvent(QCloseEvent* event)
{
    // A save still being written ends first; when it failed, the user is
    // told and the window stays, with the product marked as changed.
    if (!KXProjectWriteInBackground::instance()->finish()) {
        event->ignore();
        return;
    }
    // Leaving the editor restacks the product's areas for saving; a quit
    // that a later question cancels leaves them as they were.
    const KXPhotoFunController* editor = KXPhotoFunController::exists() ? KXPhotoFunController::instance() : nullptr;
    // Has to be taken before leaveCurrentMode() runs, as restore() needs the stacking from before
    // it. Without an editor or a product it gets null.
    const KXAreaStacking stacking(editor && editor->hasProduct() ? editor->model() : nullptr);
    // The first refusal skips the remaining questions. Leaving the mode comes before the cart, so
    // a user who stays in the editor keeps the cart as it is.
    if (!leaveCurrentMode() || !leaveApplication()) {
        stacking.restore();
        event->ignore();
        return;
    }
    // From here on nothing can cancel the close, so geometry and shutdown are not touched by a
    // quit that was called off.
    KXGUISettings::instance()->saveWindowGeometry(this);
    KXApplicationController::instance()->quitApplication();
    emit aboutToCloseApplication();
    event->accept();
}
