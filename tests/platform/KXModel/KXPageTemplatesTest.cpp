/*
 * Applies page templates to a small product and checks what lands on the pages, in the saved XML,
 * in the rendered image and on the undo stack. Helper functions build templates whose frames are
 * fractions; the PageTemplates fixture supplies pages of 1000 x 1000, so 0.1 becomes 100. Many
 * tests run KXMacroSetPageTemplates through apply and then inspect the page, while others ask
 * KXDragAndDropChecker which pages take a template. Templates put into the registry are not
 * removed by the fixture, so their ids should differ between tests.
 */
#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXAreaFoto.h"
#include "KXAreaSVG.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXDragAndDropChecker.h"
#include "KXMacroDropTemplates.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroSetPageTemplates.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSceneRenderer.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"
#include "KXUndoController.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {
const int LAYOUT = KXTemplateLayerType::Layout;
const int BACKGROUND = KXTemplateLayerType::Background;
const int THEME = KXTemplateLayerType::Theme1;

// Common base of the template builders. The id also serves as the name, and the layer decides
// under which slot of the page a test finds the template again with currentTemplate.
KXUnconfiguredTemplate facts(const QString& id, int jigType, int layer)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(jigType);
    made.setDesignElementID(KXDesignElementID(id));
    made.setName(id);
    made.setTemplateLayerType(layer);
    return made;
}

// A layout of photo areas in a column, each a tenth of the page high.
KXConfiguredTemplate layout(const QString& id, int photoAreas)
{
    // Area 1 starts at 0.1 + 0.2 = 0.3, which is 300 on a page 1000 high. Five areas fit, the
    // fifth ending at 0.9 + 0.1 = 1.0.
    KXUnconfiguredTemplate made = facts(id, 8, LAYOUT);
    for (int i = 0; i < photoAreas; ++i)
        made.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(0.1, 0.1 + 0.2 * i, 0.5, 0.1)));
    return KXConfiguredTemplate(made);
}

KXConfiguredTemplate background(const QString& id, const QColor& color)
{
    KXUnconfiguredTemplate made = facts(id, 1, BACKGROUND);
    made.setBackgroundColor(color);
    return KXConfiguredTemplate(made);
}

// A theme over a double page: a photo and a title on each half, two sheets.
KXConfiguredTemplate theme(const QString& id, const QString& sheet = QString())
{
    KXUnconfiguredTemplate made = facts(id, 4, THEME);
    // With two pages needed, the fractions refer to the width of the whole double page, so 0.05
    // and 0.55 are the same place on the left and the right half. The title at 0.05 falls on the
    // left page and the SVG area at 0.6 on the right one.
    made.setNeededPages(2);
    made.setBackgroundColor(QColor(QStringLiteral("#eeeeee")));
    made.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(0.05, 0.2, 0.4, 0.6)));
    made.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(0.55, 0.2, 0.4, 0.6)));
    KXTemplateAreaDefinition title(KXAreaTypeText, QRectF(0.05, 0.05, 0.4, 0.1));
    title.setContent(QStringLiteral("Unser Tag"));
    title.setStyleClass(QStringLiteral("title"));
    made.addAreaDefinition(title);
    made.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypeSVG, QRectF(0.6, 0.85, 0.3, 0.1)));
    // Both sheets set the background colour, so a rendered pixel tells which one is in force:
    // "Blau" gives #eeeeff where the template itself has #eeeeee.
    KXCssSheetTitleIdMap sheets;
    sheets.insert(QStringLiteral("Rot"), QStringLiteral("title { color: #aa0000 } background { color: #ffeeee }"), true);
    sheets.insert(QStringLiteral("Blau"), QStringLiteral("title { color: #0000aa } background { color: #eeeeff }"));
    made.setCssSheets(sheets);
    return KXConfiguredTemplate(made, KXTemplateConfiguration(sheet));
}

// Comparing two of these byte arrays catches a difference in anything the saver writes, without
// naming the properties one by one.
QByteArray savedXml(const KXModel& model)
{
    return KXModelSaver::toDocument(model).toByteArray();
}
}

