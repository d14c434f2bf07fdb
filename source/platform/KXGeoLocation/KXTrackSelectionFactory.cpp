#include "KXTrackSelectionFactory.h"

#include "KXKmzArchive.h"
#include "KXTrackXmlReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {
bool looksLikeZip(QIODevice* device)
{
    return device->peek(4) == QByteArray("PK\x03\x04", 4);
}

KXGPXConfiguredTrackList configured(const QList<KXGPXTrack>& tracks)
{
    KXGPXConfiguredTrackList result;
    if (tracks.isEmpty())
        return result;
    const KXGPXTrackConfiguration configuration = KXGPXTrackConfiguration::currentDefaultConfiguration();
    for (const KXGPXTrack& track : tracks)
        result << KXGPXConfiguredTrack(track, configuration);
    return result;
}
}

QStringList KXTrackSelectionFactory::fileKinds() const
{
    return {QStringLiteral("*.gpx"), QStringLiteral("*.kml"), QStringLiteral("*.kmz")};
}

KXGPXConfiguredTrackList KXTrackSelectionFactory::read(const QUrl& url) const
{
    if (!url.isLocalFile())
        return KXGPXConfiguredTrackList();
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly) || file.size() > mySizeLimit)
        return KXGPXConfiguredTrackList();
    return readDevice(&file);
}

KXGPXConfiguredTrackList KXTrackSelectionFactory::readData(const QByteArray& data) const
{
    if (data.size() > mySizeLimit)
        return KXGPXConfiguredTrackList();
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return KXGPXConfiguredTrackList();
    return readDevice(&buffer);
}

KXGPXConfiguredTrackList KXTrackSelectionFactory::readDevice(QIODevice* device) const
{
    // The content tells the kind, not the file name: a KMZ is a zip archive.
    if (looksLikeZip(device)) {
        const QByteArray document = KXKmzArchive::readDocument(device, mySizeLimit);
        return document.isNull() ? KXGPXConfiguredTrackList() : configured(KXTrackXmlReader::read(document));
    }
    return configured(KXTrackXmlReader::read(device));
}
