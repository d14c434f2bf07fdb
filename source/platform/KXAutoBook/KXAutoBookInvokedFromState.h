#pragma once

#include <QState>

// Whether and from where the assistant was started; 0 means it does not run.
// A leaf state of the assistant's state machine: announces its value
// each time it is entered, also when the value does not change.
class KXAutoBookInvokedFromState : public QState
{
    Q_OBJECT

public:
    struct State {
        enum Value { NotStarted = 0, SplitPage = 1, EditorNewProposal = 2, EditorAddFotos = 3 };
    };

    KXAutoBookInvokedFromState(State::Value value, QState* parent);
    State::Value value() const { return myValue; }

signals:
    void stateEntered(KXAutoBookInvokedFromState::State::Value value);

protected:
    void onEntry(QEvent* event) override;

private:
    const State::Value myValue;
};
