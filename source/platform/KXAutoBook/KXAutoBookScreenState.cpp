/*
 * Announces the state's fixed value by signal whenever the state machine enters it.
 */
#include "KXAutoBookScreenState.h"

KXAutoBookScreenState::KXAutoBookScreenState(State::Value value, QState* parent) : QState(parent), myValue(value)
{
}

void KXAutoBookScreenState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    emit stateEntered(myValue);
}
