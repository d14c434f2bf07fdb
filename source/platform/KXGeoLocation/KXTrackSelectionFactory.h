#pragma once

#include "KXGPXConfiguredTrackList.h"
#include "KXSingleton.h"

#include <QIODevice>
#include <QString>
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

    // Why a file gave no tracks. ContentBeyondSizeLimit: a compressed
    // file (KMZ) of any size whose document inflates beyond the limit.
    enum Refusal {
        NotRefused,
        BeyondSizeLimit,
        TooManyPoints,
        TooManyTracks,
        TooManyAttributes,
        NotReadable,
        ContentBeyondSizeLimit
    };

    // The file kinds, as file-name patterns ("*.gpx", ...).
    QStringList fileKinds() const;
    // The tracks of a local file, each with the user's default configuration.
    // A file that gives none is logged with the reason, which refusal
    // receives too (when given).
    KXGPXConfiguredTrackList read(const QUrl& url, Refusal* refusal = nullptr) const;
    // The same without the configuration: touches nothing but the file, so
    // it may run on any thread; configured() then gives each track the
    // user's default configuration (on the settings' thread).
    QList<KXGPXTrack> readTracks(const QUrl& url, Refusal* refusal = nullptr) const;
    static KXGPXConfiguredTrackList configured(const QList<KXGPXTrack>& tracks);
    // The tracks of a file's content.
    KXGPXConfiguredTrackList readData(const QByteArray& data, Refusal* refusal = nullptr) const;
    // In German, for the user: what is wrong with a file of this refusal;
    // empty for one that is simply no track file.
    QString describeForUser(Refusal refusal) const;

    // The most bytes a file or a compressed entry may hold uncompressed.
    qint64 sizeLimit() const { return mySizeLimit; }
    void setSizeLimit(qint64 bytes) { mySizeLimit = bytes; }

private:
    KXTrackSelectionFactory() = default;
    QList<KXGPXTrack> readDevice(QIODevice* device, Refusal* refusal) const;
    QString describeForLog(Refusal refusal) const;
    static Refusal refusalOf(int readerProblem);

    qint64 mySizeLimit = theDefaultSizeLimit;
};
