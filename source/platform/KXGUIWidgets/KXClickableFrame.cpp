/*
 * Emits clicked() on the press itself, not on the release, and then hands every press to QFrame.
 */
#include "KXClickableFrame.h"

#include <QMouseEvent>

KXClickableFrame::KXClickableFrame(QWidget* parent)
    : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void KXClickableFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        emit clicked(false);
    QFrame::mousePressEvent(event);
}
