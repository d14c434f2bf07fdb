/*
 * Tilts and zooms the editor's canvas, picks the storyboard place and runs the close-up of a spine
 * text. The close-up is a chain of two time lines: zoomSpineText starts the tilt, onTiltFinish
 * measures the text and starts the zoom, and unzoomSpineText plays both backwards, zoom first.
 * mySpineTiltApplied and mySpineZoomApplied record which halves are in force, so that only those
 * are taken back. The adorner is hidden while the chain runs, and mySpineScene keeps the scene it
 * works on.
 */
#include "KXPhotoFunController.h"

#include "KXPhotoFunControllerHelpers.h"
#include "KXAreaPositionController.h"
#include "KXEditorSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXPageNavigationController.h"
#include "KXDesignStyleList.h"
#include "KXApplicationController.h"
#include "KXRequestEditor.h"
#include "KXAreaText.h"
#include "KXDropTargetPainter.h"
#include "KXGraphicsAdorner.h"
#include "KXScene.h"
#include "KXPage.h"

#include <QGraphicsItem>
#include <QAction>
#include <QGraphicsScene>
#include <QDebug>

// ---- the view: tilt, zoom, the spine close-up and the storyboard

namespace {
const int QUALITY_LIGHT_ACTION = 105;
}

void KXPhotoFunController::setInitialTilt(const KXAngle& angle)
{
    if (KXScene* scene = currentScene()) {
        scene->setTiltAngle(angle.degrees());
        scene->applySceneRotation();
        if (KXGraphicsPagesView* canvas = graphicsPagesView())
            canvas->updateTilt();
    }
}

void KXPhotoFunController::setEditorZoomFactor(int zoomFactor)
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    KXScene* scene = currentScene();
    if (!canvas || !canvas->activePage() || !scene)
        return;
    const QSize usable = scene->usableSize();
    const KXAreaAbstractList selected = selectedAreas();
    // The selection stays in view: its centre, relative to the double page, goes to the middle.
    if (!selected.isEmpty() && !usable.isEmpty()) {
        // The centre is passed as a fraction of the usable size: a box at x 100 with width 200 on
        // a usable width of 800 gives (100 + 100) / 800 = 0.25. The isEmpty test above also keeps
        // a zero width or height out of the division.
        const QRectF box = selected.boundingRect(true);
        canvas->setViewCenter(QPointF((box.x() + 0.5 * box.width()) / usable.width(),
                                      (box.y() + 0.5 * box.height()) / usable.height()));
    }
    // The centre is set before the zoom, and the zoom is applied even with nothing selected.
    canvas->setZoomFactor(zoomFactor);
}

void KXPhotoFunController::onZoomFactorChange(int theZoomFactor)
{
    setEditorZoomFactor(theZoomFactor);
}

void KXPhotoFunController::setZoomFactor(double factor)
{
    // Takes a factor and hands on whole percent: 1.25 becomes 125. Unlike setEditorZoomFactor it
    // leaves the view's centre alone.
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->setZoomFactor(qRound(factor * 100));
}

int KXPhotoFunController::currentZoomFactor() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    // Without a canvas 100 percent is reported, so callers can calculate with the result without a
    // check.
    return canvas ? canvas->zoomFactor() : 100;
}

KXScene* KXPhotoFunController::spineScene() const
{
    // The cover double page holds the spine; the editor itself starts on
    // the first inner double page of a product with a cover.
    return mySpineScene ? mySpineScene.data() : model()->editorStartScene();
}

void KXPhotoFunController::onTiltChange(int theTilt)
{
    KXScene* start = spineScene();
    if (!start)
        return;
    // A negative tilt is turned into its positive counterpart, since % keeps the sign in C++: -90
    // becomes 360 - 90 = 270, while 450 becomes 90.
    start->setUserTilt(theTilt >= 0 ? theTilt % 360 : 360 - (-theTilt % 360));
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->updateTilt();
}

void KXPhotoFunController::tiltView()
{
    KXScene* scene = currentScene();
    if (!scene)
        return;
    scene->toggleTilt();
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->updateTilt();
    // The signal goes out even without a canvas, because the scene's tilt has changed by then.
    emit pageTiltChanged();
}

bool KXPhotoFunController::currentSceneIsOrthogonallyTilted() const
{
    const KXScene* scene = currentScene();
    // An untilted scene answers false, although 0 divides by 90 as well: a quarter turn must
    // really be in force.
    return scene && scene->tilt().isNotNull() && scene->tilt().isDividableBy90Degree();
}

void KXPhotoFunController::showAdorner(bool visible)
{
    KXScene* start = spineScene();
    if (!start)
        return;
    KXGraphicsAdorner* adorner = start->graphicsAdorner();
    // The automatic visibility is switched together with the present one, and the handles are
    // brought up to date after both.
    adorner->setAutomaticVisibility(visible);
    adorner->setVisible(visible);
    adorner->updateAdornerHandles();
}

