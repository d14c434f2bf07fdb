/*
 * Lets eight threads use the function table on the same objects at once and checks that counting
 * handles, creating single objects and reading frozen objects hold up. The main thread makes the
 * shared objects, runTogether starts the threads through a common gate, and each thread writes to
 * its own slot. After the join the main thread compares the slots, so the results need no lock.
 * Handles may be released on a thread other than the one that took them, but each taken handle
 * exactly once.
 */
#include "TableCaller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int threadCount = 8;
constexpr int rounds = 200;

// Runs body(i) on threadCount threads that start together.
template <class Body>
void runTogether(Body body)
{
    // A gate: each thread counts itself in and yields until all have arrived. Otherwise the first
    // could be finished before the last starts, and nothing would be raced for.
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&, i] {
            // i is captured by value because the loop goes on changing it; the rest is captured by
            // reference, which holds because the threads are joined before this function returns.
            ready.fetch_add(1);
            while (ready.load() < threadCount)
                std::this_thread::yield();
            body(i);
        });
    for (auto& thread : threads)
        thread.join();
}

// What one thread saw. The pointers are kept only to be compared, and stay meaningful after the
// guards have released their handles.
struct PerThread {
    void* geohashClass = nullptr;
    void* faceClass = nullptr;
    void* featurePrintClass = nullptr;
    void* printSerializer = nullptr;
    std::string generated;
    // Plain handles and not guards: they have to outlive the thread and are released by its
    // neighbour.
    std::vector<tessel_handle> madeHere;
};

TEST(Concurrency, ThreadsShareFrozenObjectsAndReleaseEachOthersHandles)
{
    HandleGuard idA(t.MediaId_new("a"));
    HandleGuard idB(t.MediaId_new("b"));
    HandleGuard sharedIds(TableCaller::list({idA, idB}));
    HandleGuard metadata(t.MediaMetadata_new(4000, 3000, 1000, {nullptr}, 0, 0, 0, nullptr, {nullptr}));
    HandleGuard sharedItem(t.MediaItem_new(idA, metadata, {nullptr}));
    // Computed before any thread starts, as the value all of them have to read later.
    const int32_t itemHash = t.MediaItem_hashCode(sharedItem);
    const std::vector<float> feature(160, 0.5f);
    HandleGuard featureList(t.ListUtils_fromFloatArray(HandleGuard(t.ListUtils_instance()), feature.data(), 160));
    HandleGuard sharedPrint(t.MobileNetFeaturePrint_new(featureList));
    HandleGuard sharedMoment(t.Moment_Class_create(HandleGuard(t.Moment_Class_instance()),
                                                   HandleGuard(TableCaller::list({sharedItem}))));

    // Sized in advance, so no thread makes the vector grow while others write to their slots.
    std::vector<PerThread> results(threadCount);
    runTogether([&](int i) {
        PerThread& mine = results[static_cast<std::size_t>(i)];
        // The class-level objects made on first request, raced for by all threads.
        HandleGuard geohashClass(t.Geohash_Class_instance());
        HandleGuard faceClass(t.Face_Class_instance());
        mine.geohashClass = geohashClass.get().object;
        mine.faceClass = faceClass.get().object;
        HandleGuard featurePrintClass(t.FeaturePrint_Class_instance());
        HandleGuard printSerializer(t.MobileNetFeaturePrint_Serializer_instance());
        mine.featurePrintClass = featurePrintClass.get().object;
        mine.printSerializer = printSerializer.get().object;
        HandleGuard range(t.Face_Class_leftEyeYawRange(faceClass));
        HandleGuard generated(t.MomentId_Class_generate(HandleGuard(t.MomentId_Class_instance()), sharedIds));
        mine.generated = TableCaller::take(t.MomentId_value(generated));
        for (int round = 0; round < rounds; ++round) {
            EXPECT_EQ(t.MediaItem_hashCode(sharedItem), itemHash);
            EXPECT_EQ(t.isSimilar(sharedPrint, sharedPrint), 1);
            EXPECT_EQ(t.Moment_keyTimestamp(sharedMoment), 1000);
            TableCaller::take(t.MediaItem_toString(sharedItem));
            HandleGuard metadataCopy(t.MediaItem_metadata(sharedItem));
            const std::string id = "t" + std::to_string(i) + "-" + std::to_string(round);
            HandleGuard mediaId(t.MediaId_new(id.c_str()));
            // The remainder keeps the second value between 0 and 179 however many rounds are run.
            HandleGuard coordinate(t.Coordinate_new(i, round % 180));
            HandleGuard ownMetadata(t.MediaMetadata_new(10, 10, round, coordinate, 0, 0, 0, nullptr, {nullptr}));
            // Two handles are kept per round, one on a new item and one on the metadata all
            // threads share, which makes 400 per thread.
            mine.madeHere.push_back(t.MediaItem_new(mediaId, ownMetadata, {nullptr}));
            mine.madeHere.push_back(t.MediaItem_metadata(sharedItem));
        }
    });

    runTogether([&](int i) {
        // Attach, then release what the neighbouring thread made.
        HandleGuard lists(t.ListUtils_instance());
        // Starts only after the first run has joined, so the neighbour's list is complete. Thread
        // 7 takes the list of (7 + 1) % 8 = 0, so each list is released once.
        for (tessel_handle handle : results[static_cast<std::size_t>((i + 1) % threadCount)].madeHere) {
            EXPECT_EQ(t.isImmutable(handle), 1);
            t.releaseHandle(handle);
        }
    });

    for (const PerThread& result : results) {
        EXPECT_EQ(result.geohashClass, results[0].geohashClass);
        EXPECT_EQ(result.faceClass, results[0].faceClass);
        EXPECT_EQ(result.featurePrintClass, results[0].featurePrintClass);
        EXPECT_EQ(result.printSerializer, results[0].printSerializer);
        // The generated id depends on the two media ids alone, so it is the same text on each
        // thread and in each run.
        EXPECT_EQ(result.generated, "fb8e20fc2e4c3f248c60c39bd652f3c1347298bb977b8b4d5903b85055620603");
    }
}

