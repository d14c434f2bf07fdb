/*
 * Drops lists of photos and videos on pages, on areas and on the canvas, and checks where they end
 * up. Drops beside an area go through KXFotoListDropControllerOffArea, drops on an area through
 * KXFotoListDropControllerOnArea, and the canvas tests reach the same results from URLs or drag
 * events. Depending on the product, the number of photos and the automatic layout, a drop fills
 * empty areas, creates new ones, builds a collage, asks for target pages or refuses. The tests
 * also hold that a successful drop is a single undo step and a failed one none. The editor,
 * settings and registries are shared instances, so the fixtures set or restore the state that a
 * test relies on.
 */
#include "KXActionRegistry.h"
#include "KXAreaContent.h"
#include "KXArticleCatalogue.h"
#include "KXAreaAbstract.h"
#include "KXAreaCreationController.h"
#include "KXAutoLayoutController.h"
#include "KXDialogController.h"
#include "KXDragAndDropController.h"
#include "KXEditorSettings.h"
#include "KXFotoAccess.h"
#include "KXFotoFiles.h"
#include "KXFotoListModel.h"
#include "KXFotoListDropControllerOffArea.h"
#include "KXFotoListDropControllerOnArea.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXModelBaseSettings.h"
#include "KXModelCalendar.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXProactiveHelpController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXTemplateRegistry.h"
#include "KXUndoController.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include "KXTestVideo.h"

#include <gtest/gtest.h>

namespace {
// The articles differ in class, and the class decides how many photos are handled: five photos on
// the book bring up the dialog for the target pages, while the poster takes up to a limit.
const int BOOK_ARTICLE = 9301;
const int BOOK_CLASS = 1;
const int POSTER_ARTICLE = 9302;

// A product of one article with double pages of two pages each.
KXModel* product(int articleId, int doublePages, const QSizeF& pageSize)
{
    auto* model = new KXModel();
    model->setArticleId(articleId);
    for (int i = 0; i < doublePages; ++i) {
        KXScene* scene = model->addScene();
        scene->addPage(2)->setSize(pageSize);
        scene->addPage(2)->setSize(pageSize);
    }
    return model;
}

// The photos' files in the order of their names.
QStringList sortedPaths(const KXFotoList& fotos)
{
    QStringList paths;
    for (const KXFoto& foto : fotos)
        paths << foto.path();
    paths.sort();
    return paths;
}

// Every area made here gets the same small frame in the page's corner. Tests that depend on
// position or shape set another rect afterwards. Without a content the area stays an empty frame
// that a drop may fill.
KXAreaAbstract* addPhotoArea(KXPage* page, const QString& content = QString())
{
    KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
    area->setRect(QRectF(10, 10, 100, 100));
    setShownContent(area, content);
    return area;
}
}

// Common ground of the drop tests: two known articles, a fresh template registry, the needed sub
// controllers and automatic layout switched on. Tests that want plain placement switch the layout
// off themselves.
class FotoListDrop : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Signal spies store arguments in QVariant, which needs these pointer types registered; a
        // test below reads an area back from a recorded signal.
        qRegisterMetaType<KXPage*>();
        qRegisterMetaType<KXAreaAbstract*>();
        KXArticleCatalogue::instance()->add(KXArticle(BOOK_ARTICLE, QStringLiteral("Buch"), KXArticleClass(BOOK_CLASS), 1));
        KXArticleCatalogue::instance()->add(KXArticle(POSTER_ARTICLE, QStringLiteral("Poster"), KXArticleClass(0x10), 1));
    }

    void SetUp() override
    {
        // Automatic layout picks among the bundled layouts, which other tests replace.
        KXTemplateRegistry::instance()->reload();
        KXPromptScript::reset();
        // Each test switches automatic layout on or off itself; the stored
        // setting (on for a new user) must not switch it back.
        KXEditorSettings::instance()->setAutoLayoutEnabled(false);
        // The editor outlives each test, so the sub controllers are created only when no earlier
        // test has left them there. The parent passed in is what makes them findable by name.
        if (!editor->subController("areaCreationController"))
            new KXAreaCreationController(editor);
        if (!editor->subController("autoLayoutController"))
            new KXAutoLayoutController(editor);
        layout()->setActive(true);
    }

    void TearDown() override
    {
        // The model goes first, then the objects waiting for deleteLater are destroyed at once. No
        // event loop runs between the tests that would do it, and leftovers could reach into the
        // next one.
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // Looks the controller up by name on each call, and gives null until SetUp has run.
    KXAutoLayoutController* layout() const
    {
        return qobject_cast<KXAutoLayoutController*>(editor->subController("autoLayoutController"));
    }

    // Tests prepare their areas before this call when the preparation must not count as undo
    // steps: after opening, OnAreaDropFillsTheAreaAndTheEmptyOnesAfterIt expects exactly 1 step
    // although it has added three areas.
    KXModel* open(KXModel* model)
    {
        editor->setModel(model);
        return model;
    }

    // Existing files, as the photo checks keep only those.
    KXFotoList fotos(int count, const QString& suffix = QStringLiteral("jpg"))
    {
        // Another suffix gives other files. The tests use png for photos already on the page and
        // jpg for dropped ones, so that their paths cannot be mixed up.
        return makeFotoFiles(folder.path(), count, suffix, suffix);
    }


    QTemporaryDir folder;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Counts the triggers of action 1176 from the start of the test. A drop beside an area
    // triggers it once if there are photos and a target page, even when the photos are then
    // refused or fail the checks; a drop on an area does not trigger it.
    QSignalSpy followUp{KXActionRegistry::instance()->action(1176), &QAction::triggered};
};

