/*
 * Works out the guide lines of a scene once, on construction, and moves points onto them. Without
 * a scene, without pages or with the setting off, both lists stay empty and no point moves.
 */
#include "KXGraphicsGrid.h"

#include "KXEditorSettings.h"
#include "KXPage.h"
#include "KXScene.h"

namespace {
const qreal GOLDEN_SECTION = 0.381966;

// The line within reach nearest to the value; the value itself without one.
qreal nearest(qreal value, const QList<qreal>& lines, bool* snapped)
{
    qreal best = value;
    qreal distance = KXGraphicsGrid::SNAP_DISTANCE;
    for (const qreal line : lines) {
        // The reach shrinks to the best distance so far. With lines at 100 and 130, the value 110
        // first takes 100 at distance 10, and 130 at distance 20 is then too far.
        if (qAbs(line - value) <= distance) {
            distance = qAbs(line - value);
            best = line;
            *snapped = true;
        }
    }
    return best;
}
}

KXGraphicsGrid::KXGraphicsGrid(const KXScene* scene)
{
    if (!scene || scene->pages().isEmpty() || !KXEditorSettings::instance()->showGoldenSection())
        return;
    for (const KXPage* page : scene->pages()) {
        const QPointF offset = scene->offsetBetween(scene->leftPage(), page);
        const QSizeF size = page->size();
        // A page 1000 units wide gets vertical lines at 381.966 and 618.034.
        for (const qreal fraction : {GOLDEN_SECTION, 1 - GOLDEN_SECTION}) {
            myVertical << offset.x() + size.width() * fraction;
            myHorizontal << offset.y() + size.height() * fraction;
        }
    }
}

bool KXGraphicsGrid::snapPointGrid(QPointF& point) const
{
    bool snapped = false;
    point = QPointF(nearest(point.x(), myVertical, &snapped), nearest(point.y(), myHorizontal, &snapped));
    return snapped;
}
