/*
 * Keeps a tool button centred on the right edge of a watched widget by filtering that widget's
 * events. watch() moves the event filter to the new target, and each later move, resize or show of
 * that target leads to updatePosition(). Positions pass through global coordinates, because button
 * and target may have different parents.
 */
#include "KXFloatingWidget.h"

#include <QEvent>
#include <QMainWindow>

KXFloatingWidget::KXFloatingWidget(QWidget* parent, QMainWindow* mainWindow)
    : QToolButton(mainWindow ? static_cast<QWidget*>(mainWindow) : parent)
{
    setObjectName(QStringLiteral("KXFloatingWidget"));
    // Goes with the widget it was made for, even when it floats elsewhere.
    if (parent && mainWindow)
        connect(parent, &QObject::destroyed, this, &QObject::deleteLater);
}

void KXFloatingWidget::watch(QWidget* widget)
{
    if (myWatched)
        myWatched->removeEventFilter(this);
    myWatched = widget;
    if (widget)
        widget->installEventFilter(this);
    updatePosition();
}

void KXFloatingWidget::setButtonSize(const QSize& size)
{
    setFixedSize(size);
    updatePosition();
}

void KXFloatingWidget::updatePosition()
{
    if (!myWatched || !parentWidget())
        return;
    const QPoint inParent = parentWidget()->mapFromGlobal(myWatched->mapToGlobal(QPoint(myWatched->width(), 0)));
    // The button straddles the edge: if the target's right edge maps to x 200, a button 20 wide
    // lands at x 190.
    move(inParent.x() - width() / 2, inParent.y() + (myWatched->height() - height()) / 2);
    raise();
}

bool KXFloatingWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == myWatched && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                                || event->type() == QEvent::Show))
        updatePosition();
    return QToolButton::eventFilter(object, event);
}
