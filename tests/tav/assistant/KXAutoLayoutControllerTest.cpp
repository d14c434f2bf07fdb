/*
 * Checks how firing the auto layout changes the photo areas of a page. The controller keeps a
 * queue of fitting layouts for a page: a firing fills it when there is none left, applies the
 * first entry and leaves the rest for the next firing. When no layout fits, a collage can take its
 * place. The fixture puts three known layouts into the registry and builds a product in memory;
 * the tests read the outcome from the page's current template, the remaining queue and the number
 * of undo steps. Registry, catalogue, style registry and editor are process-wide, so what a test
 * changes there can reach later ones.
 */
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXAreaCreationController.h"
#include "KXArticleCatalogue.h"
#include "KXAutoLayoutController.h"
#include "KXAutoLayoutTemplateSorter.h"
#include "KXDesignStyle.h"
#include "KXDesignStyleRegistry.h"
#include "KXFittingLayouts.h"
#include "KXLayoutDistributor.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTemplateAnalysis.h"
#include "KXTemplateRegistry.h"
#include "KXUndoController.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {
// The article class decides whether auto layout works on a product: this article gets class 1, the
// other one 0x4, which the controller turns down.
const int BOOK = 9401;
const int OUTSIDE_THE_CLASSES = 9402;

KXConfiguredTemplate twoPhotoLayout(const QString& id, const QRectF& first, const QRectF& second)
{
    KXUnconfiguredTemplate layout = KXUnconfiguredTemplate::create(8);
    layout.setDesignElementID(KXDesignElementID(id));
    layout.setName(QStringLiteral("Layout %1").arg(id));
    // 0xE contains the bits 2 and 4, the two values that productPage passes for its pages.
    layout.setPageTypes(0xE);
    layout.addAreaDefinition(KXTemplateAreaDefinition(2, first));
    layout.addAreaDefinition(KXTemplateAreaDefinition(2, second));
    return KXConfiguredTemplate(layout);
}

QStringList idsOf(const QList<KXConfiguredTemplate>& templates)
{
    // The order is kept, so comparing two id lists checks the sequence of a queue as well as its
    // content.
    QStringList ids;
    for (const KXConfiguredTemplate& configured : templates)
        ids << configured.id();
    return ids;
}

class AutoLayout : public ::testing::Test
{
protected:
    // GoogleTest runs this once per suite, and the parameterized suites below inherit it, so the
    // same two articles are added again for each of them.
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(BOOK, QStringLiteral("Buch"), KXArticleClass(1), 1));
        KXArticleCatalogue::instance()->add(
            KXArticle(OUTSIDE_THE_CLASSES, QStringLiteral("Tasse"), KXArticleClass(0x4), 1));
    }

    // Three layouts for two photos, in the registry's order A, B, C.
    void SetUp() override
    {
        KXTemplateRegistry* registry = KXTemplateRegistry::instance();
        // Without this the bundled layouts would compete with A, B and C, and the expected order
        // would not hold.
        registry->clear();
        for (const KXConfiguredTemplate& layout : candidates)
            registry->addTemplate(layout);
        controller.setActive(true);
    }

    // Brings the bundled layouts back for the tests that follow in the same process.
    void TearDown() override { KXTemplateRegistry::instance()->reload(); }

    // A product of one double page (a left and a right page) whose left
    // page shows the photos, and empty photo areas after them.
    KXPage* productPage(int photos, int emptyAreas = 0, int article = BOOK)
    {
        // Replacing product destroys the one from an earlier call, so page pointers obtained from
        // that call are no longer valid.
        product = std::make_unique<KXModel>();
        product->setArticleId(article);
        KXScene* scene = product->addScene();
        KXPage* page = scene->addPage(2);
        scene->addPage(4);
        // Areas with an index below photos get a picture, the later ones stay empty. They stand
        // 100 units apart and are 90 wide, so they do not overlap.
        for (int i = 0; i < photos + emptyAreas; ++i) {
            KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
            area->setRect(QRectF(100 * i, 100, 90, 90));
            if (i < photos)
                setShownContent(area, QStringLiteral("/fotos/%1.jpg").arg(i));
        }
        // From here on steps() counts only what a test does, not the building of the page.
        product->undoController()->clearUndoStack();
        return page;
    }

    // The id is empty as long as no layout has been applied, by which the tests recognise an
    // untouched page.
    QString currentLayout(KXPage* page) const { return page->currentTemplate(512).id(); }
    int steps() const { return product->undoController()->steps(); }

    // A sets the photos side by side, B one above the other, and C divides the whole page 60 to
    // 40.
    const QList<KXConfiguredTemplate> candidates{
        twoPhotoLayout(QStringLiteral("A"), QRectF(0.05, 0.1, 0.4, 0.8), QRectF(0.55, 0.1, 0.4, 0.8)),
        twoPhotoLayout(QStringLiteral("B"), QRectF(0.1, 0.05, 0.8, 0.4), QRectF(0.1, 0.55, 0.8, 0.4)),
        twoPhotoLayout(QStringLiteral("C"), QRectF(0, 0, 0.6, 1), QRectF(0.6, 0, 0.4, 1))};
    std::unique_ptr<KXModel> product;
    // Declared after product and therefore destroyed before it, while the pages its queues belong
    // to still exist.
    KXAutoLayoutController controller;
};
}

