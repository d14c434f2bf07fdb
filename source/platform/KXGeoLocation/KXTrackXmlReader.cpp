/*
 * Parses GPX and KML documents into tracks in one forward pass. The static read methods load the
 * bytes, scan them for elements with too many attributes, and only then start a Reader. Its root
 * element picks the GPX or the KML branch, whose handlers descend through nested child loops,
 * collect usable points and hand each finished path to add. The point and track bounds are
 * enforced on the way, and crossing one raises a parser error that ends the loops. An error
 * anywhere discards the tracks gathered before it, so the result is complete or empty.
 */
#include "KXTrackXmlReader.h"

#include "KXXmlBoundsScan.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QtMath>

#include <limits>

namespace {
using Points = QList<KXGeoPosition>;

// A usable point, or an invalid position.
KXGeoPosition point(const QStringRef& latitudeText, const QStringRef& longitudeText)
{
    bool latitudeOk = false;
    bool longitudeOk = false;
    // A missing attribute arrives here as empty text, fails the conversion and so ends as an
    // invalid position.
    const double latitude = latitudeText.trimmed().toDouble(&latitudeOk);
    const double longitude = longitudeText.trimmed().toDouble(&longitudeOk);
    // Comparisons with NaN are false: NaN never passes.
    if (!latitudeOk || !longitudeOk || !(qAbs(latitude) <= 90.0) || !(qAbs(longitude) <= 180.0))
        return KXGeoPosition();
    return KXGeoPosition(latitude, longitude);
}

// "lon,lat[,alt] lon,lat[,alt] ..." of a KML coordinates element. Some
// writers separate the tuples by commas alone ("lon,lat,alt,lon,lat,alt"):
// such a run is read as triples when its numbers divide by three, else as
// pairs.
Points kmlCoordinates(const QString& text)
{
    Points points;
    const int length = text.size();
    int position = 0;
    while (position < length) {
        while (position < length && text.at(position).isSpace())
            ++position;
        const int start = position;
        while (position < length && !text.at(position).isSpace())
            ++position;
        // Only white space was left, so there is no further tuple.
        if (position == start)
            break;
        const QVector<QStringRef> numbers = QStringRef(&text, start, position - start).split(QLatin1Char(','));
        if (numbers.size() < 2)
            continue;
        // Two or three numbers form one tuple. Longer runs are split: six numbers make two
        // triples, four make two pairs.
        const int tupleSize = numbers.size() <= 3 ? numbers.size() : (numbers.size() % 3 == 0 ? 3 : 2);
        // Needing first + 1 inside the list drops an incomplete tail: five numbers are read as
        // pairs at 0 and 2, and the fifth is left out.
        for (int first = 0; first + 1 < numbers.size(); first += tupleSize) {
            // KML writes the longitude first while point() takes the latitude first, hence the
            // swapped indexes.
            const KXGeoPosition parsed = point(numbers.at(first + 1), numbers.at(first));
            if (parsed.isValid())
                points << parsed;
        }
    }
    return points;
}

// "lon lat [alt]" of a gx:coord element.
KXGeoPosition gxCoordinate(const QString& text)
{
    // Skipping empty parts lets several spaces stand between the numbers. An altitude in third
    // place is ignored.
    const QVector<QStringRef> numbers = QStringRef(&text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return numbers.size() >= 2 ? point(numbers.at(1), numbers.at(0)) : KXGeoPosition();
}

// Wraps one pull parser whose position all handlers share. A handler is entered on a start element
// and has to leave the parser on the matching end element; otherwise the loop of its parent would
// take grandchildren for children or stop early. One instance serves one document, since its
// counters and tracks are not reset.
class Reader
{
public:
    explicit Reader(QIODevice* device) : myXml(device) {}

    QList<KXGPXTrack> read()
    {
        // The root is sought with nextStartElement because a document type declaration can only
        // stand before it; the loops further down need no such check.
        if (!nextStartElement())
            return {};
        const QStringRef root = myXml.name();
        // The name comes without its namespace prefix, which is also why gx:Track is matched as
        // "Track" below.
        if (root == QLatin1String("gpx"))
            readGpx();
        else if (root == QLatin1String("kml"))
            readKml();
        else
            return {};
        // Tracks read before an error are dropped too: a document broken in its last line gives
        // nothing, not a shortened recording.
        if (myXml.hasError() || myRefused)
            return {};
        if (myTracks.isEmpty())
            myProblem = KXTrackXmlReader::NoPoint;
        return myTracks;
    }

    // Why nothing came: set for a refusal by the bounds; a document that
    // could not be read, and one without any usable point, otherwise.
    KXTrackXmlReader::Problem problem() const
    {
        // The specific reason goes first, because a refusal by the bounds also leaves a parser
        // error, which would otherwise turn into NotReadable.
        if (myProblem != KXTrackXmlReader::NoProblem)
            return myProblem;
        // A refusal for declared entities sets no problem of its own; it ends here as NotReadable
        // through the empty track list.
        return myTracks.isEmpty() || myXml.hasError() ? KXTrackXmlReader::NotReadable : KXTrackXmlReader::NoProblem;
    }

private:
    // Skips to the next start element; false at the end, on an error or on
    // a document type declaration with entities (they could expand
    // without bound).
    bool nextStartElement()
    {
        while (!myXml.atEnd()) {
            const QXmlStreamReader::TokenType token = myXml.readNext();
            if (token == QXmlStreamReader::DTD && !myXml.entityDeclarations().isEmpty()) {
                myRefused = true;
                return false;
            }
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }

    // Takes a finished path into the result. Paths without points are dropped before anything is
    // counted, so they use up neither bound. Exactly MAX_POINTS points and MAX_TRACKS tracks are
    // still accepted.
    void add(const QString& name, const Points& points)
    {
        if (points.isEmpty())
            return;
        myPointCount += points.size();
        if (myPointCount > KXTrackXmlReader::MAX_POINTS) {
            refuse(KXTrackXmlReader::TooManyPoints);
            return;
        }
        if (myTracks.size() >= KXTrackXmlReader::MAX_TRACKS) {
            refuse(KXTrackXmlReader::TooManyTracks);
            return;
        }
        myTracks << KXGPXTrack(name, points);
    }

    // Beyond the bounds: no tracks, and the rest is not read.
    void refuse(KXTrackXmlReader::Problem problem)
    {
        myRefused = true;
        myProblem = problem;
        // The error makes every later readNextStartElement return false, so all nested child loops
        // end without checking a flag.
        myXml.raiseError(QStringLiteral("beyond the bounds of a track file"));
    }

    // Reads the children of the current element until its end.
    template <class OnChild>
    void children(OnChild onChild)
    {
        // Returns false at the parent's end element. onChild must therefore consume its element,
        // by reading its text, skipping it or running its own loop. The name refers to the
        // parser's storage, so it has to be compared before reading on.
        while (myXml.readNextStartElement())
            onChild(myXml.name());
    }

    void readGpx()
    {
        children([this](const QStringRef& name) {
            if (name == QLatin1String("trk"))
                readGpxPath(QLatin1String("trkseg"), QLatin1String("trkpt"));
            else if (name == QLatin1String("rte"))
                readGpxPath(QString(), QLatin1String("rtept"));
            else if (name == QLatin1String("wpt"))
                readGpxWaypoint();
            else
                myXml.skipCurrentElement();
        });
    }

    // Serves tracks and routes. The points of all segments go into one list, so a track with three
    // segments becomes one path. Routes pass an empty segment name, as their points are direct
    // children.
    void readGpxPath(const QString& segment, const QLatin1String& pointName)
    {
        QString name;
        Points points;
        children([&](const QStringRef& child) {
            if (child == QLatin1String("name")) {
                name = myXml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (!segment.isEmpty() && child == segment) {
                children([&](const QStringRef& inSegment) {
                    if (inSegment == pointName)
                        readGpxPoint(points);
                    else
                        myXml.skipCurrentElement();
                });
            } else if (child == pointName) {
                readGpxPoint(points);
            } else {
                myXml.skipCurrentElement();
            }
        });
        // Added only after the last child, so the name is used wherever it stands in the element.
        add(name, points);
    }

    void readGpxPoint(Points& points)
    {
        // The attributes belong to the start element and must be fetched before the parser moves
        // on.
        const QXmlStreamAttributes attributes = myXml.attributes();
        const KXGeoPosition parsed = point(attributes.value(QLatin1String("lat")), attributes.value(QLatin1String("lon")));
        if (parsed.isValid())
            points << parsed;
        // Checked at each point, so an oversized path stops while it grows and not only in add:
        // with 499,990 points already added, the eleventh point here refuses the document.
        if (myPointCount + points.size() > KXTrackXmlReader::MAX_POINTS)
            refuse(KXTrackXmlReader::TooManyPoints);
        else
            myXml.skipCurrentElement();
    }

    void readGpxWaypoint()
    {
        // Taken before the loop over the children, which moves the parser away from the start
        // element holding the coordinates.
        const QXmlStreamAttributes attributes = myXml.attributes();
        const KXGeoPosition parsed = point(attributes.value(QLatin1String("lat")), attributes.value(QLatin1String("lon")));
        QString name;
        children([&](const QStringRef& child) {
            if (child == QLatin1String("name"))
                name = myXml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else
                myXml.skipCurrentElement();
        });
        if (parsed.isValid())
            add(name, {parsed});
    }

    void readKml()
    {
        // Placemarks may sit in any depth of Document and Folder elements.
        children([this](const QStringRef& name) {
            // Calls itself for each container, so the nesting of folders becomes recursion and
            // their own names are skipped.
            if (name == QLatin1String("Placemark"))
                readPlacemark();
            else if (name == QLatin1String("Document") || name == QLatin1String("Folder"))
                readKml();
            else
                myXml.skipCurrentElement();
        });
    }

    void readPlacemark()
    {
        QString name;
        // Held back until the Placemark ends, because its name may follow the geometry and applies
        // to all of them.
        QList<Points> geometries;
        children([&](const QStringRef& child) {
            if (child == QLatin1String("name"))
                name = myXml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else
                readGeometry(child, geometries);
        });
        for (const Points& points : geometries)
            add(name, points);
    }

    // Appends the point lists of one geometry element in document order. A MultiGeometry recurses
    // into the same list, so nested ones come out flat. Empty lists may be appended; add drops
    // them later.
    void readGeometry(const QStringRef& element, QList<Points>& geometries)
    {
        if (element == QLatin1String("MultiGeometry")) {
            children([&](const QStringRef& child) { readGeometry(child, geometries); });
        } else if (element == QLatin1String("Point") || element == QLatin1String("LineString")
                   || element == QLatin1String("LinearRing")) {
            geometries << readCoordinatesChild();
        } else if (element == QLatin1String("Track")) {
            Points points;
            readGxTrack(points);
            geometries << points;
        } else if (element == QLatin1String("MultiTrack")) {
            // One list shared by all inner tracks, which joins them into a single path.
            Points points;
            children([&](const QStringRef& child) {
                if (child == QLatin1String("Track"))
                    readGxTrack(points);
                else
                    myXml.skipCurrentElement();
            });
            geometries << points;
        } else if (element == QLatin1String("Polygon")) {
            Points outer;
            children([&](const QStringRef& child) {
                if (child == QLatin1String("outerBoundaryIs")) {
                    children([&](const QStringRef& ring) {
                        // Only the ring of the outer boundary is read; other children, such as
                        // holes, are skipped.
                        if (ring == QLatin1String("LinearRing"))
                            outer = readCoordinatesChild();
                        else
                            myXml.skipCurrentElement();
                    });
                } else {
                    myXml.skipCurrentElement();
                }
            });
            geometries << outer;
        } else {
            myXml.skipCurrentElement();
        }
    }

    // The gx:coord points of a gx:Track, appended; its times (when) and
    // other children are not needed.
    void readGxTrack(Points& points)
    {
        children([&](const QStringRef& child) {
            if (child == QLatin1String("coord")) {
                const KXGeoPosition parsed = gxCoordinate(myXml.readElementText(QXmlStreamReader::SkipChildElements));
                if (parsed.isValid())
                    points << parsed;
                // No skip is needed in this branch, as readElementText has already moved to the
                // end element.
                if (myPointCount + points.size() > KXTrackXmlReader::MAX_POINTS)
                    refuse(KXTrackXmlReader::TooManyPoints);
            } else {
                myXml.skipCurrentElement();
            }
        });
    }

    // The points of the coordinates child of the current geometry.
    Points readCoordinatesChild()
    {
        Points points;
        children([&](const QStringRef& child) {
            if (child == QLatin1String("coordinates")) {
                const Points read = kmlCoordinates(myXml.readElementText(QXmlStreamReader::SkipChildElements));
                // Appending would copy every point; the usual single element is taken as it is.
                if (points.isEmpty())
                    points = read;
                else
                    points << read;
            } else {
                myXml.skipCurrentElement();
            }
        });
        return points;
    }

    QXmlStreamReader myXml;
    QList<KXGPXTrack> myTracks;
    // Points of the paths handed to add; those of a path still being read are not in it, so the
    // checks while reading add them.
    int myPointCount = 0;
    // Set for a crossed bound and for declared entities; only the former also sets myProblem.
    bool myRefused = false;
    KXTrackXmlReader::Problem myProblem = KXTrackXmlReader::NoProblem;
};
}

QList<KXGPXTrack> KXTrackXmlReader::read(QIODevice* device, Problem* problem)
{
    // Preset so that the early return for a null device reports a reason.
    if (problem)
        *problem = NotReadable;
    if (!device)
        return {};
    // Whole: every caller refuses a file or archive entry beyond the size
    // bound of track files first (KXTrackSelectionFactory).
    return read(device->readAll(), problem);
}

QList<KXGPXTrack> KXTrackXmlReader::read(const QByteArray& data, Problem* problem)
{
    if (problem)
        *problem = NotReadable;
    // Many attributes on one element cost the parser time by their square.
    KXXmlBoundsScan::Limits limits;
    limits.maxAttributes = MAX_ATTRIBUTES;
    // Set to the largest value so that only the attribute count decides. Any other verdict of the
    // scan is ignored and left to the parser.
    limits.maxTokenBytes = std::numeric_limits<qint64>::max();
    if (KXXmlBoundsScan::scan(data, limits).verdict == KXXmlBoundsScan::TooManyAttributes) {
        if (problem)
            *problem = TooManyAttributes;
        return {};
    }
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    Reader reader(&buffer);
    // Has to run before problem(), which derives its answer from the state this call leaves
    // behind.
    const QList<KXGPXTrack> tracks = reader.read();
    if (problem)
        *problem = reader.problem();
    return tracks;
}
