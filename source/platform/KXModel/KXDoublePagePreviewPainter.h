#pragma once

#include "KXDesignElementID.h"

#include <QPixmap>
#include <QString>

// Draws a double page of a design style for the design-style lists: the
// previews of its left and right layout side by side (a page whose layout
// is unknown stays blank), with a fold between them and an optional
// caption along the bottom.
class KXDoublePagePreviewPainter
{
public:
    static QPixmap draw(const KXDesignElementID& leftLayout, const KXDesignElementID& rightLayout, const QSize& size,
                        const QString& caption = QString());
};
