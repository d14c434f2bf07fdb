#pragma once

#include "KXEnumWrapper.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QSizeF>
#include <QTransform>

enum KXCornerEnum : int { KXCornerTopLeft = 1, KXCornerBottomLeft = 2, KXCornerTopRight = 4, KXCornerBottomRight = 8 };

template <>
struct KXEnumNames<KXCornerEnum>
{
    static void fill(KXEnumToStringTable<KXCornerEnum>& table);
};

// One corner of an area. Shapes are drawn for the top-left corner; the
// corner's transform turns such a drawing into its own orientation.
class KXCorner : public KXEnumWrapper<KXCornerEnum>
{
public:
    KXCorner(KXCornerEnum value = KXCornerTopLeft) : KXEnumWrapper(value) {}
    KXCorner(const KXEnumWrapper<KXCornerEnum>& other) : KXEnumWrapper(other) {}

    // The four corners, top left first.
    static QList<KXCorner> all();
    // Mirrors a drawing of the top-left corner of a box of this size into
    // this corner of the same box.
    QTransform createTransform(const QSizeF& size) const;
    // A small square whose edges meet at this corner drawn bold.
    QPixmap drawSymbol(const QColor& foreground, const QColor& background) const;
    // The same square with all four corners bold: the corners are linked.
    QPixmap drawAllCornersSymbol(const QColor& foreground, const QColor& background) const;

private:
    static QPixmap drawCorners(const QList<KXCorner>& corners, const QColor& foreground, const QColor& background);
};

inline uint qHash(const KXCorner& corner, uint seed = 0)
{
    return ::qHash(corner.value(), seed);
}
