/*
 * Turns an XML table of holiday rules into answers about single days. load() builds a complete
 * table of languages, provinces and rules and then swaps it in; daysOf() works the rules out into
 * the days of one year and keeps them by language, province and year. The public look-ups go
 * through dayOf() and then drop the kinds that the key's features do not ask for. The current
 * table and the kept years share myMutex, which is not held while rules are worked out.
 */
#include "KXCalendariumHolidayCache.h"

#include "KXCalendariumFeatures.h"
#include "KXCalendariumHolidayType.h"
#include "KXCalendariumMonthPainter.h"
#include "KXDirectoryConfig.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>

// One holiday entry of the table. Which fields are set decides its form: from and to for a range
// of days, which daysOf() spreads out itself, otherwise the fields that dateIn() tests in turn.
// readRules() lets through only combinations that dateIn() can work with.
struct KXCalendariumHolidayCache::Rule
{
    int type = 0;
    QString name;
    // One of: a fixed day, a day relative to Easter, the n-th weekday of a
    // month, a range of days.
    int month = 0;
    int day = 0;
    bool easter = false;
    int offset = 0;
    int weekday = 0;
    int nth = 0;
    // With a weekday: the last such weekday before this day of the month.
    int before = 0;
    // The first year the holiday is kept (a holiday introduced later); 0 for always.
    int since = 0;
    QDate from;
    QDate to;

    // The rule's day in the year; invalid when it has none there.
    QDate dateIn(int year) const
    {
        // With since 0 this does not hold for any year from 1 on, so the rule has no first year.
        if (year < since)
            return QDate();
        // The offset counts days from Easter Sunday and may be negative: in 2024 Easter is 31
        // March, so 39 gives 9 May and -2 gives 29 March.
        if (easter)
            return easterSunday(year).addDays(offset);
        if (weekday > 0 && before > 0) {
            // The search starts on the day before the limit, so the limit itself is never the
            // result. Weekday 3 before 23 November 2024: the 22nd is a Friday (5), (5 - 3 + 7) % 7
            // = 2 days back, which gives the 20th.
            const QDate limit = QDate(year, month, before).addDays(-1);
            return limit.addDays(-((limit.dayOfWeek() - weekday + 7) % 7));
        }
        if (weekday > 0 && nth != 0) {
            if (nth > 0) {
                QDate date(year, month, 1);
                // Moves to the first such weekday of the month; adding 7 keeps the remainder from
                // going negative. Weekday 4, nth 4 in November 2024: the 1st is a Friday (5), so 6
                // days on is the 7th, and three more weeks give the 28th.
                date = date.addDays((weekday - date.dayOfWeek() + 7) % 7);
                return date.addDays(7 * (nth - 1));
            }
            // A negative nth means the last such weekday, counted back from the month's end.
            // Weekday 1 in May 2024: the 31st is a Friday (5), 4 days back is the 27th.
            QDate date(year, month, QDate(year, month, 1).daysInMonth());
            return date.addDays(-((date.dayOfWeek() - weekday + 7) % 7));
        }
        // 29 February gives an invalid date outside leap years, and daysOf() leaves it out.
        return QDate(year, month, day);
    }
};

struct KXCalendariumHolidayCache::Province
{
    QString name;
    QList<Rule> rules;
};

struct KXCalendariumHolidayCache::Table
{
    struct Language
    {
        KXLanguage language;
        // The country whose holidays these are, as the holiday settings name it.
        QString country;
        QList<Rule> rules;
        QList<Province> provinces;
    };
    QList<Language> languages;

    // The pointer leads into this table's own list, so callers hold the shared table for as long
    // as they use it.
    const Language* find(const QString& code) const
    {
        for (const Language& language : languages) {
            if (language.language.code() == code)
                return &language;
        }
        return nullptr;
    }
};

