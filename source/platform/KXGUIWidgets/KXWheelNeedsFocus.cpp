#include "KXWheelNeedsFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

namespace {
const char* WHEEL_NEEDS_FOCUS = "kxWheelNeedsFocus";
}

KXWheelNeedsFocus::KXWheelNeedsFocus(QObject* parent) : QObject(parent) {}

void KXWheelNeedsFocus::applyTo(QWidget* window)
{
    static QPointer<KXWheelNeedsFocus> filter;
    if (!window || !qApp)
        return;
    window->setProperty(WHEEL_NEEDS_FOCUS, true);
    if (!filter) {
        filter = new KXWheelNeedsFocus(qApp);
        qApp->installEventFilter(filter);
    }
}

bool KXWheelNeedsFocus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish)
        return false;
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo || !combo->window()->property(WHEEL_NEEDS_FOCUS).toBool())
        return false;
    if (type == QEvent::Polish) {
        // The wheel would give it the focus before anyone saw the wheel.
        if ((combo->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            combo->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (combo->hasFocus())
        return false;
    // Not taken here: the wheel travels on to the combo box's parents.
    event->ignore();
    return true;
}
