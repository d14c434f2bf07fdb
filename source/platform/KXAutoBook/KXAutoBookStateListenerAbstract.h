#pragma once

#include "KXAutoBookCustomerState.h"
#include "KXAutoBookInvokedFromState.h"
#include "KXAutoBookScreenState.h"

// Something that follows the book assistant's three parallel states. The
// state controller hands each entered value to setState, which records
// it and calls the matching apply operation; until the machine runs the
// values are those of its initial states.
class KXAutoBookStateListenerAbstract
{
public:
    virtual ~KXAutoBookStateListenerAbstract();

    void setState(KXAutoBookCustomerState::State::Value value);
    void setState(KXAutoBookInvokedFromState::State::Value value);
    void setState(KXAutoBookScreenState::State::Value value);
    bool isState(KXAutoBookInvokedFromState::State::Value value) const { return myInvokedFromState == value; }
    bool isState(KXAutoBookScreenState::State::Value value) const { return myScreenState == value; }
    KXAutoBookCustomerState::State::Value customerState() const { return myCustomerState; }
    KXAutoBookInvokedFromState::State::Value invokedFromState() const { return myInvokedFromState; }
    KXAutoBookScreenState::State::Value screenState() const { return myScreenState; }

    virtual void applyStates() {}
    virtual void applyCustomerState() {}
    virtual void applyFotoListScreenReadyState() {}
    virtual void applyInvokedFromState() {}
    virtual void applyScreenState() {}

private:
    KXAutoBookCustomerState::State::Value myCustomerState = KXAutoBookCustomerState::State::Brand;
    KXAutoBookInvokedFromState::State::Value myInvokedFromState = KXAutoBookInvokedFromState::State::NotStarted;
    KXAutoBookScreenState::State::Value myScreenState = KXAutoBookScreenState::State::NoAssistantScreen;
};
