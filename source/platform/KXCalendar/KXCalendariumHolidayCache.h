#pragma once

#include "KXCalendariumContentKey.h"
#include "KXLanguage.h"
#include "KXSingleton.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>

// The holidays calendars can mark, read from the bundled table
// "holidays.xml": per language the public holidays of its country and its
// provinces, each province with its own public holidays and its school
// holidays. Public holidays are rules (a fixed day, a day relative to
// Easter Sunday, the n-th weekday of a month, the weekday last before a
// day), so every year from their first one has them;
// school holidays are ranges of days and exist only for the years the
// table lists. The days of a year are worked out once per language and
// province and kept. Safe to ask from any thread. The table also gives the
// holidays that the calendariums of the products mark.
class KXCalendariumHolidayCache : public KXSingleton<KXCalendariumHolidayCache>
{
    friend class KXSingleton<KXCalendariumHolidayCache>;

public:
    // In the order of the table.
    QList<KXLanguage> availableLanguages() const;
    // The available language of this code; an invalid one when none has it.
    KXLanguage language(const QString& code) const;
    // The country whose holidays the language's table holds ("Deutschland"
    // for "de"); the language's own name when the table gives none, empty
    // for a language that is not available.
    QString countryName(const QString& languageCode) const;
    // In the order of the table; none for a language that is not available.
    QStringList provinces(const QString& languageCode) const;
    QStringList provinces(const KXLanguage& language) const { return provinces(language.code()); }

    // The holiday types (KXCalendariumHolidayType bits) that the key's day
    // shows: school holidays only with feature 4, public holidays only with
    // feature 1, those of a province only in that province. A province the
    // language does not have (none chosen yet) counts as its first one, as
    // the holiday settings show it.
    int holidayTypes(const KXCalendariumContentKey& key) const;
    bool hasHolidayOfType(const KXCalendariumContentKey& key, int type) const
    {
        return (holidayTypes(key) & type) != 0;
    }
    // The day's KXCalendariumMonthPainter::DayMark bits for these settings.
    static int dayMarks(const KXCalendariumHolidayConfig& config, const QDate& day);
    // The name of the first holiday the key's day shows; empty on other days.
    QString holidayName(const KXCalendariumContentKey& key) const;

    // Replaces the table; an unreadable file leaves no holidays at all.
    bool load(const QString& path);

    static QDate easterSunday(int year);

    struct Rule;
    struct Province;
    struct Table;

protected:
    void setupInstance() override;

private:
    KXCalendariumHolidayCache() = default;
    QSharedPointer<const Table> table() const;
    struct Day
    {
        int types = 0;
        // Type and name of each holiday of the day, in the table's order.
        QList<QPair<int, QString>> holidays;
    };
    // The marked days of one year of a language and province.
    QHash<QDate, Day> daysOf(const QString& language, const QString& province, int year) const;
    Day dayOf(const KXCalendariumContentKey& key) const;
    static int shownTypes(const KXCalendariumContentKey& key);

    mutable QMutex myMutex;
    QSharedPointer<const Table> myTable;
    mutable QHash<QString, QHash<QDate, Day>> myYears;
};
