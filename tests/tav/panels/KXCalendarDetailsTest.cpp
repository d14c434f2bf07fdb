/*
 * Drives the calendar detail pages against a real calendar model and checks what reaches the
 * calendariums, the holiday configuration and the undo steps. A test selects areas by emitting the
 * dock manager's signal, works an editor or calls a copy method, then counts the steps and reads
 * the model back. Dialogs are answered by a callback installed in KXRequest. The editor, the
 * registries and that callback are shared by the whole process, so setup and teardown have to put
 * them into a known state around each test.
 */
#include "KXAreaCalendarium.h"
#include "KXArticleCatalogue.h"
#include "KXCalendarEventListWidget.h"
#include "KXCalendarEventRegistry.h"
#include "KXCalendarOwnEntries.h"
#include "KXCalendarHolidayConfigWidget.h"
#include "KXCalendariumColorSchemaEditor.h"
#include "KXCalendariumColorSchemaRegistry.h"
#include "KXCalendariumColumnHeadersEditor.h"
#include "KXCalendariumFontEditor.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDetailsWidgetCalendarium.h"
#include "KXDetailsWidgetSceneCalendar.h"
#include "KXDisclosureGroup.h"
#include "KXDragAndDropController.h"
#include "KXMacro.h"
#include "KXModelCalendar.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXSelectCalendariumTargetsDialog.h"
#include "KXUndoController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Values for setCalendariumType(). The copy and support tests rely on the two being different
// kinds.
const int GRID = 1;
const int LINE = 2;

// Finds the box by its object name. If that name changes, the result is null and the callers,
// which use it unchecked, crash instead of reporting a failure.
QCheckBox* groupCheckOf(KXDetailsWidgetCalendarBase* page)
{
    return page->personalEntriesGroup()->findChild<QCheckBox*>(QStringLiteral("disclosureGroupCheck"));
}

// The appearance stores its schema as a string that can carry flags besides the name, so it is
// parsed before names are compared.
QString schemaName(KXAreaCalendarium* area)
{
    return KXCalendariumColorSchema::fromString(area->appearance().colorSchema()).name();
}
} // namespace

// A calendar of a cover and one month page. The month page holds two month
// grids and a month line; the cover a month grid.
class CalendarDetails : public ::testing::Test
{
protected:
    static const int ARTICLE = 9501;

    // Runs once for every suite built on this fixture, so the same article can be added to the
    // shared catalogue several times in one run.
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        calendar = new KXModelCalendar();
        calendar->setArticleId(ARTICLE);
        calendar->setStartDate(QDate(2027, 1, 1));
        cover = calendar->addScene();
        cover->addPage(1)->setSize({1000, 1000});
        month = calendar->addScene();
        KXPage* page = month->addPage(8);
        page->setSize({1000, 1000});
        coverGrid = calendarium(cover->pages().first(), GRID, QStringLiteral("Blau"));
        gridA = calendarium(page, GRID, QStringLiteral("Rot"));
        gridB = calendarium(page, GRID, QStringLiteral("Grün"));
        line = calendarium(page, LINE, QStringLiteral("Grau"));
        // Handed over last, so that the editor gets a calendar whose scenes, pages and
        // calendariums are complete.
        editor->setModel(calendar);
    }

    // The order matters: the page is deleted while its model is still set, then the editor lets go
    // of the calendar. Deferred deletions are run by hand, since no event loop does it between
    // tests, and nothing of this test is left for the next one.
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        delete details;
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // Outside any macro: building the fixture is no undo step.
    static KXAreaCalendarium* calendarium(KXPage* page, int kind, const QString& schema)
    {
        auto* area = page->addArea<KXAreaCalendarium>(KXAreaTypeCalendarium);
        area->setCalendariumType(kind);
        KXCalendariumAppearance appearance;
        appearance.setColorSchema(schema);
        appearance.setFontSettings(QStringLiteral("DejaVu Sans"));
        appearance.setColumnHeadersList({QStringLiteral("M"), QStringLiteral("D")});
        area->setAppearance(appearance);
        return area;
    }

    // Creates the page on the first call and returns the same one afterwards. The cast holds as
    // long as the test has not put another kind of page into details.
    KXDetailsWidgetCalendarium* calendariumPage()
    {
        if (!details)
            details = new KXDetailsWidgetCalendarium(nullptr);
        return static_cast<KXDetailsWidgetCalendarium*>(details);
    }
    // The tests read the page right after this call without running an event loop, so pages have
    // to react to the selection synchronously.
    void show(const KXAreaAbstractList& selection)
    {
        emit KXDetailsDockWidgetManager::instance()->selectedAreasChanged(selection);
    }
    // The target dialog, accepted for the whole calendar or cancelled.
    void answerTargets(bool accepted)
    {
        // The callback runs later, when a copy method opens its dialog, hence the capture by
        // value. A prompt without the target dialog is cancelled as well, because the cast then
        // yields null. The whole product is chosen on the dialog before the answer goes back.
        KXRequest::setAnswerer([accepted](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<KXSelectCalendariumTargetsDialog*>(prompt.dialog);
            if (!dialog || !accepted)
                return KXPromptAnswer::cancelled();
            dialog->setWholeProduct(true);
            return KXPromptAnswer::acceptedDialog();
        });
    }
    int undoSteps() const { return calendar->undoController()->steps(); }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModelCalendar* calendar = nullptr;
    KXScene* cover = nullptr;
    KXScene* month = nullptr;
    KXAreaCalendarium* coverGrid = nullptr;
    KXAreaCalendarium* gridA = nullptr;
    KXAreaCalendarium* gridB = nullptr;
    KXAreaCalendarium* line = nullptr;
    // The page under test, deleted in TearDown. The base type lets it hold either of the two
    // calendar pages.
    KXDetailsWidgetAbstract* details = nullptr;
};

