#pragma once

#include "KXGPXConfiguredTrackList.h"
#include "KXSingleton.h"

#include <QIODevice>
#include <QStringList>
#include <QUrl>

// Reads track files: GPX 1.0/1.1 (tracks, routes, waypoints), KML 2.2
// (lines, polygons, points, multi-geometries) and KMZ. Files are untrusted:
// anything above the size limit is refused, document type declarations
// with entities are refused, unusable points are skipped, and a file
// without a usable point gives an invalid list.
class KXTrackSelectionFactory : public KXSingleton<KXTrackSelectionFactory>
{
    friend class KXSingleton<KXTrackSelectionFactory>;

public:
    // A file (or a compressed entry, inflated) beyond this is refused before
    // it is parsed: a day's recording at a point a second is about 15 MB.
    static constexpr qint64 theDefaultSizeLimit = qint64(64) * 1024 * 1024;

    // The file kinds, as file-name patterns ("*.gpx", ...).
    QStringList fileKinds() const;
    // The tracks of a local file, each with the user's default configuration.
    KXGPXConfiguredTrackList read(const QUrl& url) const;
    // The tracks of a file's content.
    KXGPXConfiguredTrackList readData(const QByteArray& data) const;

    // The most bytes a file or a compressed entry may hold uncompressed.
    qint64 sizeLimit() const { return mySizeLimit; }
    void setSizeLimit(qint64 bytes) { mySizeLimit = bytes; }

private:
    KXTrackSelectionFactory() = default;
    KXGPXConfiguredTrackList readDevice(QIODevice* device) const;

    qint64 mySizeLimit = theDefaultSizeLimit;
};
