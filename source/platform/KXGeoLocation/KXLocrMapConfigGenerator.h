#pragma once

#include "KXGeoPositionRect.h"

#include <QList>

// Proposes the section of a new legacy map from where its photos were taken.
class KXLocrMapConfigGenerator
{
public:
    // The box of the valid positions at a size a map can show; the European
    // Union when no position is valid.
    static KXGeoPositionRect findReasonableBoundingBox(const QList<KXGeoPosition>& positions);
};
