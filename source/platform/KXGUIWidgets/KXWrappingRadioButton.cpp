#include "KXWrappingRadioButton.h"

#include <QEvent>

KXWrappingRadioButton::KXWrappingRadioButton(const QString& label, QWidget* parent)
    : QRadioButton(label, parent), myLines(label)
{
    // The radio button's own policy would hold it at its one-line width.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
}

QSize KXWrappingRadioButton::sizeHint() const
{
    // The width does not follow the lines shown now: a broken label asking
    // for its own narrow width would never get the room for one line.
    const QSize shown = QRadioButton::sizeHint();
    return QSize(myLines.oneLineWidth(this, shown.width()), shown.height());
}

QSize KXWrappingRadioButton::minimumSizeHint() const
{
    const QSize shown = QRadioButton::sizeHint();
    return QSize(myLines.widestWordWidth(this, shown.width()), shown.height());
}

void KXWrappingRadioButton::resizeEvent(QResizeEvent* event)
{
    QRadioButton::resizeEvent(event);
    breakLabel();
}

void KXWrappingRadioButton::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    // Another font or style measures the lines anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        breakLabel();
}

void KXWrappingRadioButton::breakLabel()
{
    // The new height lays the panel out again; the width, and so the lines, stay.
    const QString shown = myLines.linesFor(this, QRadioButton::sizeHint().width());
    if (shown != text())
        setText(shown);
}
