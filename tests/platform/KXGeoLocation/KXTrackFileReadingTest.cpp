/*
 * Feeds GPX, KML and zipped KML to the track reader and checks which tracks come out, or that a
 * file is refused as a whole. Small contents are built in memory, written to a temporary file and
 * read through KXTrackSelectionFactory, some with a lowered size limit. Oversized files go through
 * KXGPXConfiguredTrackList::fromFile instead, with a scripted answer standing for the file dialog,
 * so that the message shown and the memory used can be checked too. The size limit, the settings
 * and the prompt script outlive a single test and have to be put back; an answer must be queued
 * before fromFile is called.
 */
#include "KXGPXConfiguredTrackList.h"
#include "KXGeoLocationSettings.h"
#include "KXPromptScript.h"
#include "KXRequestDiskAccess.h"
#include "KXTrackSelectionFactory.h"
#include "KXTrackXmlReader.h"
#include "KXWarningCapture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <sys/resource.h>

namespace {
// The body is inserted as it is, so a case can also pass XML that is not well formed.
QByteArray gpx(const QByteArray& body)
{
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
           + body + "</gpx>";
}

// Wraps the body in a Document, so placemarks and folders are never direct children of the root in
// these cases.
QByteArray kml(const QByteArray& body)
{
    return "<?xml version=\"1.0\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>" + body
           + "</Document></kml>";
}

// A zip archive of the entries (name, content).
QByteArray zip(const QList<QPair<QString, QByteArray>>& entries)
{
    QByteArray bytes;
    // The archive is written through this buffer straight into bytes, without a file on disk.
    QBuffer buffer(&bytes);
    QuaZip archive(&buffer);
    if (!archive.open(QuaZip::mdCreate))
        return QByteArray();
    for (const auto& entry : entries) {
        QuaZipFile file(&archive);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first));
        file.write(entry.second);
        // An archive can have only one entry open for writing, so each is closed before the next
        // begins.
        file.close();
    }
    // Closing writes the central directory at the end of the archive. Without it the bytes would
    // not be a readable zip.
    archive.close();
    return bytes;
}

// Sets the uncompressed size that the archive's headers claim for its
// entries (an archive that lies about what it inflates to).
QByteArray withClaimedSize(QByteArray archive, quint32 size)
{
    // Overwrites four bytes at the given offset after each occurrence of the signature, lowest
    // byte first as zip requires. A size of 4097, hexadecimal 1001, becomes the bytes 01 10 00 00.
    auto patch = [&archive, size](const QByteArray& signature, int offset) {
        for (int at = archive.indexOf(signature); at >= 0; at = archive.indexOf(signature, at + 4)) {
            for (int i = 0; i < 4; ++i)
                archive[at + offset + i] = char((size >> (8 * i)) & 0xff);
        }
    };
    // A zip states the uncompressed size twice, at offset 22 of the local file header and at
    // offset 24 of the central directory header. Both are changed so that they agree, whichever
    // one a reader consults.
    patch(QByteArray("PK\x03\x04", 4), 22);
    patch(QByteArray("PK\x01\x02", 4), 24);
    return archive;
}

// KML puts the longitude first, so 6.95,50.94,0 is latitude 50.94, longitude 6.95 and height 0.
// Expected results name this track as "Rhein:2".
const QByteArray theLine = kml("<Placemark><name>Rhein</name><LineString><coordinates>6.95,50.94,0 7.1,50.73,0"
                               "</coordinates></LineString></Placemark>");

// One file content and the tracks it must give. An empty list stands for a refused file, so a case
// cannot express a successful read without tracks.
struct ReadCase
{
    const char* name;
    // A function, so that large contents are built only when their test runs and not when the
    // cases are registered.
    std::function<QByteArray()> content;
    // Tracks expected as "name:points"; none means a read failure.
    QStringList tracks;
    // Cases that leave it out run at the normal limit; the cases about limits use 4096 bytes to
    // keep their files small.
    qint64 sizeLimit = KXTrackSelectionFactory::theDefaultSizeLimit;
};

// GoogleTest finds this by its name and uses it to describe the parameter. Without it the
// parameter would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class KXTrackFileReading : public ::testing::TestWithParam<ReadCase>
{
protected:
    // The factory is a single shared instance, so a lowered limit would carry over into later
    // tests. TearDown also runs after a failed ASSERT, which a line at the end of the test would
    // not.
    void TearDown() override { KXTrackSelectionFactory::instance()->setSizeLimit(KXTrackSelectionFactory::theDefaultSizeLimit); }
};

