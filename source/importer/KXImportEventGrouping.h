#pragma once

#include "KXFoto.h"

#include <QHash>
#include <QList>
#include <QStringList>

// Splits photos, in capture order, into events: a new event begins where
// the distance between two neighbours exceeds e^threshold, or, for a wanted
// number of events, at the largest distances. The distance is the time gap
// in units of twelve seconds, plus a day's step when the calendar day
// changes: at the usual threshold (e^5.75, about an hour) photos of an
// outing taken up to fifty minutes apart stay together, while a gap of
// hours or a new day begins a new event. Event names are the first photo's
// day, made distinct with a running number.
class KXImportEventGrouping
{
public:
    struct Entry
    {
        KXFoto foto;
        qint64 epoch = 0;
    };

    // Both group by the threshold set last.
    void setEntries(QList<Entry> entries);
    // Takes the photos and groups them by the threshold in one pass.
    void setFotos(const KXFotoList& fotos, double threshold);
    // Groups by the threshold (ln of the distance).
    void setThreshold(double threshold);
    // Groups into this many events (clamped to 1..photos); the threshold
    // becomes the one that yields this grouping.
    void setCount(int count);

    double threshold() const { return myThreshold; }
    int count() const { return myNames.size(); }
    QStringList names() const { return myNames; }
    void setName(int event, const QString& name);
    // Event name to its photos.
    QHash<QString, KXFotoList> exportClusters() const;
    QList<KXFotoList> events() const { return myEvents; }
    // The photos with their capture times, in capture order.
    QList<Entry> entries() const { return myEntries; }

    void splitAt(const QList<int>& cuts);
    // The distance between neighbours taken at these times.
    static double distance(qint64 earlier, qint64 later);

private:
    QList<double> gaps() const;

    QList<Entry> myEntries;
    double myThreshold = 5.75;
    QList<KXFotoList> myEvents;
    QStringList myNames;
};
