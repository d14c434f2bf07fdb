/*
 * Sorts the dated photos by time, marks the pauses that stand out from their surroundings as
 * breaks, drops the shortest breaks if there are too many, and cuts the sorted list at the rest.
 * Undated photos are set aside at the start and appended as the last occasion.
 */
#include "KXClusterGeneratorPlatt.h"

#include "KXLoadExifController.h"

#include <QVector>

#include <algorithm>
#include <cmath>

KXClusterList KXClusterGeneratorPlatt::buildClusters(const KXFotoList& fotos, int maximumCount)
{
    QList<QDateTime> times;
    times.reserve(fotos.size());
    for (const KXFoto& foto : fotos)
        times << KXLoadExifController::pictureTaken(foto);
    return buildClusters(fotos, times, maximumCount);
}

KXClusterList KXClusterGeneratorPlatt::buildClusters(const KXFotoList& fotos, const QList<QDateTime>& times,
                                                     int maximumCount)
{
    struct Timed
    {
        KXFoto foto;
        qint64 seconds;
    };
    QVector<Timed> timed;
    KXFotoList undated;
    for (int i = 0; i < fotos.size(); ++i) {
        // A list of times shorter than the photos is allowed: photos beyond its end count as
        // undated.
        const QDateTime time = i < times.size() ? times.at(i) : QDateTime();
        if (time.isValid())
            timed.append(Timed{fotos.at(i), time.toSecsSinceEpoch()});
        else
            undated << fotos.at(i);
    }
    std::sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) {
        return a.seconds != b.seconds ? a.seconds < b.seconds : a.foto < b.foto;
    });

    // pauses[i] lies between timed[i] and timed[i + 1]
    const int pauseCount = qMax(0, timed.size() - 1);
    QVector<qint64> pauses(pauseCount);
    QVector<double> logPauses(pauseCount);
    for (int i = 0; i < pauseCount; ++i) {
        pauses[i] = timed.at(i + 1).seconds - timed.at(i).seconds;
        // The added second keeps the logarithm defined for photos taken in the same second, whose
        // pause is 0.
        logPauses[i] = std::log(double(pauses.at(i)) + 1.0);
    }
    QVector<int> breaks;
    for (int i = 0; i < pauseCount; ++i) {
        if (pauses.at(i) < MINIMUM_BREAK_SECONDS)
            continue;
        // Near either end the window is cut off, so the mean is taken over fewer pauses.
        const int first = qMax(0, i - WINDOW);
        const int last = qMin(pauseCount - 1, i + WINDOW);
        double sum = 0.0;
        for (int j = first; j <= last; ++j)
            sum += logPauses.at(j);
        const double typical = sum / (last - first + 1);
        // Adding log(17) to a mean of logarithms multiplies the geometric mean by 17. With typical
        // pauses of 59 s the value to reach is 60 * 17 = 1020, a pause of about 1019 s.
        if (logPauses.at(i) >= typical + std::log(BREAK_FACTOR))
            breaks << i;
    }
    if (maximumCount <= 1) {
        KXFotoList all;
        for (const Timed& entry : qAsConst(timed))
            all << entry.foto;
        all << undated;
        return all.isEmpty() ? KXClusterList() : KXClusterList{KXCluster(all)};
    }
    // Breaks make one occasion more than their number, and the undated photos take another place:
    // a maximum of 5 allows 4 breaks, or 3 with undated photos.
    const int allowedBreaks = qMax(0, maximumCount - (undated.isEmpty() ? 1 : 2));
    if (breaks.size() > allowedBreaks) {
        // Longest first; among equal pauses the stable sort keeps the earlier ones.
        std::stable_sort(breaks.begin(), breaks.end(),
                         [&pauses](int a, int b) { return pauses.at(a) > pauses.at(b); });
        breaks.resize(allowedBreaks);
        // Back to time order, because the loop below compares only the next break with its
        // position.
        std::sort(breaks.begin(), breaks.end());
    }

    KXClusterList clusters;
    KXFotoList current;
    int nextBreak = 0;
    for (int i = 0; i < timed.size(); ++i) {
        current << timed.at(i).foto;
        if (nextBreak < breaks.size() && breaks.at(nextBreak) == i) {
            clusters << KXCluster(current);
            current.clear();
            ++nextBreak;
        }
    }
    // The last break lies before the last photo, so this is empty only when no photo has a time.
    if (!current.isEmpty())
        clusters << KXCluster(current);
    if (!undated.isEmpty())
        clusters << KXCluster(undated);
    return clusters;
}
