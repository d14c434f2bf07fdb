/*
 * Builds a whole photo book from a made-up holiday and inspects the resulting pages, cover and
 * project document. The ranking controller chooses and plans the photos, KXMacroBuildBook puts
 * them into the product, and the macro list makes that one undoable step. The tests then read the
 * photo areas back from the pages, so they judge the built book and not the plan.
 */
#include "KXAreaFoto.h"
#include "KXAreaType.h"
#include "KXAutoBookRankingController.h"
#include "KXDesignStyleRegistry.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXHolidayCollection.h"
#include "KXMacroBuildBook.h"
#include "KXMacroListOfCommands.h"
#include "KXModelSaver.h"
#include "KXPhotoBookFixture.h"
#include "KXUndoCommandSetPageCount.h"
#include "KXUndoController.h"

#include <QSet>
#include <gtest/gtest.h>

#include <memory>

using namespace KXHolidayCollection;

namespace {

// A holiday of ten days built into a book of 40 pages by the ranking's page plan.
class PlannedBook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Adding photos starts a ranking, so the facts source has to be in place first. The page
        // count goes to both the book and the ranking, which each keep their own.
        myRanking.setFactsSource(myHoliday.source());
        myBook.addFotos(myHoliday.fotos());
        myBook.setPageCount(40);
        myRanking.userSetPageCountTo(40);
        myRanking.userSetFotoCountTo(100);
        myBook.setDesignStyle(
            KXDesignStyleRegistry::instance()->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("125115"))));
    }

    bool build()
    {
        KXMacroListOfCommands macro(myProduct.get());
        macro.adopt(new KXMacroBuildBook(&myBook, myProduct.get(), &myRanking, nullptr));
        return macro.execute();
    }

    // Pages are numbered from 1 but the list from 0, so page 1 is at index 0.
    QList<KXAreaAbstractList> photoAreasOfThePages() const
    {
        QList<KXAreaAbstractList> pages;
        for (int number = 1; number <= myProduct->rangeOfAllNormalPages().last(); ++number)
            pages << pageNumbered(myProduct.get(), number)->findSomeAreas(KXAreaTypePhoto);
        return pages;
    }

    QString projectFile() const { return KXModelSaver::toDocument(*myProduct).toString(); }

    // The ranking holds a pointer to the book and is therefore declared after it, so that it is
    // destroyed first.
    Holiday myHoliday{{3, 4, 2, 3, 4, 3, 2, 4, 3, 2}};
    std::unique_ptr<KXModel> myProduct{createPhotoBook(1001, 12)};
    KXFotiliModel myBook{KXArticle::createFromArticleId(1001), 0};
    KXAutoBookRankingController myRanking{&myBook, KXRealRange(1.0, 8.0), nullptr};
};

TEST_F(PlannedBook, TakesThePhotosInCaptureOrderWithoutTwoOfABurstOnADoublePage)
{
    ASSERT_TRUE(build());
    const QList<KXAreaAbstractList> pages = photoAreasOfThePages();
    ASSERT_EQ(pages.size(), 40);
    KXFotoList inBook;
    QSet<int> days;
    // Indexes 0 and 1, pages 1 and 2, are checked together, then 2 and 3, and so on. The set of
    // bursts starts empty for each pair, so a burst may return on a later pair.
    for (int i = 0; i < pages.size(); i += 2) {
        QSet<int> bursts;
        for (int side = i; side < qMin(i + 2, pages.size()); ++side) {
            for (const KXAreaAbstract* area : pages.at(side)) {
                const KXFoto foto = area->foto();
                inBook << foto;
                days << myHoliday.dayOf(foto);
                const int burst = myHoliday.shotOf(foto).burst;
                // Photos outside a burst carry a negative number. It goes into the set as well,
                // but the first half of the condition keeps such photos from counting as repeats.
                EXPECT_TRUE(burst < 0 || !bursts.contains(burst)) << "pages " << i + 1 << " and " << i + 2;
                bursts << burst;
            }
        }
    }
    // No tagged photo may be lost or placed twice unnoticed, and all ten days of the holiday must
    // appear. Equal capture times are allowed in the order check below.
    EXPECT_EQ(inBook.size(), myBook.taggedFotos().size());
    EXPECT_EQ(days.size(), 10);
    for (int i = 1; i < inBook.size(); ++i)
        EXPECT_LE(myHoliday.shotOf(inBook.at(i - 1)).facts.takenMs, myHoliday.shotOf(inBook.at(i)).facts.takenMs);
}

TEST_F(PlannedBook, PagesOfEqualPhotoCountsGetDifferentArrangements)
{
    ASSERT_TRUE(build());
    // The arrangement of a page: its photo places, in the page's own measure.
    QHash<int, QSet<QString>> arrangementsByCount;
    for (const KXAreaAbstractList& areas : photoAreasOfThePages()) {
        QStringList places;
        for (const KXAreaAbstract* area : areas)
            places << QStringLiteral("%1,%2,%3,%4").arg(qRound(area->rect().left())).arg(qRound(area->rect().top()))
                          .arg(qRound(area->rect().width())).arg(qRound(area->rect().height()));
        // Sorting the places makes the text independent of the order in which a page lists its
        // areas; otherwise the same layout could count as two.
        places.sort();
        arrangementsByCount[areas.size()] << places.join(QLatin1Char(';'));
    }
    int varied = 0;
    // Pages without photos are left out, as an empty page says nothing about variety. One photo
    // count with two different layouts is enough.
    for (auto it = arrangementsByCount.cbegin(); it != arrangementsByCount.cend(); ++it)
        varied += it.key() > 0 && it.value().size() > 1 ? 1 : 0;
    EXPECT_GE(varied, 1);
    EXPECT_GE(arrangementsByCount.size(), 2) << "every page holds as many photos";
}

TEST_F(PlannedBook, TheCoverHoldsTheCoverPhoto)
{
    ASSERT_TRUE(build());
    const KXPage* cover = myProduct->frontCoverPage(0xF03E1);
    ASSERT_TRUE(cover);
    const KXAreaAbstractList photos = cover->findSomeAreas(KXAreaTypePhoto);
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos.first()->foto(), myRanking.coverFoto());
}

TEST_F(PlannedBook, BuildUndoAndRedoGiveTheSameProjectFile)
{
    const QString before = projectFile();
    ASSERT_TRUE(build());
    const QString built = projectFile();
    EXPECT_NE(built, before);
    // Placing all the photos must count as a single step, so that one undo brings back the
    // document from before.
    EXPECT_EQ(myProduct->undoController()->steps(), 1);
    myProduct->undoController()->undo();
    EXPECT_EQ(projectFile(), before);
    myProduct->undoController()->redo();
    EXPECT_EQ(projectFile(), built);
}

} // namespace
