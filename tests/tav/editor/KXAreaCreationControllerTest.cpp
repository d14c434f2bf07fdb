/*
 * Drives area creation and deletion in the photo editor end to end and checks what ends up on the
 * pages. A shared fixture builds a fresh product of one double page, gives it to the editor
 * singleton and opens it there. Tests then place areas directly as a starting point, call the
 * creation controller or the editor's delete command, and read back page, rectangle, content and
 * selection. Many also count undo steps, because one user action must be one step, and several
 * undo it to see the old state return. Parameterized suites run the same check over a table of
 * cases.
 */
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXAreaCreationController.h"
#include "KXAreaFoto.h"
#include "KXAreaLocrMap.h"
#include "KXAreaText.h"
#include "KXEditorSettings.h"
#include "KXFotoAccess.h"
#include "KXTestVideo.h"
#include "KXTextFormatController.h"
#include "KXVideo.h"
#include "KXGraphicsGrid.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One double page of two pages of 3000 x 2000.
KXModel* product()
{
    auto* model = new KXModel();
    KXScene* scene = model->addScene();
    scene->addPage(2)->setSize(QSizeF(3000, 2000));
    scene->addPage(2)->setSize(QSizeF(3000, 2000));
    return model;
}
}

// The editor is a singleton that outlives each test, so everything a test hangs on it has to be
// taken off again in TearDown(). The model is new for every test, which is why page contents and
// undo steps start from the same point each time.
class AreaCreation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        model = product();
        editor->setModel(model);
        // scene() reads the model member, so this must come after the assignment above, and the
        // editor must already hold the model before it can go to one of its scenes.
        editor->pageNavigationController()->gotoScene(scene());
    }

    void TearDown() override
    {
        editor->setModel(nullptr);
        // Carries out pending deleteLater() calls at once, including any posted while the model
        // was being taken off. Without it such objects could live on into the next test. It
        // therefore has to follow setModel(nullptr).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    KXScene* scene() const { return model->firstScene(); }
    KXPage* left() const { return scene()->leftPage(); }
    KXPage* right() const { return scene()->rightPage(); }

    // Puts an area straight on the page, past the creation controller, so the starting point does
    // not depend on the code under test. It works on a locked page too. Tests that count steps
    // after using it clear the undo stack first, so that only the tested action is counted.
    // Without content the area stays empty.
    KXAreaAbstract* addArea(KXPage* page, int type, const QRectF& rect, const QString& content = QString())
    {
        KXAreaAbstract* area = page->addArea(type);
        area->setRect(rect);
        setShownContent(area, content);
        return area;
    }

    // Files that exist but hold no image: their preferred size is 1500 x 1000.
    KXFotoList fotos(int count)
    {
        KXFotoList result;
        for (int i = 0; i < count; ++i) {
            const QString path = QDir(folder.path()).filePath(QStringLiteral("foto-%1.jpg").arg(i));
            // Opening for writing creates the file, and the temporary QFile closes it at the end
            // of the statement, leaving zero bytes. A repeated call with the same index yields the
            // same path, so a test can call fotos() again just to learn a name.
            QFile(path).open(QIODevice::WriteOnly);
            result << KXFoto(path);
        }
        return result;
    }

    // Number of steps on the undo stack. A refused action must leave it at 0, and a compound
    // action must raise it by exactly one.
    int steps() const { return model->undoController()->steps(); }

    QTemporaryDir folder;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* model = nullptr;
    KXAreaCreationController creation;
};

namespace {
struct TiltCase
{
    int tilt;
    int rotation;
};
}

// Combines the fixture with a parameter, so each row of the table runs against its own fresh
// product.
class NewPhotoAreaOnTiltedDoublePage : public AreaCreation, public ::testing::WithParamInterface<TiltCase>
{
};

TEST_P(NewPhotoAreaOnTiltedDoublePage, IsTurnedAgainstTheTilt)
{
    // The tilt has to be set before the area is created, since the new area's angle is derived
    // from it.
    scene()->setTiltAngle(GetParam().tilt);

    KXAreaAbstract* area = creation.newArea(KXAreaTypePhoto, KXPhotoFunPosition());

    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->angle(), GetParam().rotation);
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{area});
}

