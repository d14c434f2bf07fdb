/*
 * Keeps a calendar's holiday marking and own entries, and derives its time span, page roles and
 * month grids from its pages. setHolidayConfig() and setOwnEntries() compare first, then store,
 * mark the product modified and emit their signal, so setting an equal value stays silent. Page
 * type decides the rest: pageAlignment() tells title from month sheets, lifeSpan() counts the
 * latter and initContent() fills them.
 */
#include "KXModelCalendar.h"

#include "KXAreaCalendarium.h"
#include "KXAreaType.h"
#include "KXMacroListOfCommands.h"
#include "KXPage.h"
#include "KXUndoCommandSetCalendarEntries.h"

#include <algorithm>

namespace {
const int TITLE_PAGE_TYPE = 1;
const int TOP_PAGE = 0x10;
const int BOTTOM_PAGE = 0x20;
// The month grid of initContent: the lower two fifths of the sheet, inside a margin.
const qreal GRID_MARGIN = 0.05;
const qreal GRID_TOP = 0.58;
}

void KXModelCalendar::setHolidayConfig(const KXCalendariumHolidayConfig& config)
{
    if (config == myHolidayConfig)
        return;
    myHolidayConfig = config;
    setModified(true);
    emit contentConfigChanged();
}

void KXModelCalendar::setOwnEntries(const QList<OwnEntry>& entries)
{
    QList<OwnEntry> sorted = entries;
    // Sorting by date alone and stably keeps the entries of one day in the order given; sorting
    // before the comparison makes a list that differs only in the order of its days count as
    // unchanged.
    std::stable_sort(sorted.begin(), sorted.end(), [](const OwnEntry& a, const OwnEntry& b) { return a.first < b.first; });
    if (sorted == myOwnEntries)
        return;
    myOwnEntries = sorted;
    setModified(true);
    emit ownEntriesChanged();
}

void KXModelCalendar::changeOwnEntries(const QList<OwnEntry>& entries)
{
    if (entries == myOwnEntries)
        return;
    KXMacroListOfCommands macro(this);
    macro.add(new KXUndoCommandSetCalendarEntries(this, entries));
    macro.execute();
}

KXCalendariumContentConfig KXModelCalendar::effectiveContentConfig() const
{
    return KXCalendariumContentConfig(myHolidayConfig, startDate());
}

KXDateRange KXModelCalendar::lifeSpan() const
{
    const QDate start = startDate();
    if (!start.isValid())
        return KXDateRange();
    int months = 0;
    for (const KXPage* page : pages())
        months += pageAlignment(page) == BOTTOM_PAGE ? 1 : 0;
    const QDate first(start.year(), start.month(), 1);
    // Counting from the first of the month avoids addMonths() shortening a day such as the 31st. A
    // start of 15 November 2024 with 12 month sheets gives 1 November 2024 to 31 October 2025;
    // without month sheets the span is one month.
    return KXDateRange(first, first.addMonths(qMax(1, months)).addDays(-1));
}

void KXModelCalendar::setContentConfig(const KXCalendariumContentConfig& config)
{
    // The date goes first: listeners to contentConfigChanged(), which setHolidayConfig() emits,
    // then find the new date in effectiveContentConfig().
    setStartDate(config.startDate());
    setHolidayConfig(config.holidayConfig());
}

int KXModelCalendar::detectHolidayAreaAbilities() const
{
    int abilities = KXCalendariumAbilityNone;
    for (KXAreaAbstract* area : allVisibleAreas(KXAreaTypeCalendarium)) {
        if (auto* calendarium = qobject_cast<KXAreaCalendarium*>(area))
            abilities |= calendarium->displayAbilities();
    }
    return abilities;
}

bool KXModelCalendar::personalEntriesSupported() const
{
    bool any = false;
    for (KXAreaAbstract* area : allVisibleAreas(KXAreaTypeCalendarium)) {
        auto* calendarium = qobject_cast<KXAreaCalendarium*>(area);
        if (!calendarium)
            continue;
        // One calendarium without the ability decides for all, unlike
        // detectHolidayAreaAbilities(), which adds up what the single ones can do.
        if (!(calendarium->displayAbilities() & KXCalendariumAbilityPersonalEntries))
            return false;
        any = true;
    }
    return any;
}

void KXModelCalendar::setShowEventsEnabled()
{
    KXCalendariumHolidayConfig config = myHolidayConfig;
    config.setFeature(KXCalendariumFeaturePersonalEntries, true);
    setHolidayConfig(config);
}

int KXModelCalendar::pageAlignment(const KXPage* page) const
{
    if (!page)
        return 0;
    return page->isType(TITLE_PAGE_TYPE) ? TOP_PAGE : BOTTOM_PAGE;
}

void KXModelCalendar::initContent()
{
    for (KXPage* page : pages()) {
        if (page->isType(TITLE_PAGE_TYPE) || !page->findSomeAreas(KXAreaTypeCalendarium).isEmpty())
            continue;
        KXAreaAbstract* grid = page->addArea(KXAreaTypeCalendarium);
        if (!grid)
            continue;
        const QSizeF size = page->size();
        // On a sheet 200 wide and 300 high the grid starts at 10, 174 and is 180 by 111, which
        // leaves 15 below it, the same 5 percent as the margin.
        grid->setRect(QRectF(size.width() * GRID_MARGIN, size.height() * GRID_TOP,
                             size.width() * (1 - 2 * GRID_MARGIN), size.height() * (1 - GRID_TOP - GRID_MARGIN)));
    }
}

KXThematicCategory KXModelCalendar::currentTemplateGroup() const
{
    const int TEMPLATE_GROUPS = 2;
    for (const KXPage* page : pages()) {
        for (const KXConfiguredTemplate& used : page->currentTemplates()) {
            const KXThematicCategorySet groups = used.thematicCategories(TEMPLATE_GROUPS).withoutSpecialCategories();
            if (!groups.isEmpty())
                return groups.first();
        }
    }
    return KXThematicCategory::categoryAll();
}