namespace {
// The size of one page and the limit for the double page made of two such pages.
struct LimitCase
{
    QSizeF pageSize;
    int limit;
};
}

class DropLimit : public FotoListDrop, public ::testing::WithParamInterface<LimitCase>
{
};

TEST_P(DropLimit, IsTenPerFullTwoMillionOfTheUsableSizeAndAtLeastThree)
{
    KXModel* model = open(product(POSTER_ARTICLE, 1, GetParam().pageSize));
    // The limit is asked of the controller without running it, so nothing is placed.
    const KXFotoListDropControllerOffArea drop(fotos(1), KXPhotoFunPosition(model->firstScene()->leftPage(), {}));
    EXPECT_EQ(drop.maximumMeaningfulFotosOnOnePage(), GetParam().limit);
}

// The usable size is that of both pages together. For 1500 x 2000 that is 3000 x 2000 = 6 million,
// three full steps of two million and so 30. For 1999 x 1000 it is 3.998 million, one full step
// and so 10. For 1000 x 999 it is 1.998 million, no full step, and the least value 3 applies.
INSTANTIATE_TEST_SUITE_P(Cases, DropLimit,
                         ::testing::Values(LimitCase{{1500, 2000}, 30}, LimitCase{{750, 1000}, 3},
                                           LimitCase{{1999, 1000}, 10}, LimitCase{{1000, 999}, 3},
                                           LimitCase{{0, 0}, 3}));

namespace {
// Four photos are dropped in each case. The field filled tells whether they go into the empty
// areas that are already there.
struct FewFotosCase
{
    const char* name;
    bool autoLayout;
    int emptyAreas;
    bool filled;
};
}

class FewFotosOffArea : public FotoListDrop, public ::testing::WithParamInterface<FewFotosCase>
{
};

TEST_P(FewFotosOffArea, FillEmptyAreasOrCreateNewOnesInOneUndoStep)
{
    const FewFotosCase& c = GetParam();
    layout()->setActive(c.autoLayout);
    KXModel* model = product(POSTER_ARTICLE, 1, {1500, 2000});
    KXPage* page = model->firstScene()->leftPage();
    // The page starts with one filled area at index 0. It must keep its photo, which is why the
    // checks below count from 1.
    addPhotoArea(page, fotos(1, QStringLiteral("png")).first().path());
    for (int i = 0; i < c.emptyAreas; ++i)
        addPhotoArea(page);
    open(model);
    const int stepsBefore = model->undoController()->steps();
    QSignalSpy laidOut(layout(), &KXAutoLayoutController::layoutFired);
    const KXFotoList dropped = fotos(4);

    KXFotoListDropControllerOffArea(dropped, KXPhotoFunPosition(page, {300, 400})).run();

    const KXAreaAbstractList areas = page->areas();
    // One step holds for each way: filling, creating, and creating with a layout after it.
    EXPECT_EQ(model->undoController()->steps(), stepsBefore + 1);
    EXPECT_EQ(followUp.count(), 1);
    // Filling takes the empty areas in their order on the page. It neither selects anything nor
    // fires the layout, although automatic layout is on in this case.
    if (c.filled) {
        ASSERT_EQ(areas.size(), 1 + c.emptyAreas);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shownContent(areas.at(1 + i)), dropped.at(i).path());
        EXPECT_TRUE(editor->selectedAreas().isEmpty());
        EXPECT_EQ(laidOut.count(), 0);
        return;
    }
    // Automatic layout then gives the page a layout for its five photos,
    // in which the empty frames have no place.
    const int kept = c.autoLayout ? 0 : c.emptyAreas;
    // With three empty areas and automatic layout this is 1 + 0 + 4 = 5, without the layout and
    // with four empty ones 1 + 4 + 4 = 9. An ASSERT is needed because the indexed access below
    // relies on the size.
    ASSERT_EQ(areas.size(), 1 + kept + 4);
    const KXAreaAbstractList created = areas.mid(1 + kept);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shownContent(created.at(i)), dropped.at(i).path());
    // Of the four new areas only the last one is selected.
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{created.last()});
    EXPECT_EQ(laidOut.count(), c.autoLayout ? 1 : 0);
    EXPECT_EQ(page->currentTemplate(512).isValid(), c.autoLayout);
    model->undoController()->undo();
    // Undo also returns the empty frames that the layout had removed: from 5 areas back to 1 + 3 =
    // 4.
    EXPECT_EQ(page->areas().size(), 1 + c.emptyAreas);
}