// A product of one double page (two pages of 1000 x 1000) whose left page
// shows some photos and some empty photo areas.
class PageTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setArticleId(1001);
        KXScene* scene = model.addScene();
        left = scene->addPage(2);
        right = scene->addPage(4);
        for (KXPage* page : {left, right})
            page->setSize(QSizeF(1000, 1000));
    }
    // Filled areas are added first and empty ones after them, in small overlapping frames 10
    // apart, so a later frame check shows whether a template moved them. With 2 photos and 1 empty
    // area the page gets /photos/0.jpg, /photos/1.jpg and an area without content.
    void fill(KXPage* page, int photos, int empty)
    {
        for (int i = 0; i < photos + empty; ++i) {
            auto* area = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
            area->setRect(QRectF(10 * i, 0, 50, 50));
            if (i < photos)
                area->setFoto(KXFoto(QStringLiteral("/photos/%1.jpg").arg(i)));
        }
    }
    // Lists the paths in the order of the areas and skips empty ones. The order matters because
    // tests compare it with the list taken before a template was applied.
    QStringList photosOn(const KXPage* page) const
    {
        QStringList paths;
        for (const KXAreaAbstract* area : page->findSomeAreas(KXAreaTypePhoto))
            if (area->hasContent())
                paths << static_cast<const KXAreaFoto*>(area)->foto().path();
        return paths;
    }
    // Builds the macro for a single template and runs it at once. Strategy 1 keeps photos that
    // find no place in a layout, while strategy 0 takes them off, as after the user's consent.
    bool apply(KXPage* page, const KXConfiguredTemplate& configured, int strategy = 1)
    {
        return KXMacroSetPageTemplates(page, KXTemplateList{configured}, strategy, 20).execute();
    }

    KXModel model;
    KXPage* left = nullptr;
    KXPage* right = nullptr;
};

struct PageLayoutCase {
    const char* name;
    int photos;
    int emptyAreas;
    int layoutAreas;
    int strategy;
    // Counts filled and empty photo areas together; photosAfter counts the filled ones alone.
    int areasAfter;
    int photosAfter;
};

// PageTemplates already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class LayoutOnPage : public PageTemplates, public ::testing::WithParamInterface<PageLayoutCase>
{
};

TEST_P(LayoutOnPage, PutsThePhotosIntoItsAreasAndTakesOffOnlyWhatWasAgreed)
{
    const PageLayoutCase& c = GetParam();
    fill(left, c.photos, c.emptyAreas);
    const QStringList before = photosOn(left);
    ASSERT_TRUE(apply(left, layout(QStringLiteral("L"), c.layoutAreas), c.strategy));

    EXPECT_EQ(left->findSomeAreas(KXAreaTypePhoto).size(), c.areasAfter);
    // The photos that survive must be the first ones in their old order. With three before and one
    // after, that is /photos/0.jpg.
    EXPECT_EQ(photosOn(left), before.mid(0, c.photosAfter));
    EXPECT_EQ(left->layoutTemplate().id(), QStringLiteral("L"));
    // The photos come first, into the layout's areas in their order.
    const KXAreaAbstractList areas = left->findSomeAreas(KXAreaTypePhoto);
    // Photos kept beyond the layout's places have no frame in it, so the loop stops at the smaller
    // count: three kept photos and one place give a single pass. For i = 1 the expected frame is
    // (100, 300, 500, 100).
    for (int i = 0; i < qMin(c.layoutAreas, areas.size()); ++i) {
        const KXAreaAbstract* area = areas.at(i);
        EXPECT_EQ(area->hasContent(), i < c.photos) << i;
        EXPECT_EQ(area->rect(), QRectF(100, 100 + 200 * i, 500, 100)) << i;
    }
}

