#pragma once

#include "KXFoto.h"

class KXFotoSafeContainer;

// The video as the film strips of a project use it: the form kept with
// the project's safe container, the converted copy when one was made.
class KXVideoStripManifestation
{
public:
    // Invalid for a photo that is no video; the video itself without a container.
    static KXFoto createManifestedSafeVideo(const KXFoto& video, const KXFotoSafeContainer* container);
};
