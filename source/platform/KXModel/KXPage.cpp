#include "KXPage.h"

#include "KXAreaAbstract.h"

KXAreaAbstract* KXPage::addArea(int areaType)
{
    auto* area = new KXAreaAbstract(areaType, this);
    myAreas.append(area);
    return area;
}
