/*
 * Runs KXBackgroundController's commands on a real model with three double pages and checks which
 * pages end up with which background and how many undo steps that took. The fixture shows the
 * second double page, so a command that reaches too far leaves its mark on pages before or behind
 * it. A test prepares pages directly, clears the undo stack where it has prepared areas, calls the
 * controller and compares the model's pages with an expected list; many then undo and look for the
 * old state. The editor is one shared instance, so a test hands it a model in SetUp() and takes it
 * away in TearDown().
 */
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXAreaBackground.h"
#include "KXAreaLocrMapAbstract.h"
#include "KXLocrMapConfig.h"
#include "KXBackgroundController.h"
#include "KXFotoFiles.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXUndoController.h"
#include "KXWarningCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
const int PLAIN_PAGE = 8;

}

class BackgroundController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Recorded prompts and queued answers live outside the fixture object. They are reset
        // before and after a test, since a leftover answer would reply to the next test's
        // question.
        KXPromptScript::reset();
        model = new KXModel();
        for (int i = 0; i < 3; ++i) {
            KXScene* scene = model->addScene();
            scene->addPage(PLAIN_PAGE);
            scene->addPage(PLAIN_PAGE);
        }
        controller = new KXBackgroundController(editor);
        editor->setModel(model);
        // Index 1 of 0 to 2: two pages lie before the shown ones and two behind them. In
        // model->pages() the shown pages are therefore entries 2 and 3.
        show(model->allScenes().at(1));
    }

    void TearDown() override
    {
        // The controller goes first, while the editor still has its model. The flush then destroys
        // what was handed to deleteLater(), which would otherwise wait for an event loop that does
        // not run between the tests.
        delete controller;
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    void show(KXScene* scene) { editor->graphicsPagesView()->setPageBundle(scene); }
    QList<KXPage*> visible() const { return editor->graphicsPagesView()->visiblePages(); }
    int steps() const { return model->undoController()->steps(); }
    void undo() { model->undoController()->undo(); }

    // A photo file, as the photo checks keep only those the loader draws.
    KXFoto foto(const QString& name = QStringLiteral("strand.jpg"))
    {
        // The same name gives the same path within one test, so a second call writes the file
        // again and returns an equal path. The file is closed when QFile leaves the scope, so its
        // content is on disk once the caller holds the photo. The folder belongs to the fixture
        // object and disappears with it.
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(fotoFileContent(QStringLiteral("jpg")));
        return KXFoto(path);
    }

    KXAreaAbstract* activePhotoArea(KXPage* page)
    {
        KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
        area->setRect(QRectF(10, 10, 100, 100));
        setShownContent(area, foto(QStringLiteral("bild.jpg")).path());
        // Placing and filling the area is preparation, so the stack is emptied here and steps()
        // counts from the command under test. The scene is shown again before the selection,
        // because the area was added to the page and not through the view.
        model->undoController()->clearUndoStack();
        show(page->scene());
        editor->graphicsPagesView()->selectAreas({area});
        return area;
    }

    static QList<KXPage*> pagesWithFoto(const QList<KXPage*>& pages)
    {
        // Keeps the order of the given pages. Comparing the result for model->pages() with an
        // expected list therefore checks two things at once: the wanted pages have a photo, and
        // the remaining ones have none.
        QList<KXPage*> result;
        for (KXPage* page : pages)
            if (page->backgroundArea()->hasFoto())
                result << page;
        return result;
    }

    QTemporaryDir folder;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* model = nullptr;
    KXBackgroundController* controller = nullptr;
};