TEST_P(KXTrackFileReading, GivesTheFilesTracksOrNothing)
{
    const ReadCase& c = GetParam();
    QTemporaryDir dir;
    // The ending says nothing about the format, so GPX, KML and zip have to be told apart by their
    // content.
    QFile file(dir.filePath(QStringLiteral("track.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content());
    // Closing flushes the content to disk before the factory opens the file by its path.
    file.close();
    KXTrackSelectionFactory::instance()->setSizeLimit(c.sizeLimit);

    const KXGPXConfiguredTrackList tracks = KXTrackSelectionFactory::instance()->read(QUrl::fromLocalFile(file.fileName()));

    // Turns the result into the form of the expected list, so a failure shows names and point
    // counts. Order counts as well.
    QStringList found;
    for (const KXGPXConfiguredTrack& track : tracks)
        found << QStringLiteral("%1:%2").arg(track.name()).arg(track.track().points().size());
    EXPECT_EQ(found, c.tracks);
    // An invalid list is how the reader reports failure, so validity has to match whether tracks
    // were expected.
    EXPECT_EQ(tracks.isValid(), !c.tracks.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, KXTrackFileReading,
    ::testing::Values(
        ReadCase{"GpxTrackWithTwoSegments",
                 [] {
                     // Segments of one track are joined, 2 points plus 1 giving 3. The name inside
                     // a point must not replace the track's own name.
                     return gpx("<trk><name>Tour</name><trkseg><trkpt lat=\"50.1\" lon=\"7.1\"><ele>80</ele>"
                                "<name>inner</name></trkpt><trkpt lat=\"50.2\" lon=\"7.2\"/></trkseg>"
                                "<trkseg><trkpt lat=\"50.3\" lon=\"7.3\"/></trkseg></trk>");
                 },
                 {"Tour:3"}},
        ReadCase{"GpxRouteAndWaypoints",
                 [] {
                     // Waypoints and routes become tracks in document order, a waypoint being a
                     // track of one point. The last one has no name, hence ":1".
                     return gpx("<wpt lat=\"48.1\" lon=\"11.5\"><name>Start</name></wpt>"
                                "<rte><name>Weg</name><rtept lat=\"48.1\" lon=\"11.5\"/><rtept lat=\"48.2\" lon=\"11.6\"/></rte>"
                                "<wpt lat=\"48.2\" lon=\"11.6\"/>");
                 },
                 {"Start:1", "Weg:2", ":1"}},
        ReadCase{"Gpx10",
                 [] {
                     // Has the older namespace, no XML declaration and no name, and is still read.
                     return QByteArray("<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\"><trk><trkseg>"
                                       "<trkpt lat=\"1\" lon=\"2\"/><trkpt lat=\"1.5\" lon=\"2.5\"/></trkseg></trk></gpx>");
                 },
                 {":2"}},
        ReadCase{"GpxOutOfRangeAndUnreadablePointsAreSkipped",
                 [] {
                     // Six points drop out: latitude 91, longitude -180.5, nan, text, a missing
                     // latitude and infinity. The seventh, at -90 and 180, lies exactly on the
                     // limits and counts. The second track loses its only point and disappears
                     // instead of staying as an empty one.
                     return gpx("<trk><name>T</name><trkseg><trkpt lat=\"91\" lon=\"7\"/><trkpt lat=\"50\" lon=\"-180.5\"/>"
                                "<trkpt lat=\"nan\" lon=\"7\"/><trkpt lat=\"abc\" lon=\"7\"/><trkpt lon=\"7\"/>"
                                "<trkpt lat=\"inf\" lon=\"7\"/><trkpt lat=\"-90\" lon=\"180\"/></trkseg></trk>"
                                "<trk><name>Leer</name><trkseg><trkpt lat=\"100\" lon=\"0\"/></trkseg></trk>");
                 },
                 {"T:1"}},
        ReadCase{"GpxWithoutUsablePoint", [] { return gpx("<trk><trkseg><trkpt lat=\"95\" lon=\"0\"/></trkseg></trk>"); },
                 {}},
        ReadCase{"KmlLineString", [] { return theLine; }, {"Rhein:2"}},
        ReadCase{"KmlPolygonTakesTheOuterBoundary",
                 [] {
                     // The four points of the outer ring count, including the repeated first one,
                     // and the inner ring is ignored. The name follows the geometry, so the track
                     // cannot be finished when the polygon ends.
                     return kml("<Folder><Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>"
                                "7,50 7.1,50 7.1,50.1 7,50 </coordinates></LinearRing></outerBoundaryIs><innerBoundaryIs>"
                                "<LinearRing><coordinates>7.01,50.01 7.02,50.01 7.01,50.01</coordinates></LinearRing>"
                                "</innerBoundaryIs></Polygon><name>See</name></Placemark></Folder>");
                 },
                 {"See:4"}},
        ReadCase{"KmlPoint",
                 [] { return kml("<Placemark><name>Dom</name><Point><coordinates>6.958,50.941</coordinates></Point></Placemark>"); },
                 {"Dom:1"}},
        ReadCase{"KmlMultiGeometryGivesOneTrackPerGeometry",
                 [] {
                     // Each geometry becomes a track with the placemark's name, and a nested
                     // MultiGeometry is followed too. That gives 1, 3 and 1 points.
                     return kml("<Placemark><name>Insel</name><MultiGeometry><Point><coordinates>8,54</coordinates></Point>"
                                "<LineString><coordinates>8,54 8.1,54.1 8.2,54</coordinates></LineString>"
                                "<MultiGeometry><Point><coordinates>8.5,54.5</coordinates></Point></MultiGeometry>"
                                "</MultiGeometry></Placemark>");
                 },
                 {"Insel:1", "Insel:3", "Insel:1"}},
        ReadCase{"KmlGxTrackAndMultiTrackBesidePlainGeometry",
                 [] {
                     // Here the parts of a coordinate are separated by blanks. Of the four in the
                     // first track, the one at latitude 95 is dropped and the one without height
                     // is kept, leaving 3. The tracks inside a MultiTrack are joined, 2 plus 1,
                     // unlike the geometries of a MultiGeometry.
                     return kml("<Placemark xmlns:gx=\"http://www.google.com/kml/ext/2.2\"><name>Fahrt</name><gx:Track>"
                                "<when>2026-06-01T10:00:00Z</when><when>2026-06-01T10:01:00Z</when>"
                                "<when>2026-06-01T10:02:00Z</when><gx:coord>7.1 50.7 60</gx:coord>"
                                "<gx:coord>7.2 50.8 61</gx:coord><gx:coord>7.3 95 0</gx:coord>"
                                "<gx:coord>7.4 50.9</gx:coord></gx:Track></Placemark>"
                                "<Placemark xmlns:gx=\"http://www.google.com/kml/ext/2.2\"><name>Tage</name><gx:MultiTrack>"
                                "<gx:interpolate>0</gx:interpolate><gx:Track><gx:coord>8 51 0</gx:coord>"
                                "<gx:coord>8.1 51.1 0</gx:coord></gx:Track><gx:Track><gx:coord>8.2 51.2 0</gx:coord>"
                                "</gx:Track></gx:MultiTrack></Placemark>"
                                "<Placemark><name>Rhein</name><LineString><coordinates>6.95,50.94,0 7.1,50.73,0"
                                "</coordinates></LineString></Placemark>");
                 },
                 {"Fahrt:3", "Tage:3", "Rhein:2"}},
        ReadCase{"KmlTuplesSeparatedByCommasOnly",
                 [] {
                     // No blanks separate the points, so the reader must find the grouping itself.
                     // The first list has 12 numbers and must give four triples, not six pairs;
                     // the second has 10, which three does not divide, and must give five pairs.
                     return kml("<Placemark><name>Drei</name><LineString><coordinates>8.1,50.1,0,8.2,50.2,0,8.3,50.3,0,"
                                "8.4,50.4,0</coordinates></LineString></Placemark>"
                                "<Placemark><name>Zwei</name><LineString><coordinates>8.1,50.1,8.2,50.2,8.3,50.3,8.4,50.4,"
                                "8.5,50.5</coordinates></LineString></Placemark>");
                 },
                 {"Drei:4", "Zwei:5"}},
        ReadCase{"GpxWithMorePointsThanTheBound",
                 [] {
                     QByteArray points;
                     points.reserve((KXTrackXmlReader::MAX_POINTS + 1) * 32);
                     // Counting up to and including the bound yields exactly one point too many.
                     // The file is then refused as a whole, not cut down to the bound.
                     for (int i = 0; i <= KXTrackXmlReader::MAX_POINTS; ++i)
                         points += "<trkpt lat=\"50\" lon=\"7\"/>";
                     return gpx("<trk><trkseg>" + points + "</trkseg></trk>");
                 },
                 {}},
        ReadCase{"KmzWithDocKml",
                 [] {
                     // The empty document comes first in the archive, so taking the first KML
                     // found would give no track. The entry named doc.kml has to win.
                     return zip({{QStringLiteral("other.kml"), kml("")}, {QStringLiteral("doc.kml"), theLine}});
                 },
                 {"Rhein:2"}},
        ReadCase{"KmzWithOnlyAnotherKml",
                 [] {
                     // Without a doc.kml another KML entry is used, even in a folder and with its
                     // ending in capitals.
                     return zip({{QStringLiteral("images/a.png"), "png"}, {QStringLiteral("files/Route.KML"), theLine}});
                 },
                 {"Rhein:2"}},
        ReadCase{"KmzWithoutKml", [] { return zip({{QStringLiteral("readme.txt"), theLine}}); }, {}},
        ReadCase{"CorruptKmz", [] { return QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'); }, {}},
        ReadCase{"KmzEntryDamaged",
                 [] {
                     // The local header takes 30 bytes and the name doc.kml 7, so with no extra
                     // field byte 60 lies in the compressed data. The archive still opens, and the
                     // damage shows only when the entry is unpacked.
                     QByteArray archive = zip({{QStringLiteral("doc.kml"), theLine + QByteArray(4000, ' ')}});
                     archive[60] = char(archive[60] ^ 0x5a);
                     return archive;
                 },
                 {}},
        ReadCase{"KmzEntryClaimingMoreThanTheLimit",
                 [] { return withClaimedSize(zip({{QStringLiteral("doc.kml"), theLine}}), 4096 + 1); },
                 {},
                 4096},
        ReadCase{"KmzEntryInflatingBeyondTheLimit",
                 [] {
                     // Blanks after the document compress to almost nothing.
                     return withClaimedSize(zip({{QStringLiteral("doc.kml"), theLine + QByteArray(64 * 1024, ' ')}}),
                                            quint32(theLine.size()));
                 },
                 {},
                 4096},
        ReadCase{"KmzEntryWithinTheLimit", [] { return zip({{QStringLiteral("doc.kml"), theLine}}); }, {"Rhein:2"}, 4096},
        ReadCase{"PlainFileAboveTheLimit", [] { return theLine + QByteArray(5000, ' '); }, {}, 4096},
        ReadCase{"EntityBomb",
                 [] {
                     // Each entity repeats the one before ten times: a has 10 characters, b 100, c
                     // 1,000 and d 10,000. The file has to be refused, although it contains a
                     // usable waypoint.
                     return QByteArray("<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY a \"aaaaaaaaaa\">"
                                       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                       "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>")
                            + "<gpx><wpt lat=\"1\" lon=\"1\"><name>&d;</name></wpt></gpx>";
                 },
                 {}},
        ReadCase{"ExternalEntity",
                 [] {
                     // The name refers to a local file through an external entity. The expected
                     // result is a refusal, not a waypoint with an empty or a filled-in name.
                     return QByteArray("<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                       "<gpx><wpt lat=\"1\" lon=\"1\"><name>&x;</name></wpt></gpx>");
                 },
                 {}},
        ReadCase{"TruncatedXml", [] { return gpx("<trk><trkseg><trkpt lat=\"1\" lon=\"1\"/>").left(150); }, {}},
        ReadCase{"OtherXml", [] { return QByteArray("<html><body/></html>"); }, {}},
        ReadCase{"EmptyFile", [] { return QByteArray(); }, {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

namespace {
// On Linux ru_maxrss is counted in KiB. It is the highest value the process ever reached and does
// not fall when memory is freed, so the difference of two readings shows only growth beyond the
// earlier peak.
long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A file of the track, then the filler, written a megabyte at a time.
void writeFilled(const QString& path, const QByteArray& head, qint64 fillerBytes)
{
    // The filler is written in whole blocks, so a size between two megabytes is rounded up. Filler
    // as large as the limit therefore puts the file over it by at least the length of the head.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(head);
    // Blanks after the root element are allowed in XML, so the document stays well formed and its
    // size alone is the reason for a refusal.
    const QByteArray blanks(1024 * 1024, ' ');
    for (qint64 written = 0; written < fillerBytes; written += blanks.size())
        file.write(blanks);
}

// A KMZ whose document inflates to far more than the bound: honest headers,
// the blanks compress to almost nothing.
void writeKmzBomb(const QString& path, qint64 inflatedBytes)
{
    // The blanks are streamed block by block into the entry, so writing needs little memory itself
    // and does not raise the peak that is measured afterwards.
    QFile out(path);
    QuaZip archive(&out);
    archive.open(QuaZip::mdCreate);
    QuaZipFile entry(&archive);
    entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("doc.kml")));
    entry.write(theLine);
    const QByteArray blanks(1024 * 1024, ' ');
    for (qint64 written = 0; written < inflatedBytes; written += blanks.size())
        entry.write(blanks);
    // The entry is closed first, which completes its sizes and checksum, and then the archive,
    // which writes the directory listing it.
    entry.close();
    archive.close();
}

struct OversizedCase
{
    const char* name;
    // A plain function pointer is enough, as the lambdas used for it capture nothing. The function
    // writes the file directly to the path, so a huge content need not pass through memory in one
    // piece.
    void (*write)(const QString& path);
    // What the message says of it, beyond naming the file.
    const char* says;
};

// A valid GPX of one more point than a track file may hold.
void writeGpxBeyondThePointBound(const QString& path)
{
    // The destructor closes the file, so its content is on disk when the function returns.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray points;
    for (int i = 0; i <= KXTrackXmlReader::MAX_POINTS; ++i)
        points += "<trkpt lat=\"50\" lon=\"7\"/>";
    file.write(gpx("<trk><trkseg>" + points + "</trkseg></trk>"));
}

// A GPX whose one point carries a hundred thousand attributes.
void writeGpxOfManyAttributes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray attributes;
    // The number makes each attribute name unique. Repeated names would already be an XML error,
    // and the limit on attributes would not be what refuses the file.
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    file.write(gpx("<trk><trkseg><trkpt lat=\"50\" lon=\"7\"" + attributes + "/></trkseg></trk>"));
}
}

// Does not touch the size limit. It relies on the normal one being in force, which
// KXTrackFileReading restores after each of its tests.
class KXTrackFileBeyondTheBound : public ::testing::TestWithParam<OversizedCase>
{
};

// At the real bound (64 MB): refused with the message naming the file,
// never read whole, and the file stays as it was.
TEST_P(KXTrackFileBeyondTheBound, IsRefusedUnreadAndUnchanged)
{
    QTemporaryDir dir;
    // All cases use this name, also those that write plain XML, so the message must follow from
    // the content and not from the ending.
    const QString path = dir.filePath(QStringLiteral("gross.kmz"));
    GetParam().write(path);
    // Hashes from the open file in pieces, so that a large file is not loaded whole and does not
    // disturb the memory measurement.
    const auto hash = [&path] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QCryptographicHash sha(QCryptographicHash::Sha1);
        sha.addData(&file);
        return sha.result();
    };
    const QByteArray before = hash();
    KXPromptScript::reset();
    // Answers the file dialog that fromFile opens with the path just written.
    KXRequest::queueAnswer(KXPromptAnswer::entered(path));
    // Taken after writing and hashing, so the memory those needed is already part of the earlier
    // peak. What is added from here on comes from reading, and must stay below 160 MB even for the
    // archive that unpacks to 512 MB.
    const long peakBefore = peakResidentKiB();
    KXWarningCapture capture;

    const KXGPXConfiguredTrackList tracks = KXGPXConfiguredTrackList::fromFile();

    EXPECT_FALSE(tracks.isValid());
    // Far below the document's size. The address sanitizer keeps freed
    // memory in quarantine, so its builds measure what was freed as well.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(peakResidentKiB() - peakBefore, 160 * 1024);
#endif
    EXPECT_EQ(hash(), before);
    const QList<KXPrompt> prompts = KXPromptScript::promptsNamed(QStringLiteral("readGPXFileFailed"));
    // Exactly one message; the checks below read the first element and need it to exist.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts.first().text.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(prompts.first().text.contains(QString::fromUtf8(GetParam().says))) << prompts.first().text.toStdString();
    // Besides the message to the user, the refusal has to leave a warning in the log.
    EXPECT_FALSE(capture.warnings().filter(QStringLiteral("track file refused:")).isEmpty());
    KXPromptScript::reset();
}

// Each case exceeds a different bound and expects its own explanation: file size, unpacked size,
// number of points and attributes of one element. The last two files are far smaller than 64 MB,
// so the size check cannot be what refuses them.
INSTANTIATE_TEST_SUITE_P(
    Files, KXTrackFileBeyondTheBound,
    ::testing::Values(OversizedCase{"PlainFileOverTheBound",
                                    [](const QString& path) {
                                        writeFilled(path, theLine, KXTrackSelectionFactory::theDefaultSizeLimit);
                                    },
                                    "Die Datei ist größer als 64 MB"},
                      // The archive itself is small: its content is what is too large.
                      OversizedCase{"KmzBomb", [](const QString& path) { writeKmzBomb(path, qint64(512) << 20); },
                                    "Die Datei ist gepackt und wäre entpackt größer als 64 MB"},
                      OversizedCase{"ValidGpxOfMorePointsThanTheBound", writeGpxBeyondThePointBound,
                                    "Die Datei enthält mehr als 500.000 Punkte"},
                      OversizedCase{"GpxOfAHundredThousandAttributes", writeGpxOfManyAttributes,
                                    "Ein Element der Datei hat mehr als 128 Attribute."}),
    [](const ::testing::TestParamInfo<OversizedCase>& info) { return std::string(info.param.name); });

// A plain TEST does not use the fixture of the same name, so its TearDown does not run here and
// the settings are put back by hand.
TEST(KXTrackFileReading, TracksTakeTheStoredDefaultConfiguration)
{
    KXGeoLocationSettings::instance()->reset();
    KXGPXTrackConfiguration stored = KXGPXTrackConfiguration::defaultValue();
    // Makes the stored configuration recognisable, so that a reader using the factory default
    // instead of the stored one would fail.
    stored.setLineColor(Qt::blue);
    KXGeoLocationSettings::instance()->setDefaultTrackConfiguration(stored);

    // Reads from memory, the same content as in the file cases but without a file or a dialog.
    const KXGPXConfiguredTrackList tracks = KXTrackSelectionFactory::instance()->readData(theLine);

    ASSERT_EQ(tracks.size(), 1);
    EXPECT_EQ(tracks.first().configuration(), stored);
    KXGeoLocationSettings::instance()->reset();
}

// Separates two ways of getting no tracks: a file that cannot be read has to be reported, a
// cancelled dialog has not.
struct FromFileCase
{
    const char* name;
    QByteArray content;
    bool cancel;
    bool valid;
    bool failureReported;
};

TEST(KXGPXConfiguredTrackList, FromFileReadsTheChosenFileAndReportsAFailedRead)
{
    // The cancelled case has a perfectly good file on disk, so its invalid result can only come
    // from the cancelling.
    const FromFileCase cases[] = {
        {"good file", theLine, false, true, false},
        {"unreadable file", "not a track", false, false, true},
        {"cancelled", theLine, true, false, false},
    };
    for (const FromFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("route.kml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        // Empties the record in each round; otherwise the dialog and failure counts would include
        // earlier cases.
        KXPromptScript::reset();
        KXRequest::queueAnswer(c.cancel ? KXPromptAnswer::cancelled() : KXPromptAnswer::entered(path));

        const KXGPXConfiguredTrackList tracks = KXGPXConfiguredTrackList::fromFile();

        EXPECT_EQ(tracks.isValid(), c.valid);
        const QList<KXPrompt> failures = KXPromptScript::promptsNamed(QStringLiteral("readGPXFileFailed"));
        // ASSERT rather than EXPECT, because the first failure is read just below and must be
        // there.
        ASSERT_EQ(failures.size(), c.failureReported ? 1 : 0);
        if (c.failureReported) {
            EXPECT_TRUE(failures.first().text.contains(QStringLiteral("route.kml")));
        }
        // The dialog has to appear exactly once in all three cases, so a failed read does not ask
        // again.
        const QList<KXPrompt> dialogs = KXPromptScript::promptsNamed(QStringLiteral("getOpenFileName:1"));
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs.first().title, QStringLiteral("GPS-Track öffnen"));
    }
    KXPromptScript::reset();
}
}
