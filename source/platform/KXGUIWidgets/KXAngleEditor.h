#pragma once

#include <QWidget>

class QSpinBox;

// Edits an angle in whole degrees; a mixed state shows no value, for
// selections whose areas differ.
class KXAngleEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KXAngleEditor(QWidget* parent = nullptr);
    int angle() const;
    bool isMixed() const { return myMixed; }

public slots:
    // Shows the angle without reporting it.
    void setAngle(int degrees);
    void setMixedState(bool mixed);

signals:
    // The user turned to this angle.
    void angleChanged(int degrees);

private:
    QSpinBox* myBox;
    bool myMixed = false;
};
