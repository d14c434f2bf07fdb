/*
 * Runs macros on a model with two pages of 1000 by 1000 and checks which areas the pages hold
 * afterwards, and in which order. The fixture builds the pages, one old photo area on the left and
 * two photos; a helper turns a list of rectangles into the page modification that the layout macro
 * executes. Results are read from the pages and from the macro's list of created areas, and the
 * undo controller shows how many steps were recorded.
 */
#include "KXAreaAbstract.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaType.h"
#include "KXMacroDoModifications.h"
#include "KXMacroUpdateMapPinsZPosition.h"
#include "KXModel.h"
#include "KXModelSettings.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A made layout of the given photo areas, in fractions of the page.
QList<KXPageModification*> collage(const QList<QRectF>& areas, const KXFotoList& fotos)
{
    // The rectangles are relative to one page, so x values from 1 to 2 lie on the right page of a
    // double page.
    KXUnconfiguredTemplate layout = KXUnconfiguredTemplate::create(8);
    layout.setDesignElementID(KXDesignElementID(QStringLiteral("collage-1")));
    for (const QRectF& area : areas)
        layout.addAreaDefinition(KXTemplateAreaDefinition(2, area));
    auto* modification = new KXPageModification(1, 1, true, false, false, 8, 2);
    modification->addTemplate(KXConfiguredTemplate(layout));
    modification->setFotos(fotos);
    return {modification};
}

class DoModifications : public ::testing::Test
{
protected:
    DoModifications()
    {
        KXScene* scene = product->addScene();
        left = scene->addPage(2);
        right = scene->addPage(4);
        left->setSize({1000, 1000});
        right->setSize({1000, 1000});
        old = left->addArea(KXAreaTypePhoto);
        // Adding the area above may leave undo steps; clearing them lets a test count only what
        // its macro records.
        product->undoController()->clearUndoStack();
    }

    std::unique_ptr<KXModel> product = std::make_unique<KXModel>();
    // These pointers refer to objects inside product and are usable only while it lives.
    KXPage* left = nullptr;
    KXPage* right = nullptr;
    KXAreaAbstract* old = nullptr;
    const KXFotoList fotos{KXFoto(QStringLiteral("/fotos/a.jpg")), KXFoto(QStringLiteral("/fotos/b.jpg"))};
};
}

// Over the double page, each new area goes to the page of its centre, and
// the page's old photo areas give way; undoing takes it all back at once.
TEST_F(DoModifications, NewAreasGoToThePageOfTheirCentreInOneUndoStep)
{
    // The centres are at 0 + 1.2 / 2 = 0.6 and 1.2 + 0.8 / 2 = 1.6, so the first area belongs to
    // the left page and the second to the right.
    KXMacroDoModifications macro(left, collage({QRectF(0, 0, 1.2, 1), QRectF(1.2, 0, 0.8, 1)}, fotos), 256);

    macro.execute();

    ASSERT_EQ(macro.createdAreas().size(), 2);
    EXPECT_EQ(left->areas(), KXAreaAbstractList{macro.createdAreas().at(0)});
    EXPECT_EQ(right->areas(), KXAreaAbstractList{macro.createdAreas().at(1)});
    // The area is not cut at the page edge: it stays 1200 wide on a page of 1000.
    EXPECT_EQ(left->areas().first()->rect(), QRectF(0, 0, 1200, 1000));
    // The x position is relative to the right page: 1.2 * 1000 - 1000 = 200.
    EXPECT_EQ(right->areas().first()->rect(), QRectF(200, 0, 800, 1000));
    EXPECT_EQ(right->areas().first()->foto(), fotos.at(1));
    EXPECT_EQ(left->currentTemplate(512).id(), QStringLiteral("collage-1"));
    EXPECT_EQ(product->undoController()->steps(), 1);

    product->undoController()->undo();
    EXPECT_EQ(left->areas(), KXAreaAbstractList{old});
    EXPECT_TRUE(right->areas().isEmpty());
    EXPECT_FALSE(left->currentTemplate(512).isValid());
}

// A page laid out anew: a photo keeps the optimisation and red-eye
// correction its area had, a photo new to the page gets the preference's.
TEST_F(DoModifications, EachPhotoKeepsItsSettingsAndANewOneGetsThePreferences)
{
    // The preference is shared by the whole process, so its value is kept here and put back at the
    // end.
    const bool before = KXModelSettings::instance()->defaultABKSetting();
    KXModelSettings::instance()->setDefaultABKSetting(true);
    auto* shown = qobject_cast<KXAreaFotoAbstract*>(old);
    ASSERT_TRUE(shown);
    shown->applyFoto(fotos.at(0));
    // Off here while the preference is on, and red-eye correction on: a kept photo and a new one
    // must then differ in both values.
    shown->applyABK(false);
    shown->applyRedEyesRemoved(true);
    // Centres at 0.25 and 0.75 keep both areas on the left page, where the old area shows the
    // first photo.
    KXMacroDoModifications macro(left, collage({QRectF(0, 0, 0.5, 1), QRectF(0.5, 0, 0.5, 1)}, fotos), 256);

    macro.execute();

    ASSERT_EQ(macro.createdAreas().size(), 2);
    const KXAreaAbstract* kept = macro.createdAreas().at(0);
    const KXAreaAbstract* added = macro.createdAreas().at(1);
    ASSERT_EQ(kept->foto(), fotos.at(0));
    EXPECT_FALSE(kept->abkEnabled());
    EXPECT_TRUE(qobject_cast<const KXAreaFotoAbstract*>(kept)->redEyesRemoved());
    EXPECT_TRUE(added->abkEnabled());
    EXPECT_FALSE(qobject_cast<const KXAreaFotoAbstract*>(added)->redEyesRemoved());
    KXModelSettings::instance()->setDefaultABKSetting(before);
}

TEST_F(DoModifications, MapsGoBackOnTopOfNewPhotoAreas)
{
    KXAreaAbstract* map = left->addArea(KXAreaTypeTileMap);
    KXAreaAbstract* photo = left->addArea(KXAreaTypePhoto);
    // The list order is the stacking order, later areas lying on top; the map starts out covered
    // by the newer photo area.
    ASSERT_EQ(left->areas(), (KXAreaAbstractList{old, map, photo}));

    KXMacroUpdateMapPinsZPosition(left).execute();

    // Only the map moves, to the end; the photo areas keep their order among themselves.
    EXPECT_EQ(left->areas(), (KXAreaAbstractList{old, photo, map}));
}
