/*
 * Works out what an area's frame or angle becomes under one instruction, without changing the area
 * itself. A turn leaves the frame as it was and a move leaves the angle, so a caller can ask for
 * both results without knowing the kind.
 */
#include "KXAreaMovementInstruction.h"

#include "KXAreaAbstract.h"

KXAreaMovementInstruction::KXAreaMovementInstruction(KXAreaAbstract* area, const KXAngle& angle, bool relative)
    : myArea(area), myIsTurn(true), myRelative(relative), myAngle(angle)
{
}

KXAreaMovementInstruction::KXAreaMovementInstruction(KXAreaAbstract* area, const QPointF& position, int corner,
                                                     const QSizeF& size)
    : myArea(area), myPosition(position), myCorner(corner), mySize(size)
{
}

QRectF KXAreaMovementInstruction::movedRect(const QRectF& rectInModel) const
{
    if (myIsTurn)
        return rectInModel;
    // A negative side means keep: (-1, 300) on a 500 x 200 frame gives 500 x 300.
    const QSizeF size(mySize.width() < 0 ? rectInModel.width() : mySize.width(),
                      mySize.height() < 0 ? rectInModel.height() : mySize.height());
    QRectF moved(QPointF(0, 0), size);
    if (myCorner == Center)
        moved.moveCenter(myPosition);
    else
        moved.moveTopLeft(myPosition);
    return moved;
}

int KXAreaMovementInstruction::turnedAngle(int angle) const
{
    if (!myIsTurn)
        return angle;
    return myRelative ? (KXAngle(angle) + myAngle).degrees() : myAngle.degrees();
}
