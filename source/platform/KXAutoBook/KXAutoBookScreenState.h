#pragma once

#include <QState>

// Which assistant screen shows; 4 is none of them.
// A leaf state of the assistant's state machine: announces its value
// each time it is entered, also when the value does not change.
class KXAutoBookScreenState : public QState
{
    Q_OBJECT

public:
    struct State {
        enum Value { FotoListWithoutFotos = 0, FotoListWithFotos = 1, ChoosingStyle = 2, StylePreview = 3, NoAssistantScreen = 4 };
    };

    KXAutoBookScreenState(State::Value value, QState* parent);
    State::Value value() const { return myValue; }

signals:
    void stateEntered(KXAutoBookScreenState::State::Value value);

protected:
    void onEntry(QEvent* event) override;

private:
    const State::Value myValue;
};
