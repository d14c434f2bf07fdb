#pragma once

#include "KXActionFactory.h"

// Tells the action registry which of the program's objects carries out
// each action type below 1000.
class KXActionFactoryTAV : public KXActionFactory
{
public:
    bool canHandle(int actionType) const override;
    QObject* actionTarget(int actionType) const override;
};
