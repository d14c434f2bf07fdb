/*
 * Runs QState's own entry handling, then emits the value fixed at construction.
 */
#include "KXAutoBookCustomerState.h"

KXAutoBookCustomerState::KXAutoBookCustomerState(State::Value value, QState* parent) : QState(parent), myValue(value)
{
}

void KXAutoBookCustomerState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    emit stateEntered(myValue);
}
