/*
 * Sorts photos by capture time, measures the distance between neighbours and cuts the row into
 * named events. Both ways of grouping end in splitAt(): setThreshold() cuts at distances over a
 * limit, setCount() at the largest ones, after which it moves the threshold to fit. A cut is the
 * index in myEntries of the photo that opens a new event. myEvents and myNames run in parallel and
 * are rebuilt by each split, so names given with setName() last until the next grouping.
 */
#include "KXImportEventGrouping.h"

#include "KXFotoAccess.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
const int GROUPING_TIMESTAMP_LOOKUP_PRIORITY = 3;
// Seconds of capture time per unit of distance.
const double SECONDS_PER_UNIT = 12.0;
// What a change of the calendar day adds: as much as two hours' gap.
const double NEW_DAY_DISTANCE = 600.0;
}

double KXImportEventGrouping::distance(qint64 earlier, qint64 later)
{
    // A negative gap counts as 0. The day is the local calendar day: 23:55 to 00:05 is 600 s, so
    // 50 + 600 = 650, which is over e^5.75 (about 314) and begins a new event despite the short
    // gap.
    const double gap = double(std::max<qint64>(later - earlier, 0)) / SECONDS_PER_UNIT;
    const bool newDay = QDateTime::fromSecsSinceEpoch(earlier).date() != QDateTime::fromSecsSinceEpoch(later).date();
    return newDay ? gap + NEW_DAY_DISTANCE : gap;
}

void KXImportEventGrouping::setEntries(QList<Entry> entries)
{
    // gaps() relies on this order. Photos with equal times stay in the order they came in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.epoch < b.epoch; });
    myEntries = entries;
    setThreshold(myThreshold);
}

void KXImportEventGrouping::setFotos(const KXFotoList& fotos, double threshold)
{
    myThreshold = threshold;
    QList<Entry> entries;
    for (const KXFoto& foto : fotos)
        entries.append({foto, KXFotoAccess::pictureTakenEpoch(foto, GROUPING_TIMESTAMP_LOOKUP_PRIORITY, true, 0)});
    setEntries(entries);
}

// Gap i lies between entries i and i + 1, so a cut there is i + 1. Fewer than two entries give no
// gaps.
QList<double> KXImportEventGrouping::gaps() const
{
    QList<double> result;
    for (int i = 1; i < myEntries.size(); ++i)
        result.append(distance(myEntries.at(i - 1).epoch, myEntries.at(i).epoch));
    return result;
}

void KXImportEventGrouping::setThreshold(double threshold)
{
    myThreshold = threshold;
    const double limit = std::exp(threshold);
    const QList<double> all = gaps();
    QList<int> cuts;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i) > limit)
            cuts.append(i + 1);
    }
    splitAt(cuts);
}

void KXImportEventGrouping::setCount(int count)
{
    if (myEntries.isEmpty()) {
        splitAt({});
        return;
    }
    // Keeps count - 1 within the number of gaps, which the index accesses below depend on.
    count = std::max(1, std::min(count, int(myEntries.size())));
    const QList<double> all = gaps();
    QList<int> order;
    for (int i = 0; i < all.size(); ++i)
        order.append(i);
    // The largest gaps separate events; equal gaps keep capture order.
    std::stable_sort(order.begin(), order.end(), [&all](int a, int b) { return all.at(a) > all.at(b); });
    QList<int> cuts;
    // Gaps 5, 700, 40, 300 and count 3: the order is 1, 3, 2, 0, the cuts are 2 and 4, and the
    // threshold becomes the mean of ln 300 and ln 40, about 4.70.
    for (int i = 0; i < count - 1; ++i)
        cuts.append(order.at(i) + 1);
    // The cuts come by size, but splitAt() needs them ascending: it skips an end that does not lie
    // beyond the last one.
    std::sort(cuts.begin(), cuts.end());
    // The threshold lies between the smallest gap cut and the largest gap
    // kept (in log space), so that grouping by it gives these events again.
    const bool hasCut = count > 1;
    const bool hasKept = count - 1 < all.size();
    // Photos of the same second have gap 0, whose logarithm would be minus infinity; hence the
    // floor.
    const auto lnOf = [](double gap) { return std::log(std::max(gap, 1e-3)); };
    const double cut = hasCut ? lnOf(all.at(order.at(count - 2))) : 0.0;
    const double kept = hasKept ? lnOf(all.at(order.at(count - 1))) : 0.0;
    // With a single photo there is neither a cut nor a kept gap, and the threshold stays
    // unchanged.
    if (hasCut && hasKept)
        myThreshold = (cut + kept) / 2;
    else if (hasCut)
        myThreshold = cut - 0.01;
    else if (hasKept)
        myThreshold = kept + 0.01;
    splitAt(cuts);
}

void KXImportEventGrouping::splitAt(const QList<int>& cuts)
{
    myEvents.clear();
    myNames.clear();
    int begin = 0;
    QList<int> ends = cuts;
    // The end of the list closes the last event. Without entries this end is 0 and is skipped,
    // leaving no events.
    ends.append(myEntries.size());
    QSet<QString> used;
    for (int end : ends) {
        if (end <= begin)
            continue;
        KXFotoList event;
        for (int i = begin; i < end; ++i)
            event.append(myEntries.at(i).foto);
        const qint64 epoch = myEntries.at(begin).epoch;
        const QString day = epoch > 0 ? QDateTime::fromSecsSinceEpoch(epoch).toString(QStringLiteral("yyyy-MM-dd"))
                                      : QStringLiteral("Ereignis");
        QString name = day;
        // Three events on one day become "2024-05-01", "2024-05-01 (2)" and "2024-05-01 (3)".
        for (int n = 2; used.contains(name); ++n)
            name = QStringLiteral("%1 (%2)").arg(day).arg(n);
        used.insert(name);
        myEvents.append(event);
        myNames.append(name);
        begin = end;
    }
}

void KXImportEventGrouping::setName(int event, const QString& name)
{
    if (event >= 0 && event < myNames.size() && !name.trimmed().isEmpty())
        myNames[event] = name.trimmed();
}

QHash<QString, KXFotoList> KXImportEventGrouping::exportClusters() const
{
    QHash<QString, KXFotoList> result;
    // Appends instead of assigning: setName() allows equal names, and such events are merged here
    // with no photo lost.
    for (int i = 0; i < myEvents.size(); ++i)
        result[myNames.at(i)] += myEvents.at(i);
    return result;
}
