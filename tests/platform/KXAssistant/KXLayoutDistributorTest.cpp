/*
 * Fills the shared template registry with five small layouts and checks which of them a
 * distributor finds for a number of photos, and which ids and templates it counts as part of its
 * collections. The fixture empties the registry before a test and reloads it afterwards, so the
 * expected lists depend only on the layouts registered here.
 */
#include "KXLayoutDistributor.h"
#include "KXTemplateRegistry.h"

#include <gtest/gtest.h>

namespace {
KXUnconfiguredTemplate layout(const char* id, int fotoAreas, int pageTypes = 0xE, int jigType = 8)
{
    KXUnconfiguredTemplate layout = KXUnconfiguredTemplate::create(jigType);
    layout.setDesignElementID(KXDesignElementID(QString::fromLatin1(id)));
    layout.setName(QString::fromLatin1(id));
    layout.setPageTypes(pageTypes);
    for (int i = 0; i < fotoAreas; ++i)
        layout.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.1 * i, 0, 0.1, 0.1)));
    return layout;
}

KXFotoList fotos(int count)
{
    KXFotoList list;
    for (int i = 0; i < count; ++i)
        list << KXFoto(QStringLiteral("/fotos/%1.jpg").arg(i));
    return list;
}

class LayoutDistributor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXTemplateRegistry* registry = KXTemplateRegistry::instance();
        registry->clear();
        // Registering two-b before two-a tells registry order from alphabetical order. The last
        // two also have two areas, but one has page type 0x20, which shares no bit with 0xE, and
        // the other has jig type 1 instead of 8.
        for (const KXUnconfiguredTemplate& candidate :
             {layout("two-b", 2), layout("three", 3), layout("two-a", 2), layout("two-cover", 2, 0x20),
              layout("two-background", 2, 0xE, 1)})
            registry->addTemplate(KXConfiguredTemplate(candidate));
    }
    void TearDown() override { KXTemplateRegistry::instance()->reload(); }

    const KXTemplateContext leftPage{KXArticle(), 2, KXArticleVariants()};
};
}

TEST_F(LayoutDistributor, FindsTheContextsLayoutsWithAnAreaPerPhotoInRegistryOrder)
{
    const KXLayoutDistributor distributor(leftPage, 0, 27);
    QStringList found;
    for (const KXConfiguredTemplate& candidate : distributor.findLayouts(fotos(2), 0, true, false))
        found << candidate.id();

    EXPECT_EQ(found, (QStringList{"two-b", "two-a"}));
    EXPECT_TRUE(distributor.findLayouts(fotos(0), 0, true, false).isEmpty());
    // The match is exact: three photos find only the layout with three areas, and none of those
    // with two.
    EXPECT_EQ(distributor.findLayouts(fotos(3), 0, true, false).size(), 1);
}

TEST_F(LayoutDistributor, AnswersForTheStylesCollectionsAndThePagesOwn)
{
    // The first list answers for the page, the second for the style's collections: two-b is only
    // in the second, so it passes the first check below and fails the page's.
    const KXLayoutDistributor distributor(leftPage, {KXDesignElementID(QStringLiteral("two-a"))},
                                          {KXDesignElementID(QStringLiteral("two-a")),
                                           KXDesignElementID(QStringLiteral("two-b"))});
    const KXLayoutDistributor without(leftPage, 0, 27);

    EXPECT_TRUE(distributor.templateInCollection(KXDesignElementID(QStringLiteral("two-b"))));
    EXPECT_FALSE(distributor.templateInCollection(KXDesignElementID(QStringLiteral("three"))));
    EXPECT_TRUE(distributor.templateInCollectionForPage(KXConfiguredTemplate(layout("two-a", 2))));
    EXPECT_FALSE(distributor.templateInCollectionForPage(KXConfiguredTemplate(layout("two-b", 2))));
    EXPECT_FALSE(without.templateInCollection(KXDesignElementID(QStringLiteral("two-a"))));
}
