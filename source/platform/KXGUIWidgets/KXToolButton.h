#pragma once

#include <QToolButton>

// A tool button of the panels.
class KXToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KXToolButton(QWidget* parent = nullptr) : QToolButton(parent) { setAutoRaise(true); }
};
