#include "KXThreadPriority.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <tuple>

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
// program's (0: as it is), lowered by `niceness` twice.
Lowering lowerOnANewThread(int raisedBy, int niceness)
{
    Lowering result;
    std::thread([&] {
        if (raisedBy > 0)
            setpriority(PRIO_PROCESS, id_t(gettid()), nicenessOfThisThread() + raisedBy);
        result.before = nicenessOfThisThread();
        KXThreadPriority::lowerCurrentThread(niceness);
        result.afterFirst = nicenessOfThisThread();
        KXThreadPriority::lowerCurrentThread(niceness);
        result.afterSecond = nicenessOfThisThread();
    }).join();
    return result;
}

}

// The thread's niceness before, and the step.
class ThreadPriority : public ::testing::TestWithParam<std::tuple<int, int>>
{
};

// Lowered by its step once, never past the lowest, never raised, and
// only the calling thread.
TEST_P(ThreadPriority, LowersOnlyTheCallingThreadOnceAndNeverRaisesIt)
{
    const int program = nicenessOfThisThread();
    const int step = std::get<1>(GetParam());
    const Lowering lowering = lowerOnANewThread(std::get<0>(GetParam()), step);
    EXPECT_EQ(lowering.afterFirst, std::min(19, lowering.before + step));
    EXPECT_GE(lowering.afterFirst, lowering.before);
    EXPECT_EQ(lowering.afterSecond, lowering.afterFirst);
    EXPECT_EQ(nicenessOfThisThread(), program);
}

INSTANTIATE_TEST_SUITE_P(StartingNicenessAndStep, ThreadPriority,
                         ::testing::Combine(::testing::Values(0, 15, 19),
                                            ::testing::Values(KXThreadPriority::PICTURE_NICENESS,
                                                              KXThreadPriority::BACKGROUND_NICENESS)));
