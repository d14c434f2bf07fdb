/*
 * Checks which photos the ranking controller chooses from made-up holidays whose bursts, blurred
 * copies and days are known. The holiday supplies both the photos and the facts about them, so no
 * image files are needed. Selection runs the same rules over several collections: fair shares per
 * day, sharp before blurred and repeatable results. HolidayBook then looks at a large collection,
 * the handles left open and the choice of the cover.
 */
#include "KXAutoBookRankingController.h"
#include "KXAutoBookTestFotos.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXHolidayCollection.h"
#include "KXTesselScope.h"

#include <QDateTime>
#include <QHash>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace KXHolidayCollection;

struct Collection
{
    const char* name;
    QVector<int> cyclesPerDay;
    int count;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Collection; without it, failures would print the raw bytes of the struct.
void PrintTo(const Collection& collection, std::ostream* out)
{
    *out << collection.name;
}

class Selection : public ::testing::TestWithParam<Collection>
{
protected:
    void SetUp() override
    {
        myRanking.setFactsSource(myHoliday.source());
        myBook.addFotos(myHoliday.fotos());
        myRanking.userSetFotoCountTo(GetParam().count);
    }

    KXFotoList chosen() const { return myBook.fotoListModel()->taggedFotos(); }

    Holiday myHoliday{GetParam().cyclesPerDay};
    KXFotiliModel myBook{KXArticle::createFromArticleId(1001), 0};
    KXAutoBookRankingController myRanking{&myBook, KXRealRange(1.0, 8.0), nullptr};
};

TEST_P(Selection, EveryDayHasItsProportionalShare)
{
    const KXFotoList fotos = chosen();
    ASSERT_EQ(fotos.size(), GetParam().count);
    const QVector<int> cycles = GetParam().cyclesPerDay;
    QVector<int> perDay(cycles.size());
    for (const KXFoto& foto : fotos)
        ++perDay[myHoliday.dayOf(foto)];
    int allCycles = 0;
    for (int c : cycles)
        allCycles += c;
    for (int day = 0; day < cycles.size(); ++day) {
        // The conversion to double comes first, as whole-number division would cut the share. With
        // 30 photos and 36 cycles, a day of 6 cycles is due 5 and may have 4 to 6; a day of 2 is
        // due 1.67 and may have 1 or 2.
        const double share = double(fotos.size()) * cycles.at(day) / allCycles;
        EXPECT_LE(std::fabs(perDay.at(day) - share), 1.0) << "day " << day + 1 << " has " << perDay.at(day);
    }
}

TEST_P(Selection, ABurstGivesOnePhotoAndABlurredCopyNeverBeatsItsSharpTwin)
{
    const KXFotoList fotos = chosen();
    QHash<int, int> perBurst;
    for (const KXFoto& foto : fotos) {
        const Shot& shot = myHoliday.shotOf(foto);
        // One photo per burst is demanded only while fewer photos are wanted than there are
        // bursts. Beyond that, further shots of a burst may be needed to reach the count.
        if (shot.burst >= 0 && GetParam().count < myHoliday.bursts()) {
            EXPECT_EQ(++perBurst[shot.burst], 1) << qPrintable(foto.path());
        }
    }
    const KXFotoList ranked = myRanking.rankedFotos();
    for (int i = 0; i < myHoliday.shots.size(); ++i) {
        if (myHoliday.shots.at(i).kind != Kind::Blurred)
            continue;
        const KXFoto blurred(myHoliday.shots.at(i).facts.id);
        // In the holiday's list a blurred copy directly follows its sharp twin, so the twin is at
        // i - 1.
        const KXFoto sharp(myHoliday.shots.at(i - 1).facts.id);
        EXPECT_LT(ranked.indexOf(sharp), ranked.indexOf(blurred)) << qPrintable(blurred.path());
    }
}

TEST_P(Selection, TheSameCollectionGivesTheSameChoiceTwice)
{
    // The second book and ranking share nothing with the fixture's but the holiday, so equal
    // results cannot come from a kept state.
    KXFotiliModel again{KXArticle::createFromArticleId(1001), 0};
    KXAutoBookRankingController ranking{&again, KXRealRange(1.0, 8.0), nullptr};
    ranking.setFactsSource(myHoliday.source());
    again.addFotos(myHoliday.fotos());
    ranking.userSetFotoCountTo(GetParam().count);
    EXPECT_EQ(again.fotoListModel()->taggedFotos(), chosen());
    EXPECT_EQ(ranking.rankedFotos(), myRanking.rankedFotos());
}

INSTANTIATE_TEST_SUITE_P(Holidays, Selection,
                         ::testing::Values(Collection{"TenDaysOfEqualLength", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 24},
                                           Collection{"TenDaysOfMixedLength", {2, 4, 2, 6, 4, 2, 4, 2, 6, 4}, 30},
                                           Collection{"ThreeDaysMoreThanTheBursts", {2, 6, 4}, 40},
                                           Collection{"OneLongDay", {8}, 6}),
                         [](const ::testing::TestParamInfo<Collection>& info) { return info.param.name; });

} // namespace

namespace {

using namespace KXHolidayCollection;

// Ten days of 30 photos each, as a holiday gives them.
class HolidayBook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myRanking.setFactsSource(myHoliday.source());
        myBook.addFotos(myHoliday.fotos());
    }

    // The parentheses make ten days of 4 cycles each; braces would make a list of the two numbers
    // 10 and 4.
    Holiday myHoliday{QVector<int>(10, 4)};
    KXFotiliModel myBook{KXArticle::createFromArticleId(1001), 0};
    KXAutoBookRankingController myRanking{&myBook, KXRealRange(1.0, 8.0), nullptr};
};

TEST_F(HolidayBook, RankingAndPlanningHoldNoHandleOfTheSelectionLibraryAfterwards)
{
    ASSERT_GE(myHoliday.shots.size(), 300);
    // Ranking, cover and page plan are each asked for before the handles are counted, so a handle
    // left by any of the three shows up.
    EXPECT_FALSE(myRanking.rankedFotos().isEmpty());
    EXPECT_TRUE(myRanking.coverFoto().isValid());
    EXPECT_EQ(myRanking.pagePlan(24, 6).size(), 24);
    EXPECT_EQ(KXTesselScope::liveHandles(), 0);
}

TEST_F(HolidayBook, TheUsersFiveStarPhotoBecomesTheCover)
{
    const KXFoto favourite(myHoliday.shots.at(137).facts.id);
    Holiday starred = myHoliday;
    KXFotiliModel book{KXArticle::createFromArticleId(1001), 0};
    KXAutoBookRankingController ranking{&book, KXRealRange(1.0, 8.0), nullptr};
    // The lambda refers to starred, which must outlive the ranking; it is declared earlier and so
    // destroyed later. Every other rating is set to 0, leaving the favourite as the only starred
    // photo.
    ranking.setFactsSource([&starred, favourite](const KXFotoList& fotos, bool complete) {
        QVector<KXPhotoAnalysis> facts = starred.source()(fotos, complete);
        for (KXPhotoAnalysis& one : facts)
            one.rating = one.id == favourite.path() ? 5 : 0;
        return facts;
    });
    book.addFotos(starred.fotos());
    book.fotoListModel()->setTaggedFotos(starred.fotos());
    EXPECT_EQ(ranking.coverFoto(), favourite);
    // The same holiday without the stars must give another cover; otherwise the check above would
    // prove nothing about the rating.
    EXPECT_NE(myRanking.coverFoto(), favourite);
}

} // namespace
