#include "KXThreadPriority.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace {

int nicenessOfThisThread()
{
    return getpriority(PRIO_PROCESS, id_t(gettid()));
}

struct Lowering
{
    int before = 0;
    int afterFirst = 0;
    int afterSecond = 0;
};

// On a thread of its own, started at the given niceness above the
// program's (0: as it is).
Lowering lowerOnANewThread(int raisedBy)
{
    Lowering result;
    std::thread([&] {
        if (raisedBy > 0)
            setpriority(PRIO_PROCESS, id_t(gettid()), nicenessOfThisThread() + raisedBy);
        result.before = nicenessOfThisThread();
        KXThreadPriority::lowerCurrentThread();
        result.afterFirst = nicenessOfThisThread();
        KXThreadPriority::lowerCurrentThread();
        result.afterSecond = nicenessOfThisThread();
    }).join();
    return result;
}

}

class ThreadPriority : public ::testing::TestWithParam<int>
{
};

// Lowered by its step once, never past the lowest, never raised, and
// only the calling thread.
TEST_P(ThreadPriority, LowersOnlyTheCallingThreadOnceAndNeverRaisesIt)
{
    const int program = nicenessOfThisThread();
    const Lowering lowering = lowerOnANewThread(GetParam());
    EXPECT_EQ(lowering.afterFirst, std::min(19, lowering.before + KXThreadPriority::BACKGROUND_NICENESS));
    EXPECT_GE(lowering.afterFirst, lowering.before);
    EXPECT_EQ(lowering.afterSecond, lowering.afterFirst);
    EXPECT_EQ(nicenessOfThisThread(), program);
}

INSTANTIATE_TEST_SUITE_P(StartingNiceness, ThreadPriority, ::testing::Values(0, 15, 19));
