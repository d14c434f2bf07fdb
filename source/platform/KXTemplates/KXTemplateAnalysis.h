#pragma once

#include "KXTemplateAreaDefinition.h"

#include <QList>

// Facts about a template's areas that sorting and filtering need. The
// measures read the photo areas' places as fractions of the page (the
// registry's templates); a distance of 25 stands for one photo area more
// or less, and for an area moved or resized by the whole page.
class KXTemplateAnalysis
{
public:
    explicit KXTemplateAnalysis(const QList<KXTemplateAreaDefinition>& areas) : myAreas(areas) {}
    int countFotoAreas() const { return countAreas(FOTO_AREA); }
    int countCalendariums() const { return countAreas(CALENDARIUM_AREA); }
    // Compares the photo areas' shapes on a page of the given width to height.
    bool hasLessPortraitThanLandscape(double pageRatio = 1.0) const;
    // How unlike the other template's photo areas are: 0 for the same
    // places, growing with every area that differs.
    double normalizedDistance(const KXTemplateAnalysis& other) const;
    // The photo areas reach every edge of the page: the layout covers it.
    bool isTight() const;
    // The share of the page that no photo area covers, 0 to 1.
    double spaciousness() const;

private:
    static const int FOTO_AREA = 2;
    static const int CALENDARIUM_AREA = 64;
    int countAreas(int areaType) const;
    // The photo areas in reading order, so that areas are compared with
    // their counterparts.
    QList<QRectF> fotoRects() const;
    QList<KXTemplateAreaDefinition> myAreas;
};