// The angle wraps at both ends of 0 to 359. The turns go 0, 270, 0, 90, 0, 270, which is five
// steps although the angle returns to 0 twice on the way. One undo takes back the last turn alone,
// from 270 to 0, and the other visible page has stayed at 0 throughout.
TEST_F(BackgroundController, TwoTurnsEachWayGiveBackTheRotationEachTurnOneStep)
{
    KXPage* page = visible().first();
    KXAreaBackground* background = page->backgroundArea();
    controller->setCurrentlyClickedPage(page);

    controller->rotateBackgroundCCW();
    EXPECT_EQ(background->backgroundRotation(), 270);
    controller->rotateBackgroundCW();
    controller->rotateBackgroundCW();
    EXPECT_EQ(background->backgroundRotation(), 90);
    controller->rotateBackgroundCCW();
    controller->rotateBackgroundCCW();
    EXPECT_EQ(background->backgroundRotation(), 270);
    EXPECT_EQ(steps(), 5);

    undo();
    EXPECT_EQ(background->backgroundRotation(), 0);
    EXPECT_EQ(visible().last()->backgroundArea()->backgroundRotation(), 0);
}

TEST_F(BackgroundController, WithoutClickedPageTurningAndAligningChangeNothing)
{
    QStringList warnings;
    {
        KXWarningCapture capture;
        controller->rotateBackgroundCW();
        controller->alignBackgroundLeft();
        // Copied out because the capture ends with this block and the list is needed after it.
        warnings = capture.warnings();
    }

    // Two commands run without a page, yet the list has to hold exactly one warning, so one of
    // them does nothing without a message.
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Keine Seite getroffen.")});
    EXPECT_EQ(steps(), 0);
    for (KXPage* page : visible()) {
        EXPECT_EQ(page->backgroundArea()->backgroundRotation(), 0);
        EXPECT_EQ(page->backgroundArea()->alignment(), 2);
    }
}

namespace {
struct AlignCase
{
    // A member pointer lets one test body run each slot. The signature has to match exactly, so a
    // slot with a parameter does not fit in here.
    void (KXBackgroundController::*align)();
    int alignment;
};
}

class BackgroundAlignment : public BackgroundController, public ::testing::WithParamInterface<AlignCase>
{
};

TEST_P(BackgroundAlignment, AlignsTheClickedPageOnlyAsOneStep)
{
    KXPage* clicked = visible().last();
    controller->setCurrentlyClickedPage(clicked);
    (controller->*GetParam().align)();

    EXPECT_EQ(clicked->backgroundArea()->alignment(), GetParam().alignment);
    EXPECT_EQ(visible().first()->backgroundArea()->alignment(), 2);
    // A fresh page already has alignment 2, so the centre case sets the value that is there, and
    // it still has to count as one step. The undo check below then holds for all three slots with
    // the same number.
    EXPECT_EQ(steps(), 1);
    undo();
    EXPECT_EQ(clicked->backgroundArea()->alignment(), 2);
}

INSTANTIATE_TEST_SUITE_P(Slots, BackgroundAlignment,
                         ::testing::Values(AlignCase{&KXBackgroundController::alignBackgroundCenter, 2},
                                           AlignCase{&KXBackgroundController::alignBackgroundRight, 3},
                                           AlignCase{&KXBackgroundController::alignBackgroundLeft, 1}));

namespace {
struct CurrentPageCase
{
    void (KXBackgroundController::*set)(KXFoto);
    QList<int> pages;
    int position;
};
}

class FotoOnCurrentPages : public BackgroundController, public ::testing::WithParamInterface<CurrentPageCase>
{
};

TEST_P(FotoOnCurrentPages, GoesOnTheVisiblePagesOfItsPositionAsOneStep)
{
    const KXFoto photo = foto();
    (controller->*GetParam().set)(photo);

    // Built from indexes into the visible pages, 0 for the left and 1 for the right one. The
    // comparison runs over all six pages of the model, so a photo on another double page fails it
    // as well.
    QList<KXPage*> expected;
    for (const int index : GetParam().pages)
        expected << visible().at(index);
    EXPECT_EQ(pagesWithFoto(model->pages()), expected);
    for (KXPage* page : expected) {
        EXPECT_EQ(page->backgroundArea()->foto(), photo);
        EXPECT_EQ(page->backgroundArea()->fotoPosition(), GetParam().position);
    }
    EXPECT_EQ(steps(), 1);
    undo();
    EXPECT_TRUE(pagesWithFoto(model->pages()).isEmpty());
}

