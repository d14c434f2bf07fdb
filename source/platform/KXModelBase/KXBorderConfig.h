#pragma once

#include "KXDistance.h"

#include <QColor>
#include <QSizeF>

// Where a border lies relative to the area's edge.
enum KXBorderPosition : int {
    KXBorderPositionMixed = 0, // the selected areas differ
    KXBorderPositionOutside = 1,
    KXBorderPositionInside = 2,
    KXBorderPositionCentered = 4,
    KXBorderPositionOutsideGap = 8,
    KXBorderPositionInsideGap = 16
};

// A frame line around an area. Width and gap are distances; a cleared one
// stands for "the selected areas differ" and is never written into an area.
class KXBorderConfig
{
public:
    bool isEnabled() const { return myEnabled; }
    void setIsEnabled(bool enabled) { myEnabled = enabled; }
    KXDistance nominalWidth() const { return myWidth; }
    void setWidth(const KXDistance& width) { myWidth = width; }
    KXDistance gap() const { return myGap; }
    void setGap(const KXDistance& gap) { myGap = gap; }
    KXBorderPosition borderPosition() const { return myPosition; }
    void setBorderPosition(KXBorderPosition position) { myPosition = position; }
    // An invalid colour means that the selected areas differ.
    QColor color() const { return myColor; }
    void setColor(const QColor& color) { myColor = color; }
    // Printed in the product's spot colour instead of its own colour.
    bool applySpotColor() const { return myApplySpotColor; }
    void setApplySpotColor(bool apply) { myApplySpotColor = apply; }

    // Allowed widths: a spot-colour line must be thick enough for its ink.
    static KXDistanceRange range(bool applySpotColor)
    {
        return {KXDistance(applySpotColor ? 5 : 1), KXDistance(200)};
    }
    // How much the border adds to its area's size, in page units: twice
    // what it reaches beyond the edge (nothing for a border inside).
    QSizeF extraSizeInPixels() const
    {
        if (!myEnabled || !myWidth.isValid())
            return QSizeF(0, 0);
        const double width = myWidth.value();
        const double gap = myGap.isValid() ? myGap.value() : 0.0;
        double reach = 0.0;
        if (myPosition == KXBorderPositionOutside)
            reach = width;
        else if (myPosition == KXBorderPositionCentered)
            reach = width / 2;
        else if (myPosition == KXBorderPositionOutsideGap)
            reach = gap + width;
        return QSizeF(2 * reach, 2 * reach);
    }
    static KXDistanceRange gapRange() { return {KXDistance(0), KXDistance(200)}; }

    // The old numbering of positions (1 inside, 2 centred, 4 outside,
    // 8 inside with gap, 16 outside with gap), as files of earlier versions
    // store them, in today's numbering.
    static KXBorderPosition fromEarlierPosition(int position);

    bool operator==(const KXBorderConfig& other) const
    {
        return myEnabled == other.myEnabled && myWidth == other.myWidth && myGap == other.myGap &&
               myPosition == other.myPosition && myColor == other.myColor &&
               myApplySpotColor == other.myApplySpotColor;
    }
    bool operator!=(const KXBorderConfig& other) const { return !(*this == other); }

private:
    bool myEnabled = false;
    KXDistance myWidth = KXDistance(10);
    KXDistance myGap = KXDistance(0);
    KXBorderPosition myPosition = KXBorderPositionInside;
    QColor myColor = Qt::black;
    bool myApplySpotColor = false;
};

inline KXBorderPosition KXBorderConfig::fromEarlierPosition(int position)
{
    switch (position) {
    case 1:
        return KXBorderPositionInside;
    case 2:
        return KXBorderPositionCentered;
    case 4:
        return KXBorderPositionOutside;
    case 8:
        return KXBorderPositionInsideGap;
    case 16:
        return KXBorderPositionOutsideGap;
    default:
        return KXBorderPositionMixed;
    }
}
