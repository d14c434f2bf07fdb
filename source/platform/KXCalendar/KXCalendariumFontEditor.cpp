/*
 * Wraps a font combo box so that a calendarium's font setting is read and written as a family
 * name.
 */
#include "KXCalendariumFontEditor.h"

#include <QFontComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

KXCalendariumFontEditor::KXCalendariumFontEditor(QWidget* parent) : QWidget(parent), myFonts(new QFontComboBox(this))
{
    setObjectName(QStringLiteral("calendariumFontEditor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(myFonts);
    connect(myFonts, qOverload<int>(&QComboBox::activated), this,
            [this] { emit fontSettingsChanged(fontSettings()); });
}

void KXCalendariumFontEditor::setFontSettings(const KXCalendariumFontSettings& settings)
{
    // Keeps listeners on the box itself quiet while the setting is shown.
    const QSignalBlocker blocker(myFonts);
    // A calendarium without its own fonts shows the application's.
    myFonts->setCurrentFont(QFont(settings.isEmpty() ? font().family() : settings));
}

KXCalendariumFontSettings KXCalendariumFontEditor::fontSettings() const
{
    // After an empty setting this gives the family shown in its place, not an empty one.
    return myFonts->currentFont().family();
}
