#include "KXTemplateList.h"

KXThematicCategorySet KXTemplateList::unitedCategories() const
{
    KXThematicCategorySet united;
    for (const KXConfiguredTemplate& configured : *this)
        united.unite(configured.thematicCategories(KXCategoryType::Thematic));
    return united;
}

KXThematicCategorySet KXTemplateList::cssSheetCategories() const
{
    KXThematicCategorySet sheets;
    for (const KXConfiguredTemplate& configured : *this) {
        for (const QString& title : configured.availableCssSheets().keys())
            sheets.insert(KXThematicCategory(title, QString()));
    }
    return sheets;
}

KXTemplateList KXTemplateList::filter(int jigTypeMask) const
{
    KXTemplateList kept;
    for (const KXConfiguredTemplate& configured : *this) {
        if (configured.isJigType(jigTypeMask))
            kept << configured;
    }
    return kept;
}