// Each part of the appearance goes to the calendariums of the current
// one's kind, in one undo step that undoes as a whole.
struct CopyCase
{
    const char* name;
    std::function<void(KXDetailsWidgetCalendarium*)> copy;
    // Reads just the part that copy transfers. QVariant lets the string parts and the list of
    // column headers be compared through one type.
    std::function<QVariant(KXAreaCalendarium*)> part;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from CalendarDetails.
class CalendarDetailsCopy : public CalendarDetails, public ::testing::WithParamInterface<CopyCase>
{
};

TEST_P(CalendarDetailsCopy, OnlyCalendariumsOfTheSameKindChangeInOneStep)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    // A copy, which takes effect at setAppearance(). All three parts are given values the other
    // calendariums lack, so that a copy shows in whichever part the case reads.
    KXCalendariumAppearance own = gridA->appearance();
    own.setColorSchema(KXCalendariumColorSchema(QStringLiteral("Rot"), true, false).toString());
    own.setFontSettings(QStringLiteral("DejaVu Serif"));
    own.setColumnHeadersList({QStringLiteral("Lu"), QStringLiteral("Ma")});
    gridA->setAppearance(own);
    const QVariant lineBefore = GetParam().part(line);
    show({gridA});
    answerTargets(true);

    GetParam().copy(page);
    // The setAppearance() above ran outside a macro and counts as no step, so this one belongs to
    // the copy, although it changed two calendariums.
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(GetParam().part(gridB), GetParam().part(gridA));
    EXPECT_EQ(GetParam().part(coverGrid), GetParam().part(gridA));
    EXPECT_EQ(GetParam().part(line), lineBefore) << "a month line is of another kind";

    // A single undo takes back both targets. gridA was the source and keeps its values, so the
    // others differ from it again.
    calendar->undoController()->undo();
    EXPECT_NE(GetParam().part(gridB), GetParam().part(gridA));
    EXPECT_NE(GetParam().part(coverGrid), GetParam().part(gridA));
}

TEST_P(CalendarDetailsCopy, ACancelledTargetDialogLeavesNoUndoStep)
{
    show({gridA});
    answerTargets(false);
    GetParam().copy(calendariumPage());
    EXPECT_EQ(undoSteps(), 0);
}

TEST_P(CalendarDetailsCopy, WithoutACurrentCalendariumNothingIsCopied)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA, gridB});
    // The dialog would be accepted, so the missing step comes from there being no current
    // calendarium and not from a cancelled prompt.
    answerTargets(true);
    GetParam().copy(page);
    EXPECT_EQ(page->currentArea(), nullptr);
    EXPECT_EQ(undoSteps(), 0);
}

