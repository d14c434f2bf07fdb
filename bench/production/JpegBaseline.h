#pragma once

#include <QString>
#include <QStringList>

// The floor of a production run, measured in the same run: what the
// reference JPEG tools take to decode the sources (djpeg) and to encode
// every JPEG the run wrote at its own quality (cjpeg). Times are wall
// times of the tools' processes, in milliseconds; a negative time means a
// tool failed.
class JpegBaseline
{
public:
    static bool toolsAvailable();
    // djpeg of every listed file (a file listed twice is decoded twice).
    static double decodeMs(const QStringList& sources);
    // cjpeg of the pixels of every listed JPEG at the quality it was
    // written with; the pixels are decoded into the scratch folder first,
    // untimed.
    static double encodeMs(const QStringList& written, const QString& scratch);
    // The quality a JPEG was written with, from its luminance table
    // (libjpeg's scaling of the standard table); 0 when it has none.
    static int estimateQuality(const QString& jpeg);
};
