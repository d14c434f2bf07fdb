/*
 * Checks what a drop leaves behind on the pages and on the undo stack. A test fills a QMimeData
 * object with one or more kinds of content, hands it with a page position to the drag and drop
 * controller, and then looks at areas, layouts, styles, spot colours and the number of steps. The
 * fixture loads a five-page product into the shared editor and shows its first inner double page,
 * then clears the undo stack so that steps count from zero. Editor settings and the book template
 * pane outlive the tests, so tests that change them put them back.
 */
#include "KXAreaAbstract.h"
#include "KXAreaClipart.h"
#include "KXAreaContent.h"
#include "KXAreaMaskable.h"
#include "KXBookTemplateListModel.h"
#include "KXBookTemplatePagesSelectionController.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationRegistry.h"
#include "KXDesignStyleList.h"
#include "KXDragAndDropController.h"
#include "KXEditorSettings.h"
#include "KXFotoFiles.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXTemplateListMimeData.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
const KXDesignElementID CLIPART(QStringLiteral("clipart-stern"));
const KXDesignElementID TALL_CLIPART(QStringLiteral("clipart-turm"));
const KXDesignElementID MASK(QStringLiteral("maske-herz"));
const int COVER = 32;
const int INNER = 2;

// A cover double page of one cover page, then two double pages of two
// normal pages (numbered 1 to 4), all pages 3000 x 2000.
KXModel* dropProduct()
{
    auto* model = new KXModel();
    model->addScene()->addPage(COVER)->setSize(QSizeF(3000, 2000));
    for (int i = 0; i < 2; ++i) {
        KXScene* scene = model->addScene();
        scene->addPage(INNER)->setSize(QSizeF(3000, 2000));
        scene->addPage(INNER)->setSize(QSizeF(3000, 2000));
    }
    return model;
}
}

class DragAndDrop : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        KXDecorationRegistry* registry = KXDecorationRegistry::instance();
        registry->add(new KXDecorationClipart(CLIPART, 1.0));
        // The second argument is height divided by width, as the sizes in the diagonal test show:
        // this one comes out half as wide as it is high.
        registry->add(new KXDecorationClipart(TALL_CLIPART, 2.0));
        registry->add(new KXDecorationMask(MASK));
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        model = dropProduct();
        editor->setModel(model);
        // Double page 1 becomes the shown one; canvas drops of book template pages go there
        // whatever page lies under them.
        editor->pageNavigationController()->gotoScene(model->scenes().at(1));
        model->undoController()->clearUndoStack();
    }

    void TearDown() override
    {
        editor->setModel(nullptr);
        // Deletes what waits for deleteLater(), since no event loop runs between tests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    KXPage* page() const { return model->scenes().at(1)->leftPage(); }
    int steps() const { return model->undoController()->steps(); }

    // Writes the same foto.jpg on each call. The file is closed when the QFile goes out of scope,
    // so its content is complete for whoever reads the path.
    QString photoFile()
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("foto.jpg"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(fotoFileContent(QStringLiteral("jpg")));
        return path;
    }

    QTemporaryDir folder;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* model = nullptr;
    // New for each test, unlike the editor, so no last drop is carried over.
    KXDragAndDropController dragAndDrop{nullptr};
};

namespace {
// Powers of two, so that one case can put several kinds into one drop, for example Photos |
// Templates = 3.
enum Content { Photos = 1, Templates = 2, Style = 4, Mask = 8, Clipart = 16, BookTemplate = 32 };
// Outcomes besides an area of a type.
const int LAYOUT_SET = -1;
// Negative, to stay apart from 0 for no change and from the area types above it.
const int STYLE_SET = -2;

struct PriorityCase
{
    const char* name;
    int contents;
    bool fromOutside;
    QPointF point;
    bool handled;
    // What lands on the page: a layout, a style, or an area of this type.
    int outcome;
};
}

class DropPriority : public DragAndDrop, public ::testing::WithParamInterface<PriorityCase>
{
};

