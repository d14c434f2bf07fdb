#pragma once

// Exiv2 needs one set-up before threads read or write metadata: the XMP
// toolkit, the program's own XMP namespace and a muted log.
class KXExiv2Setup
{
public:
    static void prepareOnce();
    // The prefix of the program's XMP properties ("Xmp.tav.…").
    static const char* xmpPrefix() { return "tav"; }
};
