/*
 * Turns a selection of areas and the parameters of a command into instructions, leaving the areas
 * themselves untouched. Each move command copies an area's rectInModel, shifts or resizes the copy
 * and hands it to addMoveIfChanged; the turn commands all end in rotate. Null entries are skipped.
 * The align commands take the first entry as the model, so an empty selection or a null first
 * entry gives an empty list.
 */
#include "KXAreaMovementInstructionList.h"

#include "KXAreaAbstract.h"

namespace {
void addMoveIfChanged(KXAreaMovementInstructionList& list, KXAreaAbstract* area, const QRectF& target)
{
    // QRectF compares its coordinates with a small tolerance, so tiny rounding differences from
    // recentring need not count as a move. The instruction carries position and size together,
    // even when just one of them changed.
    if (target != area->rectInModel())
        list << KXAreaMovementInstruction(area, target.topLeft(), KXAreaMovementInstruction::TopLeft, target.size());
}
}

KXAreaMovementInstructionList KXAreaMovementInstructionList::rotate(const KXAreaAbstractList& areas, int rotationMode,
                                                                    const KXAngle& angle)
{
    KXAreaMovementInstructionList list;
    if (rotationMode != 1 && rotationMode != 2)
        return list;
    for (KXAreaAbstract* area : areas) {
        if (!area)
            continue;
        // The instruction is built first so that turnedAngle decides whether anything changes, for
        // both modes alike: a turn to 90 of an area already at 90 is dropped.
        const KXAreaMovementInstruction turn(area, angle, rotationMode == 2);
        if (turn.turnedAngle(area->angle()) != area->angle())
            list << turn;
    }
    return list;
}

KXAreaMovementInstructionList KXAreaMovementInstructionList::rotateByDegrees(const KXAreaAbstractList& areas,
                                                                             const KXAngle& angle)
{
    return rotate(areas, 2, angle);
}

KXAreaMovementInstructionList KXAreaMovementInstructionList::alignRotationToFirstArea(const KXAreaAbstractList& areas)
{
    if (areas.isEmpty() || !areas.first())
        return {};
    // The model itself is left out by mid(1); the others turn to its angle, not by it.
    return rotate(areas.mid(1), 1, areas.first()->rotation());
}

KXAreaMovementInstructionList KXAreaMovementInstructionList::alignSizesToFirstArea(const KXAreaAbstractList& areas,
                                                                                   bool adjustWidth, bool adjustHeight)
{
    KXAreaMovementInstructionList list;
    if (areas.isEmpty() || !areas.first())
        return list;
    const QSizeF model = areas.first()->rectInModel().size();
    for (KXAreaAbstract* area : areas.mid(1)) {
        if (!area)
            continue;
        QRectF target = area->rectInModel();
        // The centre has to be taken before setSize, which keeps the top left corner and would let
        // the area grow to the right and down. A frame from 100 to 300 given a model width of 300
        // ends up from 50 to 350.
        const QPointF centre = target.center();
        target.setSize(QSizeF(adjustWidth ? model.width() : target.width(),
                              adjustHeight ? model.height() : target.height()));
        target.moveCenter(centre);
        addMoveIfChanged(list, area, target);
    }
    return list;
}

KXAreaMovementInstructionList KXAreaMovementInstructionList::alignAreasToFirstArea(const KXAreaAbstractList& areas,
                                                                                   int alignment)
{
    KXAreaMovementInstructionList list;
    if (areas.isEmpty() || !areas.first())
        return list;
    const QRectF model = areas.first()->rectInModel();
    for (KXAreaAbstract* area : areas.mid(1)) {
        if (!area)
            continue;
        QRectF target = area->rectInModel();
        switch (alignment) {
        case 1: target.moveLeft(model.left()); break;
        case 2: target.moveRight(model.right()); break;
        // The centre cases replace one coordinate and pass the area's own value for the other, so
        // the area slides along one axis.
        case 4: target.moveCenter(QPointF(target.center().x(), model.center().y())); break;
        case 32: target.moveTop(model.top()); break;
        case 64: target.moveBottom(model.bottom()); break;
        case 128: target.moveCenter(QPointF(model.center().x(), target.center().y())); break;
        // The flags are not combined: 1 | 32 is 33, matches no case and gives an empty list.
        default: return {};
        }
        addMoveIfChanged(list, area, target);
    }
    return list;
}

KXAreaMovementInstructionList KXAreaMovementInstructionList::moveAreas(const KXAreaAbstractList& areas,
                                                                       int positionMode, qreal horizontalLine,
                                                                       qreal verticalLine, const QPointF& translation)
{
    KXAreaMovementInstructionList list;
    for (KXAreaAbstract* area : areas) {
        if (!area)
            continue;
        QRectF target = area->rectInModel();
        switch (positionMode) {
        case 2: target.moveLeft(verticalLine); break;
        case 3: target.moveRight(verticalLine); break;
        case 4: target.moveCenter(QPointF(target.center().x(), horizontalLine)); break;
        case 5: target.moveCenter(QPointF(verticalLine, target.center().y())); break;
        case 6: target.moveTop(horizontalLine); break;
        case 7: target.moveBottom(horizontalLine); break;
        // A mode without a case keeps the frame in place, so the translation alone moves it.
        default: break;
        }
        // The translation comes after the alignment: an area 200 wide with its right edge put on
        // 1000 and a translation of (10, 0) goes from left 800 to 810.
        addMoveIfChanged(list, area, target.translated(translation));
    }
    return list;
}

KXAreaMovementInstructionList KXAreaMovementInstructionList::scaleAreasBy(const KXAreaAbstractList& areas,
                                                                          int scaleMode, const QSizeF& absoluteSize,
                                                                          qreal scaleFactor)
{
    KXAreaMovementInstructionList list;
    if (scaleMode != 1 && scaleMode != 2)
        return list;
    for (KXAreaAbstract* area : areas) {
        if (!area)
            continue;
        QRectF target = area->rectInModel();
        const QPointF centre = target.center();
        const QSizeF size = scaleMode == 1 ? absoluteSize : target.size() * scaleFactor;
        // A size with a side of zero or less is empty, so a factor of 0 or an absolute size
        // lacking one side leaves the area as it is.
        if (size.isEmpty())
            continue;
        target.setSize(size);
        target.moveCenter(centre);
        addMoveIfChanged(list, area, target);
    }
    return list;
}