namespace {
// The rules a province adds to those of its whole country.
QList<KXCalendariumHolidayCache::Rule> provinceRules(const KXCalendariumHolidayCache::Table::Language& language,
                                                     const QString& province)
{
    // A province asked for by name gives all its rules, school holidays included.
    for (const KXCalendariumHolidayCache::Province& candidate : language.provinces) {
        if (candidate.name == province)
            return candidate.rules;
    }
    // A country of a single province is that province.
    if (language.provinces.size() == 1)
        return language.provinces.first().rules;
    // A name that none of several provinces bears adds nothing; the country's own rules still
    // apply.
    if (!province.isEmpty())
        return {};
    // No province ("Alle", as the design page offers it) marks the public
    // holidays of every province; school holidays belong to one province
    // each, and all of them together would cover weeks on end.
    QList<KXCalendariumHolidayCache::Rule> rules;
    for (const KXCalendariumHolidayCache::Province& each : language.provinces) {
        for (const KXCalendariumHolidayCache::Rule& rule : each.rules) {
            if (!(rule.type & KXCalendariumHolidaySchool))
                rules << rule;
        }
    }
    // A holiday kept by several provinces is in this list several times; daysOf() merges the
    // repeats.
    return rules;
}

using Rule = KXCalendariumHolidayCache::Rule;

// Reads the direct children of a language or province element, in table order. An unreadable entry
// is reported and left out, and the rest are still read.
QList<Rule> readRules(const QDomElement& parent)
{
    QList<Rule> rules;
    for (QDomElement element = parent.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        Rule rule;
        rule.name = element.attribute(QStringLiteral("name"));
        if (element.tagName() == QLatin1String("schoolholidays")) {
            rule.type = KXCalendariumHolidaySchool;
            rule.from = QDate::fromString(element.attribute(QStringLiteral("from")), Qt::ISODate);
            rule.to = QDate::fromString(element.attribute(QStringLiteral("to")), Qt::ISODate);
            // Both ends belong to the holidays, so a single day has from equal to to.
            if (!rule.from.isValid() || !rule.to.isValid() || rule.to < rule.from) {
                qWarning() << "holiday table: unreadable school holidays" << rule.name;
                continue;
            }
        } else if (element.tagName() == QLatin1String("holiday")) {
            rule.type = element.attribute(QStringLiteral("type")).toInt();
            rule.since = element.attribute(QStringLiteral("since")).toInt();
            if (element.hasAttribute(QStringLiteral("easter"))) {
                rule.easter = true;
                rule.offset = element.attribute(QStringLiteral("easter")).toInt();
            } else if (element.hasAttribute(QStringLiteral("weekday"))) {
                rule.month = element.attribute(QStringLiteral("month")).toInt();
                rule.weekday = element.attribute(QStringLiteral("weekday")).toInt();
                rule.nth = element.attribute(QStringLiteral("nth")).toInt();
                rule.before = element.attribute(QStringLiteral("before")).toInt();
            } else {
                // The date is month-day without a year, such as "12-25". A missing part reads as
                // 0, which the checks below refuse.
                const QStringList parts = element.attribute(QStringLiteral("date")).split(QLatin1Char('-'));
                rule.month = parts.value(0).toInt();
                rule.day = parts.value(1).toInt();
            }
            const bool monthOk = rule.easter || (rule.month >= 1 && rule.month <= 12);
            // A weekday rule needs exactly one of nth and before. The limit day is tested in 2023,
            // which is no leap year, so a limit that is missing in some years, 29 February, is
            // refused.
            const bool weekdayOk = (rule.nth != 0) != (rule.before > 0)
                                   && (rule.before == 0 || QDate(2023, rule.month, rule.before).isValid());
            // Fixed days are tested in the leap year 2024, so that 29 February is accepted.
            const bool dayOk = rule.easter || (rule.weekday > 0 ? weekdayOk : QDate(2024, rule.month, rule.day).isValid());
            // nth stops at 4 because a month need not have a fifth such weekday, and counting on
            // would run into the next month. -1 is the one negative value allowed.
            if (rule.type == 0 || !monthOk || !dayOk || rule.weekday > 7 || rule.nth > 4 || rule.nth < -1) {
                qWarning() << "holiday table: unreadable holiday" << rule.name;
                continue;
            }
        } else {
            // Other elements are passed over without a warning; among them are the province
            // elements inside a language, which load() reads separately.
            continue;
        }
        rules << rule;
    }
    return rules;
}

QString yearKey(const QString& language, const QString& province, int year)
{
    // The line break keeps the parts apart, so that different pairs of language and province do
    // not run together into one key.
    return language + QLatin1Char('\n') + province + QLatin1Char('\n') + QString::number(year);
}

// The calendariums of every product mark the holidays of this table.
const bool holidayTableHandedToThePainter = [] {
    // The constant exists for this call, which runs when the program's static objects are set up.
    // It hands over the function only; the table is not asked until dayMarks() is called.
    KXCalendariumMonthPainter::setHolidayMarks(&KXCalendariumHolidayCache::dayMarks);
    return true;
}();
} // namespace