// Each flag adds its own data to the same object, so the controller has to choose. The checks
// cover layout, style and areas together: the losing kinds must leave no trace.
TEST_P(DropPriority, TheFirstKindOfContentInOrderWins)
{
    const PriorityCase& c = GetParam();
    QMimeData mime;
    if (c.contents & Photos)
        mime.setUrls({QUrl::fromLocalFile(photoFile())});
    if (c.contents & Templates)
        KXTemplateListMimeData::write({KXConfiguredTemplate(QStringLiteral("layout-1"), QString())}, &mime);
    if (c.contents & Style)
        KXDesignStyleList{KXDesignStyle(KXDesignElementID(QStringLiteral("4711")), QStringLiteral("Sommer"))}
            .writeTo(&mime);
    // Carries another id than the style, so the id found on the page tells which of the two won.
    if (c.contents & BookTemplate)
        KXBookTemplateListModel::writeMimeData(KXDesignStyle(KXDesignElementID(QStringLiteral("815")), QString(), true),
                                               0, 0, &mime);
    // Masks and cliparts travel in one list of ids, so they are collected first and written once.
    QList<KXDesignElementID> decorations;
    if (c.contents & Mask)
        decorations << MASK;
    if (c.contents & Clipart)
        decorations << CLIPART;
    if (!decorations.isEmpty())
        KXDecorationRegistry::writeIds(decorations, &mime);

    EXPECT_EQ(dragAndDrop.dropMimeData(&mime, KXPhotoFunPosition(page(), c.point), c.fromOutside), c.handled);

    EXPECT_EQ(page()->layoutTemplate().isValid(), c.outcome == LAYOUT_SET);
    EXPECT_EQ(page()->designStyleID().isValid(), c.outcome == STYLE_SET);
    if (c.outcome == STYLE_SET) {
        EXPECT_EQ(page()->designStyleID().toString(), (c.contents & Style) ? "4711" : "815");
    }
    const KXAreaAbstractList areas = page()->areas();
    // 0, LAYOUT_SET and STYLE_SET mean that no area was made.
    if (c.outcome <= 0) {
        EXPECT_TRUE(areas.isEmpty());
        return;
    }
    ASSERT_EQ(areas.size(), 1);
    EXPECT_EQ(areas.first()->areaType(), c.outcome);
    const auto* maskable = qobject_cast<KXAreaMaskable*>(areas.first());
    EXPECT_EQ(maskable && maskable->hasMask(), bool(c.contents & Mask));
}

