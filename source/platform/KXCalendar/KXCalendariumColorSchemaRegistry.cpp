/*
 * Joins the bundled schemes with those saved in the settings. The list is built anew for each
 * query, so no copy in memory has to be kept in step. setVisibility() changes the saved texts and
 * emits schemasChanged() after writing them, so that receivers can read the new list at once.
 */
#include "KXCalendariumColorSchemaRegistry.h"

#include "KXSettings.h"

#include <QStringList>

namespace {
const QString SCHEMAS_GROUP = QStringLiteral("CalendariumColorSchemas");
const QString SAVED = QStringLiteral("saved");
}

QList<KXCalendariumColorSchema> KXCalendariumColorSchemaRegistry::bundledSchemas()
{
    QList<KXCalendariumColorSchema> result;
    // The names are translated, so a bundled scheme's name depends on the language the program
    // runs in.
    for (const QString& name : {tr("Klassisch"), tr("Blau"), tr("Grün"), tr("Rot"), tr("Grau")})
        result << KXCalendariumColorSchema(name);
    return result;
}

QList<KXCalendariumColorSchema> KXCalendariumColorSchemaRegistry::schemas() const
{
    QList<KXCalendariumColorSchema> result = bundledSchemas();
    for (const QString& text : savedSchemas()) {
        KXCalendariumColorSchema saved = KXCalendariumColorSchema::fromString(text);
        // Marked after parsing, so that each scheme from the settings counts as the user's,
        // whatever its text says.
        saved.setUserSchema(true);
        result << saved;
    }
    return result;
}

KXCalendariumColorSchema KXCalendariumColorSchemaRegistry::findSchema(const KXCalendariumColorSchemaID& id) const
{
    for (const KXCalendariumColorSchema& schema : schemas()) {
        if (schema.toString() == id.toString())
            return schema;
    }
    return KXCalendariumColorSchema();
}

KXCalendariumColorSchema KXCalendariumColorSchemaRegistry::findSchema(const QString& name) const
{
    // The first match wins: a bundled scheme comes before a saved one of the same name. Use the
    // identifier to reach a saved variant.
    for (const KXCalendariumColorSchema& schema : schemas()) {
        if (schema.name() == name)
            return schema;
    }
    return KXCalendariumColorSchema();
}

void KXCalendariumColorSchemaRegistry::setVisibility(const KXCalendariumColorSchema& schema, int visibility)
{
    if (!schema.isValid() || bundledSchemas().contains(schema))
        return;
    QStringList saved = savedSchemas();
    const bool listed = saved.contains(schema.toString());
    // Only a real change is written and announced. Listing a listed scheme, hiding an unlisted one
    // or passing another number does nothing.
    if (visibility == Visible && !listed)
        saved << schema.toString();
    else if (visibility == Hidden && listed)
        saved.removeAll(schema.toString());
    else
        return;
    KXSettings(SCHEMAS_GROUP).writeEntry(SAVED, saved, true);
    emit schemasChanged();
}

QStringList KXCalendariumColorSchemaRegistry::savedSchemas() const
{
    return KXSettings(SCHEMAS_GROUP).value(SAVED).toStringList();
}
