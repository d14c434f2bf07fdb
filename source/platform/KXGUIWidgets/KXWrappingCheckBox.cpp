#include "KXWrappingCheckBox.h"

#include <QEvent>

KXWrappingCheckBox::KXWrappingCheckBox(const QString& label, QWidget* parent)
    : QCheckBox(label, parent), myLines(label)
{
    // The check box's own policy would hold it at its one-line width.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
}

QSize KXWrappingCheckBox::sizeHint() const
{
    // The width does not follow the lines shown now: a broken label asking
    // for its own narrow width would never get the room for one line.
    const QSize shown = QCheckBox::sizeHint();
    return QSize(myLines.oneLineWidth(this, shown.width()), shown.height());
}

QSize KXWrappingCheckBox::minimumSizeHint() const
{
    const QSize shown = QCheckBox::sizeHint();
    return QSize(myLines.widestWordWidth(this, shown.width()), shown.height());
}

void KXWrappingCheckBox::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    breakLabel();
}

void KXWrappingCheckBox::changeEvent(QEvent* event)
{
    QCheckBox::changeEvent(event);
    // Another font or style measures the lines anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        breakLabel();
}

void KXWrappingCheckBox::breakLabel()
{
    // The new height lays the panel out again; the width, and so the lines, stay.
    const QString shown = myLines.linesFor(this, QCheckBox::sizeHint().width());
    if (shown != text())
        setText(shown);
}
