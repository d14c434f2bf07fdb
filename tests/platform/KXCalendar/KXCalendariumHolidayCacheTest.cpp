/*
 * Checks which holidays the cache finds for a day, given language, province and wanted features,
 * and what name it gives them. The key helper packs these into a content key, and two tables of
 * cases run through one parameterised test that compares the resulting type bits. Further tests
 * cover the date of Easter, the choice of name and the loading of another table. The cache is a
 * single instance for the process, so the test that loads its own table deletes that instance at
 * the end, and the next access starts again from the bundled table.
 */
#include "KXCalendariumFeatures.h"
#include "KXCalendariumHolidayCache.h"
#include "KXCalendariumHolidayType.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {
// Builds the key for one day. Public and school holidays are both wanted unless a case says
// otherwise.
KXCalendariumContentKey key(const char* language, const char* province, const QDate& day,
                            int features = KXCalendariumFeatureHolidays | KXCalendariumFeatureSchoolHolidays)
{
    // The province is read as UTF-8 because names such as "Baden-Württemberg" hold umlauts;
    // Latin-1 would garble them and the province would not be found. Language codes are plain
    // ASCII.
    const KXCalendariumHolidayConfig config(QString::fromLatin1(language), QString::fromUtf8(province), features);
    return KXCalendariumContentKey(KXCalendariumContentConfig(config, day), QString());
}

// Public holidays without the school holidays, for cases whose expected bits should not depend on
// school dates.
const int PUBLIC = KXCalendariumFeatureHolidays;

// Asks for the instance at each use instead of keeping a pointer, because the loading test deletes
// the instance and a stored pointer would then dangle.
KXCalendariumHolidayCache* cache()
{
    return KXCalendariumHolidayCache::instance();
}
} // namespace

// Pins the order of the languages, German first, and the alphabetical list of the sixteen states.
TEST(CalendariumHolidayCache, TheBundledTableOffersEveryGermanStateAndOneEnglishProvince)
{
    const QList<KXLanguage> languages = cache()->availableLanguages();
    ASSERT_EQ(languages.size(), 2);
    EXPECT_EQ(languages.at(0).visibleName(), QStringLiteral("Deutsch"));
    EXPECT_EQ(cache()->provinces(languages.at(0)),
              QStringList({QStringLiteral("Baden-Württemberg"), QStringLiteral("Bayern"), QStringLiteral("Berlin"),
                           QStringLiteral("Brandenburg"), QStringLiteral("Bremen"), QStringLiteral("Hamburg"),
                           QStringLiteral("Hessen"), QStringLiteral("Mecklenburg-Vorpommern"),
                           QStringLiteral("Niedersachsen"), QStringLiteral("Nordrhein-Westfalen"),
                           QStringLiteral("Rheinland-Pfalz"), QStringLiteral("Saarland"), QStringLiteral("Sachsen"),
                           QStringLiteral("Sachsen-Anhalt"), QStringLiteral("Schleswig-Holstein"),
                           QStringLiteral("Thüringen")}));
    EXPECT_EQ(cache()->provinces(languages.at(1)).size(), 1);
    // Unknown codes are no error: they give an empty list of provinces and an invalid language.
    EXPECT_TRUE(cache()->provinces(QStringLiteral("xx")).isEmpty());
    EXPECT_FALSE(cache()->language(QStringLiteral("xx")).isValid());
}

// Which holiday types a day shows, by language, province, features and day.
struct DayCase
{
    // Also becomes the last part of the test's name. GoogleTest allows letters, digits and
    // underscores there and wants each name once per suite, which is why the umlauts are spelled
    // out.
    const char* name;
    KXCalendariumContentKey key;
    // The holiday types joined as bits, or 0 for a day that shows none.
    int types;
};

// Shared by both tables of cases below, which keeps the check itself in one place.
class CalendariumHolidayDays : public ::testing::TestWithParam<DayCase>
{
};

