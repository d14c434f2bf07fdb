#pragma once

#include <QLabel>

// A label that can be drawn turned (rotation 2: read from bottom to top).
class KXRotatableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KXRotatableLabel(int rotation, QWidget* parent = nullptr) : QLabel(parent), myRotation(rotation) {}
    int rotation() const { return myRotation; }

private:
    int myRotation;
};
