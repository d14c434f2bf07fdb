#pragma once

#include <QList>
#include <QPointF>

class KXScene;

// The lines a double page offers new areas to snap to: the golden-section
// lines of its pages while the editor shows them (KXEditorSettings::
// showGoldenSection). Points are in the coordinates of the double page
// (its first page's).
class KXGraphicsGrid
{
public:
    // How near a line a point must lie to snap to it, in page units.
    static constexpr qreal SNAP_DISTANCE = 40;

    explicit KXGraphicsGrid(const KXScene* scene);
    // Moves the point onto the nearest vertical and horizontal lines within
    // reach; true when it moved.
    bool snapPointGrid(QPointF& point) const;
    QList<qreal> verticalLines() const { return myVertical; }
    QList<qreal> horizontalLines() const { return myHorizontal; }

private:
    QList<qreal> myVertical;
    QList<qreal> myHorizontal;
};