// Threads take and give back handles on one object that none of them holds
// for long, so its last handle goes away and a new one is made over and over
// while other threads count and release theirs: every handle must lead to
// that object, and handles held at once must be one value.
TEST(Concurrency, HandlesOfOneObjectComeAndGoOnManyThreads)
{
    HandleGuard id(t.MediaId_new("shared"));
    const tessel_handle metadata = t.MediaMetadata_new(4000, 3000, 1000, {nullptr}, 0, 0, 0, nullptr, {nullptr});
    HandleGuard item(t.MediaItem_new(id, metadata, {nullptr}));
    // From here on the item alone keeps the metadata, so the threads can bring the number of its
    // handles down to none again and again.
    t.releaseHandle(metadata);
    std::vector<tessel_handle> last(threadCount);
    runTogether([&](int i) {
        // 4000 rounds per thread, since the last release has to meet another thread's request in a
        // narrow moment.
        for (int round = 0; round < 20 * rounds; ++round) {
            HandleGuard first(t.MediaItem_metadata(item));
            HandleGuard second(t.MediaItem_metadata(item));
            EXPECT_EQ(first.get().object, second.get().object);
            EXPECT_EQ(t.MediaMetadata_height(first), 3000);
        }
        // Kept beyond the thread, so that eight handles from eight threads are held at once.
        last[static_cast<std::size_t>(i)] = t.MediaItem_metadata(item);
    });
    // Handles held at once on one object are one value, whichever thread took them.
    for (tessel_handle handle : last) {
        EXPECT_EQ(handle.object, last[0].object);
        EXPECT_EQ(t.MediaMetadata_height(handle), 3000);
        // The values are equal, yet each was taken separately and has to be given back separately.
        t.releaseHandle(handle);
    }
}

} // namespace
