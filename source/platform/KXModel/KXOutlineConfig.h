#pragma once

#include "KXDistance.h"

#include <QColor>

// The contour drawn around the letters of a text.
struct KXOutlineConfig
{
    QColor color;
    KXDistance width;

    bool operator==(const KXOutlineConfig& other) const { return color == other.color && width == other.width; }
    bool operator!=(const KXOutlineConfig& other) const { return !(*this == other); }
};
