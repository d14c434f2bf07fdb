/*
 * Computes the box around all tracks of a list and loads a list from a file the user picks.
 * Loading runs from the file question through the factory's reader to a message on failure;
 * cancelling and failing both end in an empty list.
 */
#include "KXGPXConfiguredTrackList.h"

#include "KXRequestDiskAccess.h"
#include "KXTrackSelectionFactory.h"

#include <QCoreApplication>
#include <QUrl>

KXGeoPositionRect KXGPXConfiguredTrackList::boundingBox() const
{
    KXGeoPositionRect box;
    for (const KXGPXConfiguredTrack& track : *this)
        box.enlarge(track.track().boundingBox());
    return box;
}

QString KXGPXConfiguredTrackList::askForFile()
{
    // The kinds come from the same factory that later reads the file.
    const QString filter = QCoreApplication::translate("KXGPXConfiguredTrackList", "GPS-Dateien (%1)")
                               .arg(KXTrackSelectionFactory::instance()->fileKinds().join(QLatin1Char(' ')));
    return KXRequestDiskAccess::instance()->getOpenFileName(
        1, QString(), QCoreApplication::translate("KXGPXConfiguredTrackList", "GPS-Track öffnen"), filter);
}

KXGPXConfiguredTrackList KXGPXConfiguredTrackList::fromFile()
{
    KXTrackSelectionFactory* factory = KXTrackSelectionFactory::instance();
    const QString path = askForFile();
    // Cancelling returns before the reader runs, so no failure is reported.
    if (path.isEmpty())
        return KXGPXConfiguredTrackList();
    KXTrackSelectionFactory::Refusal refusal = KXTrackSelectionFactory::NotRefused;
    // The reader gets the refusal by pointer; it is used only if no track came back.
    const KXGPXConfiguredTrackList tracks = factory->read(QUrl::fromLocalFile(path), &refusal);
    if (!tracks.isValid())
        KXRequestDiskAccess::instance()->readGPXFileFailed(path, factory->describeForUser(refusal));
    return tracks;
}
