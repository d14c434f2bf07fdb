// Smart selection and cover ranking called from several threads at once
// through the table give the results of a single thread.

#include "TableCaller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int threadCount = 4;

// Builds photo number index through the table and returns a handle that the caller has to release.
// The values depend on index alone, so each run sees the same photos. Photo 7, for example, is the
// third of burst 1: its timestamp is 1000 + 5400000 + 4000 = 5405000.
tessel_handle photo(int index)
{
    const std::string id = "p" + std::to_string(index);
    HandleGuard mediaId(t.MediaId_new(id.c_str()));
    // Bursts of five, an hour and a half apart; every third photo portrait.
    const int64_t timestamp = 1000 + (index / 5) * 5400000LL + (index % 5) * 2000;
    std::vector<float> feature(160, 0.0f);
    // Photos of one burst share their main axis, which makes their prints alike, and bursts
    // differ. The last value adds a small difference inside the burst, from 0 to 0.4. With 60
    // photos the axes are 0 to 11, so the two never fall on the same element.
    feature[static_cast<std::size_t>(index / 5 % 160)] = 1.0f;
    feature[159] = static_cast<float>(index % 5) * 0.1f;
    HandleGuard lists(t.ListUtils_instance());
    HandleGuard values(t.ListUtils_fromFloatArray(lists, feature.data(), 160));
    HandleGuard print(t.MobileNetFeaturePrint_new(values));
    HandleGuard score(t.boxFloat(static_cast<float>(index % 7) / 7.0f));
    HandleGuard attributes(t.VisionAttributes_new(score, {nullptr}, {nullptr}, print, {nullptr}, {nullptr}));
    HandleGuard metadata(t.MediaMetadata_new(index % 3 == 0 ? 3000 : 4000, index % 3 == 0 ? 4000 : 3000, timestamp,
                                             {nullptr}, 0, index % 6 - 1, 0, nullptr, {nullptr}));
    return t.MediaItem_new(mediaId, metadata, attributes);
}

// Results are kept as text so that they can be compared after the handles of the run are gone.
struct Results {
    std::string selected;
    std::string ranked;
};

// Selects from and ranks the same full list; the ranking does not build on the selection. Nothing
// made here outlives the call except the two texts.
Results run(const std::vector<tessel_handle>& photos)
{
    // Lists belong to the thread that made them; the photos are shared.
    HandleGuard changeable(t.MutableListUtils_instance());
    HandleGuard list(t.MutableListUtils_create(changeable));
    for (tessel_handle item : photos)
        t.MutableListUtils_add(changeable, list, item);
    HandleGuard selection(t.SmartSelection_new());
    HandleGuard selected(t.SmartSelection_select(selection, list));
    HandleGuard ranking(t.CoverRanking_new());
    HandleGuard ranked(t.CoverRanking_rank(ranking, list));
    HandleGuard lists(t.ListUtils_instance());
    std::string rankedText;
    for (int32_t i = 0; i < t.ListUtils_size(lists, ranked); ++i) {
        HandleGuard entry(t.ListUtils_get(lists, ranked, i));
        rankedText += TableCaller::take(t.RankedCoverValue_toString(entry)) + "\n";
    }
    return {TableCaller::take(t.SmartSelectionResult_toString(selected)), rankedText};
}

TEST(SelectionConcurrency, ThreadsSelectingAndRankingAtOnceAgree)
{
    std::vector<tessel_handle> photos;
    for (int i = 0; i < 60; ++i)
        photos.push_back(photo(i));
    // The reference is computed before any other thread exists.
    const Results alone = run(photos);

    // Sized up front, so each thread writes its own element and no lock is needed.
    std::vector<Results> results(threadCount);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            // Holds each thread until all four have started; otherwise the first could finish
            // before the last begins and the runs would not overlap.
            while (ready.load() < threadCount)
                std::this_thread::yield();
            results[static_cast<std::size_t>(i)] = run(photos);
        });
    for (auto& thread : threads)
        thread.join();
    for (const Results& result : results) {
        EXPECT_EQ(result.selected, alone.selected);
        EXPECT_EQ(result.ranked, alone.ranked);
    }
    // The threads borrow these handles, so they are released only after all have been joined.
    for (tessel_handle item : photos)
        t.releaseHandle(item);
}

} // namespace
