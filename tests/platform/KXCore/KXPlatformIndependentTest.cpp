#include "KXPlatformIndependent.h"

#include <gtest/gtest.h>

#include <vector>

// The memory figures come from the system's process and memory tables: a
// running test holds some memory, the system has some left, and holding
// 64 MB more shows in the process's figure.
TEST(PlatformMemory, TellsWhatTheProcessHoldsAndWhatTheSystemHasLeft)
{
    const KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    const qint64 before = platform->residentMemoryInMB();
    EXPECT_GT(before, 0);
    EXPECT_GT(platform->availableMemoryInMB(), 0);
    std::vector<char> held(64 * 1024 * 1024, 1);
    EXPECT_GE(platform->residentMemoryInMB(), before + 60) << int(held.back());
}
