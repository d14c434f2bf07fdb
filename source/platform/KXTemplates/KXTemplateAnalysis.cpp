#include "KXTemplateAnalysis.h"

int KXTemplateAnalysis::countAreas(int areaType) const
{
    int count = 0;
    for (const KXTemplateAreaDefinition& area : myAreas) {
        if (area.areaType() == areaType)
            ++count;
    }
    return count;
}

bool KXTemplateAnalysis::hasLessPortraitThanLandscape(double pageRatio) const
{
    int portrait = 0;
    int landscape = 0;
    for (const KXTemplateAreaDefinition& area : myAreas) {
        if (area.areaType() != FOTO_AREA)
            continue;
        const double width = area.rect().width() * pageRatio;
        const double height = area.rect().height();
        if (height > width)
            ++portrait;
        else if (width > height)
            ++landscape;
    }
    return portrait < landscape;
}
