/*
 * Passes the action values of the burning page unchanged to a stack of check boxes, which this
 * widget creates and owns as its child.
 */
#include "KXProcessOrderWidgetBurn.h"

#include "KXInfoCheckBoxStack.h"

#include <QVBoxLayout>

KXProcessOrderWidgetBurn::KXProcessOrderWidgetBurn(QWidget* parent) : QWidget(parent)
{
    myStack = new KXInfoCheckBoxStack(this, nullptr);
    auto* layout = new QVBoxLayout(this);
    // One part of the spare height goes above the stack and three below.
    layout->addStretch(1);
    layout->addWidget(myStack);
    layout->addStretch(3);
}

void KXProcessOrderWidgetBurn::beginAction(uint action)
{
    myStack->beginAction(action);
}

void KXProcessOrderWidgetBurn::endAction(uint action)
{
    myStack->endAction(action);
}

void KXProcessOrderWidgetBurn::configureBoxStack(uint actions)
{
    myStack->configure(actions);
}
