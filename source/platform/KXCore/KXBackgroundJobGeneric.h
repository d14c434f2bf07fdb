#pragma once

#include "KXBackgroundJob.h"

#include <functional>

// A background job made of a function, for work that needs no class of its own.
class KXBackgroundJobGeneric : public KXBackgroundJob
{
public:
    KXBackgroundJobGeneric(std::function<void()> function, const KXResourceIDSet& resources)
        : myFunction(std::move(function)), myResources(resources) {}
    KXBackgroundJob* clone() const override { return new KXBackgroundJobGeneric(*this); }
    KXResourceIDSet resources() const override { return myResources; }
    bool doStuff() const override
    {
        if (myFunction)
            myFunction();
        return true;
    }
    int hash() const override { return 0x6e6e; }

private:
    std::function<void()> myFunction;
    KXResourceIDSet myResources;
};