// Filling needs an empty area for every photo and automatic layout switched on; the second and
// third case each take away one of the two.
INSTANTIATE_TEST_SUITE_P(Cases, FewFotosOffArea,
                         ::testing::Values(FewFotosCase{"FourEmptyAreas", true, 4, true},
                                           FewFotosCase{"ThreeEmptyAreas", true, 3, false},
                                           FewFotosCase{"AutoLayoutOff", false, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FotoListDrop, FivePhotosOnAPhotoBookAskForTheTargetPagesAndArriveThere)
{
    // OK on the dialog as it opens: the drop's double page is proposed.
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        return prompt.objectName == QStringLiteral("ManyFotosTargetSelectionDialog") ? KXPromptAnswer::acceptedDialog()
                                                                                     : KXRequest::defaultAnswer(prompt);
    });
    // By the limit rule the small pages would allow only 3 photos and the large ones 90. Five
    // photos lie on either side of that, so the dialog must come from the product and the count,
    // not from the page size.
    for (const QSizeF& size : {QSizeF(100, 100), QSizeF(3000, 3000)}) {
        // The recorded prompts last over both rounds, so without clearing them the second round
        // would find two dialogs.
        KXRequest::clearRecording();
        KXModel* model = open(product(BOOK_ARTICLE, 2, size));
        KXPage* page = model->firstScene()->leftPage();
        const KXFotoList dropped = fotos(5);

        KXFotoListDropControllerOffArea(dropped, KXPhotoFunPosition(page, {})).run();

        const QList<KXPrompt> asked = KXPromptScript::promptsNamed(QStringLiteral("ManyFotosTargetSelectionDialog"));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().title, QStringLiteral("5 Fotos verteilen"));
        QStringList placed;
        // Collects from the whole double page, since the photos may be spread over both of its
        // pages.
        for (const KXAreaAbstract* area : model->firstScene()->areas())
            placed << shownContent(area);
        QStringList expected;
        for (const KXFoto& foto : dropped)
            expected << foto.path();
        placed.sort();
        EXPECT_EQ(placed, expected);
        EXPECT_EQ(model->undoController()->steps(), 1);
    }
    // Unlike the prompts, this spy runs on through both rounds and counts one trigger for each.
    EXPECT_EQ(followUp.count(), 2);
}

TEST_F(FotoListDrop, TooManyPhotosForOnePageAreRefusedWithAWarning)
{
    KXModel* model = open(product(POSTER_ARTICLE, 1, {1500, 2000}));
    KXPage* page = model->firstScene()->leftPage();
    const int stepsBefore = model->undoController()->steps();

    // One more than the limit of 30 for this page size, so nothing may be placed.
    KXFotoListDropControllerOffArea(fotos(31), KXPhotoFunPosition(page, {})).run();

    ASSERT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgToManyFotosInDropEvent")).size(), 1);
    // The warning has to tell the user the limit, not only that there were too many.
    EXPECT_TRUE(KXPromptScript::promptsNamed(QStringLiteral("DlgToManyFotosInDropEvent")).first().text.contains(QStringLiteral("30")));
    EXPECT_TRUE(page->areas().isEmpty());
    EXPECT_EQ(model->undoController()->steps(), stepsBefore);
    EXPECT_EQ(followUp.count(), 1);

    KXRequest::clearRecording();
    // Exactly the limit is still accepted.
    const KXFotoList thirty = fotos(30);
    KXFotoListDropControllerOffArea(thirty, KXPhotoFunPosition(page, {})).run();
    EXPECT_TRUE(KXPromptScript::promptsNamed(QStringLiteral("DlgToManyFotosInDropEvent")).isEmpty());
    EXPECT_EQ(followUp.count(), 2);

    // One collage over the double page, every photo once, each area on the
    // page that holds its centre (the collage's parts overlap a little and
    // may reach over the fold and the edges).
    QStringList placed;
    for (KXPage* each : model->firstScene()->pages())
        for (KXAreaAbstract* area : each->areas()) {
            placed << shownContent(area);
            // An area's rect is relative to its own page, so the page is taken as a rectangle
            // starting at the origin.
            EXPECT_TRUE(QRectF(QPointF(), each->size()).contains(area->rect().center()));
        }
    placed.sort();
    EXPECT_EQ(placed, sortedPaths(thirty));
    EXPECT_EQ(model->undoController()->steps(), stepsBefore + 1);
    // The whole collage, on both pages, goes away with one undo.
    model->undoController()->undo();
    EXPECT_TRUE(model->firstScene()->areas().isEmpty());
}

