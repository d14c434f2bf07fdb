/*
 * Turns a local file or a byte array into GPS tracks, or into a reason why there are none. Both
 * ways in check the raw size first and then pass a device to readDevice, which looks at the
 * leading bytes and either unpacks an archive or parses the XML directly. The XML reader's problem
 * is mapped to a Refusal on the way back, and it counts only while the track list is empty. The
 * one size limit bounds the raw data as well as the inflated document, and the two describe
 * methods put the refusal into words for the user and for the log.
 */
#include "KXTrackSelectionFactory.h"

#include "KXKmzArchive.h"
#include "KXTrackXmlReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QFile>
#include <QFileInfo>

namespace {
bool looksLikeZip(QIODevice* device)
{
    // Peeking leaves the read position at the start, so whichever reader follows still gets the
    // whole content. Content shorter than four bytes compares unequal and is treated as XML.
    return device->peek(4) == QByteArray("PK\x03\x04", 4);
}

}

KXGPXConfiguredTrackList KXTrackSelectionFactory::configured(const QList<KXGPXTrack>& tracks)
{
    KXGPXConfiguredTrackList result;
    // An empty list returns before the default configuration is asked for, so a refused file does
    // not touch the settings.
    if (tracks.isEmpty())
        return result;
    // Fetched once, so the tracks of one call all start from the same configuration.
    const KXGPXTrackConfiguration configuration = KXGPXTrackConfiguration::currentDefaultConfiguration();
    for (const KXGPXTrack& track : tracks)
        result << KXGPXConfiguredTrack(track, configuration);
    return result;
}

QStringList KXTrackSelectionFactory::fileKinds() const
{
    return {QStringLiteral("*.gpx"), QStringLiteral("*.kml"), QStringLiteral("*.kmz")};
}

KXGPXConfiguredTrackList KXTrackSelectionFactory::read(const QUrl& url, Refusal* refusal) const
{
    return configured(readTracks(url, refusal));
}

QList<KXGPXTrack> KXTrackSelectionFactory::readTracks(const QUrl& url, Refusal* refusal) const
{
    // Stays NotReadable when the URL is not local or the file cannot be opened, as readDevice then
    // never runs to replace it.
    Refusal why = NotReadable;
    QList<KXGPXTrack> tracks;
    QFile file(url.toLocalFile());
    if (url.isLocalFile() && file.open(QIODevice::ReadOnly)) {
        // A file of exactly the limit is still read: by default 67,108,864 bytes pass and one more
        // is refused, without reading any content.
        if (file.size() > mySizeLimit)
            why = BeyondSizeLimit;
        else
            tracks = readDevice(&file, &why);
    }
    if (tracks.isEmpty())
        qWarning().noquote() << "track file refused:" << url.toString() << "-" << describeForLog(why);
    if (refusal)
        *refusal = tracks.isEmpty() ? why : NotRefused;
    return tracks;
}

KXGPXConfiguredTrackList KXTrackSelectionFactory::readData(const QByteArray& data, Refusal* refusal) const
{
    // Preset for the size check, which skips readDevice when it fails; once readDevice runs, it
    // overwrites the value.
    Refusal why = BeyondSizeLimit;
    QList<KXGPXTrack> tracks;
    // QBuffer wants a non-const array. The copy shares its bytes with data, so it costs next to
    // nothing.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (data.size() <= mySizeLimit && buffer.open(QIODevice::ReadOnly))
        tracks = readDevice(&buffer, &why);
    if (tracks.isEmpty())
        qWarning().noquote() << "track data refused:" << describeForLog(why);
    if (refusal)
        *refusal = tracks.isEmpty() ? why : NotRefused;
    return configured(tracks);
}

