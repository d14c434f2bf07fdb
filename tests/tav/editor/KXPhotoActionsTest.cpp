// The editor's own photo actions of the selection: taking the photos out of
// their areas, swapping the photos of two areas, automatic optimisation.

#include "KXEditorAreaFixture.h"

#include "KXActionRegistry.h"
#include "KXAreaFotoAbstract.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {
class PhotoActions : public KXEditorAreaFixture
{
protected:
    KXAreaFotoAbstract* photo(KXPage* page, const QRectF& rect, const QString& path)
    {
        // The fixture's area() returns the general area type; the cast gives null if the area made
        // is not a photo area.
        return qobject_cast<KXAreaFotoAbstract*>(area(page, rect, KXAreaTypePhoto, path));
    }
    static QString pathOf(const KXAreaFotoAbstract* area) { return area->foto().fileName(); }
};
} // namespace

TEST_F(PhotoActions, TakingThePhotosOutEmptiesTheSelectedAreasInOneStep)
{
    KXAreaFotoAbstract* a = photo(left, {100, 100, 300, 200}, QStringLiteral("a.jpg"));
    KXAreaFotoAbstract* b = photo(right, {100, 100, 300, 200}, QStringLiteral("b.jpg"));
    KXAreaFotoAbstract* untouched = photo(right, {500, 500, 300, 200}, QStringLiteral("c.jpg"));
    // The selection reaches over both pages, while a third filled area on the right page stays
    // outside it to show that only selected areas are emptied.
    select({a, b});

    editor->removeFotosFromAreas();

    EXPECT_FALSE(a->hasContent());
    EXPECT_FALSE(b->hasContent());
    EXPECT_TRUE(untouched->hasContent());
    EXPECT_EQ(left->areas().size(), 1) << "the areas stay on the page";
    EXPECT_EQ(undoSteps(), 1);
    undo();
    // Only the end of the path is compared, so a folder in front of the name does not matter.
    EXPECT_TRUE(pathOf(a).endsWith(QLatin1String("a.jpg")));
    EXPECT_TRUE(pathOf(b).endsWith(QLatin1String("b.jpg")));
}

TEST_F(PhotoActions, SwappingExchangesThePhotosOfTwoAreasInOneStep)
{
    KXAreaFotoAbstract* a = photo(left, {100, 100, 300, 200}, QStringLiteral("a.jpg"));
    KXAreaFotoAbstract* b = photo(right, {100, 100, 200, 300}, QStringLiteral("b.jpg"));
    select({a, b});

    editor->swapFotos();

    EXPECT_TRUE(pathOf(a).endsWith(QLatin1String("b.jpg")));
    EXPECT_TRUE(pathOf(b).endsWith(QLatin1String("a.jpg")));
    EXPECT_EQ(undoSteps(), 1);
    // Puts the photos back before the next attempt, so finding "a.jpg" in the first area
    // afterwards means that nothing was moved for three selected areas.
    undo();
    EXPECT_TRUE(pathOf(a).endsWith(QLatin1String("a.jpg")));
    EXPECT_TRUE(pathOf(b).endsWith(QLatin1String("b.jpg")));

    KXAreaFotoAbstract* third = photo(left, {500, 500, 100, 100}, QStringLiteral("c.jpg"));
    select({a, b, third});
    editor->swapFotos();
    EXPECT_TRUE(pathOf(a).endsWith(QLatin1String("a.jpg"))) << "only two areas swap";
}

TEST_F(PhotoActions, AutomaticOptimisationSwitchesOnForTheSelectedPhotos)
{
    KXAreaFotoAbstract* a = photo(left, {100, 100, 300, 200}, QStringLiteral("a.jpg"));
    KXAreaFotoAbstract* b = photo(right, {100, 100, 300, 200}, QStringLiteral("b.jpg"));
    // Both photos start switched off, so a set flag can only come from the action.
    a->setABK(false);
    b->setABK(false);
    select({a});

    // Goes through the registered action instead of calling the editor. trigger() does nothing on
    // a disabled action, so the selection has to come first.
    KXActionRegistry::instance()->action(69)->trigger();

    EXPECT_TRUE(a->abkEnabled());
    EXPECT_FALSE(b->abkEnabled());
}
