#pragma once

// How a photo derives from another. A video frame shown in an area comes
// from a kit photo (1), which comes from its video (4); the root (7) is the
// photo at the start of any chain: an edited copy's original, a frame's video.
enum KXFotoRelationshipNature
{
    KXFotoRelationshipKit = 1,
    KXFotoRelationshipVideo = 4,
    KXFotoRelationshipRoot = 7
};