int KXCalendariumHolidayCache::dayMarks(const KXCalendariumHolidayConfig& config, const QDate& day)
{
    // The project id stays empty because holiday look-ups use only the key's date, language,
    // province and features.
    const KXCalendariumContentKey key(KXCalendariumContentConfig(config, day), QString());
    const int types = instance()->holidayTypes(key);
    int marks = KXCalendariumMonthPainter::NoMark;
    if (types & KXCalendariumHolidaySchool)
        marks |= KXCalendariumMonthPainter::SchoolHoliday;
    // One of the two bits, national or regional, is enough. A day can carry the school mark and
    // the public mark together.
    if (types & KXCalendariumHolidayPublic)
        marks |= KXCalendariumMonthPainter::PublicHoliday;
    return marks;
}

void KXCalendariumHolidayCache::setupInstance()
{
    load(KXDirectoryConfig::resource(QStringLiteral("holidays.xml")));
}

bool KXCalendariumHolidayCache::load(const QString& path)
{
    // The new table is filled outside the lock, so look-ups in other threads go on with the old
    // one until the swap.
    auto table = QSharedPointer<Table>::create();
    QFile file(path);
    QDomDocument document;
    QString error;
    const bool read = file.open(QIODevice::ReadOnly) && document.setContent(&file, &error);
    if (!read)
        qWarning() << "holiday table could not be read:" << path << error;
    const QDomElement root = document.documentElement();
    for (QDomElement element = root.firstChildElement(QStringLiteral("language")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("language"))) {
        Table::Language language;
        language.language = KXLanguage(element.attribute(QStringLiteral("code")), element.attribute(QStringLiteral("name")));
        // The first element of a code wins; later ones with the same code are ignored, as are
        // invalid languages.
        if (!language.language.isValid() || table->find(language.language.code()))
            continue;
        language.country = element.attribute(QStringLiteral("country"));
        language.rules = readRules(element);
        for (QDomElement province = element.firstChildElement(QStringLiteral("province")); !province.isNull();
             province = province.nextSiblingElement(QStringLiteral("province"))) {
            const QString name = province.attribute(QStringLiteral("name"));
            if (!name.isEmpty())
                language.provinces << Province{name, readRules(province)};
        }
        table->languages << language;
    }
    // Table and kept years change under one lock, since the years were worked out from the old
    // table. After a failed read the new table is empty, and it replaces the old one all the same.
    QMutexLocker locker(&myMutex);
    myTable = table;
    myYears.clear();
    return read;
}

QSharedPointer<const KXCalendariumHolidayCache::Table> KXCalendariumHolidayCache::table() const
{
    QMutexLocker locker(&myMutex);
    // Before the first load() this gives a new empty table, so callers need no null check.
    return myTable ? myTable : QSharedPointer<const Table>::create();
}

QList<KXLanguage> KXCalendariumHolidayCache::availableLanguages() const
{
    QList<KXLanguage> result;
    for (const Table::Language& language : table()->languages)
        result << language.language;
    return result;
}

KXLanguage KXCalendariumHolidayCache::language(const QString& code) const
{
    // Holding the shared table keeps the found entry alive even if load() swaps in another one
    // meanwhile.
    const QSharedPointer<const Table> all = table();
    const Table::Language* language = all->find(code);
    return language ? language->language : KXLanguage();
}

