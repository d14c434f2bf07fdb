/*
 * Keeps up to two page templates and derives the kind of calendar from them. A valid second page
 * makes it duplex; otherwise it counts as simplex, even when it holds nothing. The other methods
 * choose between the two pages by that test.
 */
#include "KXCalendarExampleData.h"

KXCalendarExampleData::KXCalendarExampleData(const KXConfiguredTemplate& page, bool creative)
    : myFirst(page), myCreative(creative)
{
}

KXCalendarExampleData::KXCalendarExampleData(const KXConfiguredTemplate& photoPage,
                                             const KXConfiguredTemplate& calendarPage, bool creative)
    : myFirst(photoPage), mySecond(calendarPage), myCreative(creative)
{
}

KXConfiguredTemplate KXCalendarExampleData::kxtemplate() const
{
    return isSimplexCalendar() ? myFirst : mySecond;
}

KXTemplateList KXCalendarExampleData::convertToTemplateList() const
{
    KXTemplateList templates;
    if (myFirst.isValid())
        templates << myFirst;
    if (mySecond.isValid())
        templates << mySecond;
    return templates;
}

KXConfiguredTemplate KXCalendarExampleData::getTemplate(TemplateType type) const
{
    switch (type) {
    case SimplexPage:
        // A duplex design has no simplex page, so its photo page is not given out under this type.
        return isSimplexCalendar() ? myFirst : KXConfiguredTemplate();
    case DuplexPhotoPage:
        return isSimplexCalendar() ? KXConfiguredTemplate() : myFirst;
    case DuplexCalendarPage:
        return mySecond;
    }
    // Reached when the int overload casts a number outside the enum.
    return KXConfiguredTemplate();
}
