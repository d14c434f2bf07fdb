/*
 * Holds one percentage and mirrors it in the spin boxes made for the action. setValue() clamps and
 * shows it silently; chooseValue() does the same and then emits valueChanged(). Edits in a box
 * arrive through chooseValue(), so other boxes follow too.
 */
#include "KXScalarAction.h"

#include <QSpinBox>

namespace {
const int LARGEST_PERCENT = 500;
const int STEP = 10;
}

KXScalarAction::KXScalarAction(QObject* parent) : QWidgetAction(parent) {}

void KXScalarAction::setMinimumPercent(int percent)
{
    myMinimum = qMax(0, percent);
    myValue = qMax(myValue, myMinimum);
    for (QWidget* widget : createdWidgets()) {
        if (auto* box = qobject_cast<QSpinBox*>(widget)) {
            // Raising the minimum to 120 lifts a value of 100 to 120 here and in the box, without
            // announcing it.
            const QSignalBlocker blocker(box);
            box->setMinimum(myMinimum);
        }
    }
}

void KXScalarAction::setValue(int percent)
{
    myValue = qBound(myMinimum, percent, LARGEST_PERCENT);
    for (QWidget* widget : createdWidgets()) {
        if (auto* box = qobject_cast<QSpinBox*>(widget)) {
            const QSignalBlocker blocker(box);
            box->setValue(myValue);
        }
    }
}

void KXScalarAction::chooseValue(int percent)
{
    setValue(percent);
    emit valueChanged(myValue);
}

QWidget* KXScalarAction::createWidget(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("percentBox"));
    box->setRange(myMinimum, LARGEST_PERCENT);
    box->setSingleStep(STEP);
    box->setSuffix(QStringLiteral(" %"));
    // Set before connecting, so that filling a new box does not count as a choice.
    box->setValue(myValue);
    box->setToolTip(toolTip());
    box->setEnabled(isEnabled());
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &KXScalarAction::chooseValue);
    return box;
}