// The expected angle is the tilt's opposite brought into one turn: 30 gives 360 - 30 = 330, -30
// gives 30, and 390 is one turn plus 30, so again 330. A full turn of 360 stays 360 while 0 stays
// 0; the comparison treats these two as different values.
INSTANTIATE_TEST_SUITE_P(Tilts, NewPhotoAreaOnTiltedDoublePage,
                         ::testing::Values(TiltCase{30, 330}, TiltCase{-30, 30}, TiltCase{360, 360}, TiltCase{0, 0},
                                           TiltCase{390, 330}));

TEST_F(AreaCreation, NewAreaWithoutSelectionTakesThePagesPlaceForNewAreasInOneUndoStep)
{
    KXAreaAbstract* area = creation.newArea(KXAreaTypeText, KXPhotoFunPosition(), QStringLiteral("Hallo"));

    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->page(), left());
    // The page is asked after the new area is already on it, so this holds only as long as that
    // area does not shift the place the page offers.
    EXPECT_EQ(area->rect(), left()->findRectForNewArea());
    EXPECT_EQ(shownContent(area), QStringLiteral("Hallo"));
    // Creating the area and filling in its text count as one step, so a single undo must remove
    // the area altogether and not just its text.
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_TRUE(left()->areas().isEmpty());
}

TEST_F(AreaCreation, NewAreaLandsBesideTheLastModifiableSelectedArea)
{
    KXAreaAbstract* beside = addArea(left(), KXAreaTypePhoto, QRectF(200, 300, 400, 500));
    // The area on the locked page is last in the selection, so taking simply the last one would
    // put the new area on the right page. The lock makes the search fall back to the one before
    // it.
    right()->setLocked(true);
    KXAreaAbstract* onLocked = addArea(right(), KXAreaTypePhoto, QRectF(50, 50, 100, 100));
    editor->selectAreas(KXAreaAbstractList{beside, onLocked});
    // Makes sure the locked area really is selected. If the selection had dropped it, the test
    // would pass without showing that it is skipped.
    ASSERT_EQ(editor->selectedAreas().size(), 2);

    KXAreaAbstract* area = creation.newArea(KXAreaTypeText, KXPhotoFunPosition(), QStringLiteral("Hallo"));

    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->page(), left());
    // The new area keeps the neighbour's size of 400 x 500 and is shifted by 100 both ways: 200 +
    // 100 = 300 and 300 + 100 = 400.
    EXPECT_EQ(area->rect(), QRectF(300, 400, 400, 500));
}

TEST_F(AreaCreation, TextAreaWithoutPositionAndTextIsRefused)
{
    // Neither a place nor a text is given. Either one is enough: a text without a place goes to
    // the page's own spot, and a frame without a text becomes an empty text area, as other tests
    // here check.
    EXPECT_EQ(creation.newArea(KXAreaTypeText, KXPhotoFunPosition(), QString()), nullptr);
    EXPECT_TRUE(scene()->areas().isEmpty());
    EXPECT_EQ(steps(), 0);
}

TEST_F(AreaCreation, NoPageThatTakesTheAreaGivesNoArea)
{
    // Both pages must be locked, because with one left open the controller could still find a page
    // for the photo.
    left()->setLocked(true);
    right()->setLocked(true);
    EXPECT_EQ(creation.newArea(KXAreaTypePhoto, KXPhotoFunPosition()), nullptr);
    EXPECT_EQ(steps(), 0);
}

namespace {
// One drop point with the corner expected for the second photo. The first photo is expected
// exactly at the drop point, so only the later ones show the cascade.
struct CascadeCase
{
    const char* name;
    QPointF drop;
    qreal rightMargin;
    QPointF second;
};
}

class Cascade : public AreaCreation, public ::testing::WithParamInterface<CascadeCase>
{
};

