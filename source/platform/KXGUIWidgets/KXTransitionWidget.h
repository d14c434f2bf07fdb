#pragma once

#include <QWidget>

// Shows the change from one central widget to the next and then tells
// which widget is to be shown.
class KXTransitionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXTransitionWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    void startTransition(QWidget* target) { emit transitionFinished(target); }

signals:
    void transitionFinished(QWidget* target);
};