TEST_F(AutoLayout, TwoFiringsOnAnUnchangedPageApplyTheFirstAndThenTheSecondCandidate)
{
    KXPage* page = productPage(2);

    // The first firing fills the queue with A, B and C and takes A; the second finds B and C and
    // takes B, so C is left. Each firing is an undo step of its own.
    controller.fire(page, QString(), nullptr, false);
    EXPECT_EQ(currentLayout(page), QStringLiteral("A"));
    EXPECT_EQ(steps(), 1);
    controller.fire(page, QString(), nullptr, false);

    EXPECT_EQ(currentLayout(page), QStringLiteral("B"));
    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(idsOf(controller.queuedTemplates(page)), QStringList{QStringLiteral("C")});
    EXPECT_EQ(page->findSomeAreas(KXAreaTypePhoto).fotos().size(), 2);
}

TEST_F(AutoLayout, FiringOnSeveralPagesLeavesAPageFullOfPhotosAndAnEmptyPageAlone)
{
    // Two photos would fit all three layouts, and a firing on this page alone would apply one. The
    // version for several pages passes it over because no photo area is empty.
    KXPage* full = productPage(2);
    KXPage* empty = full->scene()->pages().last();

    controller.fire(KXPageList{full, empty});

    EXPECT_TRUE(currentLayout(full).isEmpty());
    EXPECT_TRUE(currentLayout(empty).isEmpty());
    EXPECT_EQ(steps(), 0);
}

TEST_F(AutoLayout, FiringOnSeveralPagesLaysOutAPageWithAnEmptyPhotoArea)
{
    KXPage* page = productPage(1, 1);
    KXPage* empty = page->scene()->pages().last();

    // The empty area is what makes this version act on the first page. Only the single undo step
    // is checked, not which layout was chosen.
    controller.fire(KXPageList{page, empty});

    EXPECT_EQ(steps(), 1);
    EXPECT_TRUE(currentLayout(empty).isEmpty());
}

TEST_F(AutoLayout, ExhaustedQueueRefillsStartingFromTheBest)
{
    KXPage* page = productPage(2);
    // Three firings use up A, B and C, so the fourth one has to refill the queue.
    for (int i = 0; i < 3; ++i)
        controller.fire(page, QString(), nullptr, false);
    ASSERT_EQ(currentLayout(page), QStringLiteral("C"));
    ASSERT_TRUE(controller.queuedTemplates(page).isEmpty());
    QQueue<KXConfiguredTemplate> all;
    for (const KXConfiguredTemplate& layout : candidates)
        all.enqueue(layout);
    // Worked out before the fourth firing, because the current layout goes into the sorting and
    // that firing replaces it.
    const QList<KXConfiguredTemplate> best = KXAutoLayoutTemplateSorter::instance()->sortQueue(
        all, page->currentTemplate(512), controller.layoutManager(page), page);

    controller.fire(page, QString(), nullptr, false);

    EXPECT_EQ(currentLayout(page), best.first().id());
    EXPECT_EQ(idsOf(controller.queuedTemplates(page)), idsOf(best.mid(1)));
}