// 1500 x 1000 photos come out as 1000 x 667 on a page of 3000 x 2000.
TEST_P(Cascade, StepsRightAndDownAndFoldsBackAtTheUsableEdges)
{
    // The margins belong to the page and must be in place before the photos are created, because
    // the usable edge is reckoned from them.
    left()->setSafetyMargins(QMarginsF(0, 0, GetParam().rightMargin, 0));

    const KXAreaAbstractList areas = creation.createAndFill(fotos(3), KXPhotoFunPosition(left(), GetParam().drop));

    ASSERT_EQ(areas.size(), 3);
    // The height follows from the photo's shape: 1000 wide at 1500 x 1000 gives 666.7, expected as
    // the whole number 667.
    EXPECT_EQ(areas.at(0)->rect(), QRectF(GetParam().drop, QSizeF(1000, 667)));
    EXPECT_EQ(areas.at(1)->rect(), QRectF(GetParam().second, QSizeF(1000, 667)));
    // The third steps a third of the width (333.3) and half the height (333.5).
    const QPointF third = areas.at(2)->rect().topLeft();
    // Only a difference from the second corner is asked for, so this catches a third photo that
    // hides the second one exactly but does not pin down its place.
    EXPECT_NE(third, GetParam().second);
    EXPECT_EQ(shownContent(areas.at(0)), fotos(1).first().path());
}

