#pragma once

#include "KXAngle.h"
#include "KXAreaAbstractList.h"
#include "KXAreaMovementInstruction.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

// Builds the movement instructions of the positioning commands. Positions
// are coordinates of the double page; an area that would not change gets
// no instruction.
class KXAreaMovementInstructionList : public QList<KXAreaMovementInstruction>
{
public:
    using QList<KXAreaMovementInstruction>::QList;
    KXAreaMovementInstructionList(const QList<KXAreaMovementInstruction>& other)
        : QList<KXAreaMovementInstruction>(other) {}

    // Rotation modes: 0 none, 1 to the angle, 2 by the angle.
    static KXAreaMovementInstructionList rotate(const KXAreaAbstractList& areas, int rotationMode, const KXAngle& angle);
    static KXAreaMovementInstructionList rotateByDegrees(const KXAreaAbstractList& areas, const KXAngle& angle);
    static KXAreaMovementInstructionList alignRotationToFirstArea(const KXAreaAbstractList& areas);
    // The other areas take the first one's width and/or height about their centres.
    static KXAreaMovementInstructionList alignSizesToFirstArea(const KXAreaAbstractList& areas, bool adjustWidth,
                                                               bool adjustHeight);
    // The other areas line up with the first one: flags left 1, right 2,
    // AlignHCenter 4 (centre on its horizontal line), top 32, bottom 64,
    // AlignVCenter 128 (centre on its vertical line).
    static KXAreaMovementInstructionList alignAreasToFirstArea(const KXAreaAbstractList& areas, int alignment);
    // Position modes: 2 left edge and 3 right edge on the vertical line,
    // 4 centre on the horizontal line, 5 centre on the vertical line, 6 top
    // edge and 7 bottom edge on the horizontal line; any mode then moves by
    // the translation.
    static KXAreaMovementInstructionList moveAreas(const KXAreaAbstractList& areas, int positionMode,
                                                   qreal horizontalLine, qreal verticalLine,
                                                   const QPointF& translation);
    // Scale modes: 0 none, 1 to the size, 2 by the factor; about the centre.
    static KXAreaMovementInstructionList scaleAreasBy(const KXAreaAbstractList& areas, int scaleMode,
                                                      const QSizeF& absoluteSize, qreal scaleFactor);
};
