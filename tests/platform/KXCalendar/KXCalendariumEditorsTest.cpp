/*
 * Checks the editors for a calendar's colour scheme, font and column headers. Each is filled
 * through a setter, which must not send the signals meant for user changes, and is then worked
 * through its own boxes and fields as a user would. The scheme editor takes its choices from a
 * registry shared by the whole process, so a test that adds a scheme there has to hide it again.
 */
#include "KXCalendariumColorSchemaEditor.h"
#include "KXCalendariumColorSchemaRegistry.h"
#include "KXCalendariumColumnHeadersEditor.h"
#include "KXCalendariumFontEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

// All spies are connected before anything is set, and their counts are added up, so one stray
// signal from any of the three editors makes the sum differ from 0.
TEST(CalendariumEditors, ShowingAnAppearanceAnnouncesNothing)
{
    KXCalendariumColorSchemaEditor schema;
    KXCalendariumFontEditor fonts;
    KXCalendariumColumnHeadersEditor headers;
    QSignalSpy schemaChanged(&schema, &KXCalendariumColorSchemaEditor::schemaChanged);
    QSignalSpy vacations(&schema, &KXCalendariumColorSchemaEditor::vacationsLikeSaturdaysChangedByUser);
    QSignalSpy fontChanged(&fonts, &KXCalendariumFontEditor::fontSettingsChanged);
    QSignalSpy headersChanged(&headers, &KXCalendariumColumnHeadersEditor::headersChanged);
    KXCalendariumAppearance appearance;
    appearance.setColorSchema(KXCalendariumColorSchema(QStringLiteral("Grau"), true, false).toString());
    schema.setAppearance(appearance);
    fonts.setFontSettings(QStringLiteral("DejaVu Serif"));
    // The list is shorter than a week: it replaces the first header, and the days it does not
    // reach keep their default, such as "So" for the last.
    headers.setColumnHeaders({QStringLiteral("Lu")});
    EXPECT_EQ(schemaChanged.count() + vacations.count() + fontChanged.count() + headersChanged.count(), 0);
    EXPECT_EQ(schema.colorSchema(), KXCalendariumColorSchema(QStringLiteral("Grau"), true, false));
    EXPECT_EQ(headers.columnHeaders().first(), QStringLiteral("Lu"));
    EXPECT_EQ(headers.columnHeaders().last(), QStringLiteral("So"));
}

// Leaving a field counts as a change only if the text differs from what was announced last. The
// first signal comes without an edit and the third repeats the second, so just one of the three
// leads to an announcement.
TEST(CalendariumEditors, AHeaderIsAnnouncedOnlyWhenItChanged)
{
    KXCalendariumColumnHeadersEditor headers;
    QSignalSpy changed(&headers, &KXCalendariumColumnHeadersEditor::headersChanged);
    emit headers.field(3)->editingFinished();
    EXPECT_EQ(changed.count(), 0);
    headers.field(3)->setText(QStringLiteral("Jeu"));
    emit headers.field(3)->editingFinished();
    emit headers.field(3)->editingFinished();
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the whole list of headers. Field 3, counted from 0 with Monday first, is
    // Thursday.
    EXPECT_EQ(changed.first().first().toStringList().value(3), QStringLiteral("Jeu"));
}

// A scheme stored in an appearance may be unknown to the registry. The editor must keep it, since
// falling back to a listed one would change the calendar merely by showing it. An appearance
// without a scheme selects the first one of the registry.
TEST(CalendariumEditors, AnUnlistedSchemaStaysTheCurrentOne)
{
    KXCalendariumColorSchemaEditor schema;
    KXCalendariumAppearance appearance;
    appearance.setColorSchema(QStringLiteral("Aus einer anderen Installation"));
    schema.setAppearance(appearance);
    EXPECT_EQ(schema.colorSchema().name(), QStringLiteral("Aus einer anderen Installation"));
    schema.setAppearance(KXCalendariumAppearance());
    EXPECT_EQ(schema.colorSchema().name(), KXCalendariumColorSchemaRegistry::instance()->schemas().first().name());
}

TEST(CalendariumEditors, ChoosingASavedSchemaBringsItsHolidayColouring)
{
    const KXCalendariumColorSchema saved(QStringLiteral("Grün"), true, false);
    // The scheme must be made visible before the editor is built, as the test looks it up in the
    // box straight away.
    KXCalendariumColorSchemaRegistry::instance()->setVisibility(saved, KXCalendariumColorSchemaRegistry::Visible);
    KXCalendariumColorSchemaEditor schema;
    QSignalSpy changed(&schema, &KXCalendariumColorSchemaEditor::schemaChanged);
    const int index = schema.schemaBox()->findData(saved.toString());
    ASSERT_GE(index, 0);
    schema.schemaBox()->setCurrentIndex(index);
    // QComboBox sends activated() for a user's choice but not for setCurrentIndex(), so the test
    // sends it by hand.
    emit schema.schemaBox()->activated(index);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().value<KXCalendariumColorSchema>(), saved);
    // The editor still exists here, so this also shows that its box follows the registry: the
    // entry disappears and findData() gives -1. It also leaves the shared registry without the
    // extra entry for later tests.
    KXCalendariumColorSchemaRegistry::instance()->setVisibility(saved, KXCalendariumColorSchemaRegistry::Hidden);
    EXPECT_LT(schema.schemaBox()->findData(saved.toString()), 0);
}
