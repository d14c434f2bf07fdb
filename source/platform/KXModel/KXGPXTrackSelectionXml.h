#pragma once

#include "KXGPXTrackSelection.h"

#include <QDomElement>

class KXDeferredTrackTexts;

// The GPS tracks of a map area in its element: one child element "track"
// per track (its name, its configuration as attributes, its points as
// "lat,lon" separated by ";"), the cropping opacity as an attribute.
// Tracks of files without configuration attributes get the factory default.
namespace KXGPXTrackSelectionXml {
// With deferred, the points are left to it (KXDeferredTrackTexts).
void write(QDomElement& map, const KXGPXTrackSelection& selection, KXDeferredTrackTexts* deferred = nullptr);
KXGPXTrackSelection read(const QDomElement& map);
}
