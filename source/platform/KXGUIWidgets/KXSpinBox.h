#pragma once

#include <QSpinBox>

// A spin box of the panels.
class KXSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit KXSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}
};
