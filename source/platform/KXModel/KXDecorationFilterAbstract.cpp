/*
 * Decides whether a pane shows a decoration. acceptsDecoration() tests jig type, status, the
 * style's elements, categories and keyword in turn, and the first test that fails rejects it.
 * fitsKeyword() is static so that a keyword can also be tried without a filter, as
 * KXDecorationListModel does.
 */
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
    // Statuses are compared as bits: the element passes when its own status shares a bit with
    // those shown for the chosen thematic categories.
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
    return fitsKeyword(decoration, myParameter.keyword());
}

bool KXDecorationFilterAbstract::fitsKeyword(const KXAbstractDecoration& decoration, const QString& keyword)
{
    // A keyword of blanks alone trims to nothing and therefore counts as empty.
    const QString wanted = keyword.trimmed();
    return wanted.isEmpty() || decoration.designElementID().toString().contains(wanted, Qt::CaseInsensitive) ||
           decoration.fileName().contains(wanted, Qt::CaseInsensitive);
}
