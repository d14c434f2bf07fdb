#pragma once

#include "KXAngle.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

class KXAreaAbstract;

// One change of an area's frame: a turn, or a corner put on a point of the
// double page with an optional new size.
class KXAreaMovementInstruction
{
public:
    // Corners of the frame that a position names.
    enum Corner { TopLeft = 1, Center = 16 };

    KXAreaMovementInstruction() = default;
    // A turn by the angle (relative) or to it.
    KXAreaMovementInstruction(KXAreaAbstract* area, const KXAngle& angle, bool relative);
    // The corner to the point of the double page; a size of (-1, -1) keeps
    // the area's size, a size with one side -1 keeps that side.
    KXAreaMovementInstruction(KXAreaAbstract* area, const QPointF& position, int corner = TopLeft,
                              const QSizeF& size = QSizeF(-1, -1));

    KXAreaAbstract* area() const { return myArea; }
    bool isValid() const { return !myArea.isNull(); }
    // Frame (within the double page) and angle after the change of an area
    // that had the given ones before.
    QRectF movedRect(const QRectF& rectInModel) const;
    int turnedAngle(int angle) const;

private:
    QPointer<KXAreaAbstract> myArea;
    bool myIsTurn = false;
    bool myRelative = false;
    KXAngle myAngle;
    QPointF myPosition;
    int myCorner = TopLeft;
    QSizeF mySize{-1, -1};
};

Q_DECLARE_METATYPE(KXAreaMovementInstruction)
Q_DECLARE_METATYPE(QList<KXAreaMovementInstruction>)