// The second photo steps 300 right and 200 down: 100, 100 becomes 400, 300. Where that would cross
// an edge, the result is the furthest place that fits less the step. At the right edge 3000 - 1000
// - 300 = 1700, with a right margin of 200 it is 2800 - 1000 - 300 = 1500, and at the bottom 2000
// - 667 - 200 = 1133. Only the axis that overflows folds back. The lambda turns the row name into
// the test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Drops, Cascade,
    ::testing::Values(CascadeCase{"FreeRoom", {100, 100}, 0, {400, 300}},
                      CascadeCase{"RightEdge", {1800, 100}, 0, {1700, 300}},
                      CascadeCase{"RightSafetyMargin", {1600, 100}, 200, {1500, 300}},
                      CascadeCase{"BottomEdge", {100, 1200}, 0, {400, 1133}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaCreation, CreateAndFillOffAllPagesCreatesNothing)
{
    // A default position names no page. Unlike newArea(), which then looks for a page itself,
    // createAndFill() gives back an empty list.
    EXPECT_TRUE(creation.createAndFill(fotos(2), KXPhotoFunPosition()).isEmpty());
    EXPECT_TRUE(scene()->areas().isEmpty());
}

// One call treats its areas differently: the masked photo loses just the mask and keeps its
// picture, while the plain text area goes. Both changes share one step, so one undo has to bring
// back the mask and the area together.
TEST_F(AreaCreation, ClearOrDeleteTakesAMaskOffFirstAndDeletesTheRestInOneUndoStep)
{
    auto* masked = qobject_cast<KXAreaFoto*>(addArea(left(), KXAreaTypePhoto, QRectF(0, 0, 100, 100), QStringLiteral("/fotos/a.jpg")));
    masked->setMask(KXDesignElementID(QStringLiteral("herz")));
    KXAreaAbstract* plain = addArea(left(), KXAreaTypeText, QRectF(0, 0, 100, 100), QStringLiteral("Text"));
    model->undoController()->clearUndoStack();

    creation.clearOrDeleteAreas(KXAreaAbstractList{masked, plain});

    EXPECT_EQ(left()->areas(), KXAreaAbstractList{masked});
    EXPECT_FALSE(masked->hasMask());
    EXPECT_EQ(shownContent(masked), QStringLiteral("/fotos/a.jpg"));
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_EQ(left()->areas().size(), 2);
    EXPECT_TRUE(masked->hasMask());
}

// The template layer is what sets the background and the clipart apart from the user's own photo
// and text, which get none. With an empty selection the delete command must go by that mark and
// leave the unmarked areas and their content alone.
TEST_F(AreaCreation, DeleteWithNothingSelectedTakesOnlyTheThemeContentOffInOneUndoStep)
{
    const int themeLayer = 4;
    addArea(left(), KXAreaTypePhotoBackground, QRectF(0, 0, 3000, 2000), QStringLiteral("thema.jpg"))
        ->setTemplateLayer(themeLayer);
    addArea(right(), KXAreaTypeClipart, QRectF(0, 0, 500, 500), QStringLiteral("blume"))->setTemplateLayer(themeLayer);
    KXAreaAbstract* photo = addArea(left(), KXAreaTypePhoto, QRectF(100, 100, 900, 600), QStringLiteral("/fotos/urlaub.jpg"));
    KXAreaAbstract* text = addArea(right(), KXAreaTypeText, QRectF(100, 100, 900, 200), QStringLiteral("Sommer"));
    editor->graphicsPagesView()->setPageBundle(scene());
    editor->selectAreas({});
    model->undoController()->clearUndoStack();

    editor->removeCurrentlySelected();

    EXPECT_EQ(scene()->areas(), (KXAreaAbstractList{photo, text}));
    EXPECT_EQ(shownContent(photo), QStringLiteral("/fotos/urlaub.jpg"));
    EXPECT_EQ(shownContent(text), QStringLiteral("Sommer"));
    EXPECT_FALSE(scene()->hasThemeContent(124));
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_EQ(scene()->areas().size(), 4);
}

TEST_F(AreaCreation, DeleteWithNothingSelectedAndNoThemeContentChangesNothing)
{
    addArea(left(), KXAreaTypePhoto, QRectF(100, 100, 900, 600), QStringLiteral("/fotos/urlaub.jpg"));
    editor->graphicsPagesView()->setPageBundle(scene());
    editor->selectAreas({});
    model->undoController()->clearUndoStack();

    editor->removeCurrentlySelected();

    EXPECT_EQ(scene()->areas().size(), 1);
    // A command that found nothing to remove must not leave an empty step behind, or the user's
    // next undo would seem to do nothing.
    EXPECT_EQ(steps(), 0);
}

TEST_F(AreaCreation, DeleteOfSelectedAreasRemovesThemInOneUndoStep)
{
    KXAreaAbstract* photo = addArea(left(), KXAreaTypePhoto, QRectF(100, 100, 900, 600), QStringLiteral("/fotos/urlaub.jpg"));
    KXAreaAbstract* text = addArea(right(), KXAreaTypeText, QRectF(100, 100, 900, 200), QStringLiteral("Sommer"));
    model->undoController()->clearUndoStack();
    editor->selectAreas(KXAreaAbstractList{photo});

    editor->removeCurrentlySelected();

    EXPECT_EQ(scene()->areas(), KXAreaAbstractList{text});
    EXPECT_EQ(steps(), 1);
}

TEST_F(AreaCreation, DeleteWhileTextIsMarkedTakesOnlyThatText)
{
    auto* text = qobject_cast<KXAreaText*>(addArea(left(), KXAreaTypeText, QRectF(0, 0, 900, 200), QStringLiteral("Sommer am Meer")));
    editor->selectAreas(KXAreaAbstractList{text});
    // Words are marked only while the text is edited in place.
    editor->graphicsPagesView()->beginTextEditing(text, QPointF(10, 10));
    // The leading blank is part of the marked words, so exactly "Sommer" remains. The area is
    // selected as well, so this also shows that marked text takes precedence over deleting the
    // selected area.
    text->setSelectedText(QStringLiteral(" am Meer"));
    model->undoController()->clearUndoStack();

    editor->removeCurrentlySelected();
    editor->graphicsPagesView()->endTextEditing();

    EXPECT_EQ(left()->areas(), KXAreaAbstractList{text});
    EXPECT_EQ(shownContent(text), QStringLiteral("Sommer"));
    // Counted after editing has ended, so leaving the edit mode must not add a step of its own.
    EXPECT_EQ(steps(), 1);
}

TEST_F(AreaCreation, ClearOrDeleteOnlyEmptiesTheAreasOfALockedPage)
{
    KXAreaAbstract* kept = addArea(left(), KXAreaTypeText, QRectF(0, 0, 100, 100), QStringLiteral("Vorlage"));
    KXAreaAbstract* gone = addArea(right(), KXAreaTypeText, QRectF(0, 0, 100, 100), QStringLiteral("frei"));
    // Locked only after its area is in place and before the stack is cleared, so the lock itself
    // is not counted as a step.
    left()->setLocked(true);
    model->undoController()->clearUndoStack();

    creation.clearOrDeleteAreas(KXAreaAbstractList{kept, gone});

    EXPECT_EQ(scene()->areas(), KXAreaAbstractList{kept});
    EXPECT_TRUE(shownContent(kept).isEmpty());
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_EQ(shownContent(kept), QStringLiteral("Vorlage"));
    // The lists hold pointers, so undo has to put back the very same area object and not a copy of
    // it.
    EXPECT_EQ(right()->areas(), KXAreaAbstractList{gone});
}

// The logo is an area on the spine page and also a setting of the model. Deleting the area must
// switch that setting off as well, otherwise the two would disagree. The single undo has to switch
// it on again.
TEST_F(AreaCreation, DeletingTheSpineLogoSwitchesTheLogoOffInOneUndoStep)
{
    const int spinePageType = 0x40;
    KXPage* spine = model->addScene()->addPage(spinePageType);
    KXAreaAbstract* logo = addArea(spine, KXAreaTypeSpineLogo, QRectF(0, 0, 50, 200));
    model->undoController()->clearUndoStack();
    // Checks the starting point: if the model did not report a logo here, the later check that it
    // is gone would prove nothing.
    ASSERT_TRUE(model->hasSpineLogo());

    creation.clearOrDeleteAreas(KXAreaAbstractList{logo});

    EXPECT_FALSE(model->hasSpineLogo());
    EXPECT_TRUE(spine->areas().isEmpty());
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_TRUE(model->hasSpineLogo());
}

namespace {
// The field single tells whether the warning must speak of the only QR code. It is read only in
// rows that expect a warning, so its value has no effect in the others.
struct QRCase
{
    const char* name;
    int copies;
    int deleted;
    int warnings;
    bool single;
    // The preference "Warnung beim Löschen eines QR-Codes anzeigen".
    bool warningOn = true;
};
}

class QRCodeDeletion : public AreaCreation, public ::testing::WithParamInterface<QRCase>
{
};

TEST_P(QRCodeDeletion, WarnsOnlyWhenTheLastCopyGoes)
{
    // Answers each prompt with OK, so that the deletion goes ahead and the warning can be judged
    // from the recorded prompts afterwards.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Ok); });
    KXEditorSettings::instance()->setShowQRCodeDeletionWarning(GetParam().warningOn);
    KXAreaAbstractList copies;
    // All areas carry the same video and so count as copies of one code. They alternate between
    // the pages, the first on the left and the second on the right, so a copy on the other page
    // must be counted too.
    for (int i = 0; i < GetParam().copies; ++i)
        copies << addArea(i % 2 ? right() : left(), KXAreaTypeQRCode, QRectF(0, 0, 100, 100), QStringLiteral("v.mp4"));

    creation.clearOrDeleteAreas(copies.mid(0, GetParam().deleted));

    QList<KXPrompt> warnings;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts()) {
        // Other prompts may be recorded as well, so only the one with this dialog name is counted.
        if (prompt.objectName == QStringLiteral("DlgDeleteQRCode"))
            warnings << prompt;
    }
    // Stops the test on a wrong count, so that first() below is not called on an empty list.
    ASSERT_EQ(warnings.size(), GetParam().warnings);
    if (GetParam().warnings) {
        EXPECT_EQ(warnings.first().text.contains(QStringLiteral("den einzigen QR-Code dieses")), GetParam().single);
    }
    EXPECT_EQ(scene()->areas().size(), GetParam().copies - GetParam().deleted);
    // The settings object is shared by all tests, so the warning is switched on again for those
    // that follow.
    KXEditorSettings::instance()->setShowQRCodeDeletionWarning(true);
}

