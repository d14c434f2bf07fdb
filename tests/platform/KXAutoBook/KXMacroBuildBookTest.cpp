#include "KXAreaOsm.h"
#include "KXAreaType.h"
#include "KXAutoBookTestFotos.h"
#include "KXDesignStyleRegistry.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXMacroBuildBook.h"
#include "KXMacroListOfCommands.h"
#include "KXPhotoBookFixture.h"
#include "KXUndoCommandSetPageCount.h"
#include "KXUndoController.h"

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
