#pragma once

#include <QColor>

// Where a border lies relative to the area's edge.
enum KXBorderPosition : int {
    KXBorderPositionMixed = 0, // the selected areas differ
    KXBorderPositionInside = 1,
    KXBorderPositionCentered = 2,
    KXBorderPositionOutside = 4,
    KXBorderPositionInsideGap = 8,
    KXBorderPositionOutsideGap = 16
};

// A frame line around an area; widths and gap in tenths of a millimetre.
class KXBorderConfig
{
public:
    bool isEnabled() const { return myEnabled; }
    void setEnabled(bool enabled) { myEnabled = enabled; }
    int nominalWidth() const { return myWidth; }
    void setNominalWidth(int width) { myWidth = width; }
    int gap() const { return myGap; }
    void setGap(int gap) { myGap = gap; }
    KXBorderPosition borderPosition() const { return myPosition; }
    void setBorderPosition(KXBorderPosition position) { myPosition = position; }
    // An invalid colour means that the selected areas differ.
    QColor color() const { return myColor; }
    void setColor(const QColor& color) { myColor = color; }

    bool operator==(const KXBorderConfig& other) const
    {
        return myEnabled == other.myEnabled && myWidth == other.myWidth && myGap == other.myGap &&
               myPosition == other.myPosition && myColor == other.myColor;
    }
    bool operator!=(const KXBorderConfig& other) const { return !(*this == other); }

private:
    bool myEnabled = false;
    int myWidth = 10;
    int myGap = 0;
    KXBorderPosition myPosition = KXBorderPositionInside;
    QColor myColor = Qt::black;
};
