#pragma once

#include <QObject>

// Keeps the mouse wheel from changing a control that has no focus, so that
// scrolling a panel does not change the values it scrolls past.
class KXMouseWheelEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
