/*
 * Follows one window for a limited time and pushes it back onto its screen. watch() finds or
 * creates the filter object, a child of the window, and restarts its timer; show, move and resize
 * events queue fit(), which applies the geometry from KXWindowOnScreen. When the timer runs out
 * the object deletes itself, and Qt drops the filter with it.
 */
#include "KXWindowFrameWatch.h"

#include "KXWindowOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

KXWindowFrameWatch::KXWindowFrameWatch(QWidget* window) : QObject(window), myWindow(window)
{
    setObjectName(QStringLiteral("KXWindowFrameWatch"));
    myEnd.setSingleShot(true);
    connect(&myEnd, &QTimer::timeout, this, &QObject::deleteLater);
    window->installEventFilter(this);
}

KXWindowFrameWatch* KXWindowFrameWatch::watch(QWidget* window, int milliseconds)
{
    auto* watch = window->findChild<KXWindowFrameWatch*>(QStringLiteral("KXWindowFrameWatch"), Qt::FindDirectChildrenOnly);
    if (!watch)
        watch = new KXWindowFrameWatch(window);
    // start() on a running timer begins again, so the time counts from the latest call.
    watch->myEnd.start(milliseconds);
    return watch;
}

bool KXWindowFrameWatch::fit()
{
    if (myFitting || !myWindow->isVisible() || myWindow->isMaximized() || myWindow->isFullScreen())
        return false;
    const QScreen* screen = myWindow->screen() ? myWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect client = myWindow->geometry();
    const QRect inside = KXWindowOnScreen::inside(client, KXWindowOnScreen::decorationsOf(myWindow),
                                                  screen->availableGeometry());
    if (inside == client)
        return false;
    // Blocks a nested fit() while setGeometry() runs. Events it causes queue another fit(), which
    // stops at the comparison above once the geometry fits.
    myFitting = true;
    myWindow->setGeometry(inside);
    myFitting = false;
    return true;
}

bool KXWindowFrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == myWindow) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            // After the window has taken the event in.
            QTimer::singleShot(0, this, &KXWindowFrameWatch::fit);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
