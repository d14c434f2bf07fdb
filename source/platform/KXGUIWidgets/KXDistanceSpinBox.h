#pragma once

#include <QDoubleSpinBox>

// A length in millimetres (the unit panels show) with one decimal. It
// speaks plain numbers: the model's distance type lies in a higher layer.
class KXDistanceSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    KXDistanceSpinBox(QWidget* parent, double minimum, double maximum);
    double distance() const { return value(); }
    // Cleared (clear()) to show that the selected areas differ; showing or
    // typing a value ends it.
    bool isCleared() const { return cleanText().isEmpty(); }
    void setDistance(double millimetres);
    void setSingleStepDistance(double millimetres) { setSingleStep(millimetres); }

signals:
    void distanceChanged(double millimetres);
};
