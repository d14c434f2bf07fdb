#pragma once

#include <QObject>

class KXProgramModeAbstract;

// Decides whether its mode may be entered or left, and prepares it.
class KXControllerAbstract : public QObject
{
    Q_OBJECT

public:
    explicit KXControllerAbstract(QObject* parent = nullptr) : QObject(parent) {}
    virtual bool checkEnterCondition() = 0;
    virtual bool checkLeaveCondition(KXProgramModeAbstract* newMode) = 0;
    virtual void prepareModus() = 0;
};
