// Template values: kinds, style sheets, drags, and what the registry says of an article.
#include "KXJigType.h"
#include "KXTemplateListMimeData.h"
#include "KXTemplateRegistry.h"
#include "KXTemplatesTestHelpers.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace {
// A kind number with the name and download type expected for it. A download type of 0 stands for
// none, as with VariantTemplates, which has a name all the same.
struct JigCase
{
    int jigType;
    const char* name;
    int dlpType;
};

class JigTypes : public ::testing::TestWithParam<JigCase>
{
};

// Only id and class vary, since the checks below tell articles apart by these two.
KXArticle article(int id, qint64 articleClass)
{
    return KXArticle(id, QStringLiteral("Artikel"), KXArticleClass(articleClass), 1);
}

class BundledRegistry : public ::testing::Test
{
protected:
    // The registry is shared by the whole test program, so it is read afresh before the bundled
    // ids are looked up.
    void SetUp() override { KXTemplateRegistry::instance()->reload(); }
};
} // namespace

TEST_P(JigTypes, HaveANameAndADownloadType)
{
    EXPECT_EQ(KXJigTypeInfo::encode(GetParam().jigType), QString::fromLatin1(GetParam().name));
    EXPECT_EQ(KXJigTypeInfo::dlpType(GetParam().jigType), GetParam().dlpType);
}

// The last case, 3, is a number that belongs to no kind: its name is empty and its download type
// 0.
INSTANTIATE_TEST_SUITE_P(Kinds, JigTypes,
                         ::testing::Values(JigCase{1, "Backgrounds", 1}, JigCase{4, "ThemeContents", 4},
                                           JigCase{8, "Layouts", 8}, JigCase{256, "FramePassepartouts", 256},
                                           JigCase{512, "FrameGlasses", 512}, JigCase{1024, "Wallholders", 1024},
                                           JigCase{8192, "VariantTemplates", 0}, JigCase{3, "", 0}));

TEST_F(BundledRegistry, AStyleSheetIsChosenOnlyWhenTheTemplateOffersIt)
{
    KXConfiguredTemplate beach = bundled("300102");

    // A title the template doesn't offer is refused with false and leaves the choice as it was;
    // the effective title is then Meer, which the test hasn't set.
    EXPECT_FALSE(beach.setCssSheetByTitle(QStringLiteral("Rosé")));
    EXPECT_EQ(beach.effectiveCssSheetTitle(), QStringLiteral("Meer"));
    EXPECT_TRUE(beach.setCssSheetByTitle(QStringLiteral("Sand")));
    EXPECT_EQ(beach.configuration().cssSheetTitle(), QStringLiteral("Sand"));
    // Style sheet categories are gathered over both templates of the list, not just the first.
    EXPECT_EQ(KXTemplateList({beach, bundled("300101")}).cssSheetCategories().size(), 4);
}

TEST_F(BundledRegistry, ADraggedTemplateArrivesWholeWithItsStyleSheet)
{
    KXConfiguredTemplate beach = bundled("300102");
    beach.setCssSheetByTitle(QStringLiteral("Sand"));
    QMimeData mime;

    // The second template is unknown to the registry and has nothing but an id. It must still
    // arrive, in its place, and not be dropped.
    KXTemplateListMimeData::write({beach, KXConfiguredTemplate(QStringLiteral("unbekannt"), QString())}, &mime);
    const KXTemplateList dropped = KXTemplateListMimeData::templatesIn(&mime);

    ASSERT_EQ(dropped.size(), 2);
    EXPECT_TRUE(dropped.at(0).isSomeTemplateThemeContent());
    // The areas are compared too, because an id and a title alone would not make the dropped
    // template usable.
    EXPECT_EQ(dropped.at(0).areaDefinitions().size(), beach.areaDefinitions().size());
    EXPECT_EQ(dropped.at(0).configuration().cssSheetTitle(), QStringLiteral("Sand"));
    EXPECT_EQ(dropped.at(1).id(), QStringLiteral("unbekannt"));
    EXPECT_TRUE(KXTemplateListMimeData::containsTemplates(&mime));
}

TEST_F(BundledRegistry, TellsWhichKindsAnArticleHasTemplatesOf)
{
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    const KXArticle calendar = article(2001, 0x2);
    const KXArticle book = article(1001, 0x1);

    // The same kind is asked for two articles of different classes: the calendar has variant
    // templates, the book has none.
    EXPECT_TRUE(registry->productHasJigType(calendar, 8192));
    EXPECT_FALSE(registry->productHasJigType(book, 8192));
    EXPECT_TRUE(registry->productHasJigType(book, 8));
    // A default-constructed article has no templates, even of kind 8, which the book does have.
    EXPECT_FALSE(registry->productHasJigType(KXArticle(), 8));
    EXPECT_TRUE(registry->hasFrameCategories(article(5001, 0x20)));
    EXPECT_FALSE(registry->hasFrameCategories(book));
    EXPECT_TRUE(registry->hasWallholderCategories(article(5002, 0x10)));
    EXPECT_FALSE(registry->hasWallholderCategories(book));
}

// Copies share a template's facts until one changes: a change reaches the
// changed copy only, and never the facts all empty templates start from.
TEST(TemplateCopies, AChangeReachesOnlyTheChangedCopy)
{
    KXUnconfiguredTemplate original = KXUnconfiguredTemplate::create(8);
    original.setName(QStringLiteral("Drei Fotos"));
    original.setThematicCategories(1, {KXThematicCategory(QStringLiteral("Reise"), QString())});
    KXUnconfiguredTemplate copy = original;
    // A third holder of the same facts, built before the copy changes, so it must keep the old
    // name as well.
    const KXConfiguredTemplate configured(original);
    copy.setName(QStringLiteral("Vier Fotos"));
    // The categories sit in a container inside the shared facts; emptying them in the copy must
    // not empty them in the original.
    copy.setThematicCategories(1, KXThematicCategorySet());
    copy.setVisibleInList(false);
    EXPECT_EQ(original.name(), QStringLiteral("Drei Fotos"));
    EXPECT_EQ(configured.name(), QStringLiteral("Drei Fotos"));
    EXPECT_FALSE(original.thematicCategories(1).isEmpty());
    EXPECT_TRUE(original.isVisibleInList());
    EXPECT_EQ(copy.name(), QStringLiteral("Vier Fotos"));

    KXUnconfiguredTemplate changedEmpty;
    changedEmpty.setJigType(1);
    changedEmpty.setDesignElementID(KXDesignElementID(QStringLiteral("4711")));
    // Has to be created after changedEmpty was altered. If the setters had written into the common
    // starting facts, this one would show kind 1 and a valid id instead of kind 8 and an invalid
    // template.
    const KXUnconfiguredTemplate empty;
    EXPECT_EQ(empty.jigType(), 8);
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(KXConfiguredTemplate().isValid());
}
