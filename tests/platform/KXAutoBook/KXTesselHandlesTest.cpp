#include "KXAutoBookRankingController.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXHolidayCollection.h"
#include "KXTesselScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <type_traits>

// The ranking reaches the photo-selection library through a copy of its
// table whose entries count every handle and string handed out and every
// one given back through the release entries.
namespace {

const libtessel_table* theLibrary = nullptr;
std::atomic<long> theHandlesOut{0};
std::atomic<long> theHandlesBack{0};
std::atomic<long> theStringsOut{0};
std::atomic<long> theStringsBack{0};

template <auto Entry>
struct Counted;

template <typename Result, typename... Args, Result (*libtessel_table::*Entry)(Args...)>
struct Counted<Entry>
{
    static Result call(Args... args)
    {
        if constexpr (std::is_void_v<Result>) {
            (theLibrary->*Entry)(args...);
        } else {
            const Result result = (theLibrary->*Entry)(args...);
            if constexpr (std::is_same_v<Result, tessel_handle>) {
                if (result.object)
                    ++theHandlesOut;
            } else if constexpr (std::is_same_v<Result, char*>) {
                if (result)
                    ++theStringsOut;
            }
            return result;
        }
    }
};

void releaseHandle(tessel_handle handle)
{
    if (handle.object)
        ++theHandlesBack;
    theLibrary->releaseHandle(handle);
}

void releaseString(char* string)
{
    if (string)
        ++theStringsBack;
    theLibrary->releaseString(string);
}

libtessel_table countingTable()
{
    theLibrary = libtessel_symbols();
    libtessel_table table = *theLibrary;
#define TESSEL_ENTRY(index, state, name, result, params) table.name = &Counted<&libtessel_table::name>::call;
#include "tessel_entries.h"
#undef TESSEL_ENTRY
    table.releaseHandle = &releaseHandle;
    table.releaseString = &releaseString;
    return table;
}

TEST(TesselHandles, RankingAndPlanningThreeHundredPhotosGiveBackEveryHandleAndString)
{
    // Ten days of cycles of about eight photos: some 300 photos.
    const KXHolidayCollection::Holiday holiday({4, 4, 4, 4, 4, 4, 4, 4, 4, 1});
    ASSERT_GE(holiday.shots.size(), 280);
    static const libtessel_table counting = countingTable();
    KXTesselScope::useTable(&counting);
    {
        KXFotiliModel book(KXArticle::createFromArticleId(1001), 0);
        KXAutoBookRankingController ranking(&book, KXRealRange(1.0, 8.0), nullptr);
        ranking.setFactsSource(holiday.source());
        book.addFotos(holiday.fotos());
        book.setPageCount(40);
        ranking.userSetPageCountTo(40);
        ranking.userSetFotoCountTo(120);
        EXPECT_TRUE(ranking.coverFoto().isValid());
        EXPECT_FALSE(ranking.pagePlan(40, 6).isEmpty());
    }
    KXTesselScope::useTable(nullptr);

    EXPECT_GT(theHandlesOut, 300);
    EXPECT_EQ(theHandlesBack, theHandlesOut);
    EXPECT_EQ(theStringsBack, theStringsOut);
    EXPECT_EQ(KXTesselScope::liveHandles(), 0);
}

} // namespace
