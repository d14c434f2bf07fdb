#pragma once

#include "KXAngle.h"

#include <QMetaType>
#include <QPointF>
#include <QSizeF>

// What the positioning dialogs ask for the selected areas: a turn (mode 0
// none, 1 to the angle, 2 by it), a size (mode 0 none, 1 absolute, 2 by a
// factor), and a position (KXAreaMovementInstructionList::moveAreas modes;
// position() holds the horizontal line's y first, the vertical line's x
// second) with a translation.
class KXAreaPositioningParameters
{
public:
    int rotationMode() const { return myRotationMode; }
    KXAngle rotationDegree() const { return myRotationDegree; }
    void setRotation(int mode, const KXAngle& degrees) { myRotationMode = mode; myRotationDegree = degrees; }
    int scaleMode() const { return myScaleMode; }
    QSizeF absoluteSize() const { return myAbsoluteSize; }
    qreal scaleFactor() const { return myScaleFactor; }
    void setScaling(int mode, const QSizeF& absoluteSize, qreal factor)
    {
        myScaleMode = mode;
        myAbsoluteSize = absoluteSize;
        myScaleFactor = factor;
    }
    int positionMode() const { return myPositionMode; }
    QPointF position() const { return myPosition; }
    QPointF translation() const { return myTranslation; }
    void setPositioning(int mode, const QPointF& position, const QPointF& translation = QPointF())
    {
        myPositionMode = mode;
        myPosition = position;
        myTranslation = translation;
    }

private:
    int myRotationMode = 0;
    KXAngle myRotationDegree;
    int myScaleMode = 0;
    QSizeF myAbsoluteSize;
    qreal myScaleFactor = 1;
    int myPositionMode = 0;
    QPointF myPosition;
    QPointF myTranslation;
};

Q_DECLARE_METATYPE(KXAreaPositioningParameters)
