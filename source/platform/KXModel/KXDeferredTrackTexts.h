#pragma once

#include "KXGPXTrack.h"

#include <QDomElement>
#include <QMutex>
#include <QPair>
#include <QVector>

// The point texts of the tracks in a document that the GUI thread builds
// and another thread writes: a book at the bounds holds millions of track
// points, and turning them into text takes seconds, which the window must
// not wait for. The document's track elements are built without their
// points; fill(), on the thread that writes the document, gives each its
// text. The tracks are values that share their points with the product's,
// so a later edit of the product changes nothing here.
class KXDeferredTrackTexts
{
public:
    void add(const QDomElement& element, const KXGPXTrack& track);
    // Once; later calls do nothing. The document must be this thread's.
    void fill();
    // The points as the project file keeps them: "lat, lon" by ";".
    static QString pointsText(const KXGPXTrack& track);

private:
    QMutex myMutex;
    QVector<QPair<QDomElement, KXGPXTrack>> myTracks;
    bool myFilled = false;
};
