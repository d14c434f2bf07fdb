#include "KXAutoBookRankingController.h"
#include "KXAutoBookTestFotos.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXHolidayCollection.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace KXAutoBookTestFotos;

// A book of the bundled photo book (24 to 96 pages) ranked with 1 to 8 photos a page.
class Ranking : public ::testing::Test
{
protected:
    KXFotiliModel myBook{KXArticle::createFromArticleId(1001), 0};
    KXAutoBookRankingController myRanking{&myBook, KXRealRange(1.0, 8.0), nullptr};
    KXFotiliFotoListModel* list() { return myBook.fotoListModel(); }
};

TEST_F(Ranking, SpreadsLowResolutionPhotosOverTheirDaysAndKeepsEveryPhotoOfASmallSet)
{
    QSignalSpy counts(&myRanking, &KXAutoBookRankingController::changeFotoCountTo);
    QSignalSpy pages(&myRanking, &KXAutoBookRankingController::changePageCountTo);
    QSignalSpy ranked(&myRanking, &KXAutoBookRankingController::rankedFotosChanged);
    myBook.addFotos(all());

    EXPECT_EQ(numbersOf(myRanking.rankedFotos()), QList<int>({2, 7, 1, 3, 5, 8, 10, 11, 6, 12, 9, 4}));
    EXPECT_EQ(list()->taggedFotos().size(), 12);
    EXPECT_EQ(ranked.count(), 1);
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 12);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 24);
}

TEST_F(Ranking, TagsTheBestPhotosForTheUsersCountAlsoForTheBestSelection)
{
    myBook.addFotos(all());
    myRanking.userSetFotoCountTo(5);
    // The list keeps the order of the capture times.
    EXPECT_EQ(numbersOf(list()->taggedFotos()), QList<int>({2, 7, 1, 3, 5}));
    EXPECT_EQ(myRanking.userFotoCount(), 5);

    // The count stays the user's when photos come or go.
    myBook.removeFotos(fotos({1}));
    EXPECT_EQ(list()->taggedFotos().size(), 5);

    // "Beste Auswahl" keeps the count the user set in "Fotos im Buch".
    QSignalSpy counts(&myRanking, &KXAutoBookRankingController::changeFotoCountTo);
    myRanking.applyBestPhotoSelection();
    EXPECT_EQ(numbersOf(list()->taggedFotos()), QList<int>({2, 7, 3, 5, 8}));
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 5);
    EXPECT_EQ(myRanking.userFotoCount(), 5);
}

TEST_F(Ranking, TheBestSelectionWithoutACountOfTheUsersTakesTheRecommendedOne)
{
    myBook.addFotos(all());
    QSignalSpy counts(&myRanking, &KXAutoBookRankingController::changeFotoCountTo);
    myRanking.applyBestPhotoSelection();
    EXPECT_EQ(list()->taggedFotos().size(), myRanking.defaultFotoCount());
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 12);
}

TEST_F(Ranking, TheBookModelRepeatingTheRankingsCountIsNoChoiceOfTheUsers)
{
    myBook.addFotos(all());
    QSignalSpy ranked(&myRanking, &KXAutoBookRankingController::rankedFotosChanged);
    myRanking.userSetFotoCountTo(12);
    EXPECT_EQ(myRanking.userFotoCount(), 0);
    EXPECT_EQ(ranked.count(), 0);
}

TEST_F(Ranking, PhotosBelowTheMinimumStarsComeLastAndTheUsersOwnFirst)
{
    myBook.addFotos(all());
    myBook.setMinimumStars(4);
    list()->setManualPositiveList(fotos({11}));
    // The four 5 or 4 star photos by day, then the rest, the manual one ahead of all.
    EXPECT_EQ(numbersOf(myRanking.rankedFotos()).mid(0, 5), QList<int>({11, 1, 3, 6, 9}));

    myRanking.userSetFotoCountTo(3);
    EXPECT_EQ(numbersOf(list()->taggedFotos()), QList<int>({1, 3, 11}));
}

