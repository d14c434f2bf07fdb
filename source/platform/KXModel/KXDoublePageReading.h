#pragma once

#include "KXGPXTrackSelection.h"

#include <QByteArray>
#include <QDomElement>
#include <QHash>
#include <QPair>

#include <atomic>

// What takes time with the size of a double page in a project file: its
// text parsed into its element, and the tracks of its maps read (a track
// of 500,000 points takes about a second). Runs on any thread, so that a
// product opens while the window answers; the areas are then built from
// the element with the tracks read (KXAreaFileContext::tracksReadAside).
class KXDoublePageReading
{
public:
    // Empty once *stop turns true.
    static KXDoublePageReading read(const QByteArray& text, const std::atomic<bool>* stop = nullptr);

    QDomElement element() const { return myElement; }
    // By the line and column of each map's element in the text.
    QHash<QPair<int, int>, KXGPXTrackSelection> tracks() const { return myTracks; }

private:
    QDomElement myElement;
    QHash<QPair<int, int>, KXGPXTrackSelection> myTracks;
};
