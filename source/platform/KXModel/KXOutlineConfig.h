#pragma once

#include "KXDistance.h"

#include <QColor>

// The outline drawn around the letters of a text; a width of zero draws none.
class KXOutlineConfig
{
public:
    QColor color() const { return myColor; }
    void setColor(const QColor& color) { myColor = color; }
    KXDistance width() const { return myWidth; }
    void setWidth(const KXDistance& width) { myWidth = width; }
    bool isEnabled() const { return myWidth.isValid() && myWidth.value() > 0; }

    bool operator==(const KXOutlineConfig& other) const { return myColor == other.myColor && myWidth == other.myWidth; }
    bool operator!=(const KXOutlineConfig& other) const { return !(*this == other); }

private:
    QColor myColor = Qt::black;
    KXDistance myWidth;
};
