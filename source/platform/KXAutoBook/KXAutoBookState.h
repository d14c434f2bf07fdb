#pragma once

#include <QState>
#include <QString>

// A named region of the book assistant's state machine; its leaf states
// carry the values that the listeners are told.
class KXAutoBookState : public QState
{
    Q_OBJECT

public:
    KXAutoBookState(const QString& name, QState* parent);
};