// Neighbouring rows fix the order: photos, templates, styles, book templates, masks, cliparts.
// Photos count when they come from outside; from inside they are passed over, so a template beside
// them still lands. The last row drops 50 above the page's upper edge, where nothing may be made.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropPriority,
    ::testing::Values(PriorityCase{"PhotosFromOutside", Photos | Templates, true, {500, 500}, true, KXAreaTypePhoto},
                      PriorityCase{"PhotosFromInsideAlone", Photos, false, {500, 500}, false, 0},
                      PriorityCase{"PhotosFromInsideFallThrough", Photos | Templates, false, {500, 500}, true,
                                   LAYOUT_SET},
                      PriorityCase{"TemplatesBeforeStyles", Templates | Style | Clipart, false, {500, 500}, true,
                                   LAYOUT_SET},
                      PriorityCase{"StylesBeforeBookTemplates", Style | BookTemplate, false, {500, 500}, true,
                                   STYLE_SET},
                      PriorityCase{"BookTemplatesBeforeMasks", BookTemplate | Mask, false, {500, 500}, true,
                                   STYLE_SET},
                      PriorityCase{"MasksBeforeCliparts", Mask | Clipart, false, {500, 500}, true, KXAreaTypePhoto},
                      PriorityCase{"Cliparts", Clipart, false, {500, 500}, true, KXAreaTypeClipart},
                      PriorityCase{"Nothing", 0, false, {500, 500}, false, 0},
                      PriorityCase{"BesideThePages", Clipart, false, {500, -50}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragAndDrop, MaskBesideAreasBringsAPhotoAreaCentredOnTheDropPointInOneUndoStep)
{
    QMimeData mime;
    KXDecorationRegistry::writeIds({MASK}, &mime);

    ASSERT_TRUE(dragAndDrop.dropMask(KXPhotoFunPosition(page(), QPointF(1000, 1000)), &mime));

    ASSERT_EQ(page()->areas().size(), 1);
    KXAreaAbstract* area = page()->areas().first();
    EXPECT_EQ(area->areaType(), KXAreaTypePhoto);
    // Half the page in each direction, 1500 x 1000, around (1000, 1000): 1000 - 750 = 250 and 1000
    // - 500 = 500.
    EXPECT_EQ(area->rect(), QRectF(250, 500, 1500, 1000));
    EXPECT_EQ(qobject_cast<KXAreaMaskable*>(area)->mask().toString(), MASK.toString());
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_TRUE(page()->areas().isEmpty());
}

TEST_F(DragAndDrop, AMaskDroppedNearTheBorderIsCaughtThereInTheSameUndoStep)
{
    KXEditorSettings* settings = KXEditorSettings::instance();
    // The settings object is shared, so the old option is kept and set again at the end.
    const KXDecision before = settings->objectCatcherOption(KXAreaTypePhoto);
    settings->setObjectCatcherOption(KXAreaTypePhoto, KXDecision(1));
    page()->setBleedingOffset(QPointF(20, 20));
    QMimeData mime;
    KXDecorationRegistry::writeIds({MASK}, &mime);

    // The new frame starts 10 right of the page's outer edge.
    ASSERT_TRUE(dragAndDrop.dropMask(KXPhotoFunPosition(page(), QPointF(760, 1000)), &mime));

    ASSERT_EQ(page()->areas().size(), 1);
    // Without catching, the left edge would be 760 - 750 = 10. The catcher pulls it to -20, the
    // outer limit of the 20 wide bleed; the top, 1000 - 500 = 500, is left alone.
    EXPECT_EQ(page()->areas().first()->rect().topLeft(), QPointF(-20, 500)) << "caught at the bleed";
    // Catching changes the frame of the new area, yet belongs to the same step, so one undo
    // removes the area.
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_TRUE(page()->areas().isEmpty());
    settings->setObjectCatcherOption(KXAreaTypePhoto, before);
}

TEST_F(DragAndDrop, MaskDropWithoutANewAreaClosesItsStepAndSaysSo)
{
    // A double page of no product: no area can be made on it.
    KXScene orphan;
    KXPage* elsewhere = orphan.addPage(INNER);
    QMimeData mime;
    KXDecorationRegistry::writeIds({MASK}, &mime);

    EXPECT_FALSE(dragAndDrop.dropMask(KXPhotoFunPosition(elsewhere, QPointF(1000, 1000)), &mime));

    EXPECT_TRUE(elsewhere->areas().isEmpty());
    // Failure too has to end the recording, or later changes would run into this step.
    EXPECT_FALSE(model->undoController()->isRecording());
}

TEST_F(DragAndDrop, ClipartsDroppedTogetherStepDownTheDiagonalInOneUndoStep)
{
    QMimeData mime;
    // A repeated id makes an area of its own, so three ids give three areas.
    KXDecorationRegistry::writeIds({CLIPART, TALL_CLIPART, CLIPART}, &mime);

    ASSERT_TRUE(dragAndDrop.dropMimeData(&mime, KXPhotoFunPosition(page(), QPointF(400, 300)), false));

    const KXAreaAbstractList areas = page()->areas();
    ASSERT_EQ(areas.size(), 3);
    EXPECT_EQ(areas.at(0)->rect().topLeft(), QPointF(400, 300));
    EXPECT_EQ(areas.at(1)->rect().topLeft(), QPointF(500, 400));
    EXPECT_EQ(areas.at(2)->rect().topLeft(), QPointF(600, 500));
    // At most a third of the page in each direction, proportions kept.
    EXPECT_EQ(areas.at(0)->rect().size(), QSizeF(2000.0 / 3, 2000.0 / 3));
    // A third of the page is 1000 x 666.7. The square clipart is limited by the height to 666.7 x
    // 666.7, the tall one to 666.7 high and so 333.3 wide.
    EXPECT_EQ(areas.at(1)->rect().size(), QSizeF(1000.0 / 3, 2000.0 / 3));
    EXPECT_EQ(shownContent(areas.at(0)), CLIPART.toString());
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{areas.last()});
}

