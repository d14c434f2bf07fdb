#pragma once

#include "KXDesignElementID.h"
#include "KXSpotColor.h"

#include <QColor>
#include <QList>

// A decoration of the decoration registry (clipart, mask): its design
// element id, its proportions and whether it has an anchor point (a pin
// placed on a map by its tip).
class KXAbstractDecoration
{
public:
    explicit KXAbstractDecoration(const KXDesignElementID& id, qreal heightToWidth = 1.0, bool anchorPoint = false)
        : myId(id), myRatio(heightToWidth), myAnchorPoint(anchorPoint)
    {
    }
    virtual ~KXAbstractDecoration() = default;
    KXDesignElementID designElementID() const { return myId; }
    qreal heightToWidthRatio() const { return myRatio; }
    bool hasAnchorPoint() const { return myAnchorPoint; }
    KXSpotColor spotColor() const { return mySpotColor; }
    void setSpotColor(const KXSpotColor& color) { mySpotColor = color; }
    // The colours the decoration is drawn with, each once, in the order of
    // its drawing; the user may replace each of them.
    QList<QRgb> colors() const { return myColors; }
    void setColors(const QList<QRgb>& colors) { myColors = colors; }

private:
    KXDesignElementID myId;
    qreal myRatio;
    bool myAnchorPoint;
    KXSpotColor mySpotColor;
    QList<QRgb> myColors;
};