// A photo for the whole double page is stored on both of its pages with the same position value 8,
// while a single page gets 1 on the left and 4 on the right.
INSTANTIATE_TEST_SUITE_P(
    Slots, FotoOnCurrentPages,
    ::testing::Values(CurrentPageCase{&KXBackgroundController::setBackgroundFotoCurrentLeftPage, {0}, 1},
                      CurrentPageCase{&KXBackgroundController::setBackgroundFotoCurrentRightPage, {1}, 4},
                      CurrentPageCase{&KXBackgroundController::setBackgroundFotoCurrentPageBundle, {0, 1}, 8}));

// The file is never written, so the path leads nowhere. Both a single-page command and the one for
// all double pages have to refuse it before they touch a page, as a step without effect would also
// show up in steps().
TEST_F(BackgroundController, AMissingPhotoFileSetsNoBackground)
{
    controller->setBackgroundFotoCurrentLeftPage(KXFoto(QDir(folder.path()).filePath(QStringLiteral("fehlt.jpg"))));
    controller->setBackgroundFotoAllPageBundle(KXFoto(QDir(folder.path()).filePath(QStringLiteral("fehlt.jpg"))));
    EXPECT_TRUE(pagesWithFoto(model->pages()).isEmpty());
    EXPECT_EQ(steps(), 0);
}

class FotoOnAllDoublePages : public BackgroundController, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FotoOnAllDoublePages, SkipsHalfDoublePagesAndPagesTheUserKeeps)
{
    const bool overwrite = GetParam();
    KXPage* own = model->allScenes().at(0)->rightPage();
    own->backgroundArea()->setTemplateId(QStringLiteral("holz"));
    // The answer has to be queued before the command, because the command asks while it runs.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(overwrite ? QMessageBox::Yes : QMessageBox::No));

    controller->setBackgroundFotoAllPageBundle(foto());

    // One question covers the whole command, however many pages have a background of their own.
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().objectName, QStringLiteral("DlgOverwriteBackgrounds"));
    const QList<KXPage*> all = model->pages();
    // Only the right page of the first double page has its own background, but with "No" its left
    // neighbour stays empty too, since the photo spans both pages and half of it would be wrong.
    // Of six pages, mid(2) leaves the last four. With "Yes" all six get the photo.
    EXPECT_EQ(pagesWithFoto(all), overwrite ? all : all.mid(2));
    EXPECT_EQ(steps(), 1);
    undo();
    EXPECT_TRUE(pagesWithFoto(all).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, FotoOnAllDoublePages, ::testing::Bool());

TEST_F(BackgroundController, AllLeftAndAllRightPagesReachEveryNormalPageOfThatSide)
{
    controller->setBackgroundFotoAllLeftPages(foto());
    QList<KXPage*> left;
    for (KXScene* scene : model->allScenes())
        left << scene->leftPage();
    EXPECT_EQ(pagesWithFoto(model->pages()), left);
    // No page had a background of its own, so nothing was asked. The second command fills the
    // right pages and has to leave the left ones as they are, which makes all six pages carry a
    // photo after two steps.
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());

    controller->setBackgroundFotoAllRightPages(foto());
    EXPECT_EQ(pagesWithFoto(model->pages()), model->pages());
    EXPECT_EQ(steps(), 2);
}

TEST_F(BackgroundController, AnImageMovedToTheBackgroundLeavesItsPageInOneStep)
{
    KXPage* page = visible().last();
    KXAreaAbstract* area = activePhotoArea(page);
    // Read before the command, which takes the area off its page.
    const KXFoto photo(shownContent(area));

    controller->currentImage2BackgroundBoth();

    EXPECT_TRUE(page->areas().isEmpty());
    EXPECT_EQ(pagesWithFoto(model->pages()), visible());
    EXPECT_EQ(visible().first()->backgroundArea()->foto(), photo);
    EXPECT_EQ(steps(), 1);
    undo();
    // Compared by pointer: undo has to put the same area object back, not a copy of it, so the
    // object must survive while it is off the page.
    EXPECT_EQ(page->areas(), KXAreaAbstractList{area});
    EXPECT_TRUE(pagesWithFoto(model->pages()).isEmpty());
}

