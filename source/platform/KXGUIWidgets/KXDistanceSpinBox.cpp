/*
 * A millimetre spin box whose setDistance() also emits distanceChanged() when the value changes,
 * so a silent caller must block its signals.
 */
#include "KXDistanceSpinBox.h"

KXDistanceSpinBox::KXDistanceSpinBox(QWidget* parent, double minimum, double maximum) : QDoubleSpinBox(parent)
{
    setDecimals(1);
    setRange(minimum, maximum);
    setSuffix(QStringLiteral(" mm"));
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &KXDistanceSpinBox::distanceChanged);
}

void KXDistanceSpinBox::setDistance(double millimetres)
{
    setValue(millimetres);
}
