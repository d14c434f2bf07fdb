/*
 * Tests the holiday settings of a calendar through the widget with its boxes, the controller
 * behind it, the calendar's stored configuration and the undo stack. The fixture makes a calendar
 * the model of the shared editor and then builds controller and widget on top. Changes go both
 * ways: configure() writes to the calendar and the controls have to follow, while a change at a
 * control has to reach the calendar as at most one undo step. The editor is a single instance used
 * by every test here, so each test ends by taking its model away again.
 */
#include "KXAreaCalendarium.h"
#include "KXArticleCatalogue.h"
#include "KXCalendarHolidayConfigController.h"
#include "KXCalendarHolidayConfigWidget.h"
#include "KXDetailsWidgetCalendarium.h"
#include "KXModelCalendar.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXUndoCommandSetHolidydayConfig.h"
#include "KXUndoController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
const int HOLIDAYS = KXCalendariumFeatureHolidays;
const int SCHOOL = KXCalendariumFeatureSchoolHolidays;
const int WEEKS = KXCalendariumFeatureCalendarWeeks;
// In the cases below, bit 2 brings the school holidays box, and 4 and 8 together bring the boxes
// for public holidays and calendar weeks.
const int ALL_ABILITIES = 2 | 4 | 8;

// The command of the undo step at the index, below the macro that holds it.
const QUndoCommand* commandOfStep(KXUndoController* undo, int step)
{
    // An index outside the stack gives null, which ends the loop at once and is returned.
    // Otherwise the loop follows the first child down to a command without children; later
    // children of a macro are not looked at.
    const QUndoCommand* command = undo->stack()->command(step);
    while (command && command->childCount() > 0)
        command = command->child(0);
    return command;
}
} // namespace

// A calendar starting in January 2026 with one month grid, marking the
// public holidays of Berlin.
class CalendarHolidays : public ::testing::Test
{
protected:
    static const int ARTICLE = 9511;

