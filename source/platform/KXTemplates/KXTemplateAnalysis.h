#pragma once

#include "KXTemplateAreaDefinition.h"

#include <QList>

// Facts about a template's areas that sorting and filtering need.
class KXTemplateAnalysis
{
public:
    explicit KXTemplateAnalysis(const QList<KXTemplateAreaDefinition>& areas) : myAreas(areas) {}
    int countFotoAreas() const { return countAreas(FOTO_AREA); }
    int countCalendariums() const { return countAreas(CALENDARIUM_AREA); }
    // Compares the photo areas' shapes on a page of the given width to height.
    bool hasLessPortraitThanLandscape(double pageRatio = 1.0) const;

private:
    static const int FOTO_AREA = 2;
    static const int CALENDARIUM_AREA = 64;
    int countAreas(int areaType) const;
    QList<KXTemplateAreaDefinition> myAreas;
};