// Each copy method is paired with the getter of the part it copies and runs through all three
// tests above. The case name becomes part of the test name, so it must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Parts, CalendarDetailsCopy,
    ::testing::Values(
        CopyCase{"Colours", [](KXDetailsWidgetCalendarium* p) { p->copyColorsToOtherTargets(); },
                 [](KXAreaCalendarium* a) { return QVariant(a->appearance().colorSchema()); }},
        CopyCase{"Fonts", [](KXDetailsWidgetCalendarium* p) { p->copyFontSettingsToOtherTargets(); },
                 [](KXAreaCalendarium* a) { return QVariant(a->appearance().fontSettings()); }},
        CopyCase{"ColumnHeaders", [](KXDetailsWidgetCalendarium* p) { p->copyColumnsToOtherTargets(); },
                 [](KXAreaCalendarium* a) { return QVariant(a->appearance().columnHeadersList()); }}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST_F(CalendarDetails, CopyingToAnEmptyTargetListLeavesNoUndoStep)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    page->copyColorSchemaTo(KXCalendariumColorSchema(QStringLiteral("Blau")), {});
    page->copyFontSettingsTo(QStringLiteral("DejaVu Serif"), {});
    page->copyColumnHeadersTo({QStringLiteral("X")}, {});
    // This list is not empty, but a month line takes no column headers, so again there is nothing
    // to change and no step may be left.
    page->copyColumnHeadersTo({QStringLiteral("X")}, {line});
    EXPECT_EQ(undoSteps(), 0);
}

// Filling an editor sets its widgets, and that must not be taken for a user's edit, or selecting
// an area would write to it and add an undo step. The two grids have different schemas, so the
// change from Rot to Grün proves that a refill took place.
TEST_F(CalendarDetails, FillingTheEditorsForANewCalendariumIsNoUndoStep)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    EXPECT_EQ(page->currentArea(), gridA);
    EXPECT_EQ(page->colorSchemaEditor()->colorSchema().name(), QStringLiteral("Rot"));
    EXPECT_EQ(page->columnHeadersEditor()->field(0)->text(), QStringLiteral("M"));
    show({gridB});
    EXPECT_EQ(page->colorSchemaEditor()->colorSchema().name(), QStringLiteral("Grün"));
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(CalendarDetails, SelectingTheSameCalendariumAgainRefillsNothing)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    QLineEdit* first = page->columnHeadersEditor()->field(0);
    // setText() does not emit editingFinished(), so the text stays in the field and never reaches
    // gridA. A refill would replace it with M, which is how the test tells the two selections
    // apart.
    first->setText(QStringLiteral("typed"));
    show({gridA});
    EXPECT_EQ(first->text(), QStringLiteral("typed"));
    show({gridB});
    EXPECT_EQ(first->text(), QStringLiteral("M"));
}

// What the user changes in an editor goes into the current calendarium as one step.
struct EditCase
{
    const char* name;
    std::function<void(KXDetailsWidgetCalendarium*)> edit;
    // Has to be false for the fixture's starting values, because the tests also ask it about
    // calendariums that must stay untouched.
    std::function<bool(KXAreaCalendarium*)> changed;
};

class CalendarDetailsEdit : public CalendarDetails, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(CalendarDetailsEdit, AUserChangeIsOneStepOnTheCurrentCalendariumOnly)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    GetParam().edit(page);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(GetParam().changed(gridA));
    EXPECT_FALSE(GetParam().changed(gridB));
}

TEST_P(CalendarDetailsEdit, WithTwoCalendariumsSelectedEditingDoesNothing)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    // gridA was the current calendarium a moment ago. Widening the selection has to drop it, or
    // the edit would still land there.
    show({gridA, gridB});
    GetParam().edit(page);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_FALSE(GetParam().changed(gridA));
}