TEST_F(FotoListDrop, NoPhotosOrNoTargetPageDoNothing)
{
    KXModel* model = open(product(POSTER_ARTICLE, 1, {1500, 2000}));
    // Three ways of having nothing to do: no photos, a position without a page, and no area. Each
    // must end before the follow-up action is triggered.
    KXFotoListDropControllerOffArea(KXFotoList(), KXPhotoFunPosition(model->firstScene()->leftPage(), {})).run();
    KXFotoListDropControllerOffArea(fotos(2), KXPhotoFunPosition()).run();
    KXFotoListDropControllerOnArea(fotos(2), nullptr).run();
    EXPECT_EQ(followUp.count(), 0);
    EXPECT_TRUE(model->firstScene()->areas().isEmpty());
}

TEST_F(FotoListDrop, PhotosThatFailTheChecksLeaveNoUndoStepBehind)
{
    KXModel* model = product(POSTER_ARTICLE, 1, {1500, 2000});
    KXAreaAbstract* area = addPhotoArea(model->firstScene()->rightPage());
    open(model);
    // The file does not exist, so the list is not empty at the start but is empty once the photos
    // have been checked.
    const KXFotoList missing{KXFoto(QDir(folder.path()).filePath(QStringLiteral("gone.jpg")))};
    const KXPhotoFunPosition position(model->firstScene()->leftPage(), {});

    // Runs with and without automatic layout, as a layout fired after a failed drop could leave a
    // step of its own.
    for (const bool autoLayout : {false, true}) {
        layout()->setActive(autoLayout);
        KXFotoListDropControllerOffArea(missing, position).run();
        KXFotoListDropControllerOnArea(missing, area).run();
    }

    EXPECT_EQ(model->undoController()->steps(), 0);
    EXPECT_FALSE(model->isModified());
    EXPECT_TRUE(model->firstScene()->leftPage()->areas().isEmpty());
    // Two rounds with one drop beside an area and one on an area each; only the two beside an area
    // trigger the action.
    EXPECT_EQ(followUp.count(), 2);
}

TEST_F(FotoListDrop, ADroppedVideoHasItsAreaEditedOnItsDoublePage)
{
    layout()->setActive(false);
    KXModel* model = open(product(POSTER_ARTICLE, 2, {1500, 2000}));
    // Dropping on the second double page lets the test see that the editor goes to the page of the
    // edited area.
    KXScene* second = model->allScenes().at(1);
    QSignalSpy edited(editor->dialogController(), &KXDialogController::contentEditRequested);

    // The photo comes first and the video second, so the video's area is the last one on the page.
    KXFotoList dropped = fotos(1);
    // A new area shows a video by a photo of its first frame: the video must be one.
    dropped << KXFoto(KXTestVideo::make(QDir(folder.path()), QStringLiteral("film.mp4")));
    KXFotoListDropControllerOffArea(dropped, KXPhotoFunPosition(second->rightPage(), {})).run();

    EXPECT_EQ(editor->currentScene(), second);
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).value<KXAreaAbstract*>(), second->rightPage()->areas().last());
}

TEST_F(FotoListDrop, WithQRCodesTheVideoIsEditedOnlyWhenTheUserWantsTo)
{
    layout()->setActive(false);
    for (const bool wanted : {true, false}) {
        KXModel* model = open(product(POSTER_ARTICLE, 1, {1500, 2000}));
        model->setQrCodeAllowed(true);
        QSignalSpy edited(editor->dialogController(), &KXDialogController::contentEditRequested);
        // The answer has to be queued before the drop, which asks while it runs. Yes stands for
        // editing the video now, No for leaving it.
        KXRequest::queueAnswer(KXPromptAnswer::pressed(wanted ? QMessageBox::Yes : QMessageBox::No));

        const KXFoto film(KXTestVideo::make(QDir(folder.path()), QStringLiteral("film-%1.mp4").arg(wanted)));
        KXFotoListDropControllerOffArea({film}, KXPhotoFunPosition(model->firstScene()->leftPage(), {})).run();

        // The prompts are not cleared between the rounds, so the question asked in each of them
        // adds up to 1 and then 2. The spy for edits is new in each round and starts from 0.
        EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgVideosToLong")).size(), wanted ? 1 : 2);
        EXPECT_EQ(edited.count(), wanted ? 1 : 0);
    }
}

