/*
 * Starts 16 threads that ask for the same singleton at once and checks that one object is built
 * and set up once. Counters shared by the threads record both steps, and are atomic for that
 * reason.
 */
#include "KXSingleton.h"

#include <QSemaphore>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {
std::atomic<int> constructions{0};
std::atomic<int> setups{0};

class Counted : public KXSingleton<Counted>
{
    friend class KXSingleton<Counted>;

protected:
    void setupInstance() override
    {
        ++setups;
        // The hook may reach the singleton itself without dead-locking.
        EXPECT_EQ(instance(), this);
    }

private:
    Counted()
    {
        ++constructions;
        // Keeps the construction open long enough for other threads to arrive in the middle of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};
}

TEST(KXSingleton, ConcurrentFirstCallsCreateOneObjectAndSetItUpOnce)
{
    // As a first call finds it, also when the test runs again.
    Counted::deleteInstance();
    constructions = 0;
    setups = 0;
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(16, nullptr);
    for (int i = 0; i < 16; ++i)
        threads.emplace_back([&seen, i] { seen[i] = Counted::instance(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(constructions.load(), 1);
    EXPECT_EQ(setups.load(), 1);
    for (Counted* object : seen)
        EXPECT_EQ(object, seen.front());

    Counted::deleteInstance();
    EXPECT_FALSE(Counted::exists());
    Counted::instance();
    // One construction from the threads and one after the deletion.
    EXPECT_EQ(constructions.load(), 2);
}
