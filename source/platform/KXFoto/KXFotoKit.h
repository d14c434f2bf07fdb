#pragma once

#include "KXFoto.h"
#include "KXVideoStripConfig.h"

// What a derived photo was made from and how: for a video frame the video
// and the strip configuration. A kit is kept as a small file beside the
// frame (the kit photo, suffix "kxkit"), so that a frame in a saved
// project still knows its video when the project is opened again.
class KXFotoKit
{
public:
    KXFotoKit() = default;
    KXFotoKit(const KXFoto& source, const KXVideoStripConfig& instruction)
        : mySource(source), myInstruction(instruction) {}

    bool isValid() const { return mySource.isValid(); }
    KXFoto source() const { return mySource; }
    // The strip configuration; null when the kit holds none.
    KXVideoStripConfig instruction() const { return myInstruction; }

    static QString suffix() { return QStringLiteral("kxkit"); }
    // The kit file of a frame photo: the frame's name with the kit suffix.
    static QString kitPathFor(const KXFoto& frame);
    // Reads a kit photo; an invalid kit when it is none or unreadable.
    static KXFotoKit read(const KXFoto& kitPhoto);
    // Lines "video=<path>" and "strip=<configuration>", written whole or not at all.
    bool write(const QString& path) const;

private:
    KXFoto mySource;
    KXVideoStripConfig myInstruction;
};
