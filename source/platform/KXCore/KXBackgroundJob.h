#pragma once

#include "KXResourceID.h"

#include <memory>
#include <typeinfo>

// A piece of work for the background job manager's threads. Jobs are
// values: the manager runs a clone of what it was given.
class KXBackgroundJob
{
public:
    virtual ~KXBackgroundJob() = default;
    virtual KXBackgroundJob* clone() const = 0;
    virtual KXResourceIDSet resources() const { return {}; }
    // The work itself; false when it failed.
    virtual bool doStuff() const = 0;
    virtual bool operator==(const KXBackgroundJob& other) const { return typeid(*this) == typeid(other); }
    virtual bool operator!=(const KXBackgroundJob& other) const { return !(*this == other); }
    // Identifies the job kind.
    virtual int hash() const = 0;
    virtual bool isReady() const { return true; }
};
