#pragma once

#include "KXConfiguredTemplate.h"

#include <QImage>

// One calendar item: its template, its rendered image and whether it is a
// design calendar's.
class KXCalendarItemInfo
{
public:
    KXCalendarItemInfo() = default;
    KXCalendarItemInfo(const KXConfiguredTemplate& itemTemplate, const QImage& image, bool isDesign)
        : myTemplate(itemTemplate), myImage(image), myIsDesign(isDesign)
    {
    }

    KXConfiguredTemplate getTemplate() const { return myTemplate; }
    QImage image() const { return myImage; }
    bool isDesign() const { return myIsDesign; }

private:
    KXConfiguredTemplate myTemplate;
    QImage myImage;
    bool myIsDesign = false;
};
