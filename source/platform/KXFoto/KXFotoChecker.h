#pragma once

#include "KXFoto.h"

class KXFotoSafeContainer;
class KXProgressDialogController;

// Checks photos before they are added to a product: only existing files
// that are not already in the list are kept.
class KXFotoChecker
{
public:
    static KXFotoList checkVariousThingsAbout(const KXFotoList& fotos, KXFotoSafeContainer* container,
                                              KXProgressDialogController* progress);
    // Whether the photo's file is there and reads as an image: not empty,
    // of a known format, and for JPEG and PNG complete to its end marker.
    // Only the head and the tail of the file are read, so that a product of
    // hundreds of photos opens without decoding them.
    static bool isReadable(const KXFoto& foto);
    // The photos of the list that are not readable, in order.
    static KXFotoList unreadable(const KXFotoList& fotos);
};
