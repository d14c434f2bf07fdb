/*
 * Names a state and places it under its parent state.
 */
#include "KXAutoBookState.h"

KXAutoBookState::KXAutoBookState(const QString& name, QState* parent) : QState(parent)
{
    setObjectName(name);
}