void KXPhotoFunController::hideAdorner()
{
    showAdorner(false);
}

int KXPhotoFunController::tiltToShowSpineHorizontal() const
{
    // Gives the turn that cancels the active area's own rotation: 90 is met with -90, and 270 with
    // 90, which completes 360. Other angles, and no active area, give 0.
    const KXAreaAbstract* area = activeArea();
    const int rotation = area ? area->rotation().degrees() : 0;
    if (rotation == 90)
        return -90;
    if (rotation == 270)
        return 90;
    return 0;
}

int KXPhotoFunController::spineWidthInView() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    auto* text = qobject_cast<KXAreaText*>(activeArea());
    QGraphicsItem* item = canvas && text ? canvas->graphicsItem(text) : nullptr;
    if (!item)
        return 0;
    // The item's box is mapped from scene to view coordinates, so the result depends on the
    // present zoom and tilt. The longer side counts, whichever way the text runs. 0 means that
    // there is no canvas, no active text area or no item for it.
    const QRect inView = canvas->mapFromScene(item->sceneBoundingRect()).boundingRect();
    return qMax(inView.width(), inView.height());
}

int KXPhotoFunController::spineIdealZoomFactor() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    const int current = currentZoomFactor();
    if (!canvas)
        return current;
    // The text should fill nine tenths of the canvas width. With a canvas of 1000 the target is
    // 900; a text 360 wide at zoom 90 gives 900 * (90 / 360) = 225. The cast to double keeps 90 /
    // 360 from becoming 0.
    const int target = int(0.9 * canvas->width());
    const int spine = spineWidthInView();
    // An unmeasurable text would mean a division by zero, and one that already fills the target
    // needs no closer view; both keep the current zoom.
    if (spine == 0 || spine >= target)
        return current;
    return int(target * (double(current) / spine));
}

void KXPhotoFunController::checkIfZoomIsRequired()
{
    // Both ends of the animation are noted before it moves the zoom. The flag is set only when the
    // target is closer than the present zoom, so the close-up never zooms out.
    myZoomBeforeSpineZoom = currentZoomFactor();
    mySpineZoomTarget = spineIdealZoomFactor();
    mySpineZoomApplied = myZoomBeforeSpineZoom < mySpineZoomTarget;
}

void KXPhotoFunController::runTimeLine(QTimeLine* timeLine, QTimeLine::Direction direction)
{
    // A running QTimeLine refuses to start again, hence the stop. start() begins at the end that
    // fits the direction, so a backward run goes from the last frame to the first.
    timeLine->stop();
    timeLine->setDirection(direction);
    timeLine->start();
}

void KXPhotoFunController::setGraphicsView(KXGraphicsPagesView* view)
{
    // A null view is stored as well; the getters' callers test for it, and there is nothing to
    // connect.
    myGraphicsPagesView = view;
    if (!view)
        return;
    KXDropTargetPainter::instance()->addListener(view->viewport(),
                                                 {KXDesignStyleList::mimeType(),
                                                  QStringLiteral("text/tav.bookTemplatesDesignElementId"),
                                                  QStringLiteral("text/tav.bookTemplatesDoublePageIndex")});
    myAreaPositionController->watch(view);
    // The quality light is drawn on the canvas: switching it repaints.
    connect(action(QUALITY_LIGHT_ACTION), &QAction::toggled, view->viewport(), qOverload<>(&QWidget::update));
    // A click beside the edited text gives the spine page its own orientation back.
    connect(view, &KXGraphicsPagesView::pressedOutsideTextEditing, this,
            &KXPhotoFunController::pressedAnywhereButNotAnyTextEditingControll);
}

KXStoryboardLocation KXPhotoFunController::effectiveStoryboardLocation() const
{
    // A product with a single scene gets location 1 whatever the settings say. The settings
    // themselves are not changed here, so the user's choice returns with the next product.
    if (model()->scenes().size() == 1)
        return KXStoryboardLocation::fromValue(1);
    const KXStoryboardLocation chosen = KXEditorSettings::instance()->storyboardLocation();
    // Products of cards show their cards in the second storyboard: never full.
    if ((model()->useTwoStoryBoards() || model()->forbidsFullStoryboard()) && chosen.value() == 8)
        return KXStoryboardLocation::fromValue(KXPhotoFunControllerDetail::STORYBOARD_BOTTOM);
    return chosen;
}

void KXPhotoFunController::onStoryBoardIconDoubleClicked(const QModelIndex&)
{
    // Leaves the full storyboard for the bottom one. The effective location is asked, so a product
    // that may not show the full one keeps its stored choice.
    if (effectiveStoryboardLocation().value() == 8)
        KXEditorSettings::instance()->setStoryboardLocation(
            KXStoryboardLocation::fromValue(KXPhotoFunControllerDetail::STORYBOARD_BOTTOM));
}

