/*
 * Paints a row of numbers along the width of the widget. labels() supplies the texts, and
 * paintEvent() works each number out again from its index to find its place.
 */
#include "KXLabeledSlider.h"

#include <QPainter>

// Raising the maximum to the minimum and the step to 1 makes the loop in labels() end and yield at
// least one number.
KXLabeledSlider::KXLabeledSlider(QWidget* parent, int minimum, int maximum, int step)
    : QWidget(parent), myMinimum(minimum), myMaximum(qMax(minimum, maximum)), myStep(qMax(1, step))
{
    setObjectName(QStringLiteral("labeledSlider"));
}

QStringList KXLabeledSlider::labels() const
{
    QStringList result;
    // The maximum appears only when a step lands on it: 0 to 10 in steps of 4 gives 0, 4, 8.
    for (int value = myMinimum; value <= myMaximum; value += myStep)
        result << QString::number(value);
    return result;
}

QSize KXLabeledSlider::sizeHint() const
{
    return QSize(160, fontMetrics().height() + 2);
}

void KXLabeledSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList texts = labels();
    const int span = myMaximum - myMinimum;
    // Labels sit under the slider's handle positions; the outer ones keep inside the widget.
    const int margin = fontMetrics().horizontalAdvance(texts.value(texts.size() - 1)) / 2 + 1;
    const int usable = qMax(1, width() - 2 * margin);
    for (int index = 0; index < texts.size(); ++index) {
        const int value = myMinimum + index * myStep;
        // With margin 10, usable 200 and a range of 0 to 100, the value 25 is centred at 10 + 200
        // * 25 / 100 = 60. A span of 0 would divide by zero, so the single number then sits at the
        // margin.
        const int centre = margin + (span > 0 ? usable * (value - myMinimum) / span : 0);
        const int textWidth = fontMetrics().horizontalAdvance(texts.at(index));
        painter.drawText(QRect(centre - textWidth / 2, 0, textWidth, height()), Qt::AlignCenter, texts.at(index));
    }
}