    static void SetUpTestSuite()
    {
        // The derived fixtures inherit this function, so it runs once for each of their suites and
        // adds the same article number again.
        KXArticleCatalogue::instance()->add(KXArticle(ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    }

    void SetUp() override
    {
        calendar = new KXModelCalendar();
        calendar->setArticleId(ARTICLE);
        calendar->setStartDate(QDate(2026, 1, 1));
        KXPage* page = calendar->addScene()->addPage(8);
        page->setSize({1000, 1000});
        page->addArea<KXAreaCalendarium>(KXAreaTypeCalendarium)->setCalendariumType(1);
        calendar->setHolidayConfig(KXCalendariumHolidayConfig(QStringLiteral("de"), QStringLiteral("Berlin"), HOLIDAYS));
        editor->setModel(calendar);
        // Controller and widget are built after the editor has its model, so they start on a
        // calendar that already has a start date and a holiday configuration.
        controller = new KXCalendarHolidayConfigController();
        widget = new KXCalendarHolidayConfigWidget(controller, nullptr);
    }

    void TearDown() override
    {
        // The widget was built on the controller, so it goes first. Both are gone before the model
        // is cleared and therefore do not react to that change.
        delete widget;
        delete controller;
        editor->setModel(nullptr);
        // No event loop runs between tests, so deletions requested with deleteLater would stay
        // pending. Sending them here carries them out before the next test sets up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void configure(const QString& language, const QString& province, int features)
    {
        // Writes straight to the calendar and leaves no undo step, so the step counts in the tests
        // show only what the controls did.
        calendar->setHolidayConfig(KXCalendariumHolidayConfig(language, province, features));
    }
    void chooseLanguage(int index)
    {
        // Setting the index from code sends currentIndexChanged but not activated, which Qt keeps
        // for a choice by the user. It is therefore emitted by hand, after the index is in place.
        widget->languageBox()->setCurrentIndex(index);
        emit widget->languageBox()->activated(index);
    }
    int undoSteps() const { return calendar->undoController()->steps(); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModelCalendar* calendar = nullptr;
    KXCalendarHolidayConfigController* controller = nullptr;
    KXCalendarHolidayConfigWidget* widget = nullptr;
};

TEST_F(CalendarHolidays, TheControlsShowTheCalendarsConfiguration)
{
    configure(QStringLiteral("de"), QStringLiteral("Nordrhein-Westfalen"), HOLIDAYS | WEEKS);
    EXPECT_EQ(widget->languageBox()->currentText(), QStringLiteral("Deutschland")) << "the land names the country";
    // Sixteen states and the entry for all of them make 17.
    EXPECT_EQ(widget->provinceBox()->count(), 17) << "\"Alle\" and every German state";
    EXPECT_EQ(widget->provinceBox()->currentText(), QStringLiteral("Nordrhein-Westfalen"));
    EXPECT_TRUE(widget->holidaysBox()->isChecked());
    EXPECT_FALSE(widget->vacationsBox()->isChecked());
    EXPECT_TRUE(widget->weeksBox()->isChecked());
    EXPECT_EQ(widget->holidayConfig(), calendar->effectiveHolidayConfig());

    // A language the box does not offer leaves it without a selection, and the province box is
    // emptied instead of keeping the German states.
    configure(QStringLiteral("xx"), QStringLiteral("Nirgendwo"), HOLIDAYS);
    EXPECT_EQ(widget->languageBox()->currentIndex(), -1);
    EXPECT_EQ(widget->provinceBox()->count(), 0);
    EXPECT_EQ(undoSteps(), 0) << "showing the calendar writes nothing back";
}

// The calendariums' abilities decide which boxes show; a hidden box never
// switches its feature on, whatever its check state.
struct AbilityCase
{
    const char* name;
    int abilities;
    bool vacations;
    bool holidays;
    bool weeks;
    // The features the calendar holds after sending, which is 0 when all three boxes are hidden.
    int sentFeatures;
};

// The parameter comes in through WithParamInterface because CalendarHolidays is already a test
// class; TestWithParam would bring in a second ::testing::Test base.
class CalendarHolidayAbilities : public CalendarHolidays, public ::testing::WithParamInterface<AbilityCase>
{
};

TEST_P(CalendarHolidayAbilities, HiddenBoxesAreLeftOutOfTheSentConfiguration)
{
    configure(QStringLiteral("de"), QStringLiteral("Bayern"), HOLIDAYS | SCHOOL | WEEKS);
    // Called directly, so each case can set the abilities freely without a calendarium that has
    // them.
    widget->onCalendariumContentConfigChanged(calendar->effectiveContentConfig(), GetParam().abilities);
    // The widget is never shown, so isVisible() would be false for every box. isHidden() tells
    // whether the box itself was hidden.
    EXPECT_EQ(!widget->vacationsBox()->isHidden(), GetParam().vacations);
    EXPECT_EQ(!widget->holidaysBox()->isHidden(), GetParam().holidays);
    EXPECT_EQ(!widget->weeksBox()->isHidden(), GetParam().weeks);
    // Hiding leaves the check mark alone. In the NoSchoolHolidays case the box is still checked,
    // yet SCHOOL has to be missing from what is sent.
    EXPECT_TRUE(widget->vacationsBox()->isChecked());

    widget->notifyHolidayConfigChanged();
    EXPECT_EQ(calendar->effectiveHolidayConfig().features(), GetParam().sentFeatures);
    // Sending what the calendar already has makes no undo step. With all abilities the three
    // features come back unchanged and the count stays 0; with 4 | 8 SCHOOL drops out and the
    // count is 1.
    EXPECT_EQ(undoSteps(), GetParam().sentFeatures == (HOLIDAYS | SCHOOL | WEEKS) ? 0 : 1);
}

// The last argument names each test after its case. googletest needs these names to be unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Abilities, CalendarHolidayAbilities,
    ::testing::Values(AbilityCase{"Everything", ALL_ABILITIES, true, true, true, HOLIDAYS | SCHOOL | WEEKS},
                      AbilityCase{"NoSchoolHolidays", 4 | 8, false, true, true, HOLIDAYS | WEEKS},
                      AbilityCase{"SchoolHolidaysOnly", 2, true, false, false, SCHOOL},
                      AbilityCase{"Nothing", 0, false, false, false, 0}),
    [](const ::testing::TestParamInfo<AbilityCase>& info) { return std::string(info.param.name); });

TEST_F(CalendarHolidays, OwnEntriesStayAsTheCalendarHasThem)
{
    configure(QStringLiteral("de"), QStringLiteral("Berlin"), HOLIDAYS | KXCalendariumFeaturePersonalEntries);
    // The click only switches the weeks on. The flag for personal entries has to be carried over
    // from the calendar's configuration, or changing a box would silently switch the entries off.
    widget->weeksBox()->click();
    EXPECT_EQ(calendar->effectiveHolidayConfig().features(), HOLIDAYS | WEEKS | KXCalendariumFeaturePersonalEntries);
    EXPECT_EQ(undoSteps(), 1);
}

// The province box is usable only while holidays are marked and the
// language has more than one province.
struct ProvinceCase
{
    const char* name;
    const char* language;
    const char* province;
    int features;
    bool enabled;
};

class CalendarProvinceBox : public CalendarHolidays, public ::testing::WithParamInterface<ProvinceCase>
{
};

TEST_P(CalendarProvinceBox, EnabledOnlyForMarkedHolidaysAndAChoice)
{
    configure(QString::fromLatin1(GetParam().language), QString::fromLatin1(GetParam().province), GetParam().features);
    EXPECT_EQ(widget->provinceBox()->isEnabled(), GetParam().enabled);
}

// Either kind of holiday is enough to enable the box, while calendar weeks alone are not. England
// stays disabled even with both kinds marked, since there is nothing to choose from.
INSTANTIATE_TEST_SUITE_P(
    Provinces, CalendarProvinceBox,
    ::testing::Values(ProvinceCase{"PublicHolidays", "de", "Berlin", HOLIDAYS, true},
                      ProvinceCase{"SchoolHolidays", "de", "Berlin", SCHOOL, true},
                      ProvinceCase{"NothingMarked", "de", "Berlin", WEEKS, false},
                      ProvinceCase{"OneProvinceOnly", "en", "England", HOLIDAYS | SCHOOL, false}),
    [](const ::testing::TestParamInfo<ProvinceCase>& info) { return std::string(info.param.name); });

// "Land: Deutschland, Bundesland: Alle" chosen on the design page is what
// the details show and keep: a change of a box leaves the province as it is.
TEST_F(CalendarHolidays, NoProvinceStaysAlle)
{
    configure(QStringLiteral("de"), QString(), HOLIDAYS);
    EXPECT_EQ(widget->languageBox()->currentText(), QStringLiteral("Deutschland"));
    EXPECT_EQ(widget->provinceBox()->currentText(), QStringLiteral("Alle"));
    // The text "Alle" is only for display; read back, the configuration has to hold an empty
    // province again.
    EXPECT_EQ(widget->holidayConfig(), calendar->effectiveHolidayConfig());

    // setChecked() sends toggled but not clicked, so the change has to reach the calendar through
    // the change of state.
    widget->weeksBox()->setChecked(true);
    EXPECT_EQ(calendar->effectiveHolidayConfig(),
              KXCalendariumHolidayConfig(QStringLiteral("de"), QString(), HOLIDAYS | WEEKS));
    // Choosing Germany again must not fill in a province. The one step counted below is the one
    // from the weeks box.
    chooseLanguage(0);
    EXPECT_EQ(calendar->effectiveHolidayConfig().province(), QString());
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(CalendarHolidays, ChoosingALanguageOffersItsProvincesInOneStep)
{
    // Index 1 is the language "en". Its only province is selected along with it, and both changes
    // have to land in the same undo step.
    chooseLanguage(1);
    EXPECT_EQ(widget->provinceBox()->count(), 1);
    EXPECT_FALSE(widget->provinceBox()->isEnabled());
    EXPECT_EQ(calendar->effectiveHolidayConfig(),
              KXCalendariumHolidayConfig(QStringLiteral("en"), QStringLiteral("England"), HOLIDAYS));
    EXPECT_EQ(undoSteps(), 1);

    // One undo brings back language and province together, so the province box has to be filled
    // with the German states again before Berlin can be selected.
    calendar->undoController()->undo();
    EXPECT_EQ(widget->languageBox()->currentIndex(), 0);
    EXPECT_EQ(widget->provinceBox()->currentText(), QStringLiteral("Berlin"));
}

TEST_F(CalendarHolidays, ChoosingTheLanguageAlreadySelectedChangesNothing)
{
    // Index 0 is already current, so setCurrentIndex() sends nothing and only activated reaches
    // the widget. It must not reset the province.
    chooseLanguage(0);
    EXPECT_EQ(widget->provinceBox()->currentText(), QStringLiteral("Berlin"));
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(CalendarHolidays, ChoosingAProvinceIsOneStep)
{
    QComboBox* provinces = widget->provinceBox();
    // Looked up by its text, so the test does not depend on the order of the states.
    const int bavaria = provinces->findText(QStringLiteral("Bayern"));
    provinces->setCurrentIndex(bavaria);
    emit provinces->activated(bavaria);
    EXPECT_EQ(calendar->effectiveHolidayConfig().province(), QStringLiteral("Bayern"));
    EXPECT_EQ(undoSteps(), 1);
}

// The holiday boxes are usable only when their holidays fall into the
// calendar's first year (the bundled school holidays end in September 2027).
struct YearCase
{
    const char* name;
    QDate start;
    bool vacations;
};

class CalendarHolidayYear : public CalendarHolidays, public ::testing::WithParamInterface<YearCase>
{
};

TEST_P(CalendarHolidayYear, TheSchoolHolidaysBoxFollowsTheFirstYear)
{
    // The start date is changed first, so the configuration set next is shown for the new first
    // year.
    calendar->setStartDate(GetParam().start);
    configure(QStringLiteral("de"), QStringLiteral("Bayern"), HOLIDAYS | SCHOOL);
    EXPECT_EQ(widget->vacationsBox()->isEnabled(), GetParam().vacations);
    EXPECT_TRUE(widget->holidaysBox()->isEnabled());
    // The calendar has SCHOOL set in every case; the widget leaves it out of its own configuration
    // when the box is disabled.
    EXPECT_EQ(widget->holidayConfig().hasFeatures(SCHOOL), GetParam().vacations);
}

// The first year counts from the start date, not from January: a start on 20 September 2027 still
// meets school holidays, while one on 1 October 2027 does not, although earlier months of 2027
// have some.
INSTANTIATE_TEST_SUITE_P(
    Years, CalendarHolidayYear,
    ::testing::Values(YearCase{"WithSchoolHolidays", QDate(2026, 1, 1), true},
                      YearCase{"LastMonthWithSchoolHolidays", QDate(2027, 9, 20), true},
                      YearCase{"AfterTheLastSchoolHolidays", QDate(2027, 10, 1), false},
                      YearCase{"NoDataAtAll", QDate(2031, 1, 1), false}),
    [](const ::testing::TestParamInfo<YearCase>& info) { return std::string(info.param.name); });

// Uncolouring holidays in the grid details asks for the holidays to be
// marked: one configuration change; colouring them again asks nothing.
struct AutoCheckCase
{
    const char* name;
    bool holidaysLikeSundays;
    // The undo steps expected; 1 also means that the calendar marks the holidays afterwards.
    int steps;
};

class CalendarAutoCheck : public CalendarHolidays, public ::testing::WithParamInterface<AutoCheckCase>
{
};

TEST_P(CalendarAutoCheck, UncolouredHolidaysCheckTheHolidaysBox)
{
    // Only the weeks are on, so the holidays flag can come only from the signal sent below.
    configure(QStringLiteral("de"), QStringLiteral("Berlin"), WEEKS);
    // The details widget is not handed the controller and the test makes no connection, so the
    // signal has to find its way through the classes' own wiring.
    KXDetailsWidgetCalendarium details(nullptr);
    emit details.holidaysLikeSundaysChangedByUser(GetParam().holidaysLikeSundays);
    ASSERT_EQ(undoSteps(), GetParam().steps);
    EXPECT_EQ(calendar->effectiveHolidayConfig().hasFeatures(HOLIDAYS), GetParam().steps == 1);
    if (GetParam().steps == 1) {
        // The step may be a macro, so the command inside it is checked. A null command also fails
        // here, because dynamic_cast of null gives null.
        EXPECT_NE(dynamic_cast<const KXUndoCommandSetHolidydayConfig*>(commandOfStep(calendar->undoController(), 0)),
                  nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, CalendarAutoCheck,
                         ::testing::Values(AutoCheckCase{"Uncoloured", false, 1}, AutoCheckCase{"Coloured", true, 0}),
                         [](const ::testing::TestParamInfo<AutoCheckCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CalendarHolidays, AModelSetAgainIsFollowedOnce)
{
    // Both lines offer the controller a model it already follows. A second connection to the
    // calendar would announce one change twice, and the count below would be 2.
    editor->setModel(calendar);
    emit editor->photoFunModelChanged(calendar);
    // The spy starts only now, so announcements made while the model was set again are not
    // counted.
    QSignalSpy announced(controller, &KXCalendarHolidayConfigController::holidayConfigChanged);
    configure(QStringLiteral("de"), QStringLiteral("Bayern"), HOLIDAYS);
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(CalendarHolidays, WithoutACalendarNothingIsAnnouncedOrChanged)
{
    QSignalSpy announced(controller, &KXCalendarHolidayConfigController::holidayConfigChanged);
    editor->setModel(nullptr);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(controller->calendarModel(), nullptr);
    // Without a calendar the controller answers with a default configuration.
    EXPECT_EQ(controller->holidayConfig(), KXCalendariumHolidayConfig());
    controller->changeHolidayConfig(KXCalendariumHolidayConfig(QStringLiteral("en"), QStringLiteral("England"), 0));
    // The calendar is read after the editor has let go of it, so this relies on setModel(nullptr)
    // not destroying it at once.
    EXPECT_EQ(calendar->effectiveHolidayConfig().language(), QStringLiteral("de"));
}
