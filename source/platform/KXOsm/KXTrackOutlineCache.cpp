/*
 * Serves simplified track outlines from a store keyed by the address of a track's points.
 * outline() rounds the tolerance to a step and looks it up under the mutex. On a miss it
 * simplifies on the caller's thread, or starts a pool job and answers with the nearest step it
 * has. Both ways end in keep(), which stores the result only if the track still has an entry. The
 * mutex guards the entries and the stop flag but is released while a line is simplified.
 */
#include "KXTrackOutlineCache.h"

#include "KXOwnThreadPool.h"
#include "KXTrackOutline.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QtConcurrent>

#include <cmath>

namespace {
// Outlines kept per track: a few zoom steps back and forth.
constexpr int stepsKept = 4;

// Two threads: a page of many tracks is outlined side by side, and the
// shared pool stays free for the photos.
QThreadPool& outliners()
{
    static KXOwnThreadPool pool(2);
    return pool;
}
}

KXTrackOutlineCache::KXTrackOutlineCache() : myStop(std::make_shared<std::atomic<bool>>(false))
{
    // outlineReady() is sent from the thread of the window, whoever asked first.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

quintptr KXTrackOutlineCache::keyOf(const QList<KXGeoPosition>& points)
{
    // There must be at least one point, which outline() checks before asking for the key. Copies
    // of a list share their data and so give the same address.
    return quintptr(&points.at(0));
}

void KXTrackOutlineCache::letGoOfUnused()
{
    for (auto entry = myEntries.begin(); entry != myEntries.end();) {
        // Only this entry holds the points: their track is gone.
        if (entry->making.isEmpty() && entry->points.isDetached())
            entry = myEntries.erase(entry);
        else
            ++entry;
    }
}

KXTrackOutlineCache::Entry& KXTrackOutlineCache::entryFor(const QList<KXGeoPosition>& points)
{
    const quintptr key = keyOf(points);
    auto found = myEntries.find(key);
    // The size is compared as well, so an entry whose point count differs is replaced, outlines
    // and all.
    if (found != myEntries.end() && found->points.size() == points.size())
        return *found;
    letGoOfUnused();
    Entry& entry = myEntries[key];
    entry = Entry();
    entry.points = points;
    return entry;
}

void KXTrackOutlineCache::keep(quintptr key, const QList<KXGeoPosition>& points, double step, const QPolygonF& outline)
{
    auto found = myEntries.find(key);
    if (found == myEntries.end() || found->points.size() != points.size())
        return;
    found->making.remove(step);
    found->outlines.insert(step, outline);
    // The steps farthest from this one go first.
    while (found->outlines.size() > stepsKept) {
        // The map is sorted by step, so only its ends can be farthest. With 2^-22 to 2^-19 kept
        // and 2^-18 added, the distances are 4 and 0, and 2^-22 goes. On a tie the larger step
        // goes.
        const double first = found->outlines.firstKey();
        const double last = found->outlines.lastKey();
        found->outlines.remove(std::abs(std::log2(first / step)) > std::abs(std::log2(last / step)) ? first : last);
    }
}

QPolygonF KXTrackOutlineCache::outline(const QList<KXGeoPosition>& points, double tolerance, bool wait, bool* pending)
{
    if (pending)
        *pending = false;
    const double step = KXTrackOutline::step(tolerance);
    if (points.isEmpty())
        return QPolygonF();
    const quintptr key = keyOf(points);
    QMutexLocker locker(&myMutex);
    Entry& entry = entryFor(points);
    const auto found = entry.outlines.constFind(step);
    if (found != entry.outlines.constEnd())
        return *found;
    if (wait) {
        // Nothing may touch entry after this, since other threads can change the hash while the
        // mutex is free. keep() looks the entry up anew by its key.
        locker.unlock();
        const QPolygonF made = KXTrackOutline::simplified(points, step);
        locker.relock();
        keep(key, points, step, made);
        return made;
    }
    if (pending)
        *pending = true;
    // Repeated paints ask for the same step until it is there; the set lets only the first of them
    // start a job.
    if (!entry.making.contains(step)) {
        entry.making.insert(step);
        const std::shared_ptr<std::atomic<bool>> stop = myStop;
        // The job's copy of points shares their data, so the key stays theirs even if the track
        // goes meanwhile.
        QtConcurrent::run(&outliners(), [this, key, points, step, stop] {
            const QPolygonF made = KXTrackOutline::simplified(points, step, stop.get());
            // A stopped simplification returns an empty line, which must not be kept as the
            // track's outline.
            if (stop->load())
                return;
            {
                QMutexLocker making(&myMutex);
                keep(key, points, step, made);
            }
            QMetaObject::invokeMethod(this, &KXTrackOutlineCache::outlineReady, Qt::QueuedConnection);
        });
    }
    // Meanwhile the nearest step at hand.
    QPolygonF nearest;
    double distance = 0;
    for (auto other = entry.outlines.constBegin(); other != entry.outlines.constEnd(); ++other) {
        // Distance counts in doublings: for 2^-18, a kept 2^-17 (1 away) wins over 2^-20 (2 away).
        const double away = std::abs(std::log2(other.key() / step));
        if (nearest.isEmpty() || away < distance) {
            nearest = other.value();
            distance = away;
        }
    }
    return nearest;
}

void KXTrackOutlineCache::forget()
{
    QMutexLocker locker(&myMutex);
    // Running jobs hold the old flag and see it turn true; jobs started later get a fresh one, so
    // they are not stopped with them.
    myStop->store(true);
    myStop = std::make_shared<std::atomic<bool>>(false);
    myEntries.clear();
}

// Counts the steps marked in the entries: outlines made with wait are not among them, nor are jobs
// given up by forget().
int KXTrackOutlineCache::beingMade()
{
    QMutexLocker locker(&myMutex);
    int count = 0;
    for (const Entry& entry : qAsConst(myEntries))
        count += entry.making.size();
    return count;
}
