#pragma once

#include <QString>

// The kind of a media file, one bit each. This build knows still images
// (1), and videos: H.264 in MP4 (8388608, the form the program works and
// prints with) and every other video container (0x400000), which is
// converted into the first before its frames are used.
class KXMediaFormat
{
public:
    enum Value { Unknown = 0, StillImage = 1, OtherVideo = 0x400000, Mp4Video = 8388608 };

    KXMediaFormat() = default;
    explicit KXMediaFormat(int value) : myValue(value) {}
    // The format a file's name tells.
    static KXMediaFormat fromFileName(const QString& fileName);

    int value() const { return myValue; }
    bool isVideo() const { return myValue == OtherVideo || myValue == Mp4Video; }
    bool mustConvertVideo() const { return myValue == OtherVideo; }
    // A file name of this format made from the hint (a base name) and an
    // optional text put after it.
    QString createFilename(const QString& hint, const QString& text) const;

    bool operator==(const KXMediaFormat& other) const { return myValue == other.myValue; }
    bool operator!=(const KXMediaFormat& other) const { return myValue != other.myValue; }

private:
    int myValue = Unknown;
};