TEST_F(Ranking, AManualPhotoBeyondTheCountRaisesItAndIsAnnounced)
{
    myBook.addFotos(all());
    myRanking.userSetFotoCountTo(2);
    QSignalSpy manual(&myRanking, &KXAutoBookRankingController::changeFotoCountAsManuallyRankedItemsChanged);
    list()->setManualPositiveList(fotos({4, 11, 12}));
    EXPECT_EQ(numbersOf(list()->taggedFotos()), QList<int>({11, 12, 4}));
    ASSERT_EQ(manual.count(), 1);
    EXPECT_EQ(manual.at(0).at(0).toInt(), 3);
}

TEST_F(Ranking, ALargeSetGetsAsManyPhotosAsTheBooksPagesTakeAtTheMiddleRate)
{
    myBook.addFotos(named(300));
    // 24 pages at 4.5 photos a page.
    EXPECT_EQ(list()->taggedFotos().size(), 108);
    EXPECT_EQ(myRanking.defaultFotoCount(), 108);
}

// A day of 24 moments (bursts and sharp shots with blurred twins among
// them, 48 photos): fewer than the library's floor of its recommendation.
// The book still takes one photo per moment, not every file.
TEST_F(Ranking, AFewMomentsGetOnePhotoEachAndNoSecondShots)
{
    const KXHolidayCollection::Holiday day{{6}};
    myRanking.setFactsSource(day.source());
    myBook.addFotos(day.fotos());
    ASSERT_GT(day.shots.size(), 40);
    EXPECT_EQ(myRanking.defaultFotoCount(), 24);
    QSet<int> bursts;
    for (const KXFoto& foto : list()->taggedFotos()) {
        const KXHolidayCollection::Shot& shot = day.shotOf(foto);
        EXPECT_NE(int(shot.kind), int(KXHolidayCollection::Kind::Blurred)) << foto.path().toStdString();
        if (shot.burst >= 0) {
            EXPECT_FALSE(bursts.contains(shot.burst)) << foto.path().toStdString();
            bursts << shot.burst;
        }
    }
}

// Two cycles of a day, fewer photos than the smallest book has pages: the
// set goes in whole but for the blurred copies, which lie far below the
// sharp shot of their moment; they come last, and only a count the user
// asks for (or the user's own photo) takes one.
TEST_F(Ranking, AShotFarBelowTheBestOfItsMomentFillsNoPage)
{
    const KXHolidayCollection::Holiday day{{2}};
    myRanking.setFactsSource(day.source());
    myBook.addFotos(day.fotos());
    QList<int> blurred;
    for (int i = 0; i < day.shots.size(); ++i)
        blurred << (day.shots.at(i).kind == KXHolidayCollection::Kind::Blurred ? i : -1);
    blurred.removeAll(-1);
    ASSERT_EQ(blurred.size(), 2);
    ASSERT_LT(day.shots.size(), 24);

    EXPECT_EQ(myRanking.defaultFotoCount(), day.shots.size() - 2);
    EXPECT_EQ(list()->taggedFotos().size(), day.shots.size() - 2);
    for (const KXFoto& foto : list()->taggedFotos())
        EXPECT_NE(int(day.shotOf(foto).kind), int(KXHolidayCollection::Kind::Blurred)) << foto.path().toStdString();
    const KXFotoList ranked = myRanking.rankedFotos();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(int(day.shotOf(ranked.at(ranked.size() - 1 - i)).kind), int(KXHolidayCollection::Kind::Blurred));

    myRanking.userSetFotoCountTo(day.shots.size());
    EXPECT_EQ(list()->taggedFotos().size(), day.shots.size());
    myRanking.applyBestPhotoSelection();
    const KXFoto own(day.shots.at(blurred.first()).facts.id);
    list()->setManualPositiveList({own});
    EXPECT_TRUE(list()->taggedFotos().contains(own));
}

TEST_F(Ranking, AChangedFacePreferenceAsksForARebuild)
{
    QSignalSpy rebuild(&myRanking, &KXAutoBookRankingController::rebuildBook);
    myRanking.userSetFaceDetectionTo(KXFacePreferencePreferFaces);
    myRanking.userSetFaceDetectionTo(KXFacePreferencePreferFaces);
    EXPECT_EQ(rebuild.count(), 1);
}