TEST_F(AutoLayout, AfterAnotherDoublePageTheNextFiringRefills)
{
    KXPage* page = productPage(2);
    controller.refreshLayoutManager(KXProgramModeEditor);
    controller.fire(page, QString(), nullptr, false);
    ASSERT_EQ(controller.queuedTemplates(page).size(), 2);

    // The signal names the scene the page is already on, so it is the announcement itself that
    // makes the queue invalid, not a different page.
    emit KXPhotoFunController::instance()->pageNavigationController()->currentSceneChanged(page->scene());
    controller.fire(page, QString(), nullptr, false);

    // Refilled with all three, one applied: without the refill one would be left.
    EXPECT_EQ(controller.queuedTemplates(page).size(), 2);
    controller.refreshLayoutManager(KXProgramModeStartPage);
}

namespace {
// One combination of the force argument and the number of empty photo areas beside three photos;
// collage says whether one is expected.
struct CollageCase
{
    const char* name;
    bool force;
    int emptyAreas;
    bool collage;
};

class AutoLayoutWithoutFittingLayout : public AutoLayout, public ::testing::WithParamInterface<CollageCase>
{
};
}

// No layout takes three photos: a collage comes when forced, or when the
// page has an empty photo area to fill.
TEST_P(AutoLayoutWithoutFittingLayout, MakesACollageWhenForcedOrWithAnEmptyPhotoArea)
{
    const CollageCase& c = GetParam();
    KXPage* page = productPage(3, c.emptyAreas);
    const KXAreaAbstractList before = page->areas();

    controller.fire(page, QString(), nullptr, c.force);

    if (!c.collage) {
        // The lists hold pointers, so equality means the very same areas in the same order, not
        // merely similar ones.
        EXPECT_EQ(page->areas(), before);
        EXPECT_EQ(steps(), 0);
        return;
    }
    EXPECT_EQ(steps(), 1);
    const KXConfiguredTemplate collage = page->currentTemplate(512);
    // A collage is named by its time of making, the layouts of the fixture Layout A to Layout C,
    // so a name that reads as a date tells them apart.
    EXPECT_TRUE(QDateTime::fromString(collage.name(), Qt::ISODate).isValid()) << collage.name().toStdString();
    const KXAreaAbstractList photos = page->findSomeAreas(KXAreaTypePhoto);
    // Three also holds for the case that began with a fourth, empty area: the collage has one area
    // per photo and keeps no empty one.
    ASSERT_EQ(photos.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(photos.at(i)->foto().path(), QStringLiteral("/fotos/%1.jpg").arg(i));
}

// Force and an empty area are each enough on their own; with neither, the page keeps its areas and
// no undo step is made.
INSTANTIATE_TEST_SUITE_P(Cases, AutoLayoutWithoutFittingLayout,
                         ::testing::Values(CollageCase{"ForcedWithoutEmptyArea", true, 0, true},
                                           CollageCase{"NotForcedWithoutEmptyArea", false, 0, false},
                                           CollageCase{"NotForcedWithAnEmptyArea", false, 1, true}),
                         [](const ::testing::TestParamInfo<CollageCase>& info) { return std::string(info.param.name); });

TEST_F(AutoLayout, ProductOutsideItsArticleClassesStaysUnchanged)
{
    KXPage* page = productPage(2, 0, OUTSIDE_THE_CLASSES);
    const KXAreaAbstractList before = page->areas();

    // Even force does not get past the article class.
    controller.fire(page, QString(), nullptr, true);
    // A list returned here would belong to the caller, so it is held although the test looks only
    // at the page.
    std::unique_ptr<KXMacroListOfCommands> relayout(controller.fireAutoLayoutIfNecessary({page}));

    EXPECT_FALSE(controller.canWorkOnModel(product.get()));
    EXPECT_FALSE(controller.canWorkOnThisScene(page->scene()));
    EXPECT_EQ(page->areas(), before);
    EXPECT_FALSE(page->currentTemplate(512).isValid());
    EXPECT_EQ(steps(), 0);
}

TEST_F(AutoLayout, FireIfNecessaryIsNullWhenOffAndAnExecutedListOtherwise)
{
    KXPage* page = productPage(2);
    controller.setActive(false);
    EXPECT_EQ(controller.fireAutoLayoutIfNecessary({page}), nullptr);
    EXPECT_EQ(steps(), 0);
    controller.setActive(true);
    // Without pages there is nothing to lay out, so the result is null here too, although the
    // controller is active.
    EXPECT_EQ(controller.fireAutoLayoutIfNecessary({}), nullptr);

    // The list comes back already executed: the page shows A without any further call, and the
    // caller has only to delete the list.
    std::unique_ptr<KXMacroListOfCommands> relayout(controller.fireAutoLayoutIfNecessary({page}));

    ASSERT_NE(relayout, nullptr);
    EXPECT_EQ(currentLayout(page), QStringLiteral("A"));
    EXPECT_EQ(steps(), 1);
}

TEST_F(AutoLayout, DeletedAreaAndTheNewLayoutUndoTogether)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Deleting goes through the editor, so the editor's own controller has to be active here, not
    // the one of the fixture.
    KXAutoLayoutController* own = editor->autoLayoutController();
    own->setActive(true);
    KXPage* page = productPage(3);
    KXAreaAbstract* going = page->findSomeAreas(KXAreaTypePhoto).last();

    editor->areaCreationController()->deleteAreas(KXAreaAbstractList{going});

    // Three photos fit no layout, the two that are left fit A. Deletion and layout form one step,
    // so a single undo brings back the third area and takes the layout away.
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(currentLayout(page), QStringLiteral("A"));
    EXPECT_EQ(page->findSomeAreas(KXAreaTypePhoto).size(), 2);
    product->undoController()->undo();
    EXPECT_FALSE(page->currentTemplate(512).isValid());
    EXPECT_EQ(page->findSomeAreas(KXAreaTypePhoto).size(), 3);
    // The editor outlives this test. Its controller is switched off and loses its queue, because
    // the page goes away with product.
    own->setActive(false);
    own->clearQueue();
}