// Deleting one of two copies leaves the video reachable and gives no warning. Deleting both gives
// a single warning for the pair, not one per area. With the preference off the last copy goes
// without a prompt, yet the area is still deleted.
INSTANTIATE_TEST_SUITE_P(Cases, QRCodeDeletion,
                         ::testing::Values(QRCase{"OnlyCopy", 1, 1, 1, true}, QRCase{"OneOfTwo", 2, 1, 0, false},
                                           QRCase{"BothCopies", 2, 2, 1, false},
                                           QRCase{"OnlyCopyWithTheWarningSwitchedOff", 1, 1, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaCreation, DeletingTheActiveAreaIsOneUndoStep)
{
    KXAreaAbstract* area = addArea(left(), KXAreaTypePhoto, QRectF(0, 0, 100, 100));
    model->undoController()->clearUndoStack();
    editor->selectAreas(KXAreaAbstractList{area});

    creation.deleteArea();

    EXPECT_TRUE(left()->areas().isEmpty());
    EXPECT_EQ(steps(), 1);
}

// The map replaces the empty photo area instead of being put beside it: same page, same rectangle,
// same decoration. The filled photo on the left page is there to show that it stays out of the
// choice.
TEST_F(AreaCreation, TileMapTakesThePlaceAndDecorationOfASelectedEmptyPhotoAreaInOneUndoStep)
{
    KXAreaAbstract* empty = addArea(right(), KXAreaTypePhoto, QRectF(100, 200, 800, 600));
    empty->setDecoration(KXAreaDecoration(KXBorderConfig(), KXShadowConfig(), 0.5));
    addArea(left(), KXAreaTypePhoto, QRectF(0, 0, 100, 100), QStringLiteral("voll.jpg"));
    editor->selectAreas(KXAreaAbstractList{empty});
    model->undoController()->clearUndoStack();

    KXAreaAbstract* map = creation.newOsmArea();

    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->areaType(), KXAreaTypeTileMap);
    EXPECT_EQ(map->page(), right());
    EXPECT_EQ(map->rect(), QRectF(100, 200, 800, 600));
    // The replaced area is off the page but can still be read here, because undo has to be able to
    // bring this same object back, as the last check shows.
    EXPECT_EQ(map->decoration(), empty->decoration());
    EXPECT_EQ(right()->areas(), KXAreaAbstractList{map});
    EXPECT_EQ(steps(), 1);
    model->undoController()->undo();
    EXPECT_EQ(right()->areas(), KXAreaAbstractList{empty});
}

// Margins are given as left, top, right, bottom, so the usable room starts at 10, 20 and measures
// 3000 - 10 - 30 = 2960 by 2000 - 20 - 40 = 1940. The section is made exactly that size, so the
// map's configuration can be compared with it as a whole.
TEST_F(AreaCreation, LegacyMapAskedForByTypeTakesTheGivenSectionOverTheFirstPageInOneUndoStep)
{
    left()->setSafetyMargins(QMarginsF(10, 20, 30, 40));
    const KXLocrMapConfig section(KXGeoPositionRect(KXGeoPosition(50.3, 8.0), KXGeoPosition(49.8, 8.9)),
                                  QSizeF(2960, 1940), QString());
    model->undoController()->clearUndoStack();

    auto* map = qobject_cast<KXAreaLocrMap*>(
        creation.newArea(KXAreaTypeLegacyMap, KXPhotoFunPosition(), QString(), section));

    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->page(), left());
    EXPECT_EQ(map->rect(), QRectF(10, 20, 2960, 1940));
    EXPECT_EQ(map->mapConfig(), section);
    EXPECT_EQ(steps(), 1);
}

