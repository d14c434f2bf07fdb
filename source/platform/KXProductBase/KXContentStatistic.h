#pragma once

#include "KXPriceClass.h"

#include <QMap>

// What a designed product holds that costs extra: map areas with content,
// linked videos and the templates of paying price classes (uses per class).
class KXContentStatistic
{
public:
    KXContentStatistic() = default;
    KXContentStatistic(int maps, int videos, const QMap<KXPriceClass, int>& contentByPriceClass)
        : myMaps(maps), myVideos(videos), myContent(contentByPriceClass) {}

    int maps() const { return myMaps; }
    int videos() const { return myVideos; }
    QMap<KXPriceClass, int> contentByPriceClass() const { return myContent; }

    bool operator==(const KXContentStatistic& other) const
    {
        return myMaps == other.myMaps && myVideos == other.myVideos && myContent == other.myContent;
    }

private:
    int myMaps = 0;
    int myVideos = 0;
    QMap<KXPriceClass, int> myContent;
};
