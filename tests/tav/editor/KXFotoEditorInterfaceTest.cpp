/*
 * Drives the photo editor through its binding to the main window and to the areas of a product. A
 * pool of photos opens the editor, which takes over the window's central stack until it is left,
 * and the window must then show what it showed before. Each pool item can carry a location such as
 * "area:17", by which an edited photo finds the area that takes it. Further tests cover how an
 * edit fits into undo and how the adventure view opens from the same kind of pool.
 */
#include "KXApplicationController.h"
#include "KXContentEditFixture.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidgetManager.h"
#include "KXFotoAccess.h"
#include "KXFotoEditorController.h"
#include "KXFotoListRegistry.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXStoryboardDockWidgetManager.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QStackedWidget>

class FotoEditorBinding : public KXContentEditFixture
{
protected:
    KXFotoEditorWidget* photoEditor() const { return binding()->editor(); }
    QStackedWidget* stack() const { return KXApplicationController::instance()->mainEditorStack(); }
    // Builds the pool from areas instead of bare photos: the location with the area's id is what
    // later leads an edit back to its area. The index current selects the photo that the editor
    // starts with.
    KXFotoEditPool poolOf(const QList<KXAreaAbstract*>& areas, int current) const
    {
        QList<KXFotoEditPoolItem> items;
        for (KXAreaAbstract* shown : areas)
            items << KXFotoEditPoolItem(shown->foto(), QUrl(QStringLiteral("area:%1").arg(shown->areaId())));
        return KXFotoEditPool::createForEditor(items, current);
    }
};

TEST_F(FotoEditorBinding, APoolShowingAVideoHandsTheVideoOnAndLeavesTheWindowAlone)
{
    const KXFoto clip = video(QStringLiteral("clip.mp4"));
    QWidget* shown = stack()->currentWidget();
    // Both spies must exist before gotoEditor, as a spy records only what is emitted after its
    // creation.
    QSignalSpy videos(binding(), &KXFotoEditorInterface::editExplorerVideo);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    // Index 1 makes the clip the current item, so the editable picture beside it must not be
    // enough to open the editor.
    binding()->gotoEditor(KXFotoEditPool({picture(QStringLiteral("a.png")), clip}, 1), KXFotoEditorConfig(1));

    ASSERT_EQ(videos.count(), 1);
    EXPECT_EQ(videos.first().first().value<KXFoto>(), clip);
    EXPECT_FALSE(binding()->isEditing());
    EXPECT_EQ(stack()->currentWidget(), shown);
    EXPECT_TRUE(logged.isEmpty());
}

TEST_F(FotoEditorBinding, APoolWithoutEditablePhotosDoesNotSwitchTheWindow)
{
    QWidget* shown = stack()->currentWidget();
    binding()->gotoEditor(KXFotoEditPool({KXFoto(QStringLiteral("/nowhere/gone.jpg"))}, 0), KXFotoEditorConfig(1));
    EXPECT_FALSE(binding()->isEditing());
    EXPECT_EQ(stack()->currentWidget(), shown);
}

// One state of the window before the editor opens; the same values are expected again after it
// closes.
struct WindowCase
{
    KXProgramModeID mode;
    bool detailsVisible;
    bool modified;
};

class FotoEditorWindow : public FotoEditorBinding, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(FotoEditorWindow, EnteringAndLeavingRestoreWhatTheWindowShowed)
{
    KXApplicationController* application = KXApplicationController::instance();
    application->changeTo(GetParam().mode);
    KXMainWindow* window = KXMainWindow::instance();
    window->show();
    // Qt shows the modified mark at "[*]", and windowTitle() returns the text with the placeholder
    // still in it. The comparison after leaving therefore covers the raw title, and the modified
    // flag is checked apart from it.
    window->setWindowTitle(QStringLiteral("Mein Projekt[*]"));
    window->setWindowModified(GetParam().modified);
    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    docks->showDockWidgets({KXDockWidgetManager::LeftDockContainer, KXDockWidgetManager::LeftDock,
                            KXDockWidgetManager::ToolBox});
    KXDetailsDockWidgetManager::instance()->setVisible(GetParam().detailsVisible);
    KXStoryboardDockWidgetManager::instance()->setVisible(true);
    // Stops here if the dock did not take the wanted state, since the comparison after leaving
    // would then prove nothing.
    ASSERT_EQ(KXDetailsDockWidgetManager::instance()->isVisible(), GetParam().detailsVisible);
    // Taken after all docks are arranged and right before entering, so that it is the state that
    // leaving has to bring back.
    const auto visibleDocks = docks->visibleDockWidgets();
    QWidget* before = stack()->currentWidget();
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    binding()->gotoEditor(KXFotoEditPool({picture(QStringLiteral("a.png")), picture(QStringLiteral("b.png"))}, 0),
                          KXFotoEditorConfig(1));