// Tries both ways in: a given place with an empty photo area to replace, and no place at all. In
// the first the empty area must survive, so the refusal has to come before anything is removed.
TEST_F(AreaCreation, NoLegacyMapWhereNoPageTakesOne)
{
    const KXLocrMapConfig section(KXGeoPositionRect(KXGeoPosition(50.3, 8.0), KXGeoPosition(49.8, 8.9)),
                                  QSizeF(100, 100), QString());
    KXAreaAbstract* empty = addArea(left(), KXAreaTypePhoto, QRectF(0, 0, 100, 100));
    left()->setLocked(true);
    right()->setLocked(true);
    model->undoController()->clearUndoStack();

    EXPECT_EQ(creation.buildLocrMap(KXPhotoFunPosition(left(), QRectF(0, 0, 100, 100), 0), section,
                                    KXGPXTrackSelection(), empty),
              nullptr);
    EXPECT_EQ(creation.buildLocrMap(KXPhotoFunPosition(), section, KXGPXTrackSelection(), nullptr), nullptr);
    EXPECT_EQ(left()->areas(), KXAreaAbstractList{empty});
    EXPECT_EQ(steps(), 0);
}

// With no empty photo area selected the map falls back to the first page, in the same room of 2960
// x 1940 inside the margins that the legacy map gets.
TEST_F(AreaCreation, TileMapWithoutEmptyPhotoAreaCoversTheFirstPageInsideItsMargins)
{
    left()->setSafetyMargins(QMarginsF(10, 20, 30, 40));

    KXAreaAbstract* map = creation.newOsmArea();

    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->page(), left());
    EXPECT_EQ(map->rect(), QRectF(10, 20, 2960, 1940));
}