QString KXCalendariumHolidayCache::countryName(const QString& languageCode) const
{
    const QSharedPointer<const Table> all = table();
    const Table::Language* language = all->find(languageCode);
    if (!language)
        return QString();
    return language->country.isEmpty() ? language->language.visibleName() : language->country;
}

QStringList KXCalendariumHolidayCache::provinces(const QString& languageCode) const
{
    const QSharedPointer<const Table> all = table();
    QStringList result;
    if (const Table::Language* language = all->find(languageCode)) {
        for (const Province& province : language->provinces)
            result << province.name;
    }
    return result;
}

QDate KXCalendariumHolidayCache::easterSunday(int year)
{
    // Gregorian computus.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QHash<QDate, KXCalendariumHolidayCache::Day> KXCalendariumHolidayCache::daysOf(const QString& language,
                                                                               const QString& province, int year) const
{
    const QString key = yearKey(language, province, year);
    {
        // This lock must end before table() is called, which takes the same non-recursive mutex.
        QMutexLocker locker(&myMutex);
        const auto known = myYears.constFind(key);
        if (known != myYears.constEnd())
            return known.value();
    }
    const QSharedPointer<const Table> all = table();
    QHash<QDate, Day> days;
    if (const Table::Language* entry = all->find(language)) {
        QList<Rule> rules = entry->rules;
        // The country's rules come first, so on a shared day its holidays stand before those of
        // the province.
        rules << provinceRules(*entry, province);
        const QDate first(year, 1, 1);
        const QDate last(year, 12, 31);
        for (const Rule& rule : rules) {
            QList<QDate> dates;
            if (rule.from.isValid()) {
                // Ranges are cut to the year asked for: 2024-12-23 to 2025-01-04 gives nine days
                // for 2024 and four for 2025.
                for (QDate date = qMax(rule.from, first); date <= qMin(rule.to, last); date = date.addDays(1))
                    dates << date;
            } else {
                dates << rule.dateIn(year);
            }
            for (const QDate& date : dates) {
                // Drops rules that have no day in this year and days that an Easter offset carries
                // into another year.
                if (!date.isValid() || date.year() != year)
                    continue;
                Day& day = days[date];
                const QPair<int, QString> holiday(rule.type, rule.name);
                // Several states keep the same holiday: it is named once.
                if (day.holidays.contains(holiday))
                    continue;
                day.types |= rule.type;
                day.holidays << holiday;
            }
        }
    }
    // Two threads may work out the same year at once; both get the same days, and the later insert
    // replaces the earlier one.
    QMutexLocker locker(&myMutex);
    // Only for the table the days came from.
    if (myTable == all)
        myYears.insert(key, days);
    return days;
}

KXCalendariumHolidayCache::Day KXCalendariumHolidayCache::dayOf(const KXCalendariumContentKey& key) const
{
    // An invalid date has no year to work out and would only add a useless entry to the kept
    // years.
    if (!key.date().isValid())
        return Day();
    return daysOf(key.language(), key.province(), key.date().year()).value(key.date());
}

int KXCalendariumHolidayCache::shownTypes(const KXCalendariumContentKey& key)
{
    int shown = 0;
    if (key.hasFeatures(KXCalendariumFeatureHolidays))
        shown |= KXCalendariumHolidayPublic;
    if (key.hasFeatures(KXCalendariumFeatureSchoolHolidays))
        shown |= KXCalendariumHolidaySchool;
    return shown;
}

int KXCalendariumHolidayCache::holidayTypes(const KXCalendariumContentKey& key) const
{
    const int shown = shownTypes(key);
    // With neither feature asked for, no year is worked out. The mask matters because a day's
    // types hold every kind that falls on it.
    return shown ? dayOf(key).types & shown : 0;
}

QString KXCalendariumHolidayCache::holidayName(const KXCalendariumContentKey& key) const
{
    const int shown = shownTypes(key);
    if (!shown)
        return QString();
    // Holidays of a kind not shown are skipped, so a school holiday listed first does not hide the
    // name of a public one.
    for (const QPair<int, QString>& holiday : dayOf(key).holidays) {
        if (holiday.first & shown)
            return holiday.second;
    }
    return QString();
}
