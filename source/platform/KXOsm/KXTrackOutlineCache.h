#pragma once

#include "KXGeoPosition.h"
#include "KXSingleton.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPolygonF>
#include <QSet>

#include <atomic>
#include <memory>

// The outlines of the tracks being drawn (KXTrackOutline), each made once
// per step of its tolerance and kept, so that a paint only lays a few
// thousand points onto its rectangle. A track is known by its points'
// shared data: a copy of a track is the same track, a changed track a new
// one. What no track holds any more is let go.
//
// Made aside where the window must keep answering: the first paint of a
// track at a new zoom draws the outline of another step it has (or the
// track not yet), and outlineReady() asks for the paint again.
class KXTrackOutlineCache : public QObject, public KXSingleton<KXTrackOutlineCache>
{
    Q_OBJECT
    friend class KXSingleton<KXTrackOutlineCache>;

public:
    // The outline at the step of the tolerance (KXTrackOutline::step).
    // With wait it is made now when not at hand. Without, it is made on a
    // worker thread; until then the answer is the outline of the nearest
    // other step (an empty one when there is none) and *pending is set.
    QPolygonF outline(const QList<KXGeoPosition>& points, double tolerance, bool wait, bool* pending = nullptr);
    // Lets go of every outline; what is being made is given up.
    void forget();
    // How many outlines are being made aside.
    int beingMade();

signals:
    // An outline made aside is at hand.
    void outlineReady();

private:
    KXTrackOutlineCache();

    struct Entry
    {
        // Held so that the points' address names no other track while
        // the entry lives.
        QList<KXGeoPosition> points;
        QMap<double, QPolygonF> outlines;
        QSet<double> making;
    };

    static quintptr keyOf(const QList<KXGeoPosition>& points);
    // The entry of the points, made when missing; what nobody else holds
    // goes first. Under the mutex.
    Entry& entryFor(const QList<KXGeoPosition>& points);
    void letGoOfUnused();
    void keep(quintptr key, const QList<KXGeoPosition>& points, double step, const QPolygonF& outline);

    QMutex myMutex;
    QHash<quintptr, Entry> myEntries;
    std::shared_ptr<std::atomic<bool>> myStop;
};