namespace {
struct StyleCase
{
    const char* name;
    int scene;
    bool bookTemplate;
    QString line;
    // Page numbers run through the whole product from 0, so the cover page is 0 and double page 2
    // holds pages 3 and 4.
    QList<int> styledPages;
};
}

class StyleDrop : public DragAndDrop, public ::testing::WithParamInterface<StyleCase>
{
};

TEST_P(StyleDrop, AppliesToTheRangesOfThePageAndLogsThem)
{
    const StyleCase& c = GetParam();
    QMimeData mime;
    KXDesignStyleList{KXDesignStyle(KXDesignElementID(QStringLiteral("4711")), QStringLiteral("Sommer"), c.bookTemplate)}
        .writeTo(&mime);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    ASSERT_TRUE(dragAndDrop.dropMimeData(&mime, KXPhotoFunPosition(model->scenes().at(c.scene)->leftPage(),
                                                                    QPointF(10, 10)),
                                         false));

    // A slow run may show the progress dialog, which logs lines of its own.
    QStringList styleLines;
    for (const QList<QVariant>& line : logged) {
        if (line.first().toString().startsWith(QLatin1String("ACTION:appyStyle")))
            styleLines << line.first().toString();
    }
    // Exactly one line, even if the drop reaches both cover and inner pages, as a book template
    // does.
    EXPECT_EQ(styleLines, QStringList{c.line});
    QList<int> styled;
    int index = 0;
    for (KXScene* scene : model->scenes()) {
        for (KXPage* p : scene->pages()) {
            if (p->designStyleID().isValid())
                styled << index;
            ++index;
        }
    }
    EXPECT_EQ(styled, c.styledPages);
    EXPECT_EQ(steps(), 1);
}