// Photos take the places ahead of empty areas: one photo and three empty areas on two places leave
// one filled and one empty area. Missing areas are created, as with two photos on four places.
// Three photos on one place end as three with strategy 1 and as one with strategy 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutOnPage,
    ::testing::Values(PageLayoutCase{"MorePlacesThanPhotos", 2, 0, 4, 1, 4, 2},
                      PageLayoutCase{"EmptyAreasFollowThePhotos", 1, 2, 3, 1, 3, 1},
                      PageLayoutCase{"EmptyAreasWithoutAPlaceGo", 1, 3, 2, 1, 2, 1},
                      PageLayoutCase{"TooFewPlacesKeepThePhotosWhenNobodyAsked", 3, 0, 1, 1, 3, 3},
                      PageLayoutCase{"TooFewPlacesAfterTheUserAgreedTakePhotosOff", 3, 0, 1, 0, 1, 1},
                      PageLayoutCase{"EmptyPage", 0, 0, 2, 1, 2, 0}),
    [](const ::testing::TestParamInfo<PageLayoutCase>& info) { return std::string(info.param.name); });

struct AskCase {
    const char* name;
    int photos;
    int emptyAreas;
    int layoutAreas;
    bool asks;
};

class OverrideQuestion : public PageTemplates, public ::testing::WithParamInterface<AskCase>
{
};

