/*
 * Checks the two editors a customer uses to narrow down calendars: one for the content (holidays,
 * personal entries, country, province, start month) and one for the wooden strip. A configuration
 * goes in through a setter and is read back through the getters, while signal spies count what is
 * announced. Setting the content from code stays silent and user actions on its boxes are
 * announced, whereas the strip widget also announces changes made through its setter.
 */
#include "KXCalendarWoodenStripeSelectionWidget.h"
#include "KXCalendariumContentConfigEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

TEST(CalendariumContentConfigEditor, ShowsAndGivesBackTheConfiguration)
{
    KXCalendariumContentConfigEditor editor;
    QSignalSpy changes(&editor, &KXCalendariumContentConfigEditor::onChanged);
    // Calendar weeks are included on purpose, as the editor has no box for them. If the editor
    // built its result from its boxes alone, this bit would be lost and the comparison at the end
    // would fail.
    const int features = KXCalendariumFeatureHolidays | KXCalendariumFeatureSchoolHolidays
                         | KXCalendariumFeaturePersonalEntries | KXCalendariumFeatureCalendarWeeks;
    const KXCalendariumContentConfig config(KXCalendariumHolidayConfig(QStringLiteral("de"), QStringLiteral("Berlin"), features),
                                            QDate(2027, 3, 1));
    // The spy is connected before this call, so a signal sent while the boxes are being filled
    // would be counted.
    editor.setContentConfig(config);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(editor.holidayChecked());
    EXPECT_TRUE(editor.personalEntriesChecked());
    // Calendar weeks are no choice of the editor, but stay in the configuration.
    EXPECT_EQ(editor.contentConfig(), config);
}

// The spy is created after the first configuration is set, so the counts cover just the steps that
// follow: one signal for the click, one for the month and one for the reset.
TEST(CalendariumContentConfigEditor, UserChangesAreAnnouncedAndResetClearsTheBoxesOnly)
{
    KXCalendariumContentConfigEditor editor;
    editor.setContentConfig(KXCalendariumContentConfig(
        KXCalendariumHolidayConfig(QStringLiteral("de"), QString(), KXCalendariumFeatureHolidays), QDate(2027, 1, 1)));
    QSignalSpy changes(&editor, &KXCalendariumContentConfigEditor::onChanged);
    editor.personalEntriesBox()->click();
    // The month box counts from 0, so index 4 is May. The year 2027 and the first day of the month
    // are kept.
    editor.monthBox()->setCurrentIndex(4);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(editor.contentConfig().startDate(), QDate(2027, 5, 1));

    // Resetting clears two boxes but sends a single signal. Month and country keep their values.
    editor.reset();
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(editor.holidayChecked());
    EXPECT_FALSE(editor.personalEntriesChecked());
    EXPECT_EQ(editor.contentConfig().startDate(), QDate(2027, 5, 1));
    EXPECT_EQ(editor.contentConfig().language(), QStringLiteral("de"));
    // With the boxes already clear a second reset changes nothing and must stay silent, so the
    // count remains 3.
    editor.reset();
    EXPECT_EQ(changes.count(), 3);
}

// The field is "Land": it names countries, not the languages of the
// holiday table.
TEST(CalendariumContentConfigEditor, TheLandFieldNamesTheCountries)
{
    KXCalendariumContentConfigEditor editor;
    QComboBox* land = editor.languageBox();
    // The items carry the language code as their data and show the country as their text, so the
    // lookup goes by code.
    ASSERT_GE(land->findData(QStringLiteral("de")), 0);
    EXPECT_EQ(land->itemText(land->findData(QStringLiteral("de"))), QStringLiteral("Deutschland"));
    EXPECT_EQ(land->itemText(land->findData(QStringLiteral("en"))), QStringLiteral("Vereinigtes Königreich"));
    for (const char* language : {"Deutsch", "English"})
        EXPECT_EQ(land->findText(QString::fromUtf8(language)), -1) << language;
}

// Starts with a province chosen, so the switch of language also shows that the old choice is
// dropped: "Bayern" must not survive into the English configuration.
TEST(CalendariumContentConfigEditor, ProvincesFollowTheLanguage)
{
    KXCalendariumContentConfigEditor editor;
    editor.setContentConfig(KXCalendariumContentConfig(
        KXCalendariumHolidayConfig(QStringLiteral("de"), QStringLiteral("Bayern"), 0), QDate(2027, 1, 1)));
    EXPECT_TRUE(editor.provinceBox()->isEnabled());
    EXPECT_EQ(editor.contentConfig().holidayConfig().province(), QStringLiteral("Bayern"));
    // A language of one province offers no choice of province.
    editor.languageBox()->setCurrentIndex(editor.languageBox()->findData(QStringLiteral("en")));
    EXPECT_FALSE(editor.provinceBox()->isEnabled());
    EXPECT_EQ(editor.contentConfig().language(), QStringLiteral("en"));
    // The province is given back empty, not as the name of the single one on offer. The holiday
    // cache treats an empty province of such a language as that single one.
    EXPECT_TRUE(editor.contentConfig().holidayConfig().province().isEmpty());
}

// The second argument of the setter says whether the offer follows the selection. Of the three
// calls the first withdraws the option, the second offers and selects it, and the third deselects
// it but leaves it on offer.
TEST(CalendarWoodenStripeSelection, OfferedExactlyWhenSelectedWithVisibilityAdjusted)
{
    KXCalendarWoodenStripeSelectionWidget widget;
    QSignalSpy selection(&widget, &KXCalendarWoodenStripeSelectionWidget::selectionChanged);
    QSignalSpy visibility(&widget, &KXCalendarWoodenStripeSelectionWidget::visibilityChanged);
    widget.setWoodenStripeSelected(false, true);
    EXPECT_FALSE(widget.isOffered());
    widget.setWoodenStripeSelected(true, true);
    EXPECT_TRUE(widget.isOffered());
    EXPECT_TRUE(widget.isWoodenStripSelected());
    // Without adjusting, deselecting keeps the option offered.
    widget.setWoodenStripeSelected(false, false);
    EXPECT_TRUE(widget.isOffered());
    // Three calls give two signals of each kind, so a call that leaves a state as it was does not
    // announce it. The offer changes in the first two calls, the selection in the last two.
    EXPECT_EQ(visibility.count(), 2);
    EXPECT_EQ(selection.count(), 2);
}