void KXPhotoFunController::pressedAnywhereButNotAnyTextEditingControll()
{
    // The canvas can report a press in another program mode too; the request is sent only in the
    // editor.
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeEditor)
        model()->sendRequestToRestoreSpinePageOrientation();
}

void KXPhotoFunController::highlightFotoInView(const KXFoto& foto)
{
    myPageNavigation->highlightFotoInView(foto);
}

void KXPhotoFunController::hideStoryboardTemporarily()
{
    qDebug() << "the assistant asks to collapse the storyboard; it stays as it is";
}

void KXPhotoFunController::createZoomTimeLine()
{
    // The controller is the parent and owns the time line. Both time lines must exist before
    // zoomSpineText runs, as runTimeLine uses the pointer unchecked.
    myZoomTimeLine = new QTimeLine(300, this);
}

void KXPhotoFunController::createTiltTimeLine()
{
    myTiltTimeLine = new QTimeLine(300, this);
}

void KXPhotoFunController::zoomSpineText(bool zoomIn)
{
    if (!zoomIn) {
        unzoomSpineText();
        return;
    }
    // A close-up once only, until it is taken back.
    if (mySpineTiltApplied || mySpineZoomApplied || !KXRequestEditor::instance()->askZoomSpineText())
        return;
    const KXAreaAbstract* spine = activeArea();
    KXPage* page = spine ? spine->page() : nullptr;
    // The scene is remembered, so that the later steps still reach it after the selection has
    // changed. Without an active area or page the editor's start scene serves.
    mySpineScene = page && page->scene() ? page->scene() : model()->editorStartScene();
    KXScene* start = spineScene();
    // A scene that is already tilted keeps its tilt; the zoom is then checked at once and
    // unzoomSpineText will not turn the scene back.
    mySpineTiltApplied = start && start->tilt().isNull();
    if (mySpineTiltApplied) {
        // The zoom follows when the tilt has finished.
        hideAdorner();
        applySpineTilt();
        return;
    }
    checkIfZoomIsRequired();
    if (mySpineZoomApplied) {
        hideAdorner();
        applySpineZoom();
    }
}

void KXPhotoFunController::unzoomSpineText()
{
    if (!mySpineTiltApplied && !mySpineZoomApplied)
        return;
    // The request is asked here too. If it declines, the flags stay set and the close-up can still
    // be taken back later.
    if (!KXRequestEditor::instance()->askZoomSpineText())
        return;
    hideAdorner();
    // The zoom goes first; the tilt follows when it has finished.
    if (mySpineZoomApplied)
        runTimeLine(myZoomTimeLine, QTimeLine::Backward);
    else
        runTimeLine(myTiltTimeLine, QTimeLine::Backward);
}

void KXPhotoFunController::onTiltFinish()
{
    // The direction tells which half of the chain has ended. Backward is the very last step, so
    // the tilt flag falls and the adorner returns.
    if (myTiltTimeLine->direction() == QTimeLine::Backward) {
        mySpineTiltApplied = false;
        showAdorner(true);
        return;
    }
    // Measured only now, because the width in view has to be taken with the tilt in place.
    checkIfZoomIsRequired();
    if (mySpineZoomApplied)
        applySpineZoom();
    else
        showAdorner(true);
}

void KXPhotoFunController::onZoomFinish()
{
    if (myZoomTimeLine->direction() == QTimeLine::Backward) {
        mySpineZoomApplied = false;
        // A scene that was tilted before the close-up has no tilt flag and ends here; otherwise
        // the tilt is played back and onTiltFinish clears its flag.
        if (mySpineTiltApplied)
            runTimeLine(myTiltTimeLine, QTimeLine::Backward);
    }
    showAdorner(true);
}

void KXPhotoFunController::applySpineTilt()
{
    // The frames are degrees, from 0 to -90, 0 or 90. With the range 0 to 0 nothing turns, but the
    // time line still runs out and onTiltFinish carries on with the zoom.
    myTiltTimeLine->setFrameRange(0, tiltToShowSpineHorizontal());
    runTimeLine(myTiltTimeLine, QTimeLine::Forward);
}

void KXPhotoFunController::applySpineZoom()
{
    // The frames are zoom percentages. The range stays set, so the backward run ends at the zoom
    // noted before the close-up.
    myZoomTimeLine->setFrameRange(myZoomBeforeSpineZoom, mySpineZoomTarget);
    runTimeLine(myZoomTimeLine, QTimeLine::Forward);
}

void KXPhotoFunController::repaintEverything()
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView()) {
        // An empty rectangle stands for the whole scene. Invalidating the layers also drops a
        // cached background, which a viewport update alone would reuse.
        canvas->scene()->invalidate(QRectF(), QGraphicsScene::AllLayers);
        canvas->viewport()->update();
    }
}
