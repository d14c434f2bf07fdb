#pragma once

#include "KXPhotoAnalysis.h"
#include "KXTesselScope.h"

// Turns a photo's facts into a media item of the photo-selection library.
// Every value is brought within the library's limits first, because the
// library ends the process on one outside them: a photo of unknown size
// counts as one pixel (and so as low resolution), an unknown time as 0.
class KXTesselMediaItem
{
public:
    // The item, held by the scope.
    static tessel_handle build(KXTesselScope& scope, const KXPhotoAnalysis& facts);
};
