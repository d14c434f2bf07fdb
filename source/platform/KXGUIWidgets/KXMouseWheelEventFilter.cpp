/*
 * Stops wheel events at a widget without focus and leaves other events to the base class.
 */
#include "KXMouseWheelEventFilter.h"

#include <QEvent>
#include <QWidget>

bool KXMouseWheelEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->hasFocus()) {
            // Left unaccepted, the event goes on to the parent widget, which can then scroll.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
