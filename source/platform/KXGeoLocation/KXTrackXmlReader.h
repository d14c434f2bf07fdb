#pragma once

#include "KXGPXTrack.h"

class QIODevice;

// Reads the tracks of a GPX 1.0/1.1 or KML 2.2 document:
//  GPX: each track (trk, all its segments) and route (rte) is one track,
//       each waypoint (wpt) a single-point track;
//  KML: each LineString, Polygon (its outer boundary), LinearRing, Point
//       and gx:Track of a Placemark is one track named by the Placemark,
//       also inside a MultiGeometry; a gx:MultiTrack is one track of all
//       its gx:Tracks (as the segments of a GPX track).
// Points with unreadable or out-of-range coordinates are skipped, tracks
// without a point dropped. Malformed documents, unknown document kinds,
// documents declaring entities and documents beyond the bounds below give
// no tracks.
class KXTrackXmlReader
{
public:
    // Far above a real recording (a day at one point a second is 86,400
    // points); a project holding several such tracks stays well within the
    // bounds of a project file.
    static constexpr int MAX_POINTS = 500000;
    static constexpr int MAX_TRACKS = 10000;
    // Far above any element of a track file; more would make the parser
    // compare every pair of names.
    static constexpr int MAX_ATTRIBUTES = 128;

    // Why a document gave no tracks.
    enum Problem { NoProblem, NotReadable, TooManyPoints, TooManyTracks, TooManyAttributes, NoPoint };

    // The document is read whole (the caller bounds its size) and looked
    // over before it is parsed.
    static QList<KXGPXTrack> read(QIODevice* device, Problem* problem = nullptr);
    static QList<KXGPXTrack> read(const QByteArray& data, Problem* problem = nullptr);
};
