#include "KXTrackXmlReader.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QtMath>

namespace {
using Points = QList<KXGeoPosition>;

// A usable point, or an invalid position.
KXGeoPosition point(const QStringRef& latitudeText, const QStringRef& longitudeText)
{
    bool latitudeOk = false;
    bool longitudeOk = false;
    const double latitude = latitudeText.trimmed().toDouble(&latitudeOk);
    const double longitude = longitudeText.trimmed().toDouble(&longitudeOk);
    // Comparisons with NaN are false: NaN never passes.
    if (!latitudeOk || !longitudeOk || !(qAbs(latitude) <= 90.0) || !(qAbs(longitude) <= 180.0))
        return KXGeoPosition();
    return KXGeoPosition(latitude, longitude);
}

// "lon,lat[,alt] lon,lat[,alt] ..." of a KML coordinates element.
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
        if (position == start)
            break;
        const QStringRef tuple(&text, start, position - start);
        const int firstComma = tuple.indexOf(QLatin1Char(','));
        if (firstComma < 0)
            continue;
        int secondComma = tuple.indexOf(QLatin1Char(','), firstComma + 1);
        if (secondComma < 0)
            secondComma = tuple.size();
        const KXGeoPosition parsed =
            point(tuple.mid(firstComma + 1, secondComma - firstComma - 1), tuple.left(firstComma));
        if (parsed.isValid())
            points << parsed;
    }
    return points;
}

class Reader
{
public:
    explicit Reader(QIODevice* device) : myXml(device) {}

    QList<KXGPXTrack> read()
    {
        if (!nextStartElement())
            return {};
        const QStringRef root = myXml.name();
        if (root == QLatin1String("gpx"))
            readGpx();
        else if (root == QLatin1String("kml"))
            readKml();
        else
            return {};
        if (myXml.hasError() || myRefused)
            return {};
        return myTracks;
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

    void add(const QString& name, const Points& points)
    {
        if (!points.isEmpty())
            myTracks << KXGPXTrack(name, points);
    }

    // Reads the children of the current element until its end.
    template <class OnChild>
    void children(OnChild onChild)
    {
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
        add(name, points);
    }

    void readGpxPoint(Points& points)
    {
        const QXmlStreamAttributes attributes = myXml.attributes();
        const KXGeoPosition parsed = point(attributes.value(QLatin1String("lat")), attributes.value(QLatin1String("lon")));
        if (parsed.isValid())
            points << parsed;
        myXml.skipCurrentElement();
    }

    void readGpxWaypoint()
    {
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

    void readGeometry(const QStringRef& element, QList<Points>& geometries)
    {
        if (element == QLatin1String("MultiGeometry")) {
            children([&](const QStringRef& child) { readGeometry(child, geometries); });
        } else if (element == QLatin1String("Point") || element == QLatin1String("LineString")
                   || element == QLatin1String("LinearRing")) {
            geometries << readCoordinatesChild();
        } else if (element == QLatin1String("Polygon")) {
            Points outer;
            children([&](const QStringRef& child) {
                if (child == QLatin1String("outerBoundaryIs")) {
                    children([&](const QStringRef& ring) {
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

    // The points of the coordinates child of the current geometry.
    Points readCoordinatesChild()
    {
        Points points;
        children([&](const QStringRef& child) {
            if (child == QLatin1String("coordinates"))
                points << kmlCoordinates(myXml.readElementText(QXmlStreamReader::SkipChildElements));
            else
                myXml.skipCurrentElement();
        });
        return points;
    }

    QXmlStreamReader myXml;
    QList<KXGPXTrack> myTracks;
    bool myRefused = false;
};
}

QList<KXGPXTrack> KXTrackXmlReader::read(QIODevice* device)
{
    if (!device)
        return {};
    return Reader(device).read();
}

QList<KXGPXTrack> KXTrackXmlReader::read(const QByteArray& data)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return read(&buffer);
}
