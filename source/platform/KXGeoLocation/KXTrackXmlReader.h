#pragma once

#include "KXGPXTrack.h"

class QIODevice;

// Reads the tracks of a GPX 1.0/1.1 or KML 2.2 document:
//  GPX: each track (trk, all its segments) and route (rte) is one track,
//       each waypoint (wpt) a single-point track;
//  KML: each LineString, Polygon (its outer boundary), LinearRing and Point
//       of a Placemark is one track named by the Placemark, also inside
//       a MultiGeometry.
// Points with unreadable or out-of-range coordinates are skipped, tracks
// without a point dropped. Malformed documents, unknown document kinds and
// documents declaring entities give no tracks.
class KXTrackXmlReader
{
public:
    static QList<KXGPXTrack> read(QIODevice* device);
    static QList<KXGPXTrack> read(const QByteArray& data);
};
