#pragma once

#include "KXAutoBookCustomerState.h"
#include "KXAutoBookInvokedFromState.h"
#include "KXAutoBookScreenState.h"

#include <QList>
#include <QObject>

class KXAutoBookController;
class KXAutoBookRankingController;
class KXAutoBookStateListenerAbstract;
class QState;
class QStateMachine;

// The book assistant's state machine: three parallel regions (customer,
// invoked-from, screen) driven only by the assistant controller's
// signals. Every entered leaf state is told to every listener, in the
// order of registration, also when its value does not change.
class KXAutoBookStateController : public QObject
{
    Q_OBJECT

public:
    KXAutoBookStateController();
    ~KXAutoBookStateController() override;

    // No test for duplicates: a listener registered twice is told twice.
    void addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener);
    // Listeners are not owned: one that goes away first takes itself off.
    void removeAutoBookStateListener(KXAutoBookStateListenerAbstract* listener);
    // Builds and starts the machine once; the start itself is posted, so the
    // first values reach the listeners from the event loop.
    void run(KXAutoBookController* controller, KXAutoBookRankingController* ranking);
    const QList<KXAutoBookStateListenerAbstract*>& listeners() const { return myListeners; }
    QStateMachine* stateMachine() const { return myStateMachine; }

public slots:
    void setCustomerState(KXAutoBookCustomerState::State::Value value);
    void setInvokedFromState(KXAutoBookInvokedFromState::State::Value value);
    void setScreenState(KXAutoBookScreenState::State::Value value);

private:
    void createStateMachine();
    void createCustomerRegion(QState* root);
    void createInvokedFromRegion(QState* root);
    void createScreenRegion(QState* root);

    KXAutoBookController* myAutoBookController = nullptr;
    KXAutoBookRankingController* myRankingController = nullptr;
    QStateMachine* myStateMachine = nullptr;
    QList<KXAutoBookStateListenerAbstract*> myListeners;
};