TEST_F(FotoListDrop, OnAreaDropFillsTheAreaAndTheEmptyOnesAfterIt)
{
    KXModel* model = product(POSTER_ARTICLE, 1, {1500, 2000});
    KXPage* page = model->firstScene()->leftPage();
    // The order of creation is the order in which areas are filled. This one comes before the
    // target and must stay empty, since filling starts at the target and only goes on from there.
    KXAreaAbstract* before = addPhotoArea(page);
    KXAreaAbstract* target = addPhotoArea(page);
    KXAreaAbstract* after = addPhotoArea(page);
    open(model);
    QSignalSpy laidOut(layout(), &KXAutoLayoutController::layoutFired);
    const KXFotoList dropped = fotos(2);

    KXFotoListDropControllerOnArea(dropped, target).run();

    EXPECT_EQ(shownContent(target), dropped.at(0).path());
    EXPECT_EQ(shownContent(after), dropped.at(1).path());
    EXPECT_FALSE(before->hasContent());
    // The layout fires after the photos are in, yet the undo count below stays at one step.
    EXPECT_EQ(laidOut.count(), 1);
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{target});
    EXPECT_EQ(model->undoController()->steps(), 1);
    EXPECT_EQ(followUp.count(), 0);
}

TEST_F(FotoListDrop, AutomaticLayoutStartsOffSoThatADropOnAnAreaKeepsTheUsersFrames)
{
    // SetUp has switched the shared controller on, so the starting state is checked on a new one.
    EXPECT_FALSE(KXAutoLayoutController().isActive());
    layout()->setActive(false);
    // The photo is placed in its frame, not the frame fitted to the photo.
    const int fitting = KXEditorSettings::instance()->adjustBoxesToFotos(BOOK_CLASS);
    KXEditorSettings::instance()->setAdjustBoxesToFotos(6, BOOK_CLASS);
    KXModel* model = product(BOOK_ARTICLE, 1, {1500, 2000});
    KXPage* page = model->firstScene()->leftPage();
    KXAreaAbstract* target = addPhotoArea(page);
    // A frame unlike the other one's, well inside the page, so that a moved or reshaped frame
    // shows in the comparison.
    target->setRect(QRectF(100, 100, 700, 700));
    KXAreaAbstract* other = addPhotoArea(page, fotos(1, QStringLiteral("png")).first().path());
    open(model);
    QSignalSpy laidOut(layout(), &KXAutoLayoutController::layoutFired);
    const KXFotoList dropped = fotos(1);

    KXFotoListDropControllerOnArea(dropped, target).run();

    EXPECT_EQ(shownContent(target), dropped.first().path());
    EXPECT_EQ(target->rect(), QRectF(100, 100, 700, 700));
    EXPECT_EQ(other->rect(), QRectF(10, 10, 100, 100));
    EXPECT_EQ(laidOut.count(), 0);
    EXPECT_EQ(model->undoController()->steps(), 1);
    // The checks above use EXPECT, which goes on after a failure. An ASSERT would leave the test
    // early and skip this line.
    KXEditorSettings::instance()->setAdjustBoxesToFotos(fitting, BOOK_CLASS);
}

TEST_F(FotoListDrop, OnAreaDropOnAFilledAreaReplacesItsPhotoWithoutALayout)
{
    KXModel* model = product(POSTER_ARTICLE, 1, {1500, 2000});
    KXPage* page = model->firstScene()->leftPage();
    KXAreaAbstract* target = addPhotoArea(page, fotos(1, QStringLiteral("png")).first().path());
    // An empty area beside the target gives the drop another place to go. The photo must still
    // replace the one in the target, and automatic layout, though on, must not fire.
    addPhotoArea(page);
    open(model);
    QSignalSpy laidOut(layout(), &KXAutoLayoutController::layoutFired);
    const KXFotoList dropped = fotos(1);

    KXFotoListDropControllerOnArea(dropped, target).run();

    EXPECT_EQ(shownContent(target), dropped.first().path());
    EXPECT_EQ(laidOut.count(), 0);
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{target});
}