    ASSERT_TRUE(binding()->isEditing());
    EXPECT_EQ(stack()->currentWidget(), photoEditor());
    EXPECT_TRUE(docks->visibleDockWidgets().isEmpty());
    EXPECT_FALSE(KXDetailsDockWidgetManager::instance()->isVisible());
    EXPECT_FALSE(window->menuBar()->isEnabled());
    QStringList lines;
    // A spy entry is the argument list of one emission; its first argument is the logged line.
    for (const QList<QVariant>& line : logged)
        lines << line.first().toString();
    EXPECT_TRUE(lines.contains(QStringLiteral("FOTOEDITOR ACTION:enter FOTOPOOLCOUNT:2")));

    photoEditor()->quitEditor();

    EXPECT_FALSE(binding()->isEditing());
    EXPECT_EQ(stack()->currentWidget(), before);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Mein Projekt[*]"));
    EXPECT_EQ(window->isWindowModified(), GetParam().modified);
    EXPECT_EQ(KXDetailsDockWidgetManager::instance()->isVisible(), GetParam().detailsVisible);
    EXPECT_EQ(docks->visibleDockWidgets(), visibleDocks);
    // The storyboard was switched on in every case, but it comes back only in editor mode. With
    // the start page it stays hidden after leaving.
    EXPECT_EQ(KXStoryboardDockWidgetManager::instance()->isVisible(), GetParam().mode == KXProgramModeEditor);
    EXPECT_TRUE(window->menuBar()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Modes, FotoEditorWindow,
                         ::testing::Values(WindowCase{KXProgramModeEditor, true, true},
                                           WindowCase{KXProgramModeEditor, false, false},
                                           WindowCase{KXProgramModeStartPage, true, false}));

TEST_F(FotoEditorBinding, TheWindowComesBackOnlyAfterTheAnimationBack)
{
    // With a running time the transition widget becomes the current page of the stack between the
    // two views. The 40 ms keep the test short, and the waits of 2000 ms are only upper bounds.
    KXTransitionWidget::setDuration(40);
    QWidget* before = stack()->currentWidget();
    auto* transition = stack()->findChild<KXTransitionWidget*>();
    ASSERT_TRUE(transition);
    QSignalSpy forward(transition, &KXTransitionWidget::transitionFinished);
    binding()->gotoEditor(KXFotoEditPool({picture(QStringLiteral("a.png"))}, 0), KXFotoEditorConfig(1));
    EXPECT_EQ(stack()->currentWidget(), transition);
    ASSERT_TRUE(forward.wait(2000));
    EXPECT_EQ(stack()->currentWidget(), photoEditor());
    // Created before leaving, so that the end of the way back cannot be missed.
    QSignalSpy back(transition, &KXTransitionWidget::backTransitionFinished);

    binding()->exitEditorMode();

    EXPECT_EQ(stack()->currentWidget(), transition);
    ASSERT_TRUE(back.wait(2000));
    EXPECT_EQ(stack()->currentWidget(), before);
}

// A location as a pool item may carry it, and whether the target area must take the edited photo.
struct LocationCase
{
    const char* name;
    // %1 is the id of the target area.
    QString location;
    bool taken;
};

class EditedFotoLocation : public FotoEditorBinding, public ::testing::WithParamInterface<LocationCase>
{
};

TEST_P(EditedFotoLocation, OnlyAnAreaLocationOfAnExistingAreaTakesThePhoto)
{
    const KXFoto original = picture(QStringLiteral("a.png"));
    // Both areas show the same photo, so a search by photo instead of by area id would change this
    // one too and fail the last check.
    KXAreaAbstract* other = photoArea(left, QRectF(0, 0, 300, 200), original);
    KXAreaAbstract* target = photoArea(left, QRectF(400, 0, 300, 200), original);
    const KXFoto edited = picture(QStringLiteral("edited.png"));
    // QString::arg warns when the text has no place marker, so only the locations with %1 get the
    // id.
    const QString location = GetParam().location.contains(QStringLiteral("%1"))
                                 ? GetParam().location.arg(target->areaId())
                                 : GetParam().location;

    editor->fotoEdited(KXFotoEditPoolItem(edited, QUrl(location)));

    EXPECT_EQ(target->foto(), GetParam().taken ? edited : original);
    EXPECT_EQ(other->foto(), original);
}

// The row case uses the id of an existing area, so only the word before the colon can make the
// editor refuse it.
INSTANTIATE_TEST_SUITE_P(
    Locations, EditedFotoLocation,
    ::testing::Values(LocationCase{"AreaOfTheProduct", QStringLiteral("area:%1"), true},
                      LocationCase{"RowOfAPrintList", QStringLiteral("row:%1"), false},
                      LocationCase{"AreaThatIsGone", QStringLiteral("area:4000000000"), false},
                      LocationCase{"Nothing", QString(), false}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

// An edit and whether it changes the proportions of the picture: a quarter turn makes 300 x 200
// into 200 x 300 but leaves 200 x 200 as it is.
struct RefitCase
{
    const char* name;
    QSize picture;
    bool crop;
    bool refit;
};

class EditedFotoFit : public FotoEditorBinding, public ::testing::WithParamInterface<RefitCase>
{
};

TEST_P(EditedFotoFit, AnEditThatChangesTheShapeFitsThePhotoAnewInOneStep)
{
    auto* target = photoArea(left, QRectF(0, 0, 300, 200), picture(QStringLiteral("a.png"), GetParam().picture));
    // Offset and zoom start away from 0, otherwise a reset could not be told from values left
    // alone.
    target->setContentOffset(QPointF(0.2, 0));
    target->setContentZoom(1);
    const KXFoto original = target->foto();
    binding()->gotoEditor(poolOf({target}, 0), KXFotoEditorConfig(3));
    // Counted after the editor has opened, so that the one further step belongs to the edit alone.
    const int steps = undoSteps();

    if (GetParam().crop)
        photoEditor()->cropToSquare();
    else
        photoEditor()->rotateRight();

    ASSERT_NE(target->foto(), original);
    // The edit yields another photo that still leads back to the original as its root.
    EXPECT_EQ(KXFotoAccess::source(target->foto(), KXFotoRelationshipRoot), original);
    EXPECT_EQ(target->contentOffset(), GetParam().refit ? QPointF() : QPointF(0.2, 0));
    EXPECT_EQ(target->contentZoom(), GetParam().refit ? 0.0 : 1.0);
    // Exchanging the photo and resetting its fit share one step, which is why a single undo below
    // restores photo and offset together.
    EXPECT_EQ(undoSteps(), steps + 1);
    undo();
    EXPECT_EQ(target->foto(), original);
    EXPECT_EQ(target->contentOffset(), QPointF(0.2, 0));
}

INSTANTIATE_TEST_SUITE_P(Edits, EditedFotoFit,
                         ::testing::Values(RefitCase{"CropOfALandscape", {300, 200}, true, true},
                                           RefitCase{"TurnOfALandscape", {300, 200}, false, true},
                                           RefitCase{"TurnOfASquare", {200, 200}, false, false}),
                         [](const ::testing::TestParamInfo<RefitCase>& info) { return std::string(info.param.name); });

TEST_F(FotoEditorBinding, ThePhotoEditorsUndoGivesTheAreaItsPhotoBack)
{
    auto* target = photoArea(left, QRectF(0, 0, 300, 200), picture(QStringLiteral("a.png")));
    const KXFoto original = target->foto();
    binding()->gotoEditor(poolOf({target}, 0), KXFotoEditorConfig(3));
    photoEditor()->cropToSquare();
    // Kept to show that redo brings back the very photo of the first edit and not merely some
    // cropped one.
    const KXFoto cropped = target->foto();

    binding()->undo();
    EXPECT_EQ(target->foto(), original);
    binding()->redo();
    EXPECT_EQ(target->foto(), cropped);
}

TEST_F(FotoEditorBinding, APhotoWhoseOptimisationIsProhibitedSwitchesItOffOnTheArea)
{
    auto* target = photoArea(left, QRectF(0, 0, 300, 200), picture(QStringLiteral("a.png")));
    target->setABK(true);
    const KXFoto edited = picture(QStringLiteral("corrected.png"));
    // The prohibition belongs to the edited photo, while the switch set above belongs to the area.
    // Taking over the photo must carry the one to the other.
    KXFotoStatusRegistry::instance()->setAboProhibited(edited, true);

    editor->fotoEdited(KXFotoEditPoolItem(edited, QUrl(QStringLiteral("area:%1").arg(target->areaId()))));

    EXPECT_FALSE(target->abkEnabled());
    EXPECT_EQ(KXFotoStatusRegistry::instance()->preferUseABK(edited), KXDecision::fromBool(false));
    EXPECT_EQ(target->foto(), edited);
}

TEST_F(FotoEditorBinding, TheAdventureViewOpensOnceAndMarksPreBooked)
{
    const KXFotoEditPool pool({picture(QStringLiteral("a.png")), picture(QStringLiteral("b.png"))}, 1);
    int shown = 0;
    KXFotoList inAdventure;
    // The answerer runs while the dialog is open, in the middle of the outer startAdventureView
    // call.
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        ++shown;
        auto* adventure = prompt.dialog->findChild<KXFotoEditorWidget*>();
        inAdventure = adventure->controller()->pool().fotos();
        // A second start during the first must open nothing. If it did, the answerer would be
        // entered again and shown would pass 1.
        binding()->startAdventureView(pool);
        adventure->togglePreBooked();
        return KXPromptAnswer::acceptedDialog();
    });

    binding()->startAdventureView(pool);

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(inAdventure, pool.fotos());
    // The pool's current index is 1, so toggling in the dialog must mark b.png.
    EXPECT_TRUE(KXFotoListRegistry::instance()->isPreBooked(pool.currentFoto()));
    // The registry is shared by all tests, so the mark is taken off again.
    KXFotoListRegistry::instance()->markPreBooked(pool.fotos(), false);
}
