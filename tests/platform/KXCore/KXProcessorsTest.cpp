#include "KXProcessors.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <thread>

// A thread kept to one processor (as taskset or a container's CPU set
// keeps a program) counts one, whatever the machine has; the others count
// what they may use.
TEST(Processors, CountsOnlyTheProcessorsTheThreadMayRunOn)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    EXPECT_EQ(KXProcessors::usable(), CPU_COUNT(&allowed));

    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    int counted = 0;
    std::thread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof(one), &one) == 0)
            counted = KXProcessors::usable();
    }).join();
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(KXProcessors::usable(), CPU_COUNT(&allowed)) << "only that thread was kept";
}