QList<KXGPXTrack> KXTrackSelectionFactory::readDevice(QIODevice* device, Refusal* refusal) const
{
    // Keeps this value when the archive yields no document, because the XML reader is then not
    // called.
    KXTrackXmlReader::Problem problem = KXTrackXmlReader::NotReadable;
    QList<KXGPXTrack> tracks;
    bool beyondLimit = false;
    // The content tells the kind, not the file name: a KMZ is a zip archive.
    if (looksLikeZip(device)) {
        const QByteArray document = KXKmzArchive::readDocument(device, mySizeLimit, &beyondLimit);
        if (!document.isNull())
            tracks = KXTrackXmlReader::read(document, &problem);
    } else {
        tracks = KXTrackXmlReader::read(device, &problem);
    }
    // The archive's limit goes first: without a document, problem would only say NotReadable and
    // hide the real reason.
    if (refusal)
        *refusal = beyondLimit ? ContentBeyondSizeLimit : refusalOf(problem);
    return tracks;
}

QString KXTrackSelectionFactory::describeForUser(Refusal refusal) const
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto text = [](const char* source) { return QCoreApplication::translate("KXTrackSelectionFactory", source); };
    switch (refusal) {
    case BeyondSizeLimit:
        // Whole division, so the default 67,108,864 bytes are shown as 64 and a remainder is
        // dropped.
        return text("Die Datei ist größer als %1 MB; so große GPS-Dateien werden nicht gelesen.")
            .arg(mySizeLimit / (1024 * 1024));
    // The file itself may be small: what it unpacks to is not.
    case ContentBeyondSizeLimit:
        return text("Die Datei ist gepackt und wäre entpackt größer als %1 MB; so große GPS-Dateien werden nicht "
                    "gelesen.")
            .arg(mySizeLimit / (1024 * 1024));
    case TooManyPoints:
        return text("Die Datei enthält mehr als %1 Punkte; so große GPS-Dateien werden nicht gelesen.")
            .arg(german.toString(KXTrackXmlReader::MAX_POINTS));
    case TooManyTracks:
        return text("Die Datei enthält mehr als %1 Tracks; so große GPS-Dateien werden nicht gelesen.")
            .arg(german.toString(KXTrackXmlReader::MAX_TRACKS));
    case TooManyAttributes:
        return text("Ein Element der Datei hat mehr als %1 Attribute.").arg(KXTrackXmlReader::MAX_ATTRIBUTES);
    case NotRefused:
    case NotReadable:
        break;
    }
    return QString();
}

QString KXTrackSelectionFactory::describeForLog(Refusal refusal) const
{
    switch (refusal) {
    case NotRefused: return QStringLiteral("read");
    case BeyondSizeLimit: return QStringLiteral("larger than %1 bytes").arg(mySizeLimit);
    case ContentBeyondSizeLimit:
        return QStringLiteral("a compressed document larger than %1 bytes when inflated").arg(mySizeLimit);
    case TooManyPoints: return QStringLiteral("more than %1 points").arg(KXTrackXmlReader::MAX_POINTS);
    case TooManyTracks: return QStringLiteral("more than %1 tracks").arg(KXTrackXmlReader::MAX_TRACKS);
    case TooManyAttributes:
        return QStringLiteral("an element with more than %1 attributes").arg(KXTrackXmlReader::MAX_ATTRIBUTES);
    case NotReadable: return QStringLiteral("no track file with a usable point");
    }
    return QString();
}

// Takes an int, so the class header does without the reader's enum. NoPoint has no case of its own
// and becomes NotReadable, like any value not listed here.
KXTrackSelectionFactory::Refusal KXTrackSelectionFactory::refusalOf(int problem)
{
    switch (problem) {
    case KXTrackXmlReader::NoProblem: return NotRefused;
    case KXTrackXmlReader::TooManyPoints: return TooManyPoints;
    case KXTrackXmlReader::TooManyTracks: return TooManyTracks;
    case KXTrackXmlReader::TooManyAttributes: return TooManyAttributes;
    default: return NotReadable;
    }
}
