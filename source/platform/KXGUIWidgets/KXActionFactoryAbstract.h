#pragma once

#include <QList>
#include <QObject>

class QAction;

// A source of actions for the action registry: which action types it
// builds, with which target and slot, and how it wires them.
class KXActionFactoryAbstract : public QObject
{
    Q_OBJECT

public:
    explicit KXActionFactoryAbstract(QObject* parent = nullptr) : QObject(parent) {}
    virtual QList<int> actionsForGroup(int group) = 0;
    virtual QAction* buildAction(int type, QObject* receiver, const char* slot) = 0;
    virtual bool canHandle(int type) = 0;
    virtual bool isExclusive(int group) { (void)group; return false; }
    virtual void connectAction(int type, QAction* action, QObject* receiver, const char* slot) = 0;
    virtual QObject* actionTarget(int type) = 0;
    virtual QByteArray slot(int type) = 0;
    virtual bool startupCheckCondition(int type) = 0;
    // False while the controller behind the action is not built: the
    // registry then keeps the action disabled and does not connect it.
    virtual bool isBuilt(int type) { (void)type; return true; }
};
