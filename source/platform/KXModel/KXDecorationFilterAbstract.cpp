#include "KXDecorationFilterAbstract.h"

#include "KXAbstractDecoration.h"
#include "KXAbstractDecorationList.h"

KXDecorationFilterAbstract::KXDecorationFilterAbstract(const KXContentFilterParameter& parameter, int jigType)
    : myParameter(parameter), myJigType(jigType)
{
}

bool KXDecorationFilterAbstract::acceptsDecoration(const KXAbstractDecoration& decoration) const
{
    if (decoration.jigType() != myJigType)
        return false;
    const KXCategorization chosen = myParameter.categorization();
    const KXThematicCategorySet thematic = chosen.value(KXCategoryType::Thematic);
    const KXDesignElementID id = decoration.designElementID();
    if (!(KXJigStatusFilter::shownStatuses(thematic) & myStatuses.statusOf(id)))
        return false;
    const KXDesignElementIDSet allowed = myParameter.allowedDesignElementIDs();
    // "Alle" hands over the fits-to-style entry with every other one: only
    // that entry chosen without "Alle" keeps to the style's elements.
    if (thematic.contains(KXThematicCategory::fitsToStyleV2Category()) && !thematic.containsCategoryAll() &&
        !allowed.contains(id))
        return false;
    if (!KXAbstractDecorationList::fits(decoration, chosen))
        return false;
    const QString keyword = myParameter.keyword().trimmed();
    return keyword.isEmpty() || id.toString().contains(keyword, Qt::CaseInsensitive) ||
           decoration.fileName().contains(keyword, Qt::CaseInsensitive);
}