// The answer depends on photos against photo places: 3 on 2 asks, 2 on 2 does not. One photo with
// four empty areas on a single place does not ask either, because empty areas are left out of the
// count.
TEST_P(OverrideQuestion, ComesWhenTheLayoutHasNoRoomForEveryPhoto)
{
    fill(left, GetParam().photos, GetParam().emptyAreas);
    EXPECT_EQ(left->mustAskToOverrideContent(layout(QStringLiteral("L"), GetParam().layoutAreas)), GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverrideQuestion,
                         ::testing::Values(AskCase{"FewerPlaces", 3, 0, 2, true},
                                           AskCase{"AsManyPlaces", 2, 0, 2, false},
                                           AskCase{"EmptyAreasDoNotCount", 1, 4, 1, false},
                                           AskCase{"NoPhotos", 0, 3, 1, false}),
                         [](const ::testing::TestParamInfo<AskCase>& info) { return std::string(info.param.name); });

// Three photos exceed what a background offers (no place) and what this theme offers (two), so a
// mere count would raise the question. The kind of template has to be considered as well.
TEST_F(PageTemplates, OtherKindsOfTemplatesNeverAskAboutPhotos)
{
    fill(left, 3, 0);
    EXPECT_FALSE(left->mustAskToOverrideContent(background(QStringLiteral("B"), Qt::red)));
    EXPECT_FALSE(left->mustAskToOverrideContent(theme(QStringLiteral("T"))));
}

// Strategy 0 with one place takes off two of three photos, so undo must bring back removed areas
// as well as old frames and the earlier template entry. The saved XML serves as the full expected
// state in both directions.
TEST_F(PageTemplates, ALayoutIsOneUndoStepThatUndoesAndRedoesWhole)
{
    fill(left, 3, 0);
    const QByteArray before = savedXml(model);
    const int steps = model.undoController()->steps();
    ASSERT_TRUE(apply(left, layout(QStringLiteral("L"), 1), 0));
    const QByteArray after = savedXml(model);
    ASSERT_EQ(model.undoController()->steps(), steps + 1);

    model.undoController()->undo();
    EXPECT_EQ(savedXml(model), before);
    EXPECT_FALSE(left->layoutTemplate().isValid());
    model.undoController()->redo();
    EXPECT_EQ(savedXml(model), after);
    EXPECT_EQ(left->layoutTemplate().id(), QStringLiteral("L"));
}

TEST_F(PageTemplates, TemplatesOfEachLayerAreSavedAndReadBack)
{
    fill(left, 1, 0);
    // Just the background is registered. The layout and the theme are unknown to the registry, so
    // loading has to keep their ids and the chosen sheet from the document itself.
    KXTemplateRegistry::instance()->insertTemplate(background(QStringLiteral("saved-bg"), Qt::red).unconfiguredTemplate());
    ASSERT_TRUE(apply(left, layout(QStringLiteral("unknown-layout"), 2)));
    ASSERT_TRUE(apply(left, background(QStringLiteral("saved-bg"), Qt::red)));
    ASSERT_TRUE(apply(right, theme(QStringLiteral("unknown-theme"), QStringLiteral("Blau"))));

    const std::unique_ptr<KXModel> loaded(KXModelLoadController::createModel(KXModelSaver::toDocument(model).documentElement()));
    ASSERT_TRUE(loaded);
    const KXPage* leftAgain = loaded->pageAtIndex(0);
    const KXPage* rightAgain = loaded->pageAtIndex(1);
    // A template the registry holds comes back whole, others as the file names them.
    EXPECT_EQ(leftAgain->currentTemplate(BACKGROUND).unconfiguredTemplate().backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(leftAgain->currentTemplate(LAYOUT).id(), QStringLiteral("unknown-layout"));
    EXPECT_EQ(leftAgain->layoutTemplate().id(), QStringLiteral("unknown-layout"));
    // ThemeLayers finds the theme that was stored under Theme1. Asking the same page for its
    // layout gives an invalid template, since a theme does not count as one.
    EXPECT_EQ(rightAgain->currentTemplate(KXTemplateLayerType::ThemeLayers).id(), QStringLiteral("unknown-theme"));
    EXPECT_EQ(rightAgain->currentTemplate(THEME).configuration().cssSheetTitle(), QStringLiteral("Blau"));
    EXPECT_FALSE(rightAgain->currentTemplate(LAYOUT).isValid());
    EXPECT_EQ(savedXml(*loaded), savedXml(model));
}

TEST_F(PageTemplates, ABackgroundBecomesThePagesBackgroundAndIsDrawn)
{
    ASSERT_TRUE(apply(left, background(QStringLiteral("B"), QColor(10, 120, 200))));
    EXPECT_EQ(left->currentTemplate(BACKGROUND).id(), QStringLiteral("B"));
    EXPECT_EQ(left->backgroundArea()->templateId(), QStringLiteral("B"));
    // At 50 x 50 the pixel (25, 25) lies in the middle of the page. The right page received no
    // template and must still come out white, so the background may not spread across the double
    // page.
    const QImage drawn = KXSceneRenderer::renderPageIntoImage(left, QSize(50, 50));
    EXPECT_EQ(drawn.pixelColor(25, 25), QColor(10, 120, 200));
    EXPECT_EQ(KXSceneRenderer::renderPageIntoImage(right, QSize(50, 50)).pixelColor(25, 25), QColor(Qt::white));
}

TEST_F(PageTemplates, AMultiColourBackgroundIsDrawnInItsHue)
{
    KXUnconfiguredTemplate made = facts(QStringLiteral("M"), 1, BACKGROUND);
    // The first argument is the hue, and 120 must reappear in the rendered pixel. Qt measures
    // saturation from 0 to 255, so more than 200 means a strong colour; a grey pixel would have
    // the hue -1.
    made.setMultiColorConfig(KXMultiColorConfig(120, 0, true));
    ASSERT_TRUE(apply(left, KXConfiguredTemplate(made)));
    const QColor drawn = KXSceneRenderer::renderPageIntoImage(left, QSize(50, 50)).pixelColor(25, 25);
    EXPECT_EQ(drawn.hsvHue(), 120);
    EXPECT_GT(drawn.hsvSaturation(), 200);
}

TEST_F(PageTemplates, AThemeFillsEachPageWithItsHalfInTheChosenSheet)
{
    fill(left, 1, 0);
    const KXConfiguredTemplate blue = theme(QStringLiteral("T"), QStringLiteral("Blau"));
    ASSERT_TRUE(apply(left, blue));
    ASSERT_TRUE(apply(right, blue));

    for (KXPage* page : {left, right}) {
        EXPECT_EQ(page->currentTemplate(KXTemplateLayerType::ThemeLayers).id(), QStringLiteral("T"));
        EXPECT_EQ(page->findSomeAreas(KXAreaTypePhoto).size(), 1);
        // The double page is 2000 wide, so the left photo starts at 0.05 * 2000 = 100 and is 0.4 *
        // 2000 = 800 wide. The right one starts at 0.55 * 2000 - 1000 = 100, which is why one
        // frame is expected on both pages.
        EXPECT_EQ(page->findSomeAreas(KXAreaTypePhoto).first()->rect(), QRectF(100, 200, 800, 600));
    }
    EXPECT_EQ(photosOn(left).size(), 1) << "the photo stays";
    ASSERT_EQ(left->findSomeAreas(KXAreaTypeText).size(), 1);
    const auto* title = static_cast<const KXAreaText*>(left->findSomeAreas(KXAreaTypeText).first());
    EXPECT_EQ(title->text(), QStringLiteral("Unser Tag"));
    EXPECT_TRUE(right->findSomeAreas(KXAreaTypeText).isEmpty());
    ASSERT_EQ(right->findSomeAreas(KXAreaTypeSVG).size(), 1);
    EXPECT_EQ(static_cast<const KXAreaSVG*>(right->findSomeAreas(KXAreaTypeSVG).first())->currentCssSheetName(),
              QStringLiteral("Blau"));
    // At 100 x 100 a pixel covers 10 units, so (50, 95) is the point (500, 950), below the photo
    // that ends at 200 + 600 = 800. The colour there is the background of the sheet "Blau".
    EXPECT_EQ(KXSceneRenderer::renderPageIntoImage(left, QSize(100, 100)).pixelColor(50, 95), QColor(0xee, 0xee, 0xff));
}

// A theme brings its own background, so the red one must vanish from the background layer. The
// second theme has to replace the SVG area of the first instead of adding another, leaving one
// area with the design T2.
TEST_F(PageTemplates, ANewThemeReplacesTheDesignAndBackgroundOfTheOldOne)
{
    ASSERT_TRUE(apply(right, background(QStringLiteral("B"), Qt::red)));
    ASSERT_TRUE(apply(right, theme(QStringLiteral("T1"))));
    EXPECT_FALSE(right->currentTemplate(BACKGROUND).isValid());
    ASSERT_TRUE(apply(right, theme(QStringLiteral("T2"))));
    EXPECT_EQ(right->findSomeAreas(KXAreaTypeSVG).size(), 1);
    EXPECT_EQ(static_cast<const KXAreaSVG*>(right->findSomeAreas(KXAreaTypeSVG).first())->design().toString(),
              QStringLiteral("T2"));
}

TEST_F(PageTemplates, ABundleGoesOnWithItsNextTemplateOnThePagesAfter)
{
    KXUnconfiguredTemplate inside = facts(QStringLiteral("bundle-inside"), 8, LAYOUT);
    inside.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypeText, QRectF(0.1, 0.1, 0.8, 0.8)));
    // The front template names its successor by id alone, so the successor must be in the registry
    // before the front one is applied.
    KXTemplateRegistry::instance()->insertTemplate(inside);
    KXUnconfiguredTemplate front = layout(QStringLiteral("bundle-front"), 1).unconfiguredTemplate();
    front.setNextBundleTemplate(KXDesignElementID(QStringLiteral("bundle-inside")));

    // Applied to the left page alone; the right page receives the next template of the bundle. Its
    // text area shows that the content arrived along with the id.
    ASSERT_TRUE(apply(left, KXConfiguredTemplate(front)));
    EXPECT_EQ(left->layoutTemplate().id(), QStringLiteral("bundle-front"));
    EXPECT_EQ(right->layoutTemplate().id(), QStringLiteral("bundle-inside"));
    EXPECT_EQ(right->findSomeAreas(KXAreaTypeText).size(), 1);
}

