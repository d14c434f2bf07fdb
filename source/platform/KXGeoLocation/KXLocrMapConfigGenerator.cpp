#include "KXLocrMapConfigGenerator.h"

KXGeoPositionRect KXLocrMapConfigGenerator::findReasonableBoundingBox(const QList<KXGeoPosition>& positions)
{
    const KXGeoPositionRect box = KXGeoPositionRect::boundingBox(positions);
    if (!box.isValid())
        return KXGeoPositionRect::europeanUnion();
    // Rebuilt around its centre the box may lose a corner place by rounding;
    // every photo's place stays inside.
    return box.toReasonableSize().enlargedTo(box);
}