namespace {
struct RefusingCase
{
    void (KXBackgroundController::*move)();
    // Index into the visible pages of the one that takes no background image. The image itself
    // lies on page 0 in each case.
    int refusingPage;
};
}

class ImageToRefusingBackground : public BackgroundController, public ::testing::WithParamInterface<RefusingCase>
{
};

// Taking the image off its page when the background cannot take it
// would lose the image.
TEST_P(ImageToRefusingBackground, KeepsTheImageWhereItIs)
{
    KXAreaAbstract* area = activePhotoArea(visible().first());
    visible().at(GetParam().refusingPage)->setCanAcceptBackgroundImage(false);

    (controller->*GetParam().move)();

    EXPECT_EQ(visible().first()->areas(), KXAreaAbstractList{area});
    EXPECT_TRUE(pagesWithFoto(model->pages()).isEmpty());
    EXPECT_EQ(steps(), 0);
}

// In the first case the left page could take its half, but the right one refuses, so neither gets
// the photo. In the last case the refusing page is not the one the image lies on, so it is the
// target that has to be checked before the image is removed.
INSTANTIATE_TEST_SUITE_P(Slots, ImageToRefusingBackground,
                         ::testing::Values(RefusingCase{&KXBackgroundController::currentImage2BackgroundBoth, 1},
                                           RefusingCase{&KXBackgroundController::currentImage2BackgroundLeft, 0},
                                           RefusingCase{&KXBackgroundController::currentImage2BackgroundRight, 1}));

TEST_F(BackgroundController, OnlyAnAreaWithAPhotoGoesToTheBackground)
{
    KXPage* page = visible().first();
    KXAreaAbstract* text = page->addArea(KXAreaTypeText);
    setShownContent(text, QStringLiteral("Hallo"));
    editor->graphicsPagesView()->selectAreas({text});
    // Cleared after the preparation, so that the expected 0 speaks about the command alone.
    model->undoController()->clearUndoStack();

    controller->currentImage2BackgroundLeft();

    EXPECT_EQ(page->areas(), KXAreaAbstractList{text});
    EXPECT_EQ(steps(), 0);
}

namespace {
// The bundled default background of articles without a template of their own ("Weiß").
const QString WHITE_BACKGROUND = QStringLiteral("100101");
}

class BackgroundTemplateRemoval : public BackgroundController, public ::testing::WithParamInterface<bool>
{
};

