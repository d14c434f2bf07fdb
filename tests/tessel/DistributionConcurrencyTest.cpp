// Many threads distributing the same shared items through the table at once
// get the same result.

#include "TableCaller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int threadCount = 8;
constexpr int rounds = 20;

// The whole result as text: equal texts, equal distributions.
std::string distributed(tessel_handle distributor, tessel_handle items, tessel_handle constraints)
{
    HandleGuard result(t.SmartPhotoDistributor_distribute(distributor, items, constraints));
    HandleGuard lists(t.ListUtils_instance());
    std::string text;
    for (int32_t i = 0; i < t.ListUtils_size(lists, result); ++i)
        text += TableCaller::take(t.DoublePage_toString(HandleGuard(t.ListUtils_get(lists, result, i)))) + "\n";
    return text;
}

// A result computed on one thread sets the expectation; then eight threads run 20 rounds each, 160
// distributions over the same handles, and each must produce the same text.
TEST(DistributionConcurrency, ThreadsDistributingSharedItemsAgree)
{
    std::vector<tessel_handle> owned;
    for (int i = 0; i < 60; ++i) {
        HandleGuard id(t.MediaId_new(("p" + std::to_string(i)).c_str()));
        HandleGuard place(t.Coordinate_new(48 + i * 0.001, 11));
        // Capture times grow with the square of i, so the gaps widen steadily: 97 s, 291 s, 485 s
        // and so on. Each third item, starting with the first, has no place.
        HandleGuard metadata(t.MediaMetadata_new(4000, 3000, 1000 + int64_t(i) * i * 97000, i % 3 ? place : none(),
                                                 0, 0, 0, nullptr, none()));
        HandleGuard mediaItem(t.MediaItem_new(id, metadata, none()));
        // Seven items to a moment; the last one, m8, gets the four left over.
        HandleGuard moment(t.MomentId_new(("m" + std::to_string(i / 7)).c_str()));
        owned.push_back(t.DistributionItem_new(mediaItem, moment));
    }
    std::vector<tessel_handle> elements(owned.begin(), owned.end());
    HandleGuard lists(t.MutableListUtils_instance());
    HandleGuard changeable(t.MutableListUtils_create(lists));
    for (tessel_handle element : elements)
        t.MutableListUtils_add(lists, changeable, element);
    // A list given to a constructor is frozen with it: shareable afterwards.
    HandleGuard shared(t.Page_new(changeable));
    HandleGuard items(t.Page_mediaItems(shared));
    HandleGuard distributor(t.SmartPhotoDistributor_new());
    HandleGuard constraints(t.PageConstraints_new(12, 3));
    // Computed before any thread starts, so it cannot be affected by the concurrency under test.
    const std::string expected = distributed(distributor, items, constraints);

    // Each thread writes just its own slot, so no lock is needed. A slot changes only on a
    // mismatch, and then keeps the latest differing text for the failure message.
    std::vector<std::string> seen(threadCount);
    // A starting gate: the threads wait until all eight have arrived, so that their calls overlap
    // rather than run one after another.
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    // The index is captured by value, because the loop goes on changing it while the threads run.
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (ready.load() < threadCount)
                std::this_thread::yield();
            HandleGuard own(t.SmartPhotoDistributor_new());
            for (int round = 0; round < rounds; ++round) {
                // Even rounds use the shared distributor and odd rounds the thread's own, so both
                // ways of sharing are covered.
                const std::string text = distributed(round % 2 ? own.get() : distributor.get(), items, constraints);
                if (text != expected)
                    seen[static_cast<std::size_t>(i)] = text;
            }
        });
    // Joining has to come before the slots are read and before the item handles are released, as
    // the threads use both.
    for (auto& thread : threads)
        thread.join();
    for (const std::string& text : seen)
        EXPECT_EQ(text, "");
    for (tessel_handle handle : owned)
        t.releaseHandle(handle);
}

} // namespace
