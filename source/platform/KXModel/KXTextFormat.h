#pragma once

#include "KXDistance.h"
#include "KXOutlineConfig.h"

#include <QColor>
#include <QFont>

// How a short text is set: font, colours, contour and its distances from
// the page edges.
struct KXTextFormat
{
    QFont font;
    QColor foreground = Qt::black;
    QColor background = Qt::transparent;
    KXOutlineConfig outline;
    KXDistance indentMargin;
    KXDistance verticalIndentMargin;

    bool operator==(const KXTextFormat& other) const
    {
        return font == other.font && foreground == other.foreground && background == other.background
               && outline == other.outline && indentMargin == other.indentMargin
               && verticalIndentMargin == other.verticalIndentMargin;
    }
    bool operator!=(const KXTextFormat& other) const { return !(*this == other); }
};