namespace {
const int REGIONAL = KXCalendariumHolidayRegional;
const int NATIONAL = KXCalendariumHolidayNational;

// What a day shows of the public holidays of a German state.
DayCase inGermanState(const char* name, const char* state, const QDate& day, int types)
{
    // School holidays are left out, so a state's holiday that falls into its school break still
    // gives the public type alone.
    return DayCase{name, key("de", state, day, PUBLIC), types};
}
} // namespace

// The bits are compared as a whole, so a type too many fails just like one that is absent.
TEST_P(CalendariumHolidayDays, TheDayShowsItsTypes)
{
    EXPECT_EQ(cache()->holidayTypes(GetParam().key), GetParam().types);
}

// Movable days are counted from Easter Sunday. For 5 April 2026, Good Friday is 2 days before, on
// 3 April, and Corpus Christi 60 days after, on 4 June. For 28 March 2027, Whit Monday is 50 days
// after, on 17 May, and Corpus Christi falls on 27 May. A day can carry two types at once, as Good
// Friday in Berlin does, and each one appears only if its feature is on. An unknown language and
// an invalid date give 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CalendariumHolidayDays,
    ::testing::Values(
        DayCase{"NewYearEverywhere", key("de", "Berlin", QDate(2031, 1, 1)), KXCalendariumHolidayNational},
        // No province ("Alle") marks the public holidays of every state, not those of the first state
        // alone, and no state's school holidays.
        DayCase{"AllStatesEpiphany", key("de", "", QDate(2026, 1, 6)), KXCalendariumHolidayRegional},
        DayCase{"AllStatesCorpusChristi", key("de", "", QDate(2027, 5, 27)), KXCalendariumHolidayRegional},
        DayCase{"AllStatesAllSaints", key("de", "", QDate(2027, 11, 1)), KXCalendariumHolidayRegional},
        DayCase{"AllStatesWomensDay", key("de", "", QDate(2027, 3, 8)), KXCalendariumHolidayRegional},
        DayCase{"AllStatesRepentanceDay", key("de", "", QDate(2027, 11, 17)), KXCalendariumHolidayRegional},
        DayCase{"AllStatesKeepTheNationalDays", key("de", "", QDate(2027, 10, 3)), KXCalendariumHolidayNational},
        DayCase{"AllStatesNoSchoolHolidays", key("de", "", QDate(2026, 8, 10)), 0},
        DayCase{"NoProvinceOfASingleOneIsIt", key("en", "", QDate(2026, 5, 25)), KXCalendariumHolidayRegional},
        DayCase{"GoodFriday2026", key("de", "Berlin", QDate(2026, 4, 3)),
                KXCalendariumHolidayNational | KXCalendariumHolidaySchool},
        DayCase{"WhitMonday2027", key("de", "Berlin", QDate(2027, 5, 17)), KXCalendariumHolidayNational},
        DayCase{"CorpusChristiInBavaria", key("de", "Bayern", QDate(2026, 6, 4)),
                KXCalendariumHolidayRegional | KXCalendariumHolidaySchool},
        DayCase{"CorpusChristiNotInBerlin", key("de", "Berlin", QDate(2026, 6, 4)), 0},
        DayCase{"SchoolHolidaysNeedTheirFeature",
                key("de", "Bayern", QDate(2026, 8, 10), KXCalendariumFeatureHolidays), 0},
        DayCase{"HolidaysNeedTheirFeature",
                key("de", "Bayern", QDate(2026, 12, 25), KXCalendariumFeatureSchoolHolidays),
                KXCalendariumHolidaySchool},
        DayCase{"SchoolHolidaysOnlyForListedYears", key("de", "Bayern", QDate(2030, 8, 10)), 0},
        DayCase{"SchoolHolidaysAcrossTheNewYear", key("de", "Bayern", QDate(2027, 1, 8)), KXCalendariumHolidaySchool},
        DayCase{"LastMondayOfMay", key("en", "England", QDate(2026, 5, 25)), KXCalendariumHolidayRegional},
        DayCase{"FirstMondayOfMay", key("en", "England", QDate(2027, 5, 3)), KXCalendariumHolidayRegional},
        DayCase{"UnknownLanguage", key("xx", "", QDate(2026, 1, 1)), 0},
        DayCase{"NoDay", key("de", "", QDate()), 0}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

// The public holidays of the German states: fixed days, days counted from
// Easter, the Wednesday before 23 November, and holidays kept only from the
// year they were introduced.
INSTANTIATE_TEST_SUITE_P(
    GermanStates, CalendariumHolidayDays,
    ::testing::Values(
        inGermanState("EpiphanyInBadenWuerttemberg", "Baden-Württemberg", QDate(2026, 1, 6), REGIONAL),
        inGermanState("EpiphanyInSachsenAnhalt", "Sachsen-Anhalt", QDate(2027, 1, 6), REGIONAL),
        inGermanState("NoEpiphanyInHessen", "Hessen", QDate(2026, 1, 6), 0),
        inGermanState("WomensDayInBerlin", "Berlin", QDate(2026, 3, 8), REGIONAL),
        inGermanState("WomensDayInMecklenburgFrom2023", "Mecklenburg-Vorpommern", QDate(2023, 3, 8), REGIONAL),
        inGermanState("NoWomensDayInMecklenburgBefore2023", "Mecklenburg-Vorpommern", QDate(2022, 3, 8), 0),
        inGermanState("NoWomensDayInHamburg", "Hamburg", QDate(2026, 3, 8), 0),
        inGermanState("GoodFriday2024InSchleswigHolstein", "Schleswig-Holstein", QDate(2024, 3, 29), NATIONAL),
        inGermanState("EasterSundayInBrandenburg", "Brandenburg", QDate(2026, 4, 5), REGIONAL),
        inGermanState("AscensionDay2027InBremen", "Bremen", QDate(2027, 5, 6), NATIONAL),
        inGermanState("WhitSundayInBrandenburg", "Brandenburg", QDate(2026, 5, 24), REGIONAL),
        inGermanState("CorpusChristi2024InRheinlandPfalz", "Rheinland-Pfalz", QDate(2024, 5, 30), REGIONAL),
        inGermanState("CorpusChristi2027InHessen", "Hessen", QDate(2027, 5, 27), REGIONAL),
        inGermanState("NoCorpusChristiInSachsen", "Sachsen", QDate(2027, 5, 27), 0),
        inGermanState("AssumptionInSaarland", "Saarland", QDate(2026, 8, 15), REGIONAL),
        inGermanState("NoAssumptionInBadenWuerttemberg", "Baden-Württemberg", QDate(2026, 8, 15), 0),
        inGermanState("ChildrensDayInThueringen", "Thüringen", QDate(2026, 9, 20), REGIONAL),
        inGermanState("NoChildrensDayInThueringenBefore2019", "Thüringen", QDate(2018, 9, 20), 0),
        inGermanState("ReformationDayInSachsen", "Sachsen", QDate(2026, 10, 31), REGIONAL),
        inGermanState("ReformationDayInNiedersachsenFrom2018", "Niedersachsen", QDate(2024, 10, 31), REGIONAL),
        inGermanState("NoReformationDayInNiedersachsenBefore2018", "Niedersachsen", QDate(2016, 10, 31), 0),
        inGermanState("NoReformationDayInBayern", "Bayern", QDate(2026, 10, 31), 0),
        inGermanState("AllSaintsInNordrheinWestfalen", "Nordrhein-Westfalen", QDate(2027, 11, 1), REGIONAL),
        inGermanState("RepentanceDay2024InSachsen", "Sachsen", QDate(2024, 11, 20), REGIONAL),
        inGermanState("RepentanceDay2026InSachsen", "Sachsen", QDate(2026, 11, 18), REGIONAL),
        inGermanState("RepentanceDay2027InSachsen", "Sachsen", QDate(2027, 11, 17), REGIONAL),
        inGermanState("NoRepentanceDayInBayern", "Bayern", QDate(2026, 11, 18), 0),
        inGermanState("ChristmasInMecklenburg", "Mecklenburg-Vorpommern", QDate(2027, 12, 26), NATIONAL)),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

// The last two years mark the ends of the range: 25 April is the latest and 22 March the earliest
// date Easter can have. Arithmetic that goes wrong only in the exceptional years would show there,
// while ordinary years might still pass.
TEST(CalendariumHolidayCache, EasterSundayFollowsTheGregorianComputus)
{
    EXPECT_EQ(KXCalendariumHolidayCache::easterSunday(2026), QDate(2026, 4, 5));
    EXPECT_EQ(KXCalendariumHolidayCache::easterSunday(2027), QDate(2027, 3, 28));
    EXPECT_EQ(KXCalendariumHolidayCache::easterSunday(2038), QDate(2038, 4, 25));
    EXPECT_EQ(KXCalendariumHolidayCache::easterSunday(2285), QDate(2285, 3, 22));
}

TEST(CalendariumHolidayCache, TheNameIsThatOfAShownHoliday)
{
    // 25 December 2026 is a public holiday and also lies in the Bavarian school holidays. With
    // both features on, the public holiday gives the name; with school holidays alone, the same
    // day is named after them.
    EXPECT_EQ(cache()->holidayName(key("de", "Bayern", QDate(2026, 12, 25))), QStringLiteral("1. Weihnachtstag"));
    EXPECT_EQ(cache()->holidayName(key("de", "Bayern", QDate(2026, 12, 25), KXCalendariumFeatureSchoolHolidays)),
              QStringLiteral("Weihnachtsferien"));
    // Both features are on here too, but the day falls under neither kind, so the name is empty.
    EXPECT_TRUE(cache()->holidayName(key("de", "Bayern", QDate(2026, 12, 22))).isEmpty());
}

// A fresh table replaces what was worked out from the old one; a broken one
// leaves no holidays and skips unreadable rules.
TEST(CalendariumHolidayCache, LoadingAnotherTableReplacesTheKnownDays)
{
    // The key is a value of its own and does not belong to the cache, so it can be used before and
    // after each change of table.
    const KXCalendariumContentKey christmas = key("de", "Berlin", QDate(2026, 12, 25));
    // Besides checking the start, this makes the cache work out the day from the bundled table.
    // The same question after loading then shows that the earlier answer was dropped.
    ASSERT_TRUE(cache()->hasHolidayOfType(christmas, KXCalendariumHolidayPublic));

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The first rule names 30 February, a day that does not exist. The second is valid and comes
    // after it, so finding 14 July shows that reading went on past the bad rule.
    file.write("<holidays><language code=\"de\" name=\"Deutsch\">"
               "<holiday type=\"32\" date=\"02-30\" name=\"kaputt\"/>"
               "<holiday type=\"32\" date=\"07-14\" name=\"Sommerfest\"/>"
               "<province name=\"Berlin\"/></language></holidays>");
    // Closing writes the buffered text to disk, where load() opens the file by name. The file
    // itself stays until the QTemporaryFile object is destroyed.
    file.close();
    EXPECT_TRUE(cache()->load(file.fileName()));
    EXPECT_FALSE(cache()->hasHolidayOfType(christmas, KXCalendariumHolidayPublic));
    EXPECT_TRUE(cache()->hasHolidayOfType(key("de", "Berlin", QDate(2026, 7, 14)), KXCalendariumHolidayPublic));
    // 2 March is where 30 February would land in 2026 if the surplus days were carried over, as
    // February has 28 days that year. The bad rule must be skipped, not moved.
    EXPECT_FALSE(cache()->hasHolidayOfType(key("de", "Berlin", QDate(2026, 3, 2)), KXCalendariumHolidayPublic));

    // A failed load does not fall back to the table loaded before: it returns false and leaves the
    // cache without languages.
    EXPECT_FALSE(cache()->load(file.fileName() + QStringLiteral(".missing")));
    EXPECT_TRUE(cache()->availableLanguages().isEmpty());

    // Needed for the other tests as well as for the last check: the next call of cache() creates a
    // new instance, which knows Christmas again.
    KXCalendariumHolidayCache::deleteInstance();
    EXPECT_TRUE(cache()->hasHolidayOfType(christmas, KXCalendariumHolidayPublic));
}
