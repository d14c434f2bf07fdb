#pragma once

#include <QState>

// What kind of customer appearance applies: 0 white label, 1 the maker's own.
// A leaf state of the assistant's state machine: announces its value
// each time it is entered, also when the value does not change.
class KXAutoBookCustomerState : public QState
{
    Q_OBJECT

public:
    struct State {
        enum Value { WhiteLabel = 0, Brand = 1 };
    };

    KXAutoBookCustomerState(State::Value value, QState* parent);
    State::Value value() const { return myValue; }

signals:
    void stateEntered(KXAutoBookCustomerState::State::Value value);

protected:
    void onEntry(QEvent* event) override;

private:
    const State::Value myValue;
};