namespace {
// A value of the auto decoration setting and the decoration that newly created areas must get
// under it.
struct DecorationCase
{
    const char* name;
    int config;
    KXAreaDecoration expected;
};

// A border width of 0 also switches the border off, so width and enabled state cannot contradict
// each other.
KXAreaDecoration decoration(int borderWidth, QRgb borderColor, bool shadow)
{
    KXBorderConfig border;
    border.setIsEnabled(borderWidth > 0);
    border.setWidth(KXDistance(borderWidth));
    border.setColor(QColor::fromRgba(borderColor));
    KXShadowConfig shadowConfig;
    shadowConfig.setEnabled(shadow);
    return KXAreaDecoration(border, shadowConfig, 1.0);
}

// The two decorations differ in width, colour and shadow, so an area that got the wrong one cannot
// compare equal.
const KXAreaDecoration EXISTING_DECORATION = decoration(30, 0xFF336699, true);
const KXAreaDecoration DEFAULT_DECORATION = decoration(12, 0xFFFFFFFF, false);
}

class NewAreaDecoration : public FotoListDrop, public ::testing::WithParamInterface<DecorationCase>
{
protected:
    // Puts the shared setting back to 4 whatever the case has set, before the common clean-up.
    void TearDown() override
    {
        KXModelBaseSettings::instance()->setCurrentAutoDecorationConfig(4);
        FotoListDrop::TearDown();
    }
};

TEST_P(NewAreaDecoration, FollowsTheAutoDecorationSettingWithinTheDropsUndoStep)
{
    KXModelBaseSettings::instance()->setCurrentAutoDecorationConfig(GetParam().config);
    KXModelBaseSettings::instance()->setDefaultAreaDecoration(DEFAULT_DECORATION);
    layout()->setActive(false);
    KXModel* model = product(POSTER_ARTICLE, 1, {1500, 2000});
    KXPage* page = model->firstScene()->leftPage();
    // The area already on the page wears a decoration of its own, which the new areas must copy in
    // one case and ignore in the others.
    addPhotoArea(page, fotos(1, QStringLiteral("png")).first().path())->setDecoration(EXISTING_DECORATION);
    open(model);

    KXFotoListDropControllerOffArea(fotos(2), KXPhotoFunPosition(page, {})).run();

    // Leaves out the prepared area at index 0.
    const KXAreaAbstractList created = page->areas().mid(1);
    ASSERT_EQ(created.size(), 2);
    for (const KXAreaAbstract* area : created)
        EXPECT_EQ(area->decoration(), GetParam().expected);
    // Decorating the new areas belongs to the step of the drop and adds none.
    EXPECT_EQ(model->undoController()->steps(), 1);
}

