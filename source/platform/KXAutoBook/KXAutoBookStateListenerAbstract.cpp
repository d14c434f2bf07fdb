/*
 * Each setState overload stores its value before calling the apply operation, so an override
 * already reads the new state. Repeated values are not filtered out and call it again.
 */
#include "KXAutoBookStateListenerAbstract.h"

KXAutoBookStateListenerAbstract::~KXAutoBookStateListenerAbstract() = default;

void KXAutoBookStateListenerAbstract::setState(KXAutoBookCustomerState::State::Value value)
{
    myCustomerState = value;
    applyCustomerState();
}

void KXAutoBookStateListenerAbstract::setState(KXAutoBookInvokedFromState::State::Value value)
{
    myInvokedFromState = value;
    applyInvokedFromState();
}

void KXAutoBookStateListenerAbstract::setState(KXAutoBookScreenState::State::Value value)
{
    myScreenState = value;
    applyScreenState();
}