INSTANTIATE_TEST_SUITE_P(
    Editors, CalendarDetailsEdit,
    ::testing::Values(
        EditCase{"Schema",
                 [](KXDetailsWidgetCalendarium* p) {
                     QComboBox* box = p->colorSchemaEditor()->schemaBox();
                     const int blue = box->findText(QStringLiteral("Blau"));
                     // QComboBox emits activated() for a user's choice but not for
                     // setCurrentIndex(), so the signal is sent by hand to make this count as a
                     // user's edit.
                     box->setCurrentIndex(blue);
                     emit box->activated(blue);
                 },
                 [](KXAreaCalendarium* a) { return schemaName(a) == QStringLiteral("Blau"); }},
        EditCase{"HolidaysLikeSundays", [](KXDetailsWidgetCalendarium* p) { p->colorSchemaEditor()->holidaysBox()->click(); },
                 [](KXAreaCalendarium* a) {
                     // A schema given by name alone reads as treating holidays like Sundays, so
                     // one click on the box switches that off.
                     return !KXCalendariumColorSchema::fromString(a->appearance().colorSchema()).holidaysLikeSundays();
                 }},
        EditCase{"ColumnHeader",
                 [](KXDetailsWidgetCalendarium* p) {
                     // The fixture sets two headers, M and D, so index 2 lies past the end of the
                     // stored list: value(2) is empty before the edit, and the list has to grow to
                     // take the third entry. As with the combo box, the signal of a finished edit
                     // must be sent by hand.
                     QLineEdit* field = p->columnHeadersEditor()->field(2);
                     field->setText(QStringLiteral("Mi."));
                     emit field->editingFinished();
                 },
                 [](KXAreaCalendarium* a) { return a->appearance().columnHeadersList().value(2) == QStringLiteral("Mi."); }},
        EditCase{"Font",
                 [](KXDetailsWidgetCalendarium* p) {
                     QFontComboBox* box = p->fontEditor()->fontBox();
                     // Installed fonts differ between machines, so any entry other than the
                     // current one will do: index 1 if the current is 0, otherwise 0. The box
                     // needs at least two fonts for this.
                     const int other = box->currentIndex() == 0 ? 1 : 0;
                     box->setCurrentIndex(other);
                     emit box->activated(other);
                 },
                 [](KXAreaCalendarium* a) { return a->appearance().fontSettings() != QStringLiteral("DejaVu Sans"); }}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(CalendarDetails, AMonthLineHidesTheColumnHeaders)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({line});
    // The page is never shown on screen, so isVisible() would be false for all its widgets.
    // isHidden() tells whether the group itself was hidden.
    EXPECT_TRUE(page->columnHeadersGroup()->isHidden());
    show({gridA});
    EXPECT_FALSE(page->columnHeadersGroup()->isHidden());
}

TEST_F(CalendarDetails, CalendarWeeksOfTheCalendarAreShownWithoutChangingTheCalendarium)
{
    // A copy of the configuration, changed and set back outside any macro, so that it adds no undo
    // step of its own.
    KXCalendariumHolidayConfig weeks = calendar->effectiveHolidayConfig();
    weeks.setFeature(KXCalendariumFeatureCalendarWeeks, true);
    calendar->setHolidayConfig(weeks);
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    // The editor's appearance takes the week setting from the calendar, while the one stored in
    // the area stays without it. Writing the combined appearance back would change the calendarium
    // merely by selecting it.
    EXPECT_TRUE(page->colorSchemaEditor()->appearance().showsCalendarWeek());
    EXPECT_FALSE(gridA->appearance().showsCalendarWeek());
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(CalendarDetails, TickingCalendarWeeksIsOneStepAndRefillsTheEditors)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    ASSERT_FALSE(page->colorSchemaEditor()->appearance().showsCalendarWeek());
    page->holidayConfigWidget()->weeksBox()->click();
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(calendar->effectiveHolidayConfig().hasFeatures(KXCalendariumFeatureCalendarWeeks));
    EXPECT_TRUE(page->colorSchemaEditor()->appearance().showsCalendarWeek());
    // Undo changes the configuration without going through the widgets, so both the box and the
    // editor's appearance have to follow the model.
    calendar->undoController()->undo();
    EXPECT_FALSE(page->holidayConfigWidget()->weeksBox()->isChecked());
    EXPECT_FALSE(page->colorSchemaEditor()->appearance().showsCalendarWeek());
}

TEST_F(CalendarDetails, UncolouringSchoolHolidaysTicksTheSchoolHolidaysBox)
{
    // A state whose school holidays the table lists for the calendar's year.
    calendar->setHolidayConfig(KXCalendariumHolidayConfig(QStringLiteral("de"), QStringLiteral("Bayern"),
                                                          KXCalendariumFeatureHolidays));
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    // Two boxes bear this name. This one belongs to the holiday configuration and switches school
    // holidays on for the calendar; the one in the schema editor concerns their colouring. The
    // latter starts unticked, so its first click ticks it and the second, which unticks it, is the
    // one that must tick this box.
    QCheckBox* vacations = page->holidayConfigWidget()->vacationsBox();
    ASSERT_FALSE(vacations->isChecked());
    page->colorSchemaEditor()->vacationsBox()->click(); // on: nothing else
    EXPECT_FALSE(vacations->isChecked());
    page->colorSchemaEditor()->vacationsBox()->click(); // off
    EXPECT_TRUE(vacations->isChecked());
    EXPECT_TRUE(calendar->effectiveHolidayConfig().hasFeatures(KXCalendariumFeatureSchoolHolidays));
}

TEST_F(CalendarDetails, OnTheCoverTheColoursCannotGoToOtherCalendariums)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    page->setCurrentScene(cover);
    EXPECT_FALSE(page->copyColorsAction()->isEnabled());
    const QList<QPushButton*> links = page->findChildren<QPushButton*>();
    int enabledLinks = 0;
    // Several buttons share this object name, so all buttons of the page are searched. The
    // condition is a bool and adds 1 for each enabled match.
    for (QPushButton* button : links)
        enabledLinks += button->objectName() == QStringLiteral("applyToOtherTargetsButton") && button->isEnabled();
    EXPECT_EQ(enabledLinks, 3) << "the menu button and the links of fonts and column headers";
    page->setCurrentScene(month);
    EXPECT_TRUE(page->copyColorsAction()->isEnabled());
    // Without a scene the action is disabled too, just as on the cover.
    page->setCurrentScene(nullptr);
    EXPECT_FALSE(page->copyColorsAction()->isEnabled());
}

