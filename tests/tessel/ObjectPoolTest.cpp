/*
 * Exercises the pool allocator across threads for several block sizes. Workers allocate blocks and
 * fill each with their own mark, a second set of workers checks and frees the blocks of a
 * neighbour, and the main thread then allocates the same number again. Surviving marks show that
 * no block was written through another, and the sorted addresses confirm it directly. Each phase
 * is joined before the next begins, so the vectors need no lock.
 */
#include "runtime/ObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

using namespace tessel;

namespace {

constexpr int threads = 4;
constexpr int blocksPerThread = 3000;

struct Block {
    unsigned char* memory;
    unsigned char mark;
};

std::vector<Block> allocateMarked(std::size_t size, unsigned char mark)
{
    std::vector<Block> blocks;
    for (int i = 0; i < blocksPerThread; ++i) {
        auto* memory = static_cast<unsigned char*>(ObjectPool::allocate(size));
        std::memset(memory, mark, size);
        blocks.push_back({memory, mark});
    }
    return blocks;
}

bool keptTheirMarks(const std::vector<Block>& blocks, std::size_t size)
{
    return std::all_of(blocks.begin(), blocks.end(), [size](const Block& block) {
        return std::all_of(block.memory, block.memory + size, [&](unsigned char byte) { return byte == block.mark; });
    });
}

// Blocks made on one thread are released on another, which then ends, and
// made again: every block still holds its whole size apart from all others.
class ObjectPoolSizes : public testing::TestWithParam<std::size_t> {};

TEST_P(ObjectPoolSizes, BlocksReleasedOnOtherThreadsAreMadeAgainWithoutOverlap)
{
    const std::size_t size = GetParam();
    // Sized before the threads start, so each worker assigns its own element and the outer vector
    // never moves.
    std::vector<std::vector<Block>> made(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] { made[t] = allocateMarked(size, static_cast<unsigned char>(t + 1)); });
    for (auto& worker : workers)
        worker.join();
    // The joined threads are still in the vector; joining them a second time in the next phase
    // would throw.
    workers.clear();
    // An int per thread is a separate memory location. With std::vector<bool> neighbouring results
    // could share a byte, and writing them at once would be a data race.
    std::vector<int> intact(threads, 0);
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Thread t frees what thread t + 1 made, wrapping round so that thread 3 takes the
            // blocks of thread 0.
            const auto& blocks = made[(t + 1) % threads];
            intact[t] = keptTheirMarks(blocks, size);
            for (const Block& block : blocks)
                ObjectPool::deallocate(block.memory, size);
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(intact, std::vector<int>(threads, 1));

    std::vector<Block> again;
    for (int t = 0; t < threads; ++t) {
        // Marks 0x80 to 0x83 differ from the earlier 1 to 4, so bytes left over from the first
        // round cannot pass for new ones.
        const auto blocks = allocateMarked(size, static_cast<unsigned char>(0x80 + t));
        again.insert(again.end(), blocks.begin(), blocks.end());
    }
    EXPECT_TRUE(keptTheirMarks(again, size));
    std::vector<std::uintptr_t> starts;
    for (const Block& block : again)
        starts.push_back(reinterpret_cast<std::uintptr_t>(block.memory));
    std::sort(starts.begin(), starts.end());
    // In address order it is enough to compare neighbours: if each start is at least size after
    // the one before, no two of the 12000 blocks overlap.
    for (std::size_t i = 1; i < starts.size(); ++i)
        ASSERT_GE(starts[i] - starts[i - 1], size) << "blocks overlap";
    for (const Block& block : again)
        ObjectPool::deallocate(block.memory, size);
}

// Within the smallest class, at a class boundary, and beyond the pool.
INSTANTIATE_TEST_SUITE_P(Sizes, ObjectPoolSizes, testing::Values(1, 16, 17, 88, 256, 257, 1024),
                         [](const auto& info) { return "Bytes" + std::to_string(info.param); });

} // namespace
