#pragma once

#include "KXGPXTrackSelection.h"

#include <QDomElement>

// The GPS tracks of a map area in its element: one child element "track"
// per track (its name, its points as "lat,lon" separated by ";"), the
// cropping opacity as an attribute.
namespace KXGPXTrackSelectionXml {
void write(QDomElement& map, const KXGPXTrackSelection& selection);
KXGPXTrackSelection read(const QDomElement& map);
}
