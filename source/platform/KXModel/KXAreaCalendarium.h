#pragma once

#include "KXAreaAbstract.h"
#include "KXCalendariumAppearance.h"
#include "KXCalendariumHolidayConfig.h"
#include "KXDateRange.h"

#include <QDate>

class QMenu;

// The calendar grid of a calendar page (area type 64): the month it
// shows, its kind (KXCalendariumType: 1 month grid, 2 month line) and its
// appearance.
class KXAreaCalendarium : public KXAreaAbstract
{
    Q_OBJECT

public:
    explicit KXAreaCalendarium(QObject* parent = nullptr) : KXAreaAbstract(KXAreaTypeCalendarium, parent) {}

    QDate month() const { return myMonth; }
    void setMonth(const QDate& month);
    int calendariumType() const { return myType; }
    void setCalendariumType(int type);
    // The appearance's type always follows the calendarium's kind.
    KXCalendariumAppearance appearance() const { return myAppearance; }
    void setAppearance(const KXCalendariumAppearance& appearance);
    // Set without being recorded, for undo commands.
    void applyAppearance(const KXCalendariumAppearance& appearance);
    // What this kind can show: a month grid holidays, own entries and
    // calendar weeks, a month line holidays only.
    int displayAbilities() const;
    // The content configuration of the calendar holding it; the default
    // one outside a calendar.
    KXCalendariumContentConfig contentConfig() const;
    // The months of the calendar holding it; an invalid range outside a
    // calendar.
    KXDateRange lifeSpanOfCalendar() const;
    bool hasContent() const override { return myMonth.isValid(); }
    // The day the mouse was last over on the canvas; invalid once it left
    // the days (a right click beside them is about no day). Not part of
    // the product: neither written nor recorded.
    QDate lastHoveredDate() const { return myLastHoveredDate; }
    void setLastHoveredDate(const QDate& day) { myLastHoveredDate = day; }
    // The menu of the user's own entries of a day of the product holding
    // it: one entry to take out per entry of the day, and one to add an
    // entry (which switches the calendar's own entries on). The caller
    // owns the menu; its actions belong to it. None for an invalid day or
    // outside a product with a project id.
    QMenu* customEntryMenuForDate(const QDate& date);

protected:
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    KXCalendariumAppearance withOwnType(KXCalendariumAppearance appearance) const;

    QDate myMonth;
    QDate myLastHoveredDate;
    int myType = 1;
    KXCalendariumAppearance myAppearance;
};
