#pragma once

#include "KXFoto.h"

#include <QString>

// The photos of a folder that can be compared with a reference photo.
class KXComparableFotos
{
public:
    // The still images directly in the folder (no sub-folders, no videos),
    // by file name; empty for a missing folder.
    static KXFotoList buildListOfComparableFotos(const QString& folder);
};