// The four parts of a frame construction, as the frame tabs list them.
KXConfiguredTemplate framePart(const QString& id, KXUnconfiguredTemplate::FramePart part, int jigType)
{
    // The parts are built in the layout layer and differ by jig type and frame part. The
    // passe-partout brings a photo area as its window. The wall holder is passed as NoFramePart,
    // for which the setter is skipped.
    KXUnconfiguredTemplate made = facts(id, jigType, LAYOUT);
    if (part != KXUnconfiguredTemplate::NoFramePart)
        made.setFramePart(part);
    made.setPriceClass(QStringLiteral("FRAME-ALU"));
    if (part == KXUnconfiguredTemplate::Passepartout)
        made.addAreaDefinition(KXTemplateAreaDefinition(KXAreaTypePhoto, QRectF(0.1, 0.2, 0.8, 0.6)));
    return KXConfiguredTemplate(made);
}

// Applies layout L first and then the four frame parts in one macro. The parts are built for the
// same layer, so the check on L afterwards shows that they do not displace it.
TEST_F(PageTemplates, AFrameConstructionIsOneStepKeptBesideTheLayoutAndSaved)
{
    fill(left, 2, 0);
    ASSERT_TRUE(apply(left, layout(QStringLiteral("L"), 2)));
    // These pointers are used again after the macro and after undo, so both must keep the same
    // area objects and change their frames in place.
    const KXAreaAbstractList photos = left->findSomeAreas(KXAreaTypePhoto);
    ASSERT_EQ(photos.size(), 2);
    const QRectF firstPhoto = photos.at(0)->rect();
    const QRectF secondPhoto = photos.at(1)->rect();
    // Records the argument of each frameChanged signal. The lambda holds a reference, so the list
    // has to outlive the emissions it records.
    QList<bool> announced;
    QObject::connect(left, &KXPage::frameChanged, [&announced](bool hasFrame) { announced << hasFrame; });
    const KXTemplateList construction{framePart(QStringLiteral("F"), KXUnconfiguredTemplate::Frame, 128),
                                      framePart(QStringLiteral("G"), KXUnconfiguredTemplate::Glass, 512),
                                      framePart(QStringLiteral("P"), KXUnconfiguredTemplate::Passepartout, 256),
                                      framePart(QStringLiteral("W"), KXUnconfiguredTemplate::NoFramePart, 1024)};
    const int steps = model.undoController()->steps();
    // Each part is a macro of its own inside this outer one, so the step count rises by one
    // instead of four.
    KXMacroListOfCommands macro(&model);
    for (const KXConfiguredTemplate& part : construction)
        macro.adopt(new KXMacroSetPageTemplates(left, KXTemplateList{part}, 1, 20));
    ASSERT_TRUE(macro.execute());

    EXPECT_EQ(model.undoController()->steps(), steps + 1);
    EXPECT_EQ(left->templateFrame().id(), QStringLiteral("F"));
    EXPECT_EQ(left->templateFrameGlass().id(), QStringLiteral("G"));
    EXPECT_EQ(left->templateFramePassepartout().id(), QStringLiteral("P"));
    EXPECT_EQ(left->templateWallholder().id(), QStringLiteral("W"));
    // The four parts carry the same price class, and the list names it once.
    EXPECT_EQ(left->frameConstructionPriceClasses(), QStringList{QStringLiteral("FRAME-ALU")});
    EXPECT_EQ(left->layoutTemplate().id(), QStringLiteral("L"));
    EXPECT_EQ(announced, QList<bool>({true, true, true, true}));
    // The passe-partout's window takes the first photo; the others stay where they were.
    EXPECT_EQ(photosOn(left).size(), 2);
    // The window is 0.1, 0.2, 0.8 and 0.6 of a page of 1000. The second photo keeps (100, 300,
    // 500, 100), the place the layout gave it.
    EXPECT_EQ(photos.at(0)->rect(), QRectF(100, 200, 800, 600));
    EXPECT_EQ(photos.at(1)->rect(), secondPhoto);

    const std::unique_ptr<KXModel> loaded(KXModelLoadController::createModel(KXModelSaver::toDocument(model).documentElement()));
    ASSERT_TRUE(loaded);
    // The construction is keyed by jig type and expected in ascending order, although the glass
    // (512) was applied before the passe-partout (256).
    EXPECT_EQ(loaded->pageAtIndex(0)->frameConstruction().keys(), QList<int>({128, 256, 512, 1024}));
    EXPECT_EQ(loaded->pageAtIndex(0)->templateWallholder().id(), QStringLiteral("W"));
    EXPECT_EQ(savedXml(*loaded), savedXml(model));

    // A single undo removes the whole construction. The last signal then reports false, and the
    // first photo returns to the layout's frame (100, 100, 500, 100).
    model.undoController()->undo();
    EXPECT_TRUE(left->frameConstruction().isEmpty());
    EXPECT_EQ(announced.last(), false);
    EXPECT_EQ(photos.at(0)->rect(), firstPhoto);
}

