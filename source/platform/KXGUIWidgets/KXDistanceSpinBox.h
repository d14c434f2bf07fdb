#pragma once

#include <QDoubleSpinBox>

// A length in millimetres (the unit panels show) with one decimal.
// clear() shows no value, for selections whose areas differ.
class KXDistanceSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    KXDistanceSpinBox(QWidget* parent, double minimum, double maximum);
    double distance() const { return value(); }
    void setDistance(double millimetres);
    void setSingleStepDistance(double millimetres) { setSingleStep(millimetres); }

signals:
    void distanceChanged(double millimetres);
};