namespace {
enum class Item { Photo, ShortVideo, LongVideo, MapPreview };

struct ItemCase
{
    const char* name;
    Item item;
    bool qrCodesAllowed;
    // The kind of the area handed back, and whether a QR code area links it.
    int areaType;
    bool qrCode;
};
}

class CreatedForItem : public AreaCreation, public ::testing::WithParamInterface<ItemCase>
{
protected:
    // Makes a real file for the kind asked for, since the controller tells the kinds apart by what
    // lies on disk and not by a flag.
    KXFoto item(Item kind)
    {
        switch (kind) {
        case Item::ShortVideo:
            return KXFoto(KXTestVideo::make(QDir(folder.path()), QStringLiteral("kurz.mp4")));
        case Item::LongVideo:
            // One second over the limit, the shortest whole-second length that is too long to
            // transfer.
            return KXFoto(KXTestVideo::make(QDir(folder.path()), QStringLiteral("lang.mp4"),
                                            int(KXVideo::MAX_TRANSFER_SECONDS) + 1));
        case Item::MapPreview: {
            const KXFoto preview = fotos(1).first();
            // The map preview is an ordinary photo file accompanied by a configuration file at the
            // path KXFotoAccess names for it. That second file is the only difference from the
            // plain photo case. It is closed and written out when the QFile goes out of scope on
            // return.
            QFile section(KXFotoAccess::locrMapConfigFile(preview));
            section.open(QIODevice::WriteOnly);
            section.write("https://print.example/map?north=50.5&west=8.1&south=49.9&east=8.9");
            return preview;
        }
        case Item::Photo:
            break;
        }
        return fotos(1).first();
    }
};

TEST_P(CreatedForItem, EachKindOfItemGetsTheAreasThatShowIt)
{
    const ItemCase& c = GetParam();
    model->setQrCodeAllowed(c.qrCodesAllowed);
    const KXFoto foto = item(c.item);
    ASSERT_TRUE(foto.isValid());

    const KXAreaAbstractList created = creation.createAndFill({foto}, KXPhotoFunPosition(left(), QPointF(400, 300)));

    // Only the area that shows the item is handed back. A QR code made along with it is not in
    // this list and has to be looked up among the scene's areas.
    ASSERT_EQ(created.size(), 1);
    KXAreaAbstract* area = created.first();
    EXPECT_EQ(area->areaType(), c.areaType);
    EXPECT_EQ(area->rect().topLeft(), QPointF(400, 300));
    const KXAreaAbstractList codes = scene()->areas().filter(KXAreaTypeQRCode);
    EXPECT_EQ(codes.size(), c.qrCode ? 1 : 0);
    EXPECT_EQ(scene()->areas().size(), c.qrCode ? 2 : 1) << "nothing else is left on the pages";
    if (c.item == Item::ShortVideo || c.item == Item::LongVideo) {
        // The photo area shows a frame of the video, not the video file.
        EXPECT_TRUE(area->foto().isValid());
        EXPECT_NE(area->foto().path(), foto.path());
    }
    if (c.qrCode) {
        EXPECT_EQ(codes.first()->page(), left());
        EXPECT_EQ(codes.first()->rect().topLeft(), QPointF(400, 300));
        // The frame lands where the code is: the code stays on top, or it would print hidden.
        EXPECT_EQ(left()->areas().last(), codes.first());
    }
}