// With no photo to take over, the window creates its own photo area, and undo has to remove that
// area together with the template.
TEST_F(PageTemplates, APassepartoutOnAnEmptyPageBringsThePhotoAreaOfItsWindow)
{
    ASSERT_TRUE(apply(left, framePart(QStringLiteral("P"), KXUnconfiguredTemplate::Passepartout, 256)));
    const KXAreaAbstractList photos = left->findSomeAreas(KXAreaTypePhoto);
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos.first()->rect(), QRectF(100, 200, 800, 600));
    model.undoController()->undo();
    EXPECT_TRUE(left->findSomeAreas(KXAreaTypePhoto).isEmpty());
    EXPECT_FALSE(left->templateFramePassepartout().isValid());
}

// The theme is dropped on the right page, yet the left page gets its half too, without the second
// call that apply needs for a theme.
TEST_F(PageTemplates, DroppingAThemeFillsTheDoublePageAsOneStep)
{
    const int steps = model.undoController()->steps();
    ASSERT_TRUE(KXMacroDropTemplates(right, KXTemplateList{theme(QStringLiteral("T"))}).execute());
    EXPECT_EQ(model.undoController()->steps(), steps + 1);
    EXPECT_EQ(left->currentTemplate(THEME).id(), QStringLiteral("T"));
    EXPECT_EQ(right->currentTemplate(THEME).id(), QStringLiteral("T"));
}

