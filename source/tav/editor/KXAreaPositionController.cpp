/*
 * Turns user actions on the selected areas into movement instructions or undo commands and runs
 * them in a macro on the product the areas belong to. Most operations build an instruction list,
 * pass it through applyMovementInstructions and runMovement, and then call finalizeSelectedAreas,
 * which has to come last because it works on the frames the movement has left. Nudging goes to the
 * double page's adorner instead, while z order, content turns and content zoom have commands or
 * macros of their own. The selection is asked for afresh by each operation, so the class keeps
 * none itself.
 */
#include "KXAreaPositionController.h"

#include "KXActionStateController.h"
#include "KXAreaAbstract.h"
#include "KXAreaFotoContainer.h"
#include "KXAreaMovementInstructionList.h"
#include "KXEditorSettings.h"
#include "KXFramePositionDialog.h"
#include "KXFotoExplorerWidget.h"
#include "KXGraphicsAdorner.h"
#include "KXGraphicsPagesView.h"
#include "KXLogger.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroPullUp.h"
#include "KXMacroPushDown.h"
#include "KXModel.h"
#include "KXObjectCatcher.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRegionMath.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXUndoCommandAreaListCatchObjects.h"
#include "KXUndoCommandAreaMovement.h"
#include "KXUndoCommandAreaRotateContent.h"
#include "KXUndoCommandAreaZoomBy.h"

#include <QApplication>
#include <QLocale>
#include <QtDebug>

namespace {
const int ABILITY_ROTATE = 16;
const int ROTATION_ABSOLUTE = 1;
// Adorner action state after positioning.
const int POSITIONED = KXObjectCatcher::POSITIONED;
// The reference page for centring on a duplex double page with spine.
const int REFERENCE_PAGE_TYPES = 0xF03E1;

// Areas belong to the product whose macros record their changes.
KXModel* productOf(const KXAreaAbstractList& areas, KXModel* fallback)
{
    // The first area that knows its product decides for the whole list; the fallback serves lists
    // that are empty or whose areas have no product.
    for (const KXAreaAbstract* area : areas) {
        if (area && area->model())
            return area->model();
    }
    return fallback;
}

KXModel* productOf(const QList<KXAreaMovementInstruction>& instructions, KXModel* fallback)
{
    KXAreaAbstractList areas;
    for (const KXAreaMovementInstruction& instruction : instructions)
        areas << instruction.area();
    return productOf(areas, fallback);
}

// Runs all the instructions as a single command in one macro, so one undo takes them back
// together. An empty list returns false before a macro is made and leaves the history alone;
// otherwise the result is that of the macro.
bool runMovement(const QList<KXAreaMovementInstruction>& instructions, bool interactive, KXModel* fallback)
{
    if (instructions.isEmpty())
        return false;
    KXMacroListOfCommands macro(productOf(instructions, fallback));
    macro.add(new KXUndoCommandAreaMovement(instructions, nullptr, interactive));
    return macro.execute();
}

// Turns a flag through the list by the quarter turns of the tilt.
int turnedAlignment(int alignment, const KXAngle& tilt)
{
    // The order matters: one step forward in the list is one quarter turn of the double page. With
    // one quarter turn, left at index 1 becomes bottom at 2, and right at 3 wraps round to top at
    // 0. The two centre flags swap on odd turns and stay on even ones. A flag in neither list is
    // returned unchanged.
    static const QList<int> edges = {Qt::AlignTop, Qt::AlignLeft, Qt::AlignBottom, Qt::AlignRight};
    static const QList<int> centres = {Qt::AlignHCenter, Qt::AlignVCenter};
    for (const QList<int>* list : {&edges, &centres}) {
        const int index = list->indexOf(alignment);
        if (index >= 0)
            return list->at((index + tilt.quaterTurns()) % list->size());
    }
    return alignment;
}

// Takes the first page in scene order whose type is in the mask and cuts its width to a whole
// number. The result is 0 without a product or such a page, which leaves the centring in
// alignSingleArea unshifted.
int referencePageWidth(const KXModel* product)
{
    if (!product)
        return 0;
    for (const KXScene* scene : product->scenes()) {
        for (const KXPage* page : scene->pages()) {
            if (page->pageType() & REFERENCE_PAGE_TYPES)
                return int(page->size().width());
        }
    }
    return 0;
}
}

