#pragma once

#include <QObject>

class QWidget;

// A combo box that changes its value under the mouse wheel, without a
// click, surprises a person scrolling a form: in the windows given to
// applyTo, a combo box takes the wheel only once it has the focus (a click
// or the tab key); until then the wheel goes on to what lies below it, the
// scrolling page; nor does the wheel give it the focus. Combo boxes
// created later in such a window follow too: the rule is one event filter
// on the application, asked when a combo box is polished and for each wheel.
class KXWheelNeedsFocus : public QObject
{
    Q_OBJECT

public:
    static void applyTo(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KXWheelNeedsFocus(QObject* parent);
};