TEST_F(CalendarDetails, SavingTheSchemaListsItForLaterCalendariums)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    show({gridA});
    // Makes the schema differ from the plain Rot of the calendarium, so that the box is searched
    // for a schema made here.
    page->colorSchemaEditor()->vacationsBox()->click();
    const KXCalendariumColorSchema chosen = page->colorSchemaEditor()->colorSchema();
    page->saveThisColorSchema();
    QComboBox* box = page->colorSchemaEditor()->schemaBox();
    EXPECT_GE(box->findData(chosen.toString()), 0);
    // findData() returns -1 for a missing entry. The box has to follow the registry without a new
    // selection. The registry is shared, so hiding the schema also keeps it out of the boxes of
    // later tests.
    KXCalendariumColorSchemaRegistry::instance()->setVisibility(chosen, KXCalendariumColorSchemaRegistry::Hidden);
    EXPECT_LT(box->findData(chosen.toString()), 0);
}

TEST_F(CalendarDetails, AnAreaWhoseCreationIsUndoneIsNeverUsedAgain)
{
    KXDetailsWidgetCalendarium* page = calendariumPage();
    KXMacro step(calendar);
    step.beginMacro();
    // Created inside a macro, unlike the fixture's areas, so that its creation is a step that can
    // be undone.
    auto* created = month->pages().first()->addArea<KXAreaCalendarium>(KXAreaTypeCalendarium);
    step.endMacro();
    show({created});
    ASSERT_EQ(page->currentArea(), created);
    calendar->undoController()->undo();
    // A new step drops the undone creation and with it the area.
    KXMacro other(calendar);
    other.beginMacro();
    gridB->setMonth(QDate(2027, 3, 1));
    other.endMacro();
    // The area is deleted through a posted event. Running it now really destroys the object while
    // the page exists, so the page must have let go of its pointer by the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->currentArea(), nullptr);
    page->updateContent();
    page->updateColorSchema(KXCalendariumColorSchema(QStringLiteral("Blau")));
    // The step counted is the month change. The creation was undone and dropped, and the two
    // updates found no current calendarium to write to.
    EXPECT_EQ(undoSteps(), 1);
}