KXAreaPositionController::KXAreaPositionController(QObject* parent) : KXPhotoFunSubController(parent)
{
    setObjectName(QStringLiteral("areaPositionController"));
    // Registered so that the list can also be passed through queued signal connections, which need
    // to know the type at run time.
    qRegisterMetaType<QList<KXAreaMovementInstruction>>();
}

void KXAreaPositionController::watch(KXGraphicsPagesView* view)
{
    if (!view)
        return;
    // The unique flag keeps a second call for the same view from connecting again, which would
    // zoom twice for each request. The direct flag runs the slot before the view's emit returns.
    connect(view, &KXGraphicsPagesView::changeZoom, this, &KXAreaPositionController::changeZoom,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(view, &KXGraphicsPagesView::applyMovementInstructions, this,
            &KXAreaPositionController::applyMovementInstructions,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void KXAreaPositionController::applyMovementInstructions(const QList<KXAreaMovementInstruction>& theList)
{
    runMovement(theList, false, model());
}

void KXAreaPositionController::applyMovementInstructionsInBatch(const KXAreaPositioningParameters& parameters)
{
    const KXAreaAbstractList areas = selectedAreas();
    if (areas.isEmpty())
        return;
    // Each step works on the frames the step before has left.
    KXMacroListOfCommands bracket(productOf(areas, model()));
    // The calls below each run a macro of their own; this bracket joins them into one undo step.
    // Nothing may return between here and endMacro, or the bracket would stay open.
    bracket.beginMacro();
    applyMovementInstructions(
        KXAreaMovementInstructionList::rotate(areas, parameters.rotationMode(), parameters.rotationDegree()));
    const QSizeF size = parameters.absoluteSize();
    // The size is rounded to whole units first, so 100.4 becomes 100 and 100.5 becomes 101; the
    // scale factor is passed on as it is.
    applyMovementInstructions(KXAreaMovementInstructionList::scaleAreasBy(
        areas, parameters.scaleMode(), QSizeF(qRound(size.width()), qRound(size.height())), parameters.scaleFactor()));
    applyMovementInstructions(KXAreaMovementInstructionList::moveAreas(
        areas, parameters.positionMode(), parameters.position().x(), parameters.position().y(),
        parameters.translation()));
    QList<KXAreaMovementInstruction> toTheBleed;
    // Runs after the move, as it tests the frames the areas have by now. Only areas that must move
    // get an instruction; if there are none, the list stays empty and applying it does nothing.
    for (KXAreaAbstract* area : selectedAreas()) {
        const KXRegionMath::Move move =
            KXRegionMath::calcMoveAreaToBleedingEdge(area, area->rectInModel().topLeft(), POSITIONED, false);
        if (move.mustMove)
            toTheBleed << KXAreaMovementInstruction(area, move.position, KXAreaMovementInstruction::TopLeft,
                                                    QSizeF(-1, -1));
    }
    applyMovementInstructions(toTheBleed);
    finalizeSelectedAreas();
    bracket.endMacro();
}

// Finishes one area completely before the next: a photo container updates its photo first, then
// the catcher corrects the frame at the border, and only then is the area told to update and that
// positioning is over. Call it after the movement has run, not before.
void KXAreaPositionController::finalizeSelectedAreas()
{
    for (KXAreaAbstract* area : selectedAreas()) {
        if (auto* container = qobject_cast<KXAreaFotoContainer*>(area))
            container->updateFotoAfterPositioning();
        KXObjectCatcher::correctAreasToCloseToBorder(area, POSITIONED);
        area->updateAfterPositioning();
        area->positioningFinished();
    }
}

void KXAreaPositionController::framePositioningDialog()
{
    KXScene* scene = currentScene();
    if (selectedAreas().isEmpty() || !scene)
        return;
    // The dialog gets the double page's size, orientation and the side of the active page before
    // it opens, since its choices depend on them. Cancelling leaves the areas and the history
    // untouched.
    KXFramePositionDialog dialog(nullptr);
    dialog.setPageSize(QSizeF(scene->usableSize()));
    dialog.setIsDoublePage(article().isDuplex());
    dialog.setPagePosition(scene->scenePageAlignment(activePage()));
    dialog.setHasHorizontalOrientation(scene->isHorizontal());
    if (!KXRequest::execDialog(&dialog))
        return;
    // Only the position is set here; the turning and scaling steps of the batch run with the
    // parameters' default values.
    KXAreaPositioningParameters parameters;
    parameters.setPositioning(dialog.positionMode(), QPointF(dialog.horizontalPosition(), dialog.verticalPosition()));
    applyMovementInstructionsInBatch(parameters);
}

void KXAreaPositionController::rotateCW()
{
    rotateBy(KXAngle(90));
}

void KXAreaPositionController::rotateCCW()
{
    // A quarter turn to the left is given as three quarter turns to the right, so the angle stays
    // positive.
    rotateBy(KXAngle(270));
}

// Two or more areas go through rotateAreasByDegrees, which also finalizes them. A single one is
// turned by one instruction: a spine area if selected, else the active area if its abilities
// include turning. If neither applies, nothing happens.
void KXAreaPositionController::rotateBy(const KXAngle& angle)
{
    const KXAreaAbstractList areas = selectedAreas();
    if (areas.size() >= 2) {
        rotateAreasByDegrees(angle);
        return;
    }
    KXAreaAbstract* area = nullptr;
    KXAngle turn = angle;
    if (selectedAreaIsSpineArea()) {
        // Spine texts read either way up, never sideways.
        area = areas.first();
        // Replaces the requested angle, so turning left and turning right have the same effect on
        // a spine text.
        turn = KXAngle(180);
    } else if (activeArea() && (activeArea()->abilities() & ABILITY_ROTATE)) {
        area = activeArea();
    }
    if (area)
        runMovement({KXAreaMovementInstruction(area, turn, true)}, false, model());
}

void KXAreaPositionController::rotateAreasByDegrees(const KXAngle& degrees)
{
    applyMovementInstructions(KXAreaMovementInstructionList::rotateByDegrees(selectedAreas(), degrees));
    finalizeSelectedAreas();
}

void KXAreaPositionController::hardRotateCW()
{
    hardRotate(1);
}

void KXAreaPositionController::hardRotateCCW()
{
    hardRotate(2);
}

// The direction is 1 from hardRotateCW and 2 from hardRotateCCW. The command turns the content of
// the areas, so no movement instructions are built and the selection is not finalized.
void KXAreaPositionController::hardRotate(int direction)
{
    const KXAreaAbstractList areas = selectedAreas();
    if (areas.isEmpty())
        return;
    KXMacroListOfCommands macro(productOf(areas, model()));
    macro.add(new KXUndoCommandAreaRotateContent(areas, direction));
    macro.execute();
}

void KXAreaPositionController::moveAreasRelative(const QPointF& theRelativeMove)
{
    if (theRelativeMove.isNull())
        return;
    KXScene* scene = currentScene();
    const int tilt = scene ? scene->tilt().degrees() : 0;
    // The key's direction on screen, taken back into the tilted double page.
    const qreal x = theRelativeMove.x();
    const qreal y = theRelativeMove.y();
    QPointF move = theRelativeMove;
    // With a tilt of 90, the right arrow (1, 0) becomes (0, -1), a move towards the top of the
    // untilted page; with 180 it becomes (-1, 0). Any other tilt is logged and the move is used as
    // it came.
    switch (tilt) {
    case 0: break;
    case 90: move = QPointF(y, -x); break;
    case 180: move = QPointF(-x, -y); break;
    case 270: move = QPointF(-y, x); break;
    default: qWarning() << "unexpected rotation: " << tilt; break;
    }
    const KXAreaAbstractList areas = selectedAreas();
    if (areas.isEmpty() || !scene)
        return;
    // The adorner carries out the move, not runMovement; a double page without an adorner ignores
    // the key.
    if (KXGraphicsAdorner* adorner = scene->graphicsAdorner())
        adorner->moveAreasRelative(areas, move);
}

int KXAreaPositionController::stepForModifiers(Qt::KeyboardModifiers modifiers)
{
    // Alt counts only together with Control; held alone it still gives a step of 1.
    if (!(modifiers & Qt::ControlModifier))
        return 1;
    return (modifiers & Qt::AltModifier) ? 100 : 10;
}

void KXAreaPositionController::nudge(int dx, int dy)
{
    // Arrow keys belong to the widget that has the focus, unless it is the canvas.
    if (!qobject_cast<KXGraphicsPagesView*>(QApplication::focusWidget()))
        return;
    // The modifiers are read at the moment the slot runs. The left arrow with Control gives -1 *
    // 10, a move of 10 units to the left.
    const int step = stepForModifiers(QGuiApplication::keyboardModifiers());
    moveAreasRelative(QPointF(dx * step, dy * step));
}

void KXAreaPositionController::moveAreaUp()
{
    nudge(0, -1);
}

void KXAreaPositionController::moveAreaDown()
{
    nudge(0, 1);
}

void KXAreaPositionController::moveAreaLeft()
{
    nudge(-1, 0);
}

void KXAreaPositionController::moveAreaRight()
{
    nudge(1, 0);
}

void KXAreaPositionController::moveAreaToFront()
{
    // The action states are refreshed only if the macro reports success, since otherwise the order
    // has not changed.
    if (KXAreaAbstract* area = activeArea(); area && KXMacroPullUp(area).execute())
        zOrderChanged(area);
}

void KXAreaPositionController::moveAreaToBack()
{
    if (KXAreaAbstract* area = activeArea(); area && KXMacroPushDown(area).execute())
        zOrderChanged(area);
}

void KXAreaPositionController::zOrderChanged(KXAreaAbstract* area)
{
    // The front and back actions depend on where the area lies now.
    KXPhotoFunController::instance()->actionStateController()->handleAreasPositionsChanged(area->page());
}

void KXAreaPositionController::alignAreasLeft()
{
    alignSelectedAreas(Qt::AlignLeft);
}

void KXAreaPositionController::alignAreasRight()
{
    alignSelectedAreas(Qt::AlignRight);
}

void KXAreaPositionController::alignAreasTop()
{
    alignSelectedAreas(Qt::AlignTop);
}

void KXAreaPositionController::alignAreasBottom()
{
    alignSelectedAreas(Qt::AlignBottom);
}

void KXAreaPositionController::alignAreasHCenter()
{
    alignSelectedAreas(Qt::AlignHCenter);
}

void KXAreaPositionController::alignAreasVCenter()
{
    alignSelectedAreas(Qt::AlignVCenter);
}

// A single area is aligned to the page or spine, several to the first area of the selection, which
// makes the selection order matter. For several, the flag is first turned by the tilt, so that
// left means left on the screen. Without any resulting move, the finalizing is skipped too.
void KXAreaPositionController::alignSelectedAreas(Qt::AlignmentFlag theAlignment)
{
    const KXAreaAbstractList areas = selectedAreas();
    if (areas.size() == 1) {
        alignSingleArea(theAlignment);
        return;
    }
    KXScene* scene = currentScene();
    const int alignment = turnedAlignment(theAlignment, scene ? scene->tilt() : KXAngle());
    const KXAreaMovementInstructionList moves = KXAreaMovementInstructionList::alignAreasToFirstArea(areas, alignment);
    if (moves.isEmpty())
        return;
    applyMovementInstructions(moves);
    finalizeSelectedAreas();
}

// Works out one target line in the coordinates of the double page and a mode saying which part of
// the area goes on it, then moves the area there. Needs an active page that lies on a double page.
void KXAreaPositionController::alignSingleArea(int alignment)
{
    KXPage* page = activePage();
    KXScene* scene = page ? page->scene() : nullptr;
    if (!scene)
        return;
    const KXAreaAbstractList areas = selectedAreas();
    const QRectF bounds = areas.boundingRect(false);
    const qreal width = scene->usableSize().width();
    const qreal height = scene->usableSize().height();
    const QRect spine = scene->spineRect();
    const QRect safe = scene->safeOutRect();
    // An empty spine rectangle means there is no spine; the fold in the middle then takes its
    // place on horizontal duplex pages.
    const bool hasSpine = !spine.isEmpty();
    const bool duplex = page->model() ? page->model()->article().isDuplex() : false;
    const bool horizontalDuplex = duplex && scene->isHorizontal();
    const bool verticalDuplex = duplex && !scene->isHorizontal();
    // As used below, 1 is the left and 3 the right page of a horizontal double page, 4 the upper
    // and 6 the lower page of a vertical one.
    const int side = scene->scenePageAlignment(page);

    qreal target = 0;
    int mode = 0;
    bool onVerticalLine = true;
    switch (alignment) {
    case Qt::AlignLeft:
        // An area that starts beyond the spine stops at the spine's right edge instead of crossing
        // to the far left. Without a spine, the right page of a double page 400 wide starts at
        // 200, and that is the target.
        target = hasSpine && bounds.x() > spine.right() ? spine.right() : safe.left();
        if (horizontalDuplex && !hasSpine && side == 3)
            target = width * 0.5;
        mode = 2;
        break;
    case Qt::AlignRight:
        // The mirror image of left: an area that ends before the spine stops at the spine's left
        // edge, and on the left page without a spine at the middle.
        target = hasSpine && spine.left() > bounds.x() + bounds.width() ? spine.left() : safe.right();
        if (horizontalDuplex && !hasSpine && side == 1)
            target = width * 0.5;
        mode = 3;
        break;
    case Qt::AlignTop:
        target = safe.top();
        // The first term is cut to a whole number before the sum. With a height of 200, a safe
        // height of 208 and a spine height of 10 this gives 10 + 95 = 105.
        if (verticalDuplex && side == 6)
            target = int(1.25 * (safe.height() - height)) + 0.5 * (height - spine.height());
        else if (verticalDuplex && side == 4 && hasSpine && bounds.y() > spine.bottom())
            target = spine.bottom(); // below the spine the spine is the top edge, as for left
        mode = 6;
        onVerticalLine = false;
        break;
    case Qt::AlignBottom:
        target = safe.bottom();
        if (verticalDuplex && side == 4)
            target = 0.5 * (height - spine.height()) - int(1.25 * (safe.height() - height));
        else if (verticalDuplex && side == 6)
            target = hasSpine && bounds.y() + bounds.height() < spine.top() ? spine.top() : safe.bottom();
        mode = 7;
        onVerticalLine = false;
        break;
    // Here the flag means centring on a horizontal line, so the target comes from the height. On a
    // vertical duplex page 200 high the line lies at 50 for the upper page and at 150 for the
    // lower one.
    case Qt::AlignHCenter:
        target = height * 0.5;
        if (verticalDuplex && side == 4)
            target = height * 0.25;
        else if (verticalDuplex && side == 6)
            target = height * 0.75;
        mode = 4;
        onVerticalLine = false;
        break;
    // The counterpart of the case above: a vertical line, with the target taken from the width.
    case Qt::AlignVCenter: {
        target = width * 0.5;
        const int reach = hasSpine ? int(0.25 * referencePageWidth(page->model())) : 0;
        if (horizontalDuplex && side == 1)
            target = width * 0.25 - reach;
        else if (horizontalDuplex && side == 3)
            target = width * 0.75 + reach;
        mode = 5;
        break;
    }
    default:
        return;
    }
    // The first coordinate is the height of a horizontal line, the second the place of a vertical
    // one. Just one of them carries the target and the other is 0; the mode has to match that
    // choice.
    const KXAreaMovementInstructionList moves = KXAreaMovementInstructionList::moveAreas(
        areas, mode, onVerticalLine ? 0 : target, onVerticalLine ? target : 0, QPointF());
    // Must stay ahead of the override below, so that returning early cannot leave it switched on.
    if (moves.isEmpty())
        return;
    // Put against the page on purpose: an area that ends close to the border
    // is caught there in the same step, without a question.
    KXEditorSettings::instance()->setObjectCaptureOverrideInAction(true);
    KXMacroListOfCommands macro(productOf(areas, model()));
    // The move comes first, because the catcher has to see the area at its new place. Both
    // commands share the macro, so one undo takes back the move and the catch.
    macro.add(new KXUndoCommandAreaMovement(moves, nullptr, false));
    macro.add(new KXUndoCommandAreaListCatchObjects(areas));
    macro.execute();
    // The settings object is shared, so the override must end with this step; left on, it would
    // affect later positioning as well.
    KXEditorSettings::instance()->setObjectCaptureOverrideInAction(false);
}

void KXAreaPositionController::alignAreaRotation()
{
    const KXAreaAbstractList areas = selectedAreas();
    // A single area has no other to follow and is set upright, to an absolute angle of 0. Several
    // take over the rotation of the first one.
    if (areas.size() == 1)
        applyMovementInstructions(KXAreaMovementInstructionList::rotate(areas, ROTATION_ABSOLUTE, KXAngle(0)));
    else
        applyMovementInstructions(KXAreaMovementInstructionList::alignRotationToFirstArea(areas));
    finalizeSelectedAreas();
}

void KXAreaPositionController::zoomIn()
{
    runMacroZoomBy(QPointF(0, 0), 1);
}

void KXAreaPositionController::zoomOut()
{
    runMacroZoomBy(QPointF(0, 0), -1);
}

void KXAreaPositionController::changeZoom(const QPointF& position, int zoomSteps)
{
    // A zoom request of 120, one notch of a usual mouse wheel, is one level. Dividing by a
    // floating-point number keeps finer steps: 60 gives 0.5 where whole numbers would give 0.
    runMacroZoomBy(position, zoomSteps / 120.0);
}

// Positive levels come from zoomIn and negative ones from zoomOut, both with the position (0, 0);
// the view passes its own position through changeZoom. Returns false without a selection,
// otherwise the result of the macro.
bool KXAreaPositionController::runMacroZoomBy(const QPointF& position, double theZoomLevels)
{
    const KXAreaAbstractList areas = selectedAreas();
    // Without areas the step would change nothing and only clutter the history.
    if (areas.isEmpty())
        return false;
    KXLogger::instance()->legacyLog(
        QStringLiteral("ACTION:ZOOM;VALUE=%1").arg(QString::number(theZoomLevels, 'g', QLocale::FloatingPointShortest)));
    KXMacroListOfCommands macro(productOf(areas, model()));
    macro.add(new KXUndoCommandAreaZoomBy(areas, position, theZoomLevels));
    return macro.execute();
}

void KXAreaPositionController::matchAreaSizes(bool adjustWidth, bool adjustHeight)
{
    // The first selected area sets the measure; the two switches choose which of its dimensions
    // the others take over.
    applyMovementInstructions(
        KXAreaMovementInstructionList::alignSizesToFirstArea(selectedAreas(), adjustWidth, adjustHeight));
    finalizeSelectedAreas();
}

void KXAreaPositionController::matchAreaWidth()
{
    matchAreaSizes(true, false);
}

void KXAreaPositionController::matchAreaHeight()
{
    matchAreaSizes(false, true);
}

void KXAreaPositionController::distributeAreasHorizontally()
{
    KXScene* scene = currentScene();
    // On a double page turned sideways, horizontal on the screen runs along the page's vertical
    // axis, so the axis is swapped. Without a double page the untilted case applies.
    distribute(!scene || scene->tilt().isStraight());
}

void KXAreaPositionController::distributeAreasVertically()
{
    KXScene* scene = currentScene();
    distribute(scene && !scene->tilt().isStraight());
}

// Evens out the gaps between the areas, not the distances of their centres. The areas found as
// first and last stay where they are, and the others are laid between them in the order of their
// centres. Fewer than three areas leave nothing to distribute.
void KXAreaPositionController::distribute(bool horizontally)
{
    const KXAreaAbstractList selected = selectedAreas();
    const KXAreaAbstractList areas = horizontally ? selected.sortedByCenterX() : selected.sortedByCenterY();
    if (areas.size() < 3)
        return;
    auto start = [horizontally](const QRectF& r) { return horizontally ? r.left() : r.top(); };
    auto end = [horizontally](const QRectF& r) { return horizontally ? r.right() : r.bottom(); };
    auto extent = [horizontally](const QRectF& r) { return horizontally ? r.width() : r.height(); };
    qreal sum = 0;
    int first = 0;
    int last = 0;
    for (int i = 0; i < areas.size(); ++i) {
        const QRectF rect = areas.at(i)->rectInModel();
        sum += extent(rect);
        // The ends are found by their edges, because in the order of centres a wide area can reach
        // further out than the one sorted before or after it.
        if (start(rect) < start(areas.at(first)->rectInModel()))
            first = i;
        if (end(rect) > end(areas.at(last)->rectInModel()))
            last = i;
    }
    const QRectF firstRect = areas.at(first)->rectInModel();
    const QRectF lastRect = areas.at(last)->rectInModel();
    // With widths of 20, 30 and 10 between 0 and 100, the gap is (100 - 60) / 2 = 20. The middle
    // area then starts at 40, with its centre at 55, and the last keeps its start at 90. If the
    // areas are wider than the space, the gap is negative and they overlap evenly.
    const qreal gap = (end(lastRect) - start(firstRect) - sum) / (areas.size() - 1);
    qreal position = start(firstRect) + extent(firstRect) + gap;
    QList<KXAreaMovementInstruction> moves;
    for (int i = 0; i < areas.size(); ++i) {
        if (i == first || i == last)
            continue;
        const QRectF rect = areas.at(i)->rectInModel();
        // Only the coordinate along the chosen axis changes; the other is kept from the area's
        // present centre.
        const QPointF centre = horizontally ? QPointF(position + rect.width() / 2, rect.center().y())
                                            : QPointF(rect.center().x(), position + rect.height() / 2);
        moves << KXAreaMovementInstruction(areas.at(i), centre, KXAreaMovementInstruction::Center);
        position += extent(rect) + gap;
    }
    // Passes the interactive flag as true, unlike the other movements here, and does not finalize
    // the selection afterwards.
    runMovement(moves, true, model());
}

bool KXAreaPositionController::selectedAreaIsSpineArea() const
{
    KXGraphicsPagesView* view = graphicsPagesView();
    return view && view->selectedAreaIsSpineArea();
}
