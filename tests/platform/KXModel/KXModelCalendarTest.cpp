/*
 * Tests the calendar model: its creation from an article, its holiday settings, own entries and
 * appearances, and the undo commands that change them. Most tests build a small calendar with one
 * page, holding calendariums of chosen kinds, and either query it directly or save it to a
 * temporary file and compare what is loaded. Tests that load a file register the calendar article
 * in the shared catalogue first. The command tests share one body, to which each case supplies a
 * command and a way to read the value it changes.
 */
#include "KXAreaCalendarium.h"
#include "KXAreaText.h"
#include "KXArticleCatalogue.h"
#include "KXCalendariumColorSchema.h"
#include "KXMacroListOfCommands.h"
#include "KXModelCalendar.h"
#include "KXModelFactory.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSettings.h"
#include "KXUndoCommandAreaSetCalendariumColorSchema.h"
#include "KXUndoCommandAreaSetCalendariumColumnHeaders.h"
#include "KXUndoCommandAreaSetCalendariumFontSettings.h"
#include "KXUndoCommandSetCalendarEntries.h"
#include "KXUndoCommandSetHolidydayConfig.h"
#include "KXUndoController.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The following two numbers are used as well, for a book and a poster that contrast with the
// calendar.
const int CALENDAR_ARTICLE = 9601;

// A calendar of one month page with calendariums of the given kinds.
std::unique_ptr<KXModelCalendar> calendarWith(const QList<int>& kinds)
{
    // Only the article id is set here, not the article registered; a test that saves and reloads
    // the result has to add the article to the catalogue beforehand. Kind 1 is the month grid and
    // kind 2 the month line, in the terms of the ability cases below.
    auto calendar = std::make_unique<KXModelCalendar>();
    calendar->setArticleId(CALENDAR_ARTICLE);
    KXPage* page = calendar->addScene()->addPage(8);
    for (int kind : kinds)
        page->addArea<KXAreaCalendarium>(KXAreaTypeCalendarium)->setCalendariumType(kind);
    return calendar;
}

// Gives null when there is no calendarium: value(0) of an empty list is a null pointer, and the
// cast passes null on.
KXAreaCalendarium* firstCalendarium(const KXModel& model)
{
    return qobject_cast<KXAreaCalendarium*>(model.allVisibleAreas(KXAreaTypeCalendarium).value(0));
}
} // namespace