// The own-entries group follows the calendar's holiday configuration on
// both calendar pages.
struct PageCase
{
    const char* name;
    // The caller takes over the page; the fixture stores it in details, where TearDown deletes it.
    std::function<KXDetailsWidgetCalendarBase*()> create;
};

class CalendarPersonalEntries : public CalendarDetails, public ::testing::WithParamInterface<PageCase>
{
protected:
    // The first call creates the page, so its place in a test decides what is tested: a
    // configuration set earlier is read when the page is built, one set later has to arrive as a
    // change.
    KXDetailsWidgetCalendarBase* page()
    {
        if (!details)
            details = GetParam().create();
        return static_cast<KXDetailsWidgetCalendarBase*>(details);
    }
    QCheckBox* groupCheck() { return groupCheckOf(page()); }
};

TEST_P(CalendarPersonalEntries, UntickingPushesOneConfigurationWithoutOwnEntries)
{
    KXCalendariumHolidayConfig on = calendar->effectiveHolidayConfig();
    on.setFeature(KXCalendariumFeaturePersonalEntries, true);
    calendar->setHolidayConfig(on);
    ASSERT_TRUE(page()->personalEntriesGroup()->isChecked());
    groupCheck()->click();
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_FALSE(calendar->effectiveHolidayConfig().hasFeatures(KXCalendariumFeaturePersonalEntries));
    // Unticking clears just the flag for own entries; the holidays stay switched on in the same
    // configuration.
    EXPECT_TRUE(calendar->effectiveHolidayConfig().hasFeatures(KXCalendariumFeatureHolidays));
    calendar->undoController()->undo();
    EXPECT_TRUE(page()->personalEntriesGroup()->isChecked());
}

TEST_P(CalendarPersonalEntries, AChangeFromElsewhereSetsTheBoxWithoutAStep)
{
    // This check also creates the page, so the configuration set below reaches a page that already
    // exists and has to update its box without writing back.
    EXPECT_FALSE(page()->personalEntriesGroup()->isChecked());
    KXCalendariumHolidayConfig on = calendar->effectiveHolidayConfig();
    on.setFeature(KXCalendariumFeaturePersonalEntries, true);
    calendar->setHolidayConfig(on);
    EXPECT_TRUE(page()->personalEntriesGroup()->isChecked());
    EXPECT_EQ(undoSteps(), 0);
}