// A style stays within the double page it falls on: [3, 4] with COVER:0, or [0, 0] with COVER:1 on
// the cover. A book template dropped on pages 3 and 4 covers the whole product, logged as COVER:1
// plus [1, 4]. MAXPAGES is 1 cover page + 2 * 2 inner pages = 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleDrop,
    ::testing::Values(
        StyleCase{"OnNormalPages", 2, false,
                  "ACTION:appyStyle METHOD:droptarget TYPE:style COVER:0 [3, 4] MAXPAGES:5 DESIGNELEMENTID:4711 "
                  "NAME:Sommer",
                  {3, 4}},
        StyleCase{"OnTheCover", 0, false,
                  "ACTION:appyStyle METHOD:droptarget TYPE:style COVER:1 [0, 0] MAXPAGES:5 DESIGNELEMENTID:4711 "
                  "NAME:Sommer",
                  {0}},
        StyleCase{"BookTemplateAnywhere", 2, true,
                  "ACTION:appyStyle METHOD:droptarget TYPE:book COVER:1 [1, 4] MAXPAGES:5 DESIGNELEMENTID:4711 "
                  "NAME:Sommer",
                  {0, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragAndDrop, TheLastDropIsKeptUntilItIsReset)
{
    KXAreaAbstract* area = page()->addArea(KXAreaTypePhoto);
    const KXFotoList fotos{KXFoto(photoFile())};
    KXDecorationClipart* clipart = KXDecorationRegistry::instance()->clipart(CLIPART);

    // The second call below adds the clipart and moves the position from (5, 6) to (7, 8), but
    // leaves the photos of this call in place.
    dragAndDrop.registerLastDrop(area, fotos, KXPhotoFunPosition(page(), QPointF(5, 6)));
    dragAndDrop.registerLastDrop(area, clipart, KXPhotoFunPosition(page(), QPointF(7, 8)));

    EXPECT_EQ(dragAndDrop.lastFotoList(), fotos);
    EXPECT_EQ(dragAndDrop.lastClipart(), clipart);
    EXPECT_EQ(dragAndDrop.lastDropPosition().point(), QPointF(7, 8));
    dragAndDrop.resetLastDrop();
    EXPECT_EQ(dragAndDrop.lastTargetArea(), nullptr);
    EXPECT_EQ(dragAndDrop.lastClipart(), nullptr);
    EXPECT_TRUE(dragAndDrop.lastFotoList().isEmpty());
    EXPECT_FALSE(dragAndDrop.lastDropPosition().isValid());
}

namespace {
struct SpotColorCase
{
    const char* name;
    const char* product;
    // Decision held in the editor settings: 0 asks when the colours differ, 1 keeps the product's
    // colour, 4 inserts the clipart without one.
    int stored;
    bool sceneAllowsSpotColor;
    // The label of the answer to the question; none when no question may come.
    const char* answer;
    const char* productAfter;
    bool areaUsesSpotColor;
};
}

class ClipartSpotColor : public DragAndDrop, public ::testing::WithParamInterface<SpotColorCase>
{
protected:
    // Sets the decision back to asking before the base class clears up, as the settings outlive
    // the test.
    void TearDown() override
    {
        KXEditorSettings::instance()->setChangeSpotColorDecision(0);
        DragAndDrop::TearDown();
    }
};

TEST_P(ClipartSpotColor, FollowsTheDecisionInOneUndoStep)
{
    const SpotColorCase& c = GetParam();
    model->setSpotColor(KXSpotColor(QString::fromUtf8(c.product)));
    page()->scene()->setSpotColorAllowed(c.sceneAllowsSpotColor);
    KXEditorSettings::instance()->setChangeSpotColorDecision(c.stored);
    KXPromptScript::answerWithChoice(QString::fromUtf8(c.answer));
    QMimeData mime;
    KXDecorationRegistry::writeIds({CLIPART}, &mime);
    KXSpotColor(QStringLiteral("gold")).writeTo(&mime);

    ASSERT_TRUE(dragAndDrop.dropMimeData(&mime, KXPhotoFunPosition(page(), QPointF(400, 300)), false));

    // A case with an answer expects one question, a case without expects none.
    EXPECT_EQ(KXRequest::recordedPrompts().size(), *c.answer ? 1 : 0);
    EXPECT_EQ(model->spotColor().name(), QString::fromUtf8(c.productAfter));
    ASSERT_EQ(page()->areas().size(), 1);
    EXPECT_EQ(qobject_cast<KXAreaClipart*>(page()->areas().first())->usesSpotColor(), c.areaUsesSpotColor);
    // The product's new colour and the area form one step, so a single undo has to bring the old
    // colour back.
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_EQ(model->spotColor().name(), QString::fromUtf8(c.product));
}

// Silver against gold is the conflict. With a stored decision of 1 or 4 it is settled without
// asking, and silver stays; with 0 the answer decides, and of the two answers the one taking over
// the new colour turns the product to gold.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipartSpotColor,
    ::testing::Values(SpotColorCase{"ProductWithoutSpotColorAdoptsIt", "", 0, true, "", "gold", true},
                      SpotColorCase{"SameSpotColorKeepsIt", "gold", 0, true, "", "gold", true},
                      SpotColorCase{"StoredKeep", "silver", 1, true, "", "silver", true},
                      SpotColorCase{"StoredWithout", "silver", 4, true, "", "silver", false},
                      SpotColorCase{"AskedTakesTheNew", "silver", 0, true, "Veredelung des Elements übernehmen",
                                    "gold", true},
                      SpotColorCase{"AskedLeavesWithout", "silver", 0, true, "Element ohne Veredelung einfügen",
                                    "silver", false},
                      SpotColorCase{"DoublePageWithoutSpotColor", "", 0, false, "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragAndDrop, BookTemplatePageDroppedOnTheCanvasGoesToTheShownDoublePageInTwoSteps)
{
    QMimeData mime;
    KXBookTemplateListModel::writeMimeData(KXDesignStyle(KXDesignElementID(QStringLiteral("815")), QString(), true), 3,
                                           1, &mime);
    KXSpotColor(QStringLiteral("silver")).writeTo(&mime);
    QSignalSpy recommended(model, &KXModel::pleaseHandleRecommendedSpotColorsChanged);
    // The drop point lies on double page 2, yet double page 1, the shown one, must change.
    KXPage* elsewhere = model->scenes().at(2)->rightPage();

    ASSERT_TRUE(dragAndDrop.dropMimeData(&mime, KXPhotoFunPosition(elsewhere, QPointF(10, 10)), false));

    KXScene* shown = model->scenes().at(1);
    EXPECT_EQ(shown->leftPage()->designStyleID().toString(), QStringLiteral("815"));
    EXPECT_EQ(shown->rightPage()->designStyleID().toString(), QStringLiteral("815"));
    EXPECT_FALSE(elsewhere->designStyleID().isValid());
    // Two steps for the double page; the colour the editor then gives the
    // product is a step of its own.
    EXPECT_EQ(steps(), 3);
    EXPECT_EQ(model->spotColor(), KXSpotColor(QStringLiteral("silver")));
    ASSERT_EQ(recommended.count(), 1);
    EXPECT_EQ(recommended.first().first().value<QList<KXSpotColor>>(), QList<KXSpotColor>{KXSpotColor(QStringLiteral("silver"))});
}

namespace {
const KXDesignElementID WEDDING(QStringLiteral("130101"));
const KXSpotColor SILVER(QStringLiteral("silver"));

enum class BookTemplatePath { DoubleClick, CanvasDrop, StoryboardDrop };

struct BookTemplatePageCase
{
    const char* name;
    BookTemplatePath path;
    // The double page that takes the book template's page.
    int scene;
};
}

// The wedding book template's double page 1 in its first alternative goes
// on a double page whose left page shows one photo.
class BookTemplatePageApplied : public DragAndDrop, public ::testing::WithParamInterface<BookTemplatePageCase>
{
protected:
    // The pane belongs to a shared registry, so template and colour are taken out first, while the
    // model is still in the editor.
    void TearDown() override
    {
        pages->onBookTemplateChange(KXDesignStyle());
        pages->listModel()->onSpotColorChanged(KXSpotColor());
        DragAndDrop::TearDown();
    }

    // Brings double page 1 of the wedding template onto the target by the path under test. The
    // ASSERT inside needs a void function, and its failure ends apply() alone, not the calling
    // test.
    void apply(const BookTemplatePageCase& c)
    {
        // A drag names the book template by its id only.
        const KXDesignStyle dragged(WEDDING, QString(), true);
        switch (c.path) {
        case BookTemplatePath::DoubleClick:
            // The editor's own wiring of the pages pane, as in the left dock.
            pages->onBookTemplateChange(dragged);
            pages->listModel()->onSpotColorChanged(SILVER);
            // Row 2 of the pane's list has to be the page that the drops name as 1 and 1, since
            // the same layouts are expected.
            pages->onBookTemplatePageDoubleClick(pages->listModel()->index(2));
            break;
        case BookTemplatePath::CanvasDrop: {
            QMimeData mime;
            KXBookTemplateListModel::writeMimeData(dragged, 1, 1, &mime);
            SILVER.writeTo(&mime);
            // The point lies over double page 2, while the case expects the change on the shown
            // double page 1.
            ASSERT_TRUE(dragAndDrop.dropMimeData(
                &mime, KXPhotoFunPosition(model->scenes().at(2)->rightPage(), QPointF(10, 10)), false));
            break;
        }
        case BookTemplatePath::StoryboardDrop:
            // The storyboard names its target itself, so it can reach a double page that is not
            // shown.
            dragAndDrop.handleBookTemplatePageDropEventOnStoryBoard(dragged, 1, model->scenes().at(c.scene), SILVER,
                                                                    1);
            break;
        }
    }

    KXBookTemplatePagesSelectionController* pages =
        KXContentControllerRegistry::instance()->bookTemplatePagesSelectionController();
};

TEST_P(BookTemplatePageApplied, GivesThePagesItsLayoutsInTwoStepsAndOneUndoRestoresThem)
{
    const BookTemplatePageCase& c = GetParam();
    KXScene* target = model->scenes().at(c.scene);
    // Checks that a layout reuses existing areas: this one has to survive with a new frame instead
    // of being replaced.
    KXAreaAbstract* photo = target->leftPage()->addArea(KXAreaTypePhoto);
    photo->setRect(QRectF(100, 100, 500, 400));
    setShownContent(photo, photoFile());
    // Clears the steps made by preparing the photo, so that the count below holds those of
    // apply().
    model->undoController()->clearUndoStack();
    QSignalSpy recommended(model, &KXModel::pleaseHandleRecommendedSpotColorsChanged);

    apply(c);

    EXPECT_EQ(target->leftPage()->layoutTemplate().id(), QStringLiteral("200113"));
    EXPECT_EQ(target->rightPage()->layoutTemplate().id(), QStringLiteral("200114"));
    EXPECT_EQ(target->leftPage()->designStyleID(), WEDDING);
    EXPECT_EQ(target->leftPage()->bookTemplateDoublePageIndex(), 1);
    ASSERT_TRUE(target->leftPage()->areas().contains(photo));
    // The photo moved into the layout's first photo area.
    EXPECT_EQ(photo->rect(), QRectF(0, 0, 0.62 * 3000, 2000));
    // These areas come from the layout, as the right page was empty before.
    EXPECT_EQ(target->rightPage()->findSomeAreas(KXAreaTypePhoto).size(), 3);
    for (KXScene* other : model->scenes()) {
        if (other != target) {
            EXPECT_FALSE(other->pages().first()->designStyleID().isValid());
        }
    }
    // Two steps for the double page, one for the colour the editor gives the product.
    EXPECT_EQ(steps(), 3);
    ASSERT_EQ(recommended.count(), 1);
    EXPECT_EQ(recommended.first().first().value<QList<KXSpotColor>>(), QList<KXSpotColor>{SILVER});
    EXPECT_EQ(model->spotColor(), SILVER);

    // Two undo calls take back what steps() counts as three: the first the product's colour, the
    // second both steps of the double page together.
    model->undoController()->undo();
    EXPECT_FALSE(model->spotColor().isValid());
    model->undoController()->undo();
    EXPECT_FALSE(target->leftPage()->layoutTemplate().isValid());
    EXPECT_FALSE(target->rightPage()->layoutTemplate().isValid());
    EXPECT_FALSE(target->leftPage()->designStyleID().isValid());
    EXPECT_EQ(target->leftPage()->bookTemplateDoublePageIndex(), -1);
    EXPECT_EQ(target->leftPage()->areas(), KXAreaAbstractList{photo});
    EXPECT_EQ(photo->rect(), QRectF(100, 100, 500, 400));
    EXPECT_TRUE(target->rightPage()->areas().isEmpty());
}

// The first two paths go to double page 1 because it is the shown one; the storyboard case aims at
// 2, which tells a named target from the shown one.
INSTANTIATE_TEST_SUITE_P(
    Paths, BookTemplatePageApplied,
    ::testing::Values(BookTemplatePageCase{"DoubleClickInThePagesPane", BookTemplatePath::DoubleClick, 1},
                      BookTemplatePageCase{"DropOnTheCanvasGoesToTheShownDoublePage", BookTemplatePath::CanvasDrop, 1},
                      BookTemplatePageCase{"DropOnTheStoryboard", BookTemplatePath::StoryboardDrop, 2}),
    [](const auto& info) { return std::string(info.param.name); });