// An empty list counts as a success, so the return value does not tell whether an undo step was
// created.
TEST_F(PageTemplates, AListWithoutStepsLeavesNoEmptyUndoStep)
{
    const int steps = model.undoController()->steps();
    KXMacroListOfCommands nothing(&model);
    EXPECT_TRUE(nothing.execute());
    EXPECT_EQ(model.undoController()->steps(), steps);
}

// A photo book (a cover page and two double pages) and a calendar of single
// pages, the strategy applied from the first inner page.
struct StrategyCase {
    const char* name;
    bool calendar;
    int strategy;
    // Expected page indexes, counted from 0 over the whole product; their order is compared too.
    QList<int> pages;
};

class AffectedPages : public ::testing::TestWithParam<StrategyCase>
{
};

TEST_P(AffectedPages, AreThoseTheStrategyReachesAndThatTakeTheTemplate)
{
    // In the book, page 0 is the cover and pages 1 to 4 alternate between types 2 and 4. The
    // calendar has three scenes with one page of type 8, which is neither of the two side types.
    KXModel product;
    if (GetParam().calendar) {
        for (int i = 0; i < 3; ++i)
            product.addScene()->addPage(8);
    } else {
        product.addScene()->addPage(1);
        for (int i = 0; i < 2; ++i) {
            KXScene* scene = product.addScene();
            scene->addPage(2);
            scene->addPage(4);
        }
    }
    KXPage* start = product.pageAtIndex(GetParam().calendar ? 0 : 1);
    const KXPageList pages =
        KXDragAndDropChecker(start, {}).affectedPages(background(QStringLiteral("B"), Qt::red), GetParam().strategy, 20);
    QList<int> indexes;
    for (const KXPage* page : pages)
        indexes << page->pageIndex();
    EXPECT_EQ(indexes, GetParam().pages);
}

