#pragma once

#include "KXArticle.h"
#include "KXRange.h"

// How well a range of pages suits a number of photos: the photos per page
// and their distance from the article's optimum. A range that was not
// measured has an average of 0 and a distance larger than any measured one.
class KXFotosPerPageMeasurement
{
public:
    explicit KXFotosPerPageMeasurement(const KXIntRange& range);
    KXFotosPerPageMeasurement(const KXIntRange& range, double deviation, double average);
    virtual ~KXFotosPerPageMeasurement() = default;

    static KXFotosPerPageMeasurement measure(const KXIntRange& range, const KXArticle& article, double average);

    int lastPageNumber() const { return myRange.last(); }
    double average() const { return myAverage; }
    double deviation() const { return myDeviation; }
    // A smaller distance from the optimum is better.
    bool operator<(const KXFotosPerPageMeasurement& other) const { return myDeviation < other.myDeviation; }
    // Worth more pages than the other: fewer than twice its photos per page.
    bool isMuchBetterThan(const KXFotosPerPageMeasurement& other) const;

private:
    KXIntRange myRange;
    double myDeviation;
    double myAverage;
};
