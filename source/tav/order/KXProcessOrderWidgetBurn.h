#pragma once

#include <QWidget>

class KXInfoCheckBoxStack;

// The disc burning page: one check box per burning action, following each
// action's beginning and end.
class KXProcessOrderWidgetBurn : public QWidget
{
    Q_OBJECT

public:
    explicit KXProcessOrderWidgetBurn(QWidget* parent = nullptr);
    KXInfoCheckBoxStack* boxStack() const { return myStack; }

public slots:
    virtual void beginAction(uint action);
    virtual void endAction(uint action);
    void configureBoxStack(uint actions);

private:
    KXInfoCheckBoxStack* myStack = nullptr;
};
