#pragma once

class QObject;

// Tells the action registry which object carries out an action type.
class KXActionFactory
{
public:
    virtual ~KXActionFactory() = default;
    virtual bool canHandle(int actionType) const = 0;
    virtual QObject* actionTarget(int actionType) const = 0;
    virtual bool initiallyChecked(int actionType) const { (void)actionType; return false; }
};
