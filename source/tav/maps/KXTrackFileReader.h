#pragma once

#include "KXGPXConfiguredTrackList.h"

#include <QString>

// Reads a track file the user chose on a thread of its own while the
// window keeps answering: a file at the bounds takes seconds to read, and
// a reading that lasts can be given up. A file that gives no track is
// reported to the user with the reason; a reading given up says nothing.
class KXTrackFileReader
{
public:
    // The file's tracks with the user's default configuration; invalid
    // when it gives none or the reading was given up.
    static KXGPXConfiguredTrackList read(const QString& path);
};
