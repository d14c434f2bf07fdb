#include "KXPageList.h"

#include "KXPage.h"

bool KXPageList::containsPageType(int pageTypeMask) const
{
    for (const KXPage* page : *this) {
        if (page && (page->pageType() & pageTypeMask))
            return true;
    }
    return false;
}

QStringList KXPageList::frameConstructionPriceClasses() const
{
    QStringList priceClasses;
    for (const KXPage* page : *this) {
        const QString priceClass = page ? page->templateFrame().priceClass() : QString();
        if (!priceClass.isEmpty() && !priceClasses.contains(priceClass))
            priceClasses << priceClass;
    }
    return priceClasses;
}