// Strategy 3 picks the pages of type 2, which are 1 and 3, and strategy 4 those of type 4, which
// are 2 and 4. In the calendar both give 0, 1 and 2. The book's page 0 appears in none of the
// lists, so strategy 9 comes back empty for this background.
INSTANTIATE_TEST_SUITE_P(
    Cases, AffectedPages,
    ::testing::Values(StrategyCase{"OnePage", false, 1, {1}}, StrategyCase{"AllPagesButTheCoverWithoutDesign", false, 2, {1, 2, 3, 4}},
                      StrategyCase{"LeftPages", false, 3, {1, 3}}, StrategyCase{"RightPages", false, 4, {2, 4}},
                      StrategyCase{"TopPages", false, 5, {1, 3}}, StrategyCase{"BottomPages", false, 6, {2, 4}},
                      StrategyCase{"TheBundleFromThePageOn", false, 7, {1, 2, 3, 4}},
                      StrategyCase{"BothPagesOfTheDoublePage", false, 8, {1, 2}},
                      StrategyCase{"CoverPagesOnly", false, 9, {}},
                      StrategyCase{"BothStoryboards", false, 10, {1, 2, 3, 4}},
                      StrategyCase{"CalendarRightPagesAreItsPages", true, 4, {0, 1, 2}},
                      StrategyCase{"CalendarLeftPagesAreItsPages", true, 3, {0, 1, 2}}),
    [](const ::testing::TestParamInfo<StrategyCase>& info) { return std::string(info.param.name); });

TEST(DragAndDropChecker, RefusesPagesOfOtherTypesAndLockedLayouts)
{
    KXModel product;
    KXScene* scene = product.addScene();
    KXPage* free = scene->addPage(2);
    KXPage* locked = scene->addPage(4);
    locked->setLocked(true);
    KXConfiguredTemplate onlyRight = layout(QStringLiteral("L"), 1);
    // The template takes page type 4 alone. The free page has type 2 and fails on that, whereas
    // the locked page has the right type, so its refusal comes from the lock. That lock still lets
    // a background through.
    onlyRight.setPageTypes(4);
    EXPECT_FALSE(KXDragAndDropChecker(free, {}).canAcceptThisTemplate(onlyRight));
    EXPECT_FALSE(KXDragAndDropChecker(locked, {}).canAcceptThisTemplate(onlyRight));
    EXPECT_TRUE(KXDragAndDropChecker(locked, {}).canAcceptThisTemplate(background(QStringLiteral("B"), Qt::red)));
    EXPECT_FALSE(KXDragAndDropChecker(free, {}).canAcceptThisTemplate(KXConfiguredTemplate()));
}

// A cover layout's text of the class "spine" becomes the book's spine text,
// turned as the layout turns it; on an inner page it is a text like others.
TEST_F(PageTemplates, ACoverLayoutsSpineTextBecomesTheSpineText)
{
    KXPage* cover = model.addScene()->addPage(1);
    cover->setSize(QSizeF(1000, 1400));
    KXUnconfiguredTemplate made = facts(QStringLiteral("E"), 8, LAYOUT);
    // Before the turn the frame runs from x -300 to 400 on the cover of 1000 x 1400, with its
    // centre at (50, 700), half-way down near the left edge. The negative start belongs to the
    // long side that is turned by 90 degrees.
    KXTemplateAreaDefinition spine(KXAreaTypeText, QRectF(-0.3, 0.47, 0.7, 0.06), 90);
    spine.setContent(QStringLiteral("Unser Tag"));
    spine.setStyleClass(QStringLiteral("spine"));
    made.addAreaDefinition(spine);
    // This local name hides the helper function layout for the rest of the test.
    const KXConfiguredTemplate layout(made);

    ASSERT_TRUE(apply(cover, layout, 0));
    const KXAreaAbstractList onCover = cover->findSomeAreas(KXAreaTypeText);
    ASSERT_EQ(onCover.size(), 1);
    EXPECT_TRUE(model.isSpineText(onCover.first()));
    EXPECT_EQ(onCover.first()->angle(), 90);

    // The same template on a page of type 2 yields a text that is not the spine's, so the style
    // class takes effect together with the cover page.
    ASSERT_TRUE(apply(left, layout, 0));
    EXPECT_FALSE(model.isSpineText(left->findSomeAreas(KXAreaTypeText).value(0)));
}