// Pages come and go at addresses the allocator hands out again: a page
// made after one was destroyed finds no queue, and forgetting the queues
// touches no destroyed page (AddressSanitizer would report it).
TEST_F(AutoLayout, NewPageNeverInheritsADeletedPagesQueue)
{
    // Many rounds make it likely that a new page gets the address of a destroyed one. If it took
    // over the old queue, B would be applied instead of A.
    for (int round = 0; round < 20; ++round) {
        KXPage* page = productPage(2);
        EXPECT_TRUE(controller.queuedTemplates(page).isEmpty()) << round;
        controller.fire(page, QString(), nullptr, false);
        EXPECT_EQ(currentLayout(page), QStringLiteral("A")) << round;
        // Makes sure that B and C are still queued when the product is destroyed; with an empty
        // queue there would be nothing to inherit.
        ASSERT_EQ(controller.queuedTemplates(page).size(), 2);
        product.reset();
    }
    controller.clearQueue();
}

namespace {
// The pixel sizes of the pictures to create, one entry per photo on the page.
struct FittingCase
{
    const char* name;
    QList<QSize> photos;
};

class AutoLayoutFitting : public AutoLayout, public ::testing::WithParamInterface<FittingCase>
{
};
} // namespace

// Among the bundled layouts the one whose frames keep the photos' shapes
// comes first: four lying photos on an upright page once went into strips.
TEST_P(AutoLayoutFitting, AppliesABundledLayoutWhoseFramesKeepEveryPhotoWhole)
{
    // This test needs the bundled layouts, which SetUp has cleared away.
    KXTemplateRegistry::instance()->reload();
    QTemporaryDir folder;
    // Starts without areas, because the paths that productPage hands out have no files behind
    // them, and here the shape of each picture matters.
    KXPage* page = productPage(0);
    for (int i = 0; i < GetParam().photos.size(); ++i) {
        const QString path = folder.filePath(QStringLiteral("foto-%1.jpg").arg(i));
        // A real file of the wanted size, so that the shape can be read from it; the colour plays
        // no part.
        QImage image(GetParam().photos.at(i), QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        image.save(path, "JPG");
        KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
        area->setRect(QRectF(100 * i, 100, 90, 90));
        setShownContent(area, path);
    }

    controller.fire(page, QString(), nullptr, false);

    EXPECT_FALSE(currentLayout(page).isEmpty());
    const KXAreaAbstractList frames = page->findSomeAreas(KXAreaTypePhoto);
    ASSERT_EQ(frames.size(), GetParam().photos.size());
    for (const KXAreaAbstract* frame : frames) {
        // The layout may hand the photos to its frames in another order, so the index is read back
        // from the file name: foto-2.jpg gives 2.
        const int index = QFileInfo(frame->foto().path()).baseName().section(QLatin1Char('-'), 1).toInt();
        // Compares the shape of the original picture with that of its frame; the closer the two,
        // the more of the photo stays visible.
        const double share = KXFittingLayouts::visibleShare(KXFittingLayouts::ratioOf(GetParam().photos.at(index)),
                                                            KXFittingLayouts::ratioOf(frame->rect().size()));
        EXPECT_GE(share, KXFittingLayouts::ENOUGH_VISIBLE) << currentLayout(page).toStdString() << " photo " << index;
    }
}

// The last case mixes both shapes, so it passes only if the upright photo gets a frame that suits
// it while the lying ones keep theirs.
INSTANTIATE_TEST_SUITE_P(
    Photos, AutoLayoutFitting,
    ::testing::Values(FittingCase{"FourLying", {{160, 120}, {160, 120}, {160, 120}, {160, 120}}},
                      FittingCase{"ThreeUpright", {{120, 160}, {120, 160}, {120, 160}}},
                      FittingCase{"UprightAmongLying", {{160, 120}, {120, 160}, {160, 120}}}),
    [](const ::testing::TestParamInfo<FittingCase>& info) { return info.param.name; });

namespace {
// Articles of their own, so that setting an orientation leaves BOOK and the tests using it alone.
const int UPRIGHT_BOOK = 9403;
const int LYING_BOOK = 9404;

// sideLayout is the id of the one fixture layout that the page's side is expected to accept.
struct ShapeCase
{
    const char* name;
    int article;
    const char* sideLayout;
};

class AutoLayoutSides : public AutoLayout, public ::testing::WithParamInterface<ShapeCase>
{
};
} // namespace

// A design style may bring layouts for the sides of lying books of their
// own: the page's side takes those of the product's shape.
TEST_P(AutoLayoutSides, ThePagesSideTakesTheStylesLayoutsForTheProductsShape)
{
    KXArticle upright(UPRIGHT_BOOK, QStringLiteral("Buch hoch"), KXArticleClass(1), 1);
    upright.setOrientation(1);
    KXArticle lying(LYING_BOOK, QStringLiteral("Buch quer"), KXArticleClass(1), 1);
    lying.setOrientation(2);
    KXArticleCatalogue::instance()->add(upright);
    KXArticleCatalogue::instance()->add(lying);
    KXDesignStyle style(KXDesignElementID(QStringLiteral("sides-by-shape")), QStringLiteral("Seiten nach Format"));
    const KXDesignElementIDSet forAll{KXDesignElementID(QStringLiteral("A"))};
    const KXDesignElementIDSet forLying{KXDesignElementID(QStringLiteral("B"))};
    style.setLayoutCollectionIDsForSides(forAll, forAll);
    // The last argument matches the orientation 2 of the lying article; the call above, without
    // it, covers products with no entry for their shape.
    style.setLayoutCollectionIDsForSides(forLying, forLying, 2);
    // The page refers to its style by id only, so the style has to be in the registry before the
    // distributor is asked for.
    KXDesignStyleRegistry::instance()->addDesignStyle(style);
    KXPage* page = productPage(2, 0, GetParam().article);
    page->setDesignStyleID(style.designElementID());

    const KXLayoutDistributor* distributor = controller.layoutManager(page);

    ASSERT_NE(distributor, nullptr);
    QStringList sideLayouts;
    for (const KXConfiguredTemplate& candidate : candidates) {
        // Collects every fixture layout that is accepted, so the comparison below also fails if B
        // comes in addition to A, or if C, which is in neither set, gets through.
        if (distributor->templateInCollectionForPage(candidate))
            sideLayouts << candidate.id();
    }
    EXPECT_EQ(sideLayouts, QStringList{QLatin1String(GetParam().sideLayout)});
}

// The upright book falls back to the general set and gets A; the lying one gets B alone, so its
// own set replaces the general one.
INSTANTIATE_TEST_SUITE_P(Shapes, AutoLayoutSides,
                         ::testing::Values(ShapeCase{"Upright", UPRIGHT_BOOK, "A"},
                                           ShapeCase{"Lying", LYING_BOOK, "B"}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });
