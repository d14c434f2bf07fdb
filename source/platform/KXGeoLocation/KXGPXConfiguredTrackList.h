#pragma once

#include "KXGPXConfiguredTrack.h"

#include <QList>
#include <QString>

// Configured tracks in drawing order. A list is valid when it holds a track.
class KXGPXConfiguredTrackList : public QList<KXGPXConfiguredTrack>
{
public:
    KXGPXConfiguredTrackList() = default;
    KXGPXConfiguredTrackList(const QList<KXGPXConfiguredTrack>& tracks) : QList<KXGPXConfiguredTrack>(tracks) {}
    explicit KXGPXConfiguredTrackList(const KXGPXConfiguredTrack& track) { append(track); }

    bool isValid() const { return !isEmpty(); }
    KXGeoPositionRect boundingBox() const;

    // Asks the user for a GPX, KML or KMZ file and reads it. Invalid when
    // the user cancels or the file gives no track (the user is told).
    static KXGPXConfiguredTrackList fromFile();
    // Only the question: the file chosen, empty when cancelled.
    static QString askForFile();
};
Q_DECLARE_METATYPE(KXGPXConfiguredTrackList)
