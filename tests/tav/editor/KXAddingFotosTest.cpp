/*
 * Follows photos and videos on their way into the editor: added by call, dropped on the storyboard
 * or on a map, merged into a collage, or handed to the assistant while it runs. The fixture
 * switches automatic layout off and makes real files in a temporary folder. Each test sets up
 * areas, performs one editor action and then compares the areas, the recorded prompts or the
 * number of undo steps. Several tests undo the action again, to show that one step brings the old
 * state back.
 */
#include "KXPromptScript.h"
#include "KXActionRegistry.h"
#include "KXFotoFiles.h"
#include "KXAreaFoto.h"
#include "KXAreaOsm.h"
#include "KXAutoBookController.h"
#include "KXFotiliModel.h"
#include "KXAutoLayoutController.h"
#include "KXEditorAreaFixture.h"
#include "KXEditorSettings.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoSelectionController.h"
#include "KXContentControllerRegistry.h"
#include "KXDragAndDropController.h"
#include "KXPageNavigationController.h"
#include "KXSceneListModel.h"
#include "KXTestVideo.h"
#include "KXWarningCapture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

namespace {
const QString MANY_FOTOS_DIALOG = QStringLiteral("ManyFotosTargetSelectionDialog");
}

class AddingFotos : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        // Automatic layout off, setting and all: a drop beside areas makes new ones.
        KXEditorSettings::instance()->setAutoLayoutEnabled(false);
        editor->autoLayoutController()->setActive(false);
    }

    // Existing files, as the photo checks keep only those.
    KXFotoList fotos(int count)
    {
        // The counter gives each call its own prefix, foto-1, foto-2 and so on, so a later call
        // does not overwrite the files of an earlier one in the same folder.
        return makeFotoFiles(folder.path(), count, QStringLiteral("foto-%1").arg(++myCounter));
    }


    // Keeps the order of the list and gives an entry for each area, so the result can be compared
    // with the expected paths as a whole.
    QStringList contents(const KXAreaAbstractList& areas) const
    {
        QStringList result;
        for (KXAreaAbstract* each : areas)
            result << shownContent(each);
        return result;
    }

    // Deletes itself and the photos with the fixture, so the paths are good only for the length of
    // one test.
    QTemporaryDir folder;
    int myCounter = 0;
};

namespace {
enum class Expect { FillsTheSelectedArea, DropsOnThePage, FillsFromTheFirstArea };
struct AddCase
{
    // Becomes part of the test's name, so it may hold letters and digits only.
    const char* name;
    int photos;
    bool selectSecondArea;
    bool designTemplate;
    Expect expect;
};
}

class AddFotos : public AddingFotos, public ::testing::WithParamInterface<AddCase>
{
};

TEST_P(AddFotos, FillAreasOrDropOnTheFirstUsablePage)
{
    const AddCase& c = GetParam();
    // Both areas start out empty, so any content found in them later comes from the added photos.
    KXAreaAbstract* first = area(left, {10, 10, 200, 200});
    KXAreaAbstract* second = area(left, {300, 10, 200, 200});
    scene->setContainsDesignTemplate(c.designTemplate);
    if (c.selectSecondArea)
        select({second});
    QApplication::clipboard()->setText(QStringLiteral("Notiz des Nutzers"));
    const KXFotoList added = fotos(c.photos);
    // Counted after the setup, so that the difference belongs to addFotos() alone.
    const int steps = undoSteps();

    editor->addFotos(added);

    EXPECT_EQ(undoSteps(), steps + 1);
    // Adding never puts anything on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Notiz des Nutzers"));
    switch (c.expect) {
    case Expect::FillsTheSelectedArea:
        EXPECT_EQ(shownContent(second), added.first().path());
        EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{second});
        break;
    case Expect::FillsFromTheFirstArea:
        EXPECT_EQ(shownContent(first), added.first().path());
        // With two photos the second area takes the second one. With a single photo it has to stay
        // empty.
        EXPECT_EQ(shownContent(second), c.photos > 1 ? added.at(1).path() : QString());
        EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{first});
        break;
    case Expect::DropsOnThePage:
        // A new area of its own; the empty ones stay as they are.
        EXPECT_TRUE(scene->areas().withContent().size() == 1 && shownContent(first).isEmpty() &&
                    shownContent(second).isEmpty());
        EXPECT_EQ(contents(scene->areas().withContent()), QStringList{added.first().path()});
        break;
    }
}