TEST_P(CalendarPersonalEntries, AddingAnEntrySwitchesOwnEntriesOn)
{
    // The event list works on the active calendar's entries. Which calendar is active is static
    // state, so it is reset at the end, before this calendar goes away.
    KXCalendarOwnEntries::makeActive(calendar);
    KXCalendarEventListWidget* list = page()->eventList();
    list->dateEdit()->setDate(QDate(2027, 5, 4));
    list->textEdit()->setText(QStringLiteral("Geburtstag Oma"));
    list->addEntry();
    EXPECT_TRUE(calendar->effectiveHolidayConfig().hasFeatures(KXCalendariumFeaturePersonalEntries));
    EXPECT_TRUE(page()->personalEntriesGroup()->isChecked());
    ASSERT_EQ(list->list()->count(), 1);
    // The entry is the calendar's, one step to undo.
    EXPECT_EQ(calendar->ownEntries(),
              (QList<KXModelCalendar::OwnEntry>{{QDate(2027, 5, 4), QStringLiteral("Geburtstag Oma")}}));
    calendar->undoController()->undo();
    EXPECT_TRUE(calendar->ownEntries().isEmpty());
    EXPECT_EQ(list->list()->count(), 0);
    KXCalendarOwnEntries::makeActive(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CalendarPersonalEntries,
    ::testing::Values(PageCase{"DoublePage", [] { return new KXDetailsWidgetSceneCalendar(nullptr); }},
                      PageCase{"Calendarium", [] { return new KXDetailsWidgetCalendarium(nullptr); }}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// Whether own entries can be used follows the kinds of calendariums the
// calendar holds.
struct SupportCase
{
    const char* name;
    QList<int> kinds;
    // Whether the group and its checkbox can be used. This is separate from warned: a grid beside
    // a month line gives a usable group that still carries the warning.
    bool active;
    bool warned;
    // Compared even where the warning is hidden: with grids alone the label still holds the milder
    // wording with "möglicherweise".
    const char* text;
};

class CalendarEntrySupport : public CalendarDetails, public ::testing::WithParamInterface<SupportCase>
{
};

TEST_P(CalendarEntrySupport, TheGroupAndTheWarningFollowTheCalendariums)
{
    // Clears the fixture's four calendariums, cover included, so that the kinds listed in the case
    // are the only ones in the calendar.
    for (KXAreaAbstract* area : calendar->allVisibleAreas(KXAreaTypeCalendarium))
        area->page()->removeArea(area);
    for (int kind : GetParam().kinds)
        calendarium(month->pages().first(), kind, QStringLiteral("Rot"));
    auto* page = new KXDetailsWidgetSceneCalendar(nullptr);
    details = page;
    // The areas were changed directly in the model, so the signal for changed templates is sent by
    // hand to have the page judge the calendariums.
    emit editor->dragAndDropController()->templatesInBookChanged();
    EXPECT_EQ(page->personalEntriesGroup()->isActive(), GetParam().active);
    EXPECT_EQ(groupCheckOf(page)->isEnabled(), GetParam().active);
    EXPECT_EQ(!page->supportWarning()->isHidden(), GetParam().warned);
    EXPECT_EQ(page->supportWarning()->text(), QString::fromUtf8(GetParam().text));
}

// Month grids support own entries, month lines do not. One grid is enough to make the group
// usable, and a line beside it still brings the warning. A calendar without calendariums is
// treated like one with lines only.
INSTANTIATE_TEST_SUITE_P(
    Calendariums, CalendarEntrySupport,
    ::testing::Values(
        SupportCase{"MonthLinesOnly", {LINE}, false, true,
                    "Hinweis: Eigene Einträge werden von den verwendeten Kalendarien nicht unterstützt."},
        SupportCase{"GridAndLine", {GRID, LINE}, true, true,
                    "Hinweis: Eigene Einträge werden von den verwendeten Kalendarien möglicherweise nicht unterstützt."},
        SupportCase{"GridsOnly", {GRID, GRID}, true, false,
                    "Hinweis: Eigene Einträge werden von den verwendeten Kalendarien möglicherweise nicht unterstützt."},
        SupportCase{"NoCalendarium", {}, false, true,
                    "Hinweis: Eigene Einträge werden von den verwendeten Kalendarien nicht unterstützt."}),
    [](const ::testing::TestParamInfo<SupportCase>& info) { return std::string(info.param.name); });

TEST_F(CalendarDetails, WithoutACalendarTheOwnEntriesAreLeftAlone)
{
    // The calendar is still read at the end of the test, so taking it out of the editor must not
    // delete it at once.
    editor->setModel(nullptr);
    auto* page = new KXDetailsWidgetSceneCalendar(nullptr);
    details = page;
    // Called directly, as no calendar is there to work on: both methods have to cope with a null
    // calendar model, and the calendar just taken out must not be changed.
    page->onPersonalEntriesToggled(true);
    page->setShowEventsEnabled();
    EXPECT_EQ(page->calendarModel(), nullptr);
    EXPECT_EQ(page->holidayConfig(), KXCalendariumHolidayConfig());
    EXPECT_FALSE(calendar->effectiveHolidayConfig().hasFeatures(KXCalendariumFeaturePersonalEntries));
}

TEST_F(CalendarDetails, TheEditedProductsOwnEntriesAreTheActiveOnes)
{
    KXCalendarEventRegistry* registry = KXCalendarEventRegistry::instance();
    calendar->setProjectId(QStringLiteral("wiring"));
    // SetUp handed this same calendar over before it had a project id. Setting it again has to
    // take effect although the pointer is unchanged, so that the registry gets the new id.
    editor->setModel(calendar);
    EXPECT_EQ(registry->activeModelId(), QStringLiteral("wiring"));
    editor->setModel(nullptr);
    EXPECT_TRUE(registry->activeModelId().isEmpty());
}