// The two short video rows differ only in whether the product allows QR codes, and the long video
// differs from the first only in length. Each of these obstacles drops the code but keeps the
// photo area with the frame.
INSTANTIATE_TEST_SUITE_P(
    Items, CreatedForItem,
    ::testing::Values(ItemCase{"Photo", Item::Photo, true, KXAreaTypePhoto, false},
                      ItemCase{"VideoWithItsQRCode", Item::ShortVideo, true, KXAreaTypePhoto, true},
                      ItemCase{"VideoWhereTheProductTakesNoQRCodes", Item::ShortVideo, false, KXAreaTypePhoto, false},
                      ItemCase{"VideoTooLongToTransfer", Item::LongVideo, true, KXAreaTypePhoto, false},
                      ItemCase{"LegacyMapPreviewBecomesAMap", Item::MapPreview, true, KXAreaTypeLegacyMap, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The text format for the next text lives in a shared controller, so it is put back to a default
// one here. Otherwise the underline switched on by one test would reach into the next.
class NewTextArea : public AreaCreation
{
protected:
    void TearDown() override
    {
        KXTextFormatController::instance()->setCurrentTextFormat(KXTextFormat());
        AreaCreation::TearDown();
    }
};

// A new text is centred in 18 points and is selected, as one step; the
// underline switched on for the next text is for an empty one only.
// While the golden-section lines show, a photo placed near one starts on it.
TEST_F(AreaCreation, APhotoPlacedNearAShownGoldenSectionLineStartsOnIt)
{
    KXEditorSettings* settings = KXEditorSettings::instance();
    const bool shown = settings->showGoldenSection();
    settings->setShowGoldenSection(true);
    // Built while the setting is on, so that the lines are there to be read. The point is taken 10
    // right of and 10 above a crossing, so both axes have to snap, each in its own direction. The
    // second pass uses the same point with the lines hidden, and there the photo must stay where
    // it was dropped.
    const KXGraphicsGrid grid(scene());
    ASSERT_FALSE(grid.verticalLines().isEmpty());
    ASSERT_FALSE(grid.horizontalLines().isEmpty());
    const QPointF onLines(grid.verticalLines().first(), grid.horizontalLines().first());
    const QPointF near = onLines + QPointF(10, -10);
    for (const bool show : {true, false}) {
        settings->setShowGoldenSection(show);

        const KXAreaAbstractList created = creation.createAndFill(fotos(1), KXPhotoFunPosition(left(), near));

        ASSERT_EQ(created.size(), 1);
        EXPECT_EQ(created.first()->rect().topLeft(), show ? onLines : near) << show;
    }
    // Puts back the value found at the start, as the settings are shared with the other tests.
    settings->setShowGoldenSection(shown);
}

TEST_F(NewTextArea, IsCentredIn18PointsAndTakesTheUnderlineOnlyWhenEmpty)
{
    KXTextFormat format;
    QFont font = format.font();
    font.setUnderline(true);
    format.setFont(font);
    KXTextFormatController::instance()->setCurrentTextFormat(format);

    auto* text = qobject_cast<KXAreaText*>(creation.newArea(
        KXAreaTypeText, KXPhotoFunPosition(left(), QRectF(500, 500, 1000, 300), 0), QStringLiteral("Hallo")));

    ASSERT_TRUE(text);
    EXPECT_EQ(text->textFormat().font().pointSize(), 18);
    EXPECT_FALSE(text->textFormat().font().underline());
    // Masks out the vertical bits, so only the horizontal alignment is compared.
    EXPECT_EQ(text->textFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{text});
    EXPECT_EQ(steps(), 1);
}

// The frame drawn with the text tool: the new text fills it, empty, with
// the underline switched on for the next text.
TEST_F(NewTextArea, AskedForInAFrameWithoutTextFillsTheFrameEmpty)
{
    KXTextFormat format;
    QFont font = format.font();
    font.setUnderline(true);
    format.setFont(font);
    KXTextFormatController::instance()->setCurrentTextFormat(format);
    const QRectF frame(600, 400, 1200, 300);

    // The frame is what makes an empty text acceptable here; without a place the same call is
    // refused. It lies on the right page, so falling back to the first page would be noticed.
    auto* text = qobject_cast<KXAreaText*>(
        creation.newArea(KXAreaTypeText, KXPhotoFunPosition(right(), frame, 0), QString()));

    ASSERT_TRUE(text);
    EXPECT_EQ(text->page(), right());
    EXPECT_EQ(text->rect(), frame);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_TRUE(text->textFormat().font().underline());
    EXPECT_EQ(editor->selectedAreas(), KXAreaAbstractList{text});
    EXPECT_EQ(steps(), 1);
}
