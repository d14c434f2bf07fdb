#include "KXDecorationFilterAbstract.h"

#include "KXAbstractDecoration.h"
#include "KXAbstractDecorationList.h"
#include "KXJigStatus.h"
#include "KXJigStatusRepository.h"

namespace {
QSet<KXDesignElementID> idsWithStatus(KXJigStatus status)
{
    QSet<KXDesignElementID> ids;
    for (const KXJigKey& key : KXJigStatusRepository::instance()->keysWithStatus(status))
        ids.insert(key.designElementID());
    return ids;
}
} // namespace

KXDecorationFilterAbstract::KXDecorationFilterAbstract(const KXContentFilterParameter& parameter, int jigType)
    : myParameter(parameter), myJigType(jigType)
{
    myFavourites = idsWithStatus(KXJigStatusFavourite);
    myInRecycleBin = idsWithStatus(KXJigStatusRecycleBin);
}

bool KXDecorationFilterAbstract::acceptsDecoration(const KXAbstractDecoration& decoration) const
{
    if (decoration.jigType() != myJigType)
        return false;
    const KXCategorization chosen = myParameter.categorization();
    const KXThematicCategorySet thematic = chosen.value(KXCategoryType::Thematic);
    const KXDesignElementID id = decoration.designElementID();
    const int status = myInRecycleBin.contains(id)  ? KXJigStatusRecycleBin
                       : myFavourites.contains(id) ? KXJigStatusFavourite
                                                    : KXJigStatusNormal;
    const int shown = thematic.contains(KXThematicCategory::recycleBin())   ? KXJigStatusRecycleBin
                      : thematic.contains(KXThematicCategory::favourites()) ? KXJigStatusFavourite
                                                                             : KXJigStatusNormal | KXJigStatusFavourite;
    if (!(shown & status))
        return false;
    const KXDesignElementIDSet allowed = myParameter.allowedDesignElementIDs();
    if (thematic.contains(KXThematicCategory::fitsToStyleV2Category()) && !allowed.contains(id))
        return false;
    if (!KXAbstractDecorationList::fits(decoration, chosen))
        return false;
    const QString keyword = myParameter.keyword().trimmed();
    return keyword.isEmpty() || id.toString().contains(keyword, Qt::CaseInsensitive) ||
           decoration.fileName().contains(keyword, Qt::CaseInsensitive);
}