TEST_P(BackgroundTemplateRemoval, ResetsTheClickedPageElseEveryVisiblePage)
{
    const bool fromContextMenu = GetParam();
    for (KXPage* page : model->pages())
        page->backgroundArea()->setTemplateId(QStringLiteral("holz"));
    if (fromContextMenu)
        controller->setCurrentlyClickedPage(visible().last());

    controller->removeBackgroundTemplateOnVisiblePages();

    // Reset means the article's default background: the plain white one.
    QList<KXPage*> reset;
    for (KXPage* page : model->pages())
        if (page->backgroundArea()->templateId() == WHITE_BACKGROUND)
            reset << page;
    // The pages of the other double pages keep "holz" in both cases. With a clicked page, mid(1)
    // leaves just the right one of the two visible pages; without one, both are reset, and still
    // in a single step.
    EXPECT_EQ(reset, fromContextMenu ? visible().mid(1) : visible());
    EXPECT_EQ(steps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Callers, BackgroundTemplateRemoval, ::testing::Bool());

TEST_F(BackgroundController, ThemeContentRemovalTakesOnlyThemeContentInOneStepAndAnnouncesChangedTemplates)
{
    const int themeLayer = 4;
    KXAreaAbstractList own;
    for (KXPage* page : visible()) {
        page->addArea(KXAreaTypeClipart)->setTemplateLayer(themeLayer);
        page->addArea(KXAreaTypePhotoBackground)->setTemplateLayer(themeLayer);
        // These two get no template layer, which is what tells them from the theme's areas. They
        // are collected page by page in the order they are added, so the final comparison also
        // notices a changed stacking order.
        own << page->addArea(KXAreaTypePhoto) << page->addArea(KXAreaTypeText);
        page->backgroundArea()->setTemplateId(QStringLiteral("thema"));
    }
    model->undoController()->clearUndoStack();
    QSignalSpy changed(controller, &KXBackgroundController::templatesInBookChanged);

    controller->removeThemeFullPageContentOnVisiblePages();

    // Two pages change their template, but the signal comes once for the command, not once for
    // each page.
    EXPECT_EQ(changed.count(), 1);
    KXAreaAbstractList left;
    for (KXPage* page : visible()) {
        left << page->areas();
        EXPECT_EQ(page->backgroundArea()->templateId(), WHITE_BACKGROUND);
    }
    EXPECT_EQ(left, own);
    EXPECT_EQ(steps(), 1);
    undo();
    // Two theme areas and two own ones were on the page before the removal.
    EXPECT_EQ(visible().first()->areas().size(), 4);
    EXPECT_EQ(visible().first()->backgroundArea()->templateId(), QStringLiteral("thema"));
}

class VarioProduct : public BackgroundController,
                     public ::testing::WithParamInterface<void (KXBackgroundController::*)(KXFoto)>
{
};

TEST_P(VarioProduct, EveryAllPagesCommandSetsThePartOfTheFirstUnlockedPage)
{
    model->setVarioProduct(true);
    // This locks the left page of the shown double page, so its first unlocked page is the right
    // one. The first page of the whole model is not locked; a command that searched from there
    // would fill the left parts instead. Even the command for left pages therefore has to fill
    // right parts here.
    visible().first()->setLocked(true);

    (controller->*GetParam())(foto());

    QList<KXPage*> rightParts;
    for (KXScene* scene : model->allScenes())
        rightParts << scene->rightPage();
    EXPECT_EQ(pagesWithFoto(model->pages()), rightParts);
    EXPECT_EQ(steps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Slots, VarioProduct,
                         ::testing::Values(&KXBackgroundController::setBackgroundFotoAllLeftPages,
                                           &KXBackgroundController::setBackgroundFotoAllRightPages,
                                           &KXBackgroundController::setBackgroundFotoAllPageBundle));

namespace {
enum class MapSource { New, SelectedMap };
// The order matters: run() uses the value as an index into its tables of slots.
enum class Side { Left, Right, Both };

struct LocrBackgroundCase
{
    const char* name;
    MapSource source;
    Side side;
};

const QString SECTION = QStringLiteral("https://print.example/map?north=50.5&west=8.1&south=49.9&east=8.9");
}

class LocrMapBackground : public BackgroundController, public ::testing::WithParamInterface<LocrBackgroundCase>
{
protected:
    // Both tables list their slots in the order of Side, left, right and both, so the source picks
    // the table and the side picks the entry. A new side needs an entry at the same place in both
    // tables.
    void run(const LocrBackgroundCase& c)
    {
        using Slot = void (KXBackgroundController::*)();
        const Slot fresh[] = {&KXBackgroundController::newLocrMapBackgroundLeft,
                              &KXBackgroundController::newLocrMapBackgroundRight,
                              &KXBackgroundController::newLocrMapBackgroundBoth};
        const Slot moved[] = {&KXBackgroundController::currentLocrMap2BackgroundLeft,
                              &KXBackgroundController::currentLocrMap2BackgroundRight,
                              &KXBackgroundController::currentLocrMap2BackgroundBoth};
        (controller->*(c.source == MapSource::New ? fresh : moved)[int(c.side)])();
    }
};

// The shown double page: two pages of 1000 x 800; a selected legacy map of
// a known section on its right page for the moving commands.
TEST_P(LocrMapBackground, PutsTheMapBehindThePagesOfItsSideInOneStep)
{
    const LocrBackgroundCase& c = GetParam();
    KXScene* scene = model->allScenes().at(1);
    for (KXPage* page : scene->pages())
        page->setSize({1000, 800});
    KXAreaAbstract* selected = nullptr;
    if (c.source == MapSource::SelectedMap) {
        // The selected map lies on the right page for each side, so the command for the left page
        // also shows that a map can move to the neighbouring page.
        selected = scene->rightPage()->addArea(KXAreaTypeLegacyMap);
        selected->setRect({100, 100, 400, 300});
        qobject_cast<KXAreaLocrMapAbstract*>(selected)->setMapConfig(KXLocrMapConfig::createFrom(QUrl(SECTION)));
        show(scene);
        editor->graphicsPagesView()->selectAreas({selected});
    }
    model->undoController()->clearUndoStack();

    run(c);

    // A map across the double page belongs to the left page and reaches over onto the right one.
    // There is still one area, not one for each page.
    KXPage* owner = c.side == Side::Right ? scene->rightPage() : scene->leftPage();
    const KXAreaAbstractList maps = scene->areas().filter(KXAreaTypeLegacyMapBackground);
    ASSERT_EQ(maps.size(), 1);
    auto* map = qobject_cast<KXAreaLocrMapAbstract*>(maps.first());
    EXPECT_EQ(map->page(), owner);
    EXPECT_EQ(owner->areas().first(), map) << "behind everything on its page";
    const QSizeF covered = c.side == Side::Both ? QSizeF(scene->usableSize()) : owner->usableSize();
    EXPECT_EQ(map->rect().size(), covered);
    if (c.source == MapSource::SelectedMap) {
        // A moved map keeps its section, so the configuration has to equal the one made from the
        // same address. A new map has no earlier section to compare; there the print size has to
        // match the covered area.
        EXPECT_EQ(map->mapConfig(), KXLocrMapConfig::createFrom(QUrl(SECTION)));
        EXPECT_TRUE(scene->areas().filter(KXAreaTypeLegacyMap).isEmpty()) << "the map went into the background";
    } else {
        EXPECT_EQ(map->mapConfig().printSize(), covered);
    }
    EXPECT_EQ(steps(), 1);

    undo();
    EXPECT_TRUE(scene->areas().filter(KXAreaTypeLegacyMapBackground).isEmpty());
    // A moved map comes back as the same object that was selected; for a new map there was none
    // before, so the list has to be empty.
    EXPECT_EQ(scene->areas().filter(KXAreaTypeLegacyMap), selected ? KXAreaAbstractList{selected} : KXAreaAbstractList());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LocrMapBackground,
    ::testing::Values(LocrBackgroundCase{"NewOnTheLeftPage", MapSource::New, Side::Left},
                      LocrBackgroundCase{"NewOnTheRightPage", MapSource::New, Side::Right},
                      LocrBackgroundCase{"NewOnBothPages", MapSource::New, Side::Both},
                      LocrBackgroundCase{"SelectedMapOnTheLeftPage", MapSource::SelectedMap, Side::Left},
                      LocrBackgroundCase{"SelectedMapOnTheRightPage", MapSource::SelectedMap, Side::Right},
                      LocrBackgroundCase{"SelectedMapOnBothPages", MapSource::SelectedMap, Side::Both}),
    [](const auto& info) { return std::string(info.param.name); });

// A photo area is selected, which is the wrong type. The direct call reports this with false,
// while the command has no return value and is judged by the page and the undo stack.
TEST_F(BackgroundController, WithoutASelectedLegacyMapNothingGoesIntoTheBackground)
{
    KXAreaAbstract* photo = activePhotoArea(model->allScenes().at(1)->leftPage());
    EXPECT_FALSE(controller->moveLocrAreaToBackground(photo->page(), true));
    controller->currentLocrMap2BackgroundBoth();
    EXPECT_TRUE(model->allScenes().at(1)->areas().filter(KXAreaTypeLegacyMapBackground).isEmpty());
    EXPECT_EQ(steps(), 0);
}
