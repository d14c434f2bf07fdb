#pragma once

#include "KXOutlineConfig.h"

#include <QColor>
#include <QString>

// All that formatting changes on a text area, taken and given back as a
// whole by its undo commands.
struct KXAreaTextState {
    QString html;
    int vAlignment = 0x20;
    double vPadding = 0;
    double hPadding = 0;
    QColor background = Qt::transparent;
    KXOutlineConfig outline;

    bool operator==(const KXAreaTextState& other) const
    {
        return html == other.html && vAlignment == other.vAlignment && vPadding == other.vPadding &&
               hPadding == other.hPadding && background == other.background && outline == other.outline;
    }
    bool operator!=(const KXAreaTextState& other) const { return !(*this == other); }
};