TEST(CalendarModel, ACalendarArticleGivesACalendarModel)
{
    // Article class 2 leads to a calendar model, while class 1 further down leads to another kind,
    // so the factory chooses by the article.
    KXArticleCatalogue::instance()->add(KXArticle(CALENDAR_ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    std::unique_ptr<KXModel> calendar(KXModelFactory::createFullModel(KXArticle::createFromArticleId(CALENDAR_ARTICLE), true));
    EXPECT_NE(qobject_cast<KXModelCalendar*>(calendar.get()), nullptr);
    KXArticleCatalogue::instance()->add(KXArticle(CALENDAR_ARTICLE + 1, QStringLiteral("Buch"), KXArticleClass(1), 1));
    std::unique_ptr<KXModel> book(KXModelFactory::createFullModel(KXArticle::createFromArticleId(CALENDAR_ARTICLE + 1), true));
    EXPECT_EQ(qobject_cast<KXModelCalendar*>(book.get()), nullptr);
}

TEST(CalendarModel, TheHolidayConfigurationIsSavedAndReadBack)
{
    KXArticleCatalogue::instance()->add(KXArticle(CALENDAR_ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    // Two kinds are needed: the grid has column headers to be saved, the month line has none.
    std::unique_ptr<KXModelCalendar> calendar = calendarWith({1, 2});
    calendar->setStartDate(QDate(2027, 1, 1));
    const KXCalendariumHolidayConfig config(QStringLiteral("at"), QStringLiteral("Tirol"),
                                            KXCalendariumFeaturePersonalEntries | KXCalendariumFeatureCalendarWeeks);
    calendar->setHolidayConfig(config);
    KXAreaCalendarium* grid = firstCalendarium(*calendar);
    // This is a local copy; the changes reach the calendarium only through setAppearance below.
    KXCalendariumAppearance appearance = grid->appearance();
    appearance.setColorSchema(KXCalendariumColorSchema(QStringLiteral("Blau"), true, false).toString());
    // Two headers, fewer than a week has days, must come back as exactly these two.
    appearance.setColumnHeadersList({QStringLiteral("Lu"), QStringLiteral("Ma")});
    grid->setAppearance(appearance);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalender.vbk"));
    ASSERT_TRUE(KXModelSaver::save(*calendar, path));
    // Loading takes two steps: the file is parsed into an element, and the model is created from
    // that.
    std::unique_ptr<KXModel> loaded(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
    auto* loadedCalendar = qobject_cast<KXModelCalendar*>(loaded.get());
    ASSERT_NE(loadedCalendar, nullptr);
    EXPECT_EQ(loadedCalendar->effectiveHolidayConfig(), config);
    EXPECT_EQ(loadedCalendar->effectiveContentConfig().startDate(), QDate(2027, 1, 1));
    // Compares the whole appearance, so the colour scheme and the headers set above are both
    // covered.
    EXPECT_EQ(firstCalendarium(*loadedCalendar)->appearance(), grid->appearance());
    const QList<KXAreaAbstract*> kinds = loadedCalendar->allVisibleAreas(KXAreaTypeCalendarium);
    ASSERT_EQ(kinds.size(), 2);
    // The month line must not pick up column headers on loading, neither by default nor from the
    // grid beside it.
    EXPECT_FALSE(qobject_cast<KXAreaCalendarium*>(kinds.at(1))->appearance().hasColumnHeaders());
}

// Own entries belong to the calendar's project: saved in its file and read
// back by date; a file of an earlier version, which holds none, takes those
// the settings kept under its project's id.
TEST(CalendarModel, OwnEntriesAreSavedWithTheProjectAndEarlierOnesTakenFromTheSettings)
{
    KXArticleCatalogue::instance()->add(KXArticle(CALENDAR_ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    // The second text contains an ampersand and angle brackets, which have a meaning in XML and
    // must come back unchanged.
    const QList<KXModelCalendar::OwnEntry> entries{{QDate(2027, 2, 3), QStringLiteral("Geburtstag Oma")},
                                                   {QDate(2027, 6, 1), QStringLiteral("Sommerfest & <Grillen>")}};
    QTemporaryDir dir;
    // Saves the calendar and gives the own entries of the loaded copy. Each call writes to the
    // same path, replacing the earlier file. The check inside is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value; a file that gives no calendar yields an
    // empty list, so the caller's comparison fails without a crash.
    const auto reopened = [&](const KXModelCalendar& calendar) {
        const QString path = dir.filePath(QStringLiteral("kalender.vbk"));
        EXPECT_TRUE(KXModelSaver::save(calendar, path));
        std::unique_ptr<KXModel> loaded(
            KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
        auto* loadedCalendar = qobject_cast<KXModelCalendar*>(loaded.get());
        return loadedCalendar ? loadedCalendar->ownEntries() : QList<KXModelCalendar::OwnEntry>();
    };

    std::unique_ptr<KXModelCalendar> calendar = calendarWith({1});
    calendar->setProjectId(QStringLiteral("entries-in-the-file"));
    // Handed over in reverse, June before February; the calendar is expected to give them sorted
    // by date.
    calendar->setOwnEntries({entries.at(1), entries.at(0)});
    EXPECT_EQ(calendar->ownEntries(), entries);
    EXPECT_EQ(reopened(*calendar), entries);

    KXSettings earlier(QStringLiteral("CalendarEvents"));
    // The key is the project id, and each string holds an ISO date, a tab and the text.
    earlier.writeEntry(QStringLiteral("entries-earlier"), QStringList{QStringLiteral("2027-12-24\tHeiligabend")});
    std::unique_ptr<KXModelCalendar> older = calendarWith({1});
    // The id must match the key above, since it is the only link between this calendar and the
    // stored entries. No entries are set on the calendar itself.
    older->setProjectId(QStringLiteral("entries-earlier"));
    EXPECT_EQ(reopened(*older),
              (QList<KXModelCalendar::OwnEntry>{{QDate(2027, 12, 24), QStringLiteral("Heiligabend")}}));
    // Removed so that nobody reading these settings later meets the test's entry.
    earlier.deleteEntry(QStringLiteral("entries-earlier"));
}

// A calendar opened from its file is as it was saved: nothing to save,
// whatever its holidays.
TEST(CalendarModel, AReopenedCalendarIsUnchanged)
{
    KXArticleCatalogue::instance()->add(KXArticle(CALENDAR_ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    std::unique_ptr<KXModelCalendar> calendar = calendarWith({1});
    calendar->setStartDate(QDate(2027, 1, 1));
    // A country, a province and the holiday feature are set, so that loading has holidays to deal
    // with, which must not count as a change.
    calendar->setHolidayConfig(KXCalendariumHolidayConfig(QStringLiteral("de"), QStringLiteral("Sachsen"),
                                                          KXCalendariumFeatureHolidays));
    QTemporaryDir dir;
    const QFileInfo file(dir.filePath(QStringLiteral("kalender.vbk")));
    ASSERT_TRUE(KXModelSaver::save(*calendar, file.absoluteFilePath()));

    // This goes through the load controller's instance and its full product loading, not just
    // createModel as in the tests above.
    std::unique_ptr<KXModel> reopened(KXModelLoadController::instance()->loadComplexProduct(
        file, KXModelLoadController::parseVbkFile(file), KXModelLoadNormal, false));
    ASSERT_NE(reopened, nullptr);
    // Shows that the province was really read, as an unmodified model with default settings would
    // prove little.
    EXPECT_EQ(qobject_cast<KXModelCalendar*>(reopened.get())->effectiveHolidayConfig().province(),
              QStringLiteral("Sachsen"));
    EXPECT_FALSE(reopened->isModified());
}

TEST(CalendarModel, TextsOfTheHolidayConfigurationReadBackOrGiveTheDefault)
{
    // The province has an umlaut and a hyphen, and 37 is 32 + 4 + 1, so several separate feature
    // bits have to survive as text.
    const KXCalendariumHolidayConfig config(QStringLiteral("de"), QStringLiteral("Baden-Württemberg"), 37);
    EXPECT_EQ(KXCalendariumHolidayConfig::fromString(config.toString()), config);
    // The strings are empty, one field short, and with a third field that is no number. Each gives
    // the complete default rather than a configuration filled in part.
    for (const QString& broken : {QString(), QStringLiteral("de;Bayern"), QStringLiteral("de;Bayern;x")})
        EXPECT_EQ(KXCalendariumHolidayConfig::fromString(broken), KXCalendariumHolidayConfig()) << broken.toStdString();
}

TEST(CalendarModel, ColourSchemesOfOlderFilesKeepTheirName)
{
    // A bare name carries no flags, so they take their defaults: vacations not like Saturdays,
    // holidays like Sundays.
    const KXCalendariumColorSchema plain = KXCalendariumColorSchema::fromString(QStringLiteral("Klassisch"));
    EXPECT_EQ(plain.name(), QStringLiteral("Klassisch"));
    EXPECT_FALSE(plain.vacationsLikeSaturdays());
    EXPECT_TRUE(plain.holidaysLikeSundays());
    // Both flags are the opposite of those defaults, so a reader that ignored them would be
    // noticed; the name holds a bar to show that it does not upset the reading.
    const KXCalendariumColorSchema own(QStringLiteral("a|b"), true, false);
    EXPECT_EQ(KXCalendariumColorSchema::fromString(own.toString()), own);
    // An empty scheme stays empty and does not turn into text made of default flags.
    EXPECT_TRUE(KXCalendariumColorSchema::fromString(QString()).toString().isEmpty());
}

// What the calendariums of a calendar can show together, and whether all
// of them show own entries.
struct AbilityCase
{
    const char* name;
    QList<int> kinds;
    // A set of bits, one for each ability; the value 14 is 8 + 4 + 2.
    int abilities;
    bool entriesSupported;
};

class CalendarAbilities : public ::testing::TestWithParam<AbilityCase>
{
};

TEST_P(CalendarAbilities, FollowTheKindsOfCalendariums)
{
    std::unique_ptr<KXModelCalendar> calendar = calendarWith(GetParam().kinds);
    EXPECT_EQ(calendar->detectHolidayAreaAbilities(), GetParam().abilities);
    EXPECT_EQ(calendar->personalEntriesSupported(), GetParam().entriesSupported);
}

// Abilities add up over the calendariums: the line gives 2, the grid 14, and 2 | 14 is 14 for
// both. Own entries go the other way and need every calendarium to show them, so adding a line to
// a grid turns true into false. A calendar without calendariums supports none.
INSTANTIATE_TEST_SUITE_P(Kinds, CalendarAbilities,
                         ::testing::Values(AbilityCase{"None", {}, 0, false},
                                           AbilityCase{"MonthLine", {2}, 2, false},
                                           AbilityCase{"MonthGrid", {1}, 14, true},
                                           AbilityCase{"Both", {1, 2}, 14, false}),
                         [](const ::testing::TestParamInfo<AbilityCase>& info) { return std::string(info.param.name); });

// Each calendar command changes its one value, undoes to the old one and
// redoes, each time announced.
struct CommandCase
{
    const char* name;
    // Creates the command to be tested; a case uses the calendar or the calendarium, whichever its
    // command works on.
    std::function<QUndoCommand*(KXModelCalendar*, KXAreaCalendarium*)> command;
    // Reads the one value the command changes, as a QVariant, so that the same test body can
    // compare values of different types.
    std::function<QVariant(KXModelCalendar*, KXAreaCalendarium*)> value;
};

class CalendarCommands : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(CalendarCommands, UndoBringsTheOldValueBackInOneStep)
{
    std::unique_ptr<KXModelCalendar> calendar = calendarWith({1});
    KXAreaCalendarium* grid = firstCalendarium(*calendar);
    const QVariant before = GetParam().value(calendar.get(), grid);
    // Which signal announces the change depends on the case, so all three are watched; they must
    // be connected before the macro runs.
    QSignalSpy content(calendar.get(), &KXModelCalendar::contentConfigChanged);
    QSignalSpy area(grid, &KXAreaAbstract::contentChanged);
    QSignalSpy entries(calendar.get(), &KXModelCalendar::ownEntriesChanged);
    KXMacroListOfCommands macro(calendar.get());
    macro.add(GetParam().command(calendar.get(), grid));
    ASSERT_TRUE(macro.execute());
    const QVariant after = GetParam().value(calendar.get(), grid);
    EXPECT_NE(after, before);
    EXPECT_EQ(calendar->undoController()->steps(), 1);
    // Counted before undo and redo, so the sum covers the first execution alone: one announcement
    // through one of the signals, and no second one through another.
    EXPECT_EQ(content.count() + area.count() + entries.count(), 1);
    calendar->undoController()->undo();
    // Undo must restore the value read at the start, not merely some other value.
    EXPECT_EQ(GetParam().value(calendar.get(), grid), before);
    calendar->undoController()->redo();
    EXPECT_EQ(GetParam().value(calendar.get(), grid), after);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CalendarCommands,
    ::testing::Values(
        CommandCase{"Holidays",
                    [](KXModelCalendar* c, KXAreaCalendarium*) -> QUndoCommand* {
                        // Everything enabled differs from the configuration a fresh calendar has,
                        // which the test needs to see a change.
                        return new KXUndoCommandSetHolidydayConfig(
                            c, KXCalendariumHolidayConfig().withEverythingEnabled());
                    },
                    [](KXModelCalendar* c, KXAreaCalendarium*) { return QVariant(c->effectiveHolidayConfig().toString()); }},
        CommandCase{"OwnEntries",
                    [](KXModelCalendar* c, KXAreaCalendarium*) -> QUndoCommand* {
                        return new KXUndoCommandSetCalendarEntries(c, {{QDate(2027, 5, 4), QStringLiteral("Geburtstag")}});
                    },
                    [](KXModelCalendar* c, KXAreaCalendarium*) {
                        // The list is empty before the command and after undo, when first() must
                        // not be called; an empty string then stands for no entry. Only the text
                        // is compared, not the date.
                        return QVariant(c->ownEntries().isEmpty() ? QString() : c->ownEntries().first().second);
                    }},
        CommandCase{"ColourSchema",
                    [](KXModelCalendar*, KXAreaCalendarium* a) -> QUndoCommand* {
                        return new KXUndoCommandAreaSetCalendariumColorSchema(a, QStringLiteral("Grün"));
                    },
                    [](KXModelCalendar*, KXAreaCalendarium* a) { return QVariant(a->appearance().colorSchema()); }},
        CommandCase{"Fonts",
                    [](KXModelCalendar*, KXAreaCalendarium* a) -> QUndoCommand* {
                        return new KXUndoCommandAreaSetCalendariumFontSettings(a, QStringLiteral("DejaVu Serif"));
                    },
                    [](KXModelCalendar*, KXAreaCalendarium* a) { return QVariant(a->appearance().fontSettings()); }},
        CommandCase{"ColumnHeaders",
                    [](KXModelCalendar*, KXAreaCalendarium* a) -> QUndoCommand* {
                        return new KXUndoCommandAreaSetCalendariumColumnHeaders(a, {QStringLiteral("Mo.")});
                    },
                    [](KXModelCalendar*, KXAreaCalendarium* a) { return QVariant(a->appearance().columnHeadersList()); }}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(CalendarModel, AnAddedEntrySwitchesOwnEntriesOnAndKeepsTheRest)
{
    std::unique_ptr<KXModelCalendar> calendar = calendarWith({1});
    // The school holiday flag and the country are there to be kept; the empty province must stay
    // empty too.
    calendar->setHolidayConfig(KXCalendariumHolidayConfig(QStringLiteral("ch"), QString(), KXCalendariumFeatureSchoolHolidays));
    calendar->setShowEventsEnabled();
    // The new flag is joined to the old one with a bitwise or, while country and province are
    // unchanged.
    EXPECT_EQ(calendar->effectiveHolidayConfig(),
              KXCalendariumHolidayConfig(QStringLiteral("ch"), QString(),
                                         KXCalendariumFeatureSchoolHolidays | KXCalendariumFeaturePersonalEntries));
}

TEST(CalendarModel, TheAppearanceTypeFollowsTheCalendariumsKind)
{
    std::unique_ptr<KXModelCalendar> calendar = calendarWith({1});
    KXAreaCalendarium* grid = firstCalendarium(*calendar);
    // An appearance of the month line type is given to a grid. The grid keeps its own type, which
    // shows in its still having column headers.
    KXCalendariumAppearance foreign;
    foreign.setType(KXCalendariumAppearanceMonthLine);
    grid->setAppearance(foreign);
    EXPECT_TRUE(grid->appearance().hasColumnHeaders());
    // Changing the kind changes the type of the appearance with it, without another call to
    // setAppearance.
    grid->setCalendariumType(2);
    EXPECT_EQ(grid->appearance().type(), int(KXCalendariumAppearanceMonthLine));
}

// Blank pages at the end of a product may go before it is ordered; a
// calendar's sheets are its cover and its months, so blank months are none.
TEST(CalendarModel, BlankMonthsAreNoRemovablePages)
{
    KXArticleCatalogue::instance()->add(KXArticle(CALENDAR_ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    KXArticleCatalogue::instance()->add(KXArticle(CALENDAR_ARTICLE + 2, QStringLiteral("Poster"), KXArticleClass(0x8), 1));
    KXModelCalendar calendar;
    calendar.setArticleId(CALENDAR_ARTICLE);
    // One cover and twelve months make thirteen scenes, with the cover at index 0.
    calendar.addScene()->addPage(1);
    for (int month = 0; month < 12; ++month)
        calendar.addScene()->addPage(8);
    // January, at index 1, gets a text, so the eleven months after it form the blank end that
    // another product could lose.
    static_cast<KXAreaText*>(calendar.sceneAt(1)->leftPage()->addArea(KXAreaTypeText))->setText(QStringLiteral("Januar"));
    EXPECT_EQ(calendar.countEmptyRemovablePages(), 0);

    // Only the article changes; the model is still a KXModelCalendar with the same pages. The
    // count rising above 0 shows that the article decides, and that the 0 before was not due to
    // the pages being filled.
    calendar.setArticleId(CALENDAR_ARTICLE + 2);
    EXPECT_GT(calendar.countEmptyRemovablePages(), 0) << "the same blank sheets of another product would go";
}
