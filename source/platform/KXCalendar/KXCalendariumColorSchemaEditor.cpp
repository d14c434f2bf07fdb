/*
 * Edits a colour scheme as a name from the list plus two flags from the check boxes; colorSchema()
 * puts the three together. setAppearance() fills the widgets with their signals blocked, while the
 * user's actions end in schemaChanged(). appearance() returns what was last set, not the user's
 * edits, which are read through colorSchema().
 */
#include "KXCalendariumColorSchemaEditor.h"

#include "KXCalendariumColorSchemaRegistry.h"
#include "KXWrappingCheckBox.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

KXCalendariumColorSchemaEditor::KXCalendariumColorSchemaEditor(QWidget* parent)
    : QWidget(parent), mySchemas(new QComboBox(this)),
      // A narrow details dock breaks the long choices into lines.
      myVacations(new KXWrappingCheckBox(tr("Schulferien wie Samstage färben"), this)),
      myHolidays(new KXWrappingCheckBox(tr("Feiertage wie Sonntage färben"), this)), myWeeks(new QLabel(this))
{
    setObjectName(QStringLiteral("calendariumColorSchemaEditor"));
    // Registered so that queued connections can carry a scheme as a signal argument.
    qRegisterMetaType<KXCalendariumColorSchema>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mySchemas);
    column->addWidget(myVacations);
    column->addWidget(myHolidays);
    column->addWidget(myWeeks);
    myWeeks->setText(tr("mit Kalenderwochen"));
    myWeeks->setVisible(false);
    fillSchemas();
    connect(KXCalendariumColorSchemaRegistry::instance(), &KXCalendariumColorSchemaRegistry::schemasChanged, this,
            [this] {
                const QString current = mySchemas->currentText();
                const QSignalBlocker blocker(mySchemas);
                fillSchemas();
                selectSchema(current);
            });
    // activated comes only from the user's choice, not from setCurrentIndex(), so filling the list
    // or selecting in code announces nothing.
    connect(mySchemas, qOverload<int>(&QComboBox::activated), this, [this] {
        // A saved scheme brings its own colouring of holidays.
        const KXCalendariumColorSchema chosen = KXCalendariumColorSchema::fromString(mySchemas->currentData().toString());
        // Without the blockers, setting the boxes would send the signals for changes by the user,
        // and schemaChanged() with only one flag updated. Now it goes out once, after both are
        // set.
        const QSignalBlocker vacations(myVacations);
        const QSignalBlocker holidays(myHolidays);
        myVacations->setChecked(chosen.vacationsLikeSaturdays());
        myHolidays->setChecked(chosen.holidaysLikeSundays());
        emit schemaChanged(colorSchema());
    });
    connect(myVacations, &QCheckBox::toggled, this, [this](bool on) {
        emit vacationsLikeSaturdaysChangedByUser(on);
        emit schemaChanged(colorSchema());
    });
    connect(myHolidays, &QCheckBox::toggled, this, [this](bool on) {
        emit holidaysLikeSundaysChangedByUser(on);
        emit schemaChanged(colorSchema());
    });
}

void KXCalendariumColorSchemaEditor::fillSchemas()
{
    mySchemas->clear();
    for (const KXCalendariumColorSchema& schema : KXCalendariumColorSchemaRegistry::instance()->schemas()) {
        QString label = schema.name();
        // The suffix marks schemes that depart from vacations off and holidays on, so that
        // variants of one name can be told apart in the list.
        if (schema.vacationsLikeSaturdays() || !schema.holidaysLikeSundays())
            label += tr(" (eigene)");
        mySchemas->addItem(label, schema.toString());
    }
}

// Tries the exact text first, then the name, then adds an entry. For an unsaved variant of "Blau"
// with coloured vacations, the text is not found but the name finds the bundled "Blau";
// setAppearance() then checks the vacations box, and colorSchema() yields the variant.
void KXCalendariumColorSchemaEditor::selectSchema(const QString& text)
{
    const int index = mySchemas->findData(text);
    if (index >= 0) {
        mySchemas->setCurrentIndex(index);
        return;
    }
    // A scheme the list does not hold (older files, other installations)
    // is still shown as the current one.
    const KXCalendariumColorSchema schema = KXCalendariumColorSchema::fromString(text);
    const int byName = mySchemas->findText(schema.name());
    if (byName >= 0) {
        mySchemas->setCurrentIndex(byName);
    } else if (schema.isValid()) {
        // The entry holds the scheme built from the name alone, as the flags are kept by the check
        // boxes. It lasts until the list is filled again.
        mySchemas->addItem(schema.name(), KXCalendariumColorSchema(schema.name()).toString());
        mySchemas->setCurrentIndex(mySchemas->count() - 1);
    } else {
        mySchemas->setCurrentIndex(0);
    }
}

void KXCalendariumColorSchemaEditor::setAppearance(const KXCalendariumAppearance& appearance)
{
    myAppearance = appearance;
    const KXCalendariumColorSchema schema = KXCalendariumColorSchema::fromString(appearance.colorSchema());
    const QSignalBlocker box(mySchemas);
    const QSignalBlocker vacations(myVacations);
    const QSignalBlocker holidays(myHolidays);
    selectSchema(schema.toString());
    myVacations->setChecked(schema.vacationsLikeSaturdays());
    // Without a valid scheme the holidays box is checked, which matches an entry without the
    // suffix.
    myHolidays->setChecked(schema.isValid() ? schema.holidaysLikeSundays() : true);
    myWeeks->setVisible(appearance.showsCalendarWeek());
}

KXCalendariumColorSchema KXCalendariumColorSchemaEditor::colorSchema() const
{
    const KXCalendariumColorSchema listed = KXCalendariumColorSchema::fromString(mySchemas->currentData().toString());
    // The flags come from the boxes, not from the listed scheme, because the user may have changed
    // them since choosing it.
    return KXCalendariumColorSchema(listed.name(), myVacations->isChecked(), myHolidays->isChecked());
}