// One photo goes to the selected area, or onto the page when nothing is selected. A design
// template or a second photo makes the filling start at the first area instead.
INSTANTIATE_TEST_SUITE_P(Cases, AddFotos,
                         ::testing::Values(AddCase{"OnePhotoAreaSelected", 1, true, false, Expect::FillsTheSelectedArea},
                                           AddCase{"OnePhotoNothingSelected", 1, false, false, Expect::DropsOnThePage},
                                           AddCase{"OnePhotoDesignTemplate", 1, false, true,
                                                   Expect::FillsFromTheFirstArea},
                                           AddCase{"TwoPhotosNothingSelected", 2, false, false,
                                                   Expect::FillsFromTheFirstArea}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddingFotos, WithoutAUsablePageNothingIsPlacedAndAWarningIsLogged)
{
    // The two pages drop out for different reasons, one being unusable and the other locked, so
    // both conditions are needed for the warning.
    left->setUsable(false);
    right->setLocked(true);
    KXWarningCapture capture;

    editor->addFotos(fotos(1));

    EXPECT_TRUE(scene->areas().isEmpty());
    EXPECT_TRUE(capture.warnings().contains(QStringLiteral("Keine geeignete Seite zum Einfügen gefunden.")));
}

TEST_F(AddingFotos, WhileTheAssistantRunsOnlyTheAssistantTakesThePhotos)
{
    KXAreaAbstract* empty = area(left, {10, 10, 200, 200});
    const KXFotoList added = fotos(2);
    // Started only after the area and the files exist, so the photos added next are the first
    // thing to happen within the run.
    editor->autoBookController()->setRunning(true);

    editor->addFotos(added);

    EXPECT_TRUE(shownContent(empty).isEmpty());
    // Still just the empty area from above: nothing was filled and nothing new was created beside
    // it.
    EXPECT_EQ(scene->areas().size(), 1);
    EXPECT_EQ(editor->autoBookController()->fotiliModel()->fotos(), added);
    // Within the run: its end empties the undo history.
    undo();
    EXPECT_TRUE(editor->autoBookController()->fotiliModel()->fotos().isEmpty());
    editor->autoBookController()->setRunning(false);
}

namespace {
struct AddingStoryboardCase
{
    const char* name;
    int photos;
    bool asksForTargets;
};
}

class StoryboardDrop : public AddingFotos, public ::testing::WithParamInterface<AddingStoryboardCase>
{
};

TEST_P(StoryboardDrop, FillsAnEmptyAreaUnlessManyPhotosGoToABook)
{
    KXAreaAbstract* empty = area(right, {10, 10, 200, 200});
    const KXFotoList dropped = fotos(GetParam().photos);
    KXStoryBoardData storyboard = editor->pageNavigationController()->permanentStoryBoardData();
    ASSERT_TRUE(storyboard.model);
    QMimeData data;
    QList<QUrl> urls;
    for (const KXFoto& foto : dropped)
        urls << QUrl::fromLocalFile(foto.path());
    data.setUrls(urls);

    // Through the storyboard's own drop, onto its first double page.
    ASSERT_TRUE(storyboard.model->dropMimeData(&data, Qt::CopyAction, -1, 0, storyboard.model->index(0)));
    QCoreApplication::processEvents(); // the photos are placed after the drop event

    EXPECT_EQ(KXPromptScript::promptsNamed(MANY_FOTOS_DIALOG).size(), GetParam().asksForTargets ? 1 : 0);
    EXPECT_EQ(shownContent(empty), GetParam().asksForTargets ? QString() : dropped.first().path());
}

// The limit lies between the two cases: four photos go straight into the empty area, while five on
// a book bring up the choice of targets and leave the area empty until it is answered.
INSTANTIATE_TEST_SUITE_P(Cases, StoryboardDrop,
                         ::testing::Values(AddingStoryboardCase{"FourPhotosFillTheArea", 4, false},
                                           AddingStoryboardCase{"FivePhotosOnABookGoBesideTheAreas", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class Collage : public AddingFotos
{
protected:
    void SetUp() override
    {
        AddingFotos::SetUp();
        KXEditorSettings::instance()->setAdjustBoxesToFotos(0, 1);
        const KXFotoList shown = fotos(3);
        onLeft = area(left, {10, 10, 300, 300}, KXAreaTypePhoto, shown.at(0).path());
        // Across the fold: it lies on the left page and reaches into the right one.
        acrossTheFold = area(left, {800, 100, 400, 300}, KXAreaTypePhoto, shown.at(1).path());
        onRight = area(right, {500, 500, 300, 300}, KXAreaTypePhoto, shown.at(2).path());
        select({onLeft, acrossTheFold});
    }

    // Picks the collage question by its title, so other recorded prompts do not disturb the count.
    QList<KXPrompt> collagePrompts() const
    {
        QList<KXPrompt> result;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            if (prompt.title == QStringLiteral("Collage erstellen"))
                result << prompt;
        return result;
    }

    KXAreaAbstract* onLeft = nullptr;
    KXAreaAbstract* acrossTheFold = nullptr;
    // Not part of the selection, but on the page that the area across the fold reaches into.
    KXAreaAbstract* onRight = nullptr;
};

TEST_F(Collage, ASelectionAcrossTheFoldAsksForThePageAndCancelChangesNothing)
{
    const KXAreaAbstractList before = scene->areas();
    const int steps = undoSteps();

    // No answer is scripted in this test, so the question counts as cancelled.
    editor->makeCollageFromSelectedFotos();

    const QList<KXPrompt> asked = collagePrompts();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().text, QStringLiteral("Auf welcher Seite soll die Collage erstellt werden?"));
    QList<std::pair<int, QString>> offered;
    for (const KXPromptChoice& choice : asked.first().choices)
        offered.append({choice.value, choice.label});
    // Compares values and labels in the order offered, since the value is what tells the pages
    // apart once a button is chosen.
    EXPECT_EQ(offered, (QList<std::pair<int, QString>>{{1, QStringLiteral("auf der rechten Seite")},
                                                        {2, QStringLiteral("auf der linken Seite")},
                                                        {3, QStringLiteral("auf beiden Seiten")}}));
    EXPECT_EQ(scene->areas(), before);
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(Collage, BothPagesMakeOneCollageOverTheDoublePageUndoneInOneStep)
{
    const KXAreaAbstractList before = scene->areas();
    // Taken before the collage, which has to add exactly one step although it removes three areas
    // and creates two.
    const int steps = undoSteps();
    KXPromptScript::answerWithChoice(QStringLiteral("auf beiden Seiten"));

    editor->makeCollageFromSelectedFotos();

    // The selected photos share the double page; every old photo area went.
    const KXAreaAbstractList now = scene->areas();
    for (KXAreaAbstract* old : before)
        EXPECT_FALSE(now.contains(old));
    QStringList placed = contents(now);
    // Both lists are sorted because the test does not care which photo ends up on which page.
    placed.sort();
    // The old areas have left the scene but can still be read, and undo() below brings back these
    // same objects.
    QStringList expected{shownContent(onLeft), shownContent(acrossTheFold)};
    expected.sort();
    EXPECT_EQ(placed, expected);
    EXPECT_TRUE(left->areas().size() == 1 && right->areas().size() == 1);
    EXPECT_EQ(undoSteps(), steps + 1);
    // Making the collage has to leave this setting at the 0 that SetUp() gave it.
    EXPECT_EQ(KXEditorSettings::instance()->adjustBoxesToFotos(1), 0);

    undo();
    // Compares pointers, so undo has to restore the original areas themselves and not copies of
    // them. The next line checks that the unselected area is back on its page.
    EXPECT_EQ(scene->areas(), before);
    EXPECT_EQ(onRight->page(), right);
}

TEST_F(Collage, ASelectionOnOnePageMakesTheCollageThereWithoutAsking)
{
    select({onLeft});
    const KXFotoList second = fotos(1);
    KXAreaAbstract* more = area(left, {10, 400, 300, 300}, KXAreaTypePhoto, second.first().path());
    select({onLeft, more});
    // Moves the third area wholly onto the left page, so that no area there reaches across the
    // fold any more.
    acrossTheFold->setRect({100, 700, 200, 200});

    editor->makeCollageFromSelectedFotos();

    EXPECT_TRUE(collagePrompts().isEmpty());
    // Three photo areas were on the left page before. The two selected photos make up the collage,
    // and the unselected one is gone.
    EXPECT_EQ(left->areas().size(), 2);
    EXPECT_EQ(right->areas(), KXAreaAbstractList{onRight});
}

TEST_F(AddingFotos, PhotosDroppedOnAMapOfferTheDropMenuAndForgetTheDropAfterwards)
{
    KXAreaAbstract* map = area(left, {100, 100, 400, 300}, KXAreaTypeTileMap);
    KXAreaAbstract* photo = area(right, {100, 100, 200, 200}, KXAreaTypePhoto);
    // Kept as values, because the swap changes the areas themselves.
    const QRectF mapBefore = map->rectInModel(), photoBefore = photo->rectInModel();
    select({photo});
    // Photos from outside may swap places with the active photo area.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::entered(QStringLiteral("Karte und Foto tauschen")); });

    // The centre of the map is used as the drop point, so the map is certain to be the target.
    editor->graphicsPagesView()->dropFotos({QUrl::fromLocalFile(fotos(1).first().path())},
                                           map->rectInModel().center());

    EXPECT_EQ(map->rectInModel(), photoBefore);
    EXPECT_EQ(photo->rectInModel(), mapBefore);
    // A remembered target would point to an area that may be deleted later, so it has to be
    // cleared once the drop is done.
    EXPECT_FALSE(editor->dragAndDropController()->lastTargetArea());
    undo();
    EXPECT_EQ(map->rectInModel(), mapBefore);
}

TEST_F(AddingFotos, VideosTooLongForTheOrderServerAreNamedOnceWhenAdded)
{
    const QString longVideo = KXTestVideo::make(QDir(folder.path()), QStringLiteral("lang.mp4"), 301);
    const QString shortVideo = KXTestVideo::make(QDir(folder.path()), QStringLiteral("kurz.mp4"), 2);
    // Stops here if either file could not be made, as the list of names below would then say
    // nothing about length.
    ASSERT_FALSE(longVideo.isEmpty() || shortVideo.isEmpty());
    // During a run the photos and videos go to the assistant, so no areas or pages are needed
    // here.
    editor->autoBookController()->setRunning(true);

    editor->addFotos({KXFoto(longVideo), KXFoto(shortVideo)});
    editor->autoBookController()->setRunning(false);

    QStringList named;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        if (prompt.kind == KXPrompt::Information)
            named << prompt.details;
    // A list of one entry shows two things: the long video is named a single time, and the short
    // one is not named at all.
    EXPECT_EQ(named, QStringList{QStringLiteral("lang.mp4")});
}

TEST_F(AddingFotos, FindingSimilarPhotosStartsFromTheOriginalOfTheActivePhotoArea)
{
    // Original and edited photo lie in different folders, so the folder shown by the dialog tells
    // which of the two the search started from.
    QTemporaryDir originals;
    const KXFoto original = makeFotoFiles(originals.path(), 1).first();
    const KXFoto edited = fotos(1).first();
    KXFotoParentChildRelationshipRegistry::instance()->add(original, edited);
    select({area(left, {10, 10, 200, 200}, KXAreaTypePhoto, edited.path())});
    QString startFolder;
    // Notes the folder while the dialog still exists and then cancels, so no search is carried
    // out. The variable is captured by reference and read after the call.
    KXRequest::setAnswerer([&startFolder](const KXPrompt& prompt) {
        if (prompt.objectName == QStringLiteral("similarPhotosDialog"))
            startFolder = prompt.dialog->findChild<QComboBox*>(QStringLiteral("selectDirectoryComboBox"))->currentText();
        return KXPromptAnswer::cancelled();
    });

    editor->findSimilarImages();
    // The registry is shared by the whole process. It is emptied before the check so that the pair
    // does not reach later tests.
    KXFotoParentChildRelationshipRegistry::instance()->removeAll();

    EXPECT_EQ(startFolder, QDir(originals.path()).absolutePath());
}
