#include "KXAutoBookTestFotos.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXFotoAccess.h"
#include "KXTestVideo.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace KXAutoBookTestFotos;

namespace {
// The bundled photo book: 24 to 96 pages in steps of 2.
KXArticle photoBook()
{
    return KXArticle::createFromArticleId(1001);
}

struct PageCountCase
{
    const char* name;
    int occupied;
    int pages;
    bool valid;
};

struct OptimumCase
{
    const char* name;
    int fotos;
    int pages;
};
} // namespace

class BookModelPageCount : public ::testing::TestWithParam<PageCountCase>
{
};

TEST_P(BookModelPageCount, FollowsTheArticlesOrganisationAdaptedToTheOccupiedPages)
{
    KXFotiliModel model(photoBook(), GetParam().occupied);
    EXPECT_EQ(model.isPageCountValid(GetParam().pages), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookModelPageCount,
    ::testing::Values(PageCountCase{"Smallest", 0, 24, true}, PageCountCase{"Largest", 0, 96, true},
                      PageCountCase{"BetweenTheSteps", 0, 25, false}, PageCountCase{"BelowTheRange", 0, 22, false},
                      PageCountCase{"AboveTheRange", 0, 98, false},
                      PageCountCase{"BelowTheOccupiedPages", 30, 28, false},
                      PageCountCase{"FirstStepHoldingTheOccupiedPages", 29, 30, true}),
    [](const ::testing::TestParamInfo<PageCountCase>& info) { return std::string(info.param.name); });

class BookModelOptimumPages : public ::testing::TestWithParam<OptimumCase>
{
};

TEST_P(BookModelOptimumPages, AreTheValidCountNearestToFourPhotosAPage)
{
    EXPECT_EQ(KXFotiliModel(photoBook(), 0).calculateOptimumNumberOfPages(GetParam().fotos), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Cases, BookModelOptimumPages,
                         ::testing::Values(OptimumCase{"None", 0, 24}, OptimumCase{"FewPhotos", 12, 24},
                                           OptimumCase{"RoundedUpToTheStep", 97, 26},
                                           OptimumCase{"ManyPhotos", 1000, 96}),
                         [](const ::testing::TestParamInfo<OptimumCase>& info) { return std::string(info.param.name); });

TEST(BookModel, StartsAtTheArticlesSmallestCountAndAnnouncesOnlyRealChanges)
{
    KXFotiliModel model(photoBook(), 0);
    EXPECT_EQ(model.pageCount(), 24);
    QSignalSpy pages(&model, &KXFotiliModel::pageCountChanged);
    QSignalSpy fotos(&model, &KXFotiliModel::fotoCountChanged);
    QSignalSpy map(&model, &KXFotiliModel::addLocrMapChanged);
    QSignalSpy stars(&model, &KXFotiliModel::minimumStarsChanged);
    QSignalSpy style(&model, &KXFotiliModel::designStyleChanged);
    QSignalSpy title(&model, &KXFotiliModel::bookTitleChanged);

    for (int round = 0; round < 2; ++round) {
        model.setPageCount(40);
        model.setFotoCount(7);
        model.setUserWantsMap(true);
        model.setMinimumStars(3);
        model.setDesignStyle(KXDesignStyle(KXDesignElementID(QStringLiteral("125115")), QStringLiteral("Klassisch")));
        model.setBookTitle(QStringLiteral("Sommer"), false);
    }

    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(fotos.count(), 1);
    EXPECT_EQ(map.count(), 1);
    EXPECT_EQ(stars.count(), 1);
    EXPECT_EQ(style.count(), 1);
    EXPECT_EQ(title.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 40);
    EXPECT_EQ(title.at(0).at(0).toString(), QStringLiteral("Sommer"));
}

TEST(BookModel, KeepsWhetherTheTitleIsTheUsersOwnUntilReset)
{
    KXFotiliModel model(photoBook(), 0);
    model.setBookTitle(QStringLiteral("Unser Urlaub"), true);
    EXPECT_TRUE(model.userHasChangedBookTitle());
    model.resetUserHasChangedBookTitle();
    EXPECT_FALSE(model.userHasChangedBookTitle());
    EXPECT_EQ(model.bookTitle(), QStringLiteral("Unser Urlaub"));
}

TEST(BookModel, ANewArticleMovesThePageCountIntoItsRange)
{
    KXFotiliModel model(KXArticle(), 0);
    EXPECT_EQ(model.pageCount(), 24);
    model.setPageCount(23);
    model.setArticle(photoBook());
    EXPECT_EQ(model.pageCount(), 24);
    EXPECT_EQ(model.article().articleId(), 1001);
}

TEST(BookPhotoList, HoldsEachPhotoOnceInTheOrderOfTheirCaptureTimes)
{
    KXFotiliModel model(photoBook(), 0);
    KXFotiliFotoListModel* list = model.fotoListModel();
    QSignalSpy counts(list, &KXFotiliFotoListModel::countImagesChanged);
    QSignalSpy content(list, &KXFotiliFotoListModel::modelHasContent);

    model.addFotos(fotos({1, 2, 3, 4}));
    model.addFotos(fotos({3, 5, 6}));

    // Capture days: 02 the 1st, 01 the 3rd, 03 the 4th, 05 the 5th, 06 the 9th, 04 the 12th.
    EXPECT_EQ(numbersOf(model.fotos()), QList<int>({2, 1, 3, 5, 6, 4}));
    EXPECT_EQ(list->photoAndVideoCount(), 6);
    ASSERT_EQ(counts.count(), 2);
    EXPECT_EQ(counts.at(1).at(0).toInt(), 4);
    EXPECT_EQ(counts.at(1).at(1).toInt(), 6);
    EXPECT_TRUE(content.last().at(0).toBool());
    EXPECT_EQ(list->rating(foto(1)), 5);
    EXPECT_EQ(list->rating(foto(4)), 0);
    EXPECT_EQ(list->index(0).data(Qt::DisplayRole).toString(), QStringLiteral("foto02.jpg"));

    model.removeFotos(fotos({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(content.last().at(0).toBool());
    EXPECT_EQ(list->possibleTargetFotoCountRange(), KXIntRange(0, 0));
}

TEST(BookPhotoList, CountsTaggedPhotosAndVideosAndForgetsRemovedOnes)
{
    KXFotiliModel model(photoBook(), 0);
    KXFotiliFotoListModel* list = model.fotoListModel();
    KXFotoList given = fotos({1, 2, 3});
    given << video();
    model.addFotos(given);
    QSignalSpy ranking(list, &KXFotiliFotoListModel::rankingNumbersChanged);
    QSignalSpy manual(list, &KXFotiliFotoListModel::manuallyRankedImagesChanged);

    list->setTaggedFotos(KXFotoList{foto(1), foto(3), video(), foto(9)});
    list->setTaggedFotos(KXFotoList{foto(1), foto(3), video()});
    list->setManualPositiveList(KXFotoList{foto(3)});

    EXPECT_EQ(ranking.count(), 1);
    EXPECT_EQ(manual.count(), 1);
    EXPECT_EQ(model.countSelectedFotos(), 2);
    EXPECT_EQ(model.countSelectedVideos(), 1);
    EXPECT_EQ(list->videoCount(), 1);
    EXPECT_EQ(list->possibleTargetFotoCountRange(), KXIntRange(1, 4));
    EXPECT_EQ(list->index(0).data(KXFotiliFotoListModel::TaggedRole).toBool(), list->isTagged(list->fotoAt(0)));

    model.removeFotos(KXFotoList{foto(3)});
    EXPECT_EQ(model.countSelectedFotos(), 1);
    EXPECT_TRUE(list->manualPositiveList().isEmpty());
    EXPECT_EQ(ranking.count(), 2);
    EXPECT_EQ(manual.count(), 2);
}

// Whoever adds videos warns about them; the list names its unsuitable
// videos when videos are switched into the book.
TEST(BookPhotoList, NamesVideosTooLongForTheTransferWhenVideosAreSwitchedIn)
{
    QTemporaryDir folder;
    const QString tooLong = KXTestVideo::make(QDir(folder.path()), QStringLiteral("lang.mp4"), 301);
    const QString fitting = KXTestVideo::make(QDir(folder.path()), QStringLiteral("kurz.mp4"), 2);
    ASSERT_FALSE(tooLong.isEmpty() || fitting.isEmpty());
    KXFotiliModel model(photoBook(), 0);
    KXFotiliFotoListModel* list = model.fotoListModel();
    QSignalSpy unsuitable(list, &KXFotiliFotoListModel::videosNotSuitableForTransfer);

    model.addFotos({KXFoto(tooLong), KXFoto(fitting), foto(1)});
    list->autoSwitchVideos(true);
    EXPECT_EQ(unsuitable.count(), 0);

    list->autoSwitchVideos(false);
    list->autoSwitchVideos(true);
    ASSERT_EQ(unsuitable.count(), 1);
    EXPECT_EQ(unsuitable.first().first().value<KXFotoList>(), KXFotoList{KXFoto(tooLong)});
}

TEST(BookPhotoList, ReportsGeoPositionsOfTheTaggedPhotosFromTheirFiles)
{
    KXFotiliModel model(photoBook(), 0);
    KXFotiliFotoListModel* list = model.fotoListModel();
    model.addFotos(all());
    QSignalSpy geo(list, &KXFotiliFotoListModel::modelHasGeoPositions);

    list->setTaggedFotos(fotos({1, 2}));
    list->pleaseCheckGeoFotos();
    list->setTaggedFotos(fotos({1, 8}));
    list->pleaseCheckGeoFotos();

    ASSERT_EQ(geo.count(), 2);
    EXPECT_FALSE(geo.at(0).at(0).toBool());
    EXPECT_TRUE(geo.at(1).at(0).toBool());
    const KXGeoPosition munich = KXFotoAccess::geoPosition(foto(8), 0, false);
    EXPECT_NEAR(munich.latitude(), 48.137, 0.001);
    EXPECT_NEAR(munich.longitude(), 11.575, 0.001);
    // The map shows the tagged photos' places unless a region is chosen.
    EXPECT_TRUE(model.mapRegion().isValid());
    model.setUsePhotoDataForGeoMap(false);
    EXPECT_FALSE(model.mapRegion().isValid());
}