// Setting 2 gives the default decoration, 4 that of the area already on the page, and 0 none at
// all.
INSTANTIATE_TEST_SUITE_P(Cases, NewAreaDecoration,
                         ::testing::Values(DecorationCase{"Default", 2, DEFAULT_DECORATION},
                                           DecorationCase{"LikeTheExistingAreas", 4, EXISTING_DECORATION},
                                           DecorationCase{"None", 0, KXAreaDecoration()}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// The conditions under which the help for maps is offered: number and kind of files, whether they
// have a position, and whether the product allows maps.
struct GeoHelpCase
{
    const char* name;
    int photos;
    const char* suffix;
    bool located;
    bool mapsAllowed;
    bool helped;
};
}

class GeoMapsHelp : public FotoListDrop, public ::testing::WithParamInterface<GeoHelpCase>
{
};

TEST_P(GeoMapsHelp, IsOfferedForOneLocatedPhotoOnAProductWithMaps)
{
    const GeoHelpCase& c = GetParam();
    layout()->setActive(false);
    KXModel* model = open(product(POSTER_ARTICLE, 1, {1500, 2000}));
    model->setGeoMapsAllowed(c.mapsAllowed);
    const KXFotoList dropped = fotos(c.photos, QString::fromLatin1(c.suffix));
    for (const KXFoto& foto : dropped)
        KXFotoAccess::setGeoPosition(foto, c.located ? KXGeoPosition(50.9413, -6.9583) : KXGeoPosition());
    const QString placeHolder = QStringLiteral("####GEO_COORDS####");
    // Empties the text first, because the help controller is shared; the text found later can then
    // only stem from this drop.
    KXProactiveHelpController::instance()->updatePlaceHolderText(23, placeHolder, QString());
    QSignalSpy helped(KXActionRegistry::instance()->action(1177), &QAction::triggered);

    KXFotoListDropControllerOffArea(dropped, KXPhotoFunPosition(model->firstScene()->leftPage(), {})).run();

    // Must stop on a mismatch, as the lines below read the first recorded trigger.
    ASSERT_EQ(helped.count(), c.helped ? 1 : 0);
    if (!c.helped)
        return;
    EXPECT_TRUE(helped.first().first().toBool());
    // The negative longitude -6.9583 appears as 6.95830 with W, and both values are written with
    // five decimals.
    EXPECT_EQ(KXProactiveHelpController::instance()->placeHolderText(23, placeHolder),
              QStringLiteral("50.94130° N, 6.95830° W"));
}

// The first case meets every condition. Each of the others changes exactly one of them, so each
// condition is shown to be needed by itself.
INSTANTIATE_TEST_SUITE_P(Cases, GeoMapsHelp,
                         ::testing::Values(GeoHelpCase{"OneLocatedPhoto", 1, "jpg", true, true, true},
                                           GeoHelpCase{"MapsNotAllowed", 1, "jpg", true, false, false},
                                           GeoHelpCase{"Video", 1, "mov", true, true, false},
                                           GeoHelpCase{"NoPosition", 1, "jpg", false, true, false},
                                           GeoHelpCase{"TwoPhotos", 2, "jpg", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FotoListDrop, FilesDroppedOnTheCanvasBecomePhotoAreasInOneUndoStep)
{
    layout()->setActive(false);
    KXModel* model = open(product(POSTER_ARTICLE, 1, {1500, 2000}));
    KXPage* right = model->firstScene()->rightPage();
    KXGraphicsPagesView canvas;
    canvas.setPageBundle(model->firstScene());
    // The controller is tied to the canvas by its constructor and has to live as long as the drops
    // below.
    KXDragAndDropController dragAndDrop(&canvas);
    QList<QUrl> urls;
    for (const KXFoto& foto : fotos(3))
        urls << QUrl::fromLocalFile(foto.path());

    // The x of -50 lies left of the left page, so there is no page to take the files.
    EXPECT_FALSE(canvas.dropFotos(urls, QPointF(-50, 100)));
    // The point is good here, but the URL does not name a local file.
    EXPECT_FALSE(canvas.dropFotos({QUrl(QStringLiteral("https://example.org/a.jpg"))}, QPointF(1700, 100)));
    ASSERT_TRUE(canvas.dropFotos(urls, QPointF(1700, 100)));

    // Exactly three areas also shows that the two refused drops have left nothing behind.
    ASSERT_EQ(right->areas().size(), 3);
    // The pages lie side by side, so the right one begins at x = 1500 and the scene's 1700 is 200
    // on that page. The first area starts at the point of the drop.
    EXPECT_EQ(right->areas().first()->rect().topLeft(), QPointF(200, 100));
    EXPECT_EQ(model->undoController()->steps(), 1);
    model->undoController()->undo();
    EXPECT_TRUE(right->areas().isEmpty());
}

// The photo browser's drag: the program's photo list, with or without the
// files' URLs beside it.
class PhotoBrowserDrag : public FotoListDrop, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PhotoBrowserDrag, IsTakenByTheCanvasAndBecomesPhotoAreas)
{
    layout()->setActive(false);
    KXModel* model = open(product(POSTER_ARTICLE, 1, {1500, 2000}));
    KXPage* right = model->firstScene()->rightPage();
    KXGraphicsPagesView canvas;
    canvas.resize(800, 600);
    canvas.setPageBundle(model->firstScene());
    KXDragAndDropController dragAndDrop(&canvas);
    KXFotoListModel browser;
    KXFotoInfoList infos;
    for (const KXFoto& foto : fotos(3))
        infos << KXFotoInfo{foto, {}, {}, {}};
    browser.setFotoList(infos);
    // The caller owns the object returned by mimeData, hence the unique_ptr. It must outlive both
    // events, which only point to it.
    std::unique_ptr<QMimeData> dragged(
        browser.mimeData({browser.index(0), browser.index(1), browser.index(2)}));
    ASSERT_TRUE(dragged && dragged->hasFormat(QStringLiteral("brix/foto-list")));
    // Carries nothing but the program's own format, so that this case cannot be accepted on the
    // strength of the URLs.
    QMimeData listOnly;
    listOnly.setData(QStringLiteral("brix/foto-list"), dragged->data(QStringLiteral("brix/foto-list")));
    const QMimeData* data = GetParam() ? dragged.get() : &listOnly;
    // Drag events carry positions of the viewport, so the point on the page has to be converted
    // from the scene.
    const QPoint at = canvas.mapFromScene(QPointF(1700, 100));

    // A drop is preceded by an enter event in Qt, and both go to the viewport because that is
    // where a graphics view receives them.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(right->areas().isEmpty()) << "placed once the drop event returned, not inside it";
    // Runs the placement that the drop event has only queued. Without this call the page would
    // still be empty below.
    QCoreApplication::processEvents();

    ASSERT_EQ(right->areas().size(), 3);
    EXPECT_EQ(model->undoController()->steps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhotoBrowserDrag, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "WithUrls" : "ListOnly"); });

TEST_F(FotoListDrop, FilesDroppedOnAPhotoAreaOfTheCanvasFillIt)
{
    KXModel* model = product(POSTER_ARTICLE, 1, {1500, 2000});
    KXAreaAbstract* area = addPhotoArea(model->firstScene()->rightPage());
    open(model);
    KXGraphicsPagesView canvas;
    canvas.setPageBundle(model->firstScene());
    KXDragAndDropController dragAndDrop(&canvas);
    const KXFoto foto = fotos(1).first();

    // The area covers 10 to 110 on the right page in both directions, so 1500 + 50 and 50 hit it.
    ASSERT_TRUE(canvas.dropFotos({QUrl::fromLocalFile(foto.path())}, QPointF(1500 + 50, 50)));

    EXPECT_EQ(shownContent(area), foto.path());
    // The photo went into the area that was there and no second one was created.
    EXPECT_EQ(model->firstScene()->areas().size(), 1);
}

// A month sheet of a wall calendar: its photo above, its month grid below.
class CalendarMonthDrop : public FotoListDrop
{
protected:
    static const int CALENDAR_ARTICLE = 9303;

    void SetUp() override
    {
        // The common set-up comes first, as it reloads the templates and prepares the controllers
        // before the calendar is opened.
        FotoListDrop::SetUp();
        KXArticleCatalogue::instance()->add(
            KXArticle(CALENDAR_ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
        auto* calendar = new KXModelCalendar();
        calendar->setArticleId(CALENDAR_ARTICLE);
        month = calendar->addScene()->addPage(8);
        month->setSize({2970, 4200});
        photo = addPhotoArea(month);
        photo->setRect(QRectF(150, 150, 2670, 2100));
        // Called once the sheet has its size and its photo, and before the model is opened in the
        // editor.
        calendar->initContent();
        open(calendar);
    }

    KXPage* month = nullptr;
    KXAreaAbstract* photo = nullptr;
};

TEST_F(CalendarMonthDrop, ManyPhotosBesideThePhotoBecomeOneCollageOfAllOfThem)
{
    const KXFotoList thirty = fotos(30);

    // The photo ends at y = 150 + 2100 = 2250, so the point at 3300 lies below it, beside the
    // photo and not on it.
    KXFotoListDropControllerOffArea(thirty, KXPhotoFunPosition(month, {1485, 3300})).run();

    EXPECT_TRUE(KXPromptScript::promptsNamed(QStringLiteral("DlgToManyFotosInDropEvent")).isEmpty());
    QStringList placed;
    // Only photo areas count here. An empty one left over would add an empty path and break the
    // comparison.
    for (KXAreaAbstract* area : month->areas().filter(KXAreaTypePhoto))
        placed << shownContent(area);
    placed.sort();
    EXPECT_EQ(placed, sortedPaths(thirty));
    EXPECT_EQ(month->findSomeAreas(KXAreaTypeCalendarium).size(), 1) << "the month grid stays";
}

// The photo takes the first photo; the others have no area to go to, and the
// user hears of it instead of finding 29 photos silently gone.
TEST_F(CalendarMonthDrop, ManyPhotosOnThePhotoFillItAndTellWhatWasLeftOut)
{
    const KXFotoList thirty = fotos(30);

    KXFotoListDropControllerOnArea(thirty, photo).run();

    EXPECT_EQ(shownContent(photo), thirty.first().path());
    // No areas are created for the rest, so 30 - 1 = 29 photos are left out. The message must name
    // both numbers.
    EXPECT_EQ(month->areas().filter(KXAreaTypePhoto).size(), 1);
    const QList<KXPrompt> told = KXPromptScript::promptsNamed(QStringLiteral("DlgFotosLeftOutInDropEvent"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().text.contains(QStringLiteral("30"))) << told.first().text.toStdString();
    EXPECT_TRUE(told.first().text.contains(QStringLiteral("29"))) << told.first().text.toStdString();

    // Photos that all found an area leave nothing to tell.
    KXRequest::clearRecording();
    // The area is filled by now, so the single photo replaces the one in it and none is left over.
    KXFotoListDropControllerOnArea(fotos(1), photo).run();
    EXPECT_TRUE(KXPromptScript::promptsNamed(QStringLiteral("DlgFotosLeftOutInDropEvent")).isEmpty());
}
