#pragma once

#include "KXCalendariumHolidayConfig.h"
#include "KXDateRange.h"
#include "KXModel.h"
#include "KXThematicCategory.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

// A calendar: besides its pages it keeps which holidays it marks and what
// else its calendariums show (own entries, calendar weeks). The holiday
// configuration and the user's own entries are written with the product
// (a calendar ordered or opened elsewhere keeps its birthdays); changing
// them undoably goes through KXUndoCommandSetHolidydayConfig and
// KXUndoCommandSetCalendarEntries.
//
// Its sheets hang one below the other: the title sheet (page type 1) counts
// as a top page (KXPageAlignment 16), every month sheet as a bottom page
// (32), the one that carries the month's calendarium.
class KXModelCalendar : public KXModel
{
    Q_OBJECT

public:
    // An own entry: a day and its text.
    using OwnEntry = QPair<QDate, QString>;

    explicit KXModelCalendar(QObject* parent = nullptr) : KXModel(parent) {}

    KXCalendariumHolidayConfig effectiveHolidayConfig() const { return myHolidayConfig; }
    // Set without being recorded; announces contentConfigChanged().
    void setHolidayConfig(const KXCalendariumHolidayConfig& config);
    KXCalendariumContentConfig effectiveContentConfig() const;
    // From the first day of its first month to the last day of the month of
    // its last month sheet; invalid without a start date.
    KXDateRange lifeSpan() const;
    void setContentConfig(const KXCalendariumContentConfig& config);
    // What the calendariums of all pages can show together
    // (KXCalendariumDisplayAbilities bits).
    int detectHolidayAreaAbilities() const;
    // Every calendarium can show own entries; a calendar without
    // calendariums cannot.
    virtual bool personalEntriesSupported() const;
    // By date; entries of one day in the order they were made.
    QList<OwnEntry> ownEntries() const { return myOwnEntries; }
    // Set without being recorded; announces ownEntriesChanged().
    void setOwnEntries(const QList<OwnEntry>& entries);
    // Sets them as one undo step of the product.
    void changeOwnEntries(const QList<OwnEntry>& entries);
    // An own entry was added: the calendar shows own entries from now on.
    void setShowEventsEnabled();
    void emitSignals() { emit contentConfigChanged(); }
    // The template group (category type 2) of the calendar's design: that of
    // the first template on its sheets that names one; "all" without one.
    KXThematicCategory currentTemplateGroup() const;
    int pageAlignment(const KXPage* page) const override;
    // The content of a new calendar: every month sheet without a
    // calendarium gets a month grid over the lower part of the sheet.
    // Undoable inside a macro of the product.
    void initContent();

signals:
    void contentConfigChanged();
    void ownEntriesChanged();

private:
    KXCalendariumHolidayConfig myHolidayConfig;
    QList<OwnEntry> myOwnEntries;
};
