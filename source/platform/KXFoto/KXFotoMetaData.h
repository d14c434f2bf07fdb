#pragma once

#include "KXMetaData.h"

// The metadata of a photo as the program uses them.
class KXFotoMetaData
{
public:
    KXFotoMetaData() = default;
    explicit KXFotoMetaData(const KXMetaData& data) : myData(data) {}

    // By how much the camera enlarged the picture digitally, so that the
    // photo holds fewer real pixels than it shows. A missing ratio, or one
    // of 0 or less (cameras write 0 for "no zoom"), is 1.
    double digitalZoomRatio() const
    {
        const double ratio = myData.digitalZoomRatio();
        return ratio > 0.0 ? ratio : 1.0;
    }

    // Whether the user removed red eyes from the photo already (the lab
    // need not do it again).
    bool redEyeCorrectionUsed() const { return myData.redEyeCorrectionUsed(); }

private:
    KXMetaData myData;
};
