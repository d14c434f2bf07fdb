/*
 * Runs the file reading in a pool thread and gives the tracks their settings back in the calling
 * thread. read() leaves in one of three ways: given up, with only a log line; without tracks,
 * after a report to the user; or with the configured tracks.
 */
#include "KXTrackFileReader.h"

#include "KXRequestDiskAccess.h"
#include "KXResponsiveWait.h"
#include "KXTrackSelectionFactory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUrl>
#include <QtConcurrent>

KXGPXConfiguredTrackList KXTrackFileReader::read(const QString& path)
{
    struct Reading
    {
        QList<KXGPXTrack> tracks;
        KXTrackSelectionFactory::Refusal refusal = KXTrackSelectionFactory::NotReadable;
    };
    KXTrackSelectionFactory* factory = KXTrackSelectionFactory::instance();
    KXResponsiveWait wait(QCoreApplication::translate("KXTrackFileReader", "Die GPS-Datei wird gelesen …"));
    // Captures by value, since a reading that was given up may still be running after read() has
    // returned and its locals are gone.
    const QFuture<Reading> reading = QtConcurrent::run([factory, path] {
        Reading read;
        read.tracks = factory->readTracks(QUrl::fromLocalFile(path), &read.refusal);
        return read;
    });
    if (!wait.waitFor(reading)) {
        qWarning().noquote() << "reading the track file given up:" << path;
        return KXGPXConfiguredTrackList();
    }
    const Reading read = reading.result();
    // The reading is over: its window goes before anything is said about it.
    wait.finish();
    if (read.tracks.isEmpty()) {
        KXRequestDiskAccess::instance()->readGPXFileFailed(path, factory->describeForUser(read.refusal));
        return KXGPXConfiguredTrackList();
    }
    // The configuration comes from the settings, on their thread.
    return KXTrackSelectionFactory::configured(read.tracks);
}
