#pragma once

#include "KXFoto.h"

#include <QHash>
#include <QList>
#include <QStringList>

// Splits photos, in capture order, into events: a new event begins where
// the gap between two neighbours exceeds e^threshold seconds, or, for a
// wanted number of events, at the largest gaps. Event names are the first
// photo's day, made distinct with a running number.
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
    // Groups by the threshold (ln of the gap in seconds).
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

private:
    void splitAt(const QList<int>& cuts);
    QList<qint64> gaps() const;

    QList<Entry> myEntries;
    double myThreshold = 5.75;
    QList<KXFotoList> myEvents;
    QStringList myNames;
};
