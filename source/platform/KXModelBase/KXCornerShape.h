#pragma once

#include "KXEnumWrapper.h"

#include <QPainterPath>
#include <QRectF>

enum KXCornerShapeEnum : int {
    KXCornerShapeBevel = 1,
    KXCornerShapeRound = 2,
    KXCornerShapeConcave = 4,
    KXCornerShapeNotch = 8,
    KXCornerShapeStep = 16
};

template <>
struct KXEnumNames<KXCornerShapeEnum>
{
    static void fill(KXEnumToStringTable<KXCornerShapeEnum>& table);
};

// How a corner is cut: 1 a straight bevel, 2 a quarter circle, 4 a quarter
// circle bent inwards, 8 a square notch, 16 two steps.
class KXCornerShape : public KXEnumWrapper<KXCornerShapeEnum>
{
public:
    KXCornerShape(KXCornerShapeEnum value = KXCornerShapeRound) : KXEnumWrapper(value) {}
    KXCornerShape(const KXEnumWrapper<KXCornerShapeEnum>& other) : KXEnumWrapper(other) {}

    // The outline of a top-left corner cut out of `box`: from the top edge
    // (right of the box) to the left edge (bottom of the box). With
    // `startWithMove` the path begins at its first point, otherwise it is
    // joined to what comes before by a line. `inset` draws the outline that
    // far inside the edges, for lines inside the area.
    QPainterPath createPath(const QRectF& box, bool startWithMove, double inset) const;
};
