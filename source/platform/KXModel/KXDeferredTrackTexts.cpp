/*
 * Holds element and track pairs until the writing thread calls fill(), which puts the point texts
 * into the document. The mutex covers both calls, and since fill() works only once, every add()
 * must come before it.
 */
#include "KXDeferredTrackTexts.h"

#include <QDomDocument>
#include <QMutexLocker>
#include <QStringList>

void KXDeferredTrackTexts::add(const QDomElement& element, const KXGPXTrack& track)
{
    QMutexLocker locker(&myMutex);
    myTracks.append({element, track});
}

void KXDeferredTrackTexts::fill()
{
    QMutexLocker locker(&myMutex);
    if (myFilled)
        return;
    myFilled = true;
    for (auto& entry : myTracks) {
        QDomElement& element = entry.first;
        // A QDomElement copy still refers to the same node, so the text lands in the document.
        element.appendChild(element.ownerDocument().createTextNode(pointsText(entry.second)));
    }
    myTracks.clear();
}

QString KXDeferredTrackTexts::pointsText(const KXGPXTrack& track)
{
    const QList<KXGeoPosition> points = track.points();
    QStringList texts;
    texts.reserve(points.size());
    for (const KXGeoPosition& point : points)
        texts << point.toString(false);
    return texts.join(QLatin1Char(';'));
}
