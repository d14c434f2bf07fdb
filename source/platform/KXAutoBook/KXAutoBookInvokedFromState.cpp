/*
 * Lets QState do its own entry work first, then reports the state's fixed value.
 */
#include "KXAutoBookInvokedFromState.h"

KXAutoBookInvokedFromState::KXAutoBookInvokedFromState(State::Value value, QState* parent) : QState(parent), myValue(value)
{
}

void KXAutoBookInvokedFromState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    emit stateEntered(myValue);
}
