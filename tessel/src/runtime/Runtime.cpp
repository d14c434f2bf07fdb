#include "runtime/Runtime.h"

#include "data/IdentifierDigest.h"

#include <mutex>

namespace tessel {

namespace {

thread_local bool currentThreadAttached = false;
std::once_flag globalSetUp;

void setUpGlobals()
{
    // The digest facility is shared by all threads; create it before any
    // thread can race on its first use.
    IdentifierDigest::warmUp();
}

} // namespace

void Runtime::attachCurrentThread()
{
    if (currentThreadAttached)
        return;
    std::call_once(globalSetUp, setUpGlobals);
    currentThreadAttached = true;
}

bool Runtime::isCurrentThreadAttached()
{
    return currentThreadAttached;
}

} // namespace tessel
