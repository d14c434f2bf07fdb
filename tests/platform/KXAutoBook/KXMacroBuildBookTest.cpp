#include "KXAreaOsm.h"
#include "KXAreaType.h"
#include "KXAutoBookTestFotos.h"
#include "KXDesignStyleRegistry.h"
#include "KXFittingLayouts.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXMacroBuildBook.h"
#include "KXMacroListOfCommands.h"
#include "KXPhotoBookFixture.h"
#include "KXUndoCommandSetPageCount.h"
#include "KXUndoController.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace KXAutoBookTestFotos;

// A product of 24 empty numbered pages and a book of the twelve test photos.
class BuildBook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myBook.addFotos(all());
        myBook.fotoListModel()->setTaggedFotos(all());
        myBook.setDesignStyle(
            KXDesignStyleRegistry::instance()->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("125115"))));
    }

    // The photos of the numbered pages, page by page.
    QList<KXFotoList> photosOfThePages() const
    {
        QList<KXFotoList> pages;
        for (int number = 1; number <= myProduct->rangeOfAllNormalPages().last(); ++number)
            pages << pageNumbered(myProduct.get(), number)->findSomeAreas(KXAreaTypePhoto).fotos();
        return pages;
    }

    std::unique_ptr<KXModel> myProduct{createPhotoBook(1001, 12)};
    KXFotiliModel myBook{KXArticle::createFromArticleId(1001), 0};
};

TEST_F(BuildBook, FillsThePagesInOrderWithTheTaggedPhotosAndUndoesAsOneStepWithTheCommandBefore)
{
    KXMacroListOfCommands macro(myProduct.get());
    macro.add(new KXUndoCommandSetPageCount(&myBook, 28));
    macro.adopt(new KXMacroBuildBook(&myBook, myProduct.get(), nullptr, nullptr));
    ASSERT_TRUE(macro.execute());

    const QList<KXFotoList> pages = photosOfThePages();
    ASSERT_EQ(pages.size(), 28);
    const KXFotoList tagged = myBook.taggedFotos();
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages.at(i), i < tagged.size() ? KXFotoList{tagged.at(i)} : KXFotoList()) << "page " << i + 1;
    EXPECT_EQ(pageNumbered(myProduct.get(), 1)->designStyleID(), KXDesignElementID(QStringLiteral("125115")));

    EXPECT_EQ(myProduct->undoController()->steps(), 1);
    myProduct->undoController()->undo();
    EXPECT_EQ(myBook.pageCount(), 24);
    EXPECT_EQ(myProduct->rangeOfAllNormalPages().last(), 24);
    for (const KXFotoList& page : photosOfThePages())
        EXPECT_TRUE(page.isEmpty());
}

TEST_F(BuildBook, PutsTheMapOnTheLastPageAndCanRenewItAlone)
{
    myBook.setUserWantsMap(true);
    myBook.setGeoPositionOverride(KXGeoPositionRect(KXGeoPosition(52.6, 13.2), KXGeoPosition(52.4, 13.6)));
    KXMacroBuildBook(&myBook, myProduct.get(), nullptr, nullptr).execute();

    KXPage* last = pageNumbered(myProduct.get(), 24);
    const KXAreaAbstractList maps = last->findSomeAreas(KXAreaTypeTileMap);
    ASSERT_EQ(maps.size(), 1);
    EXPECT_EQ(qobject_cast<KXAreaOsm*>(maps.first())->geoPositionRect(), myBook.geoPositionOverride());
    EXPECT_TRUE(last->findSomeAreas(KXAreaTypePhoto).isEmpty());
    // The twelve photos go on the 23 pages before the map.
    int placed = 0;
    for (const KXFotoList& page : photosOfThePages())
        placed += page.size();
    EXPECT_EQ(placed, 12);

    myBook.fotoListModel()->setTaggedFotos(fotos({1}));
    const KXGeoPositionRect elsewhere(KXGeoPosition(48.2, 11.4), KXGeoPosition(48.0, 11.7));
    myBook.setGeoPositionOverride(elsewhere);
    myBook.doUpdateLandMapOnly();
    KXMacroBuildBook(&myBook, myProduct.get(), nullptr, nullptr).execute();
    const KXAreaAbstractList renewed = last->findSomeAreas(KXAreaTypeTileMap);
    ASSERT_EQ(renewed.size(), 1);
    EXPECT_EQ(qobject_cast<KXAreaOsm*>(renewed.first())->geoPositionRect(), elsewhere);
    // The photo pages stay as they were built.
    placed = 0;
    for (const KXFotoList& page : photosOfThePages())
        placed += page.size();
    EXPECT_EQ(placed, 12);
}

// Four lying photos to a page once became four strips on an upright page.
TEST_F(BuildBook, PutsEveryPhotoInAFrameThatKeepsItsShape)
{
    QTemporaryDir folder;
    KXFotoList lying;
    for (int i = 0; i < 96; ++i) {
        const QString path = folder.filePath(QStringLiteral("urlaub-%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path, "JPG");
        lying << KXFoto(path);
    }
    KXFotiliModel book(KXArticle::createFromArticleId(1001), 0);
    book.addFotos(lying);
    book.fotoListModel()->setTaggedFotos(lying);
    book.setDesignStyle(myBook.designStyleV2());

    ASSERT_TRUE(KXMacroBuildBook(&book, myProduct.get(), nullptr, nullptr).execute());

    int placed = 0;
    int fullestPage = 0;
    for (int number = 1; number <= myProduct->rangeOfAllNormalPages().last(); ++number) {
        const KXAreaAbstractList frames = pageNumbered(myProduct.get(), number)->findSomeAreas(KXAreaTypePhoto);
        placed += frames.size();
        fullestPage = qMax(fullestPage, frames.size());
        for (const KXAreaAbstract* frame : frames)
            EXPECT_GE(KXFittingLayouts::visibleShare(4.0 / 3, KXFittingLayouts::ratioOf(frame->rect().size())),
                      KXFittingLayouts::ENOUGH_VISIBLE)
                << "page " << number;
    }
    EXPECT_EQ(placed, 96);
    EXPECT_GE(fullestPage, 4);
}
