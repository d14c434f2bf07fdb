/*
 * Gives each listed section two texts: a fixed internal name, filled into the enum's string table,
 * and a German heading run through the translator. The name is what KXDisclosureGroupSettings
 * stores through encode(), and what the constructor taking a string decodes; the heading is what
 * KXDisclosureGroup puts on its header button. The two are independent, so a heading can be
 * reworded without touching the key, but a new section needs an entry in both tables.
 */
#include "KXDisclosureType.h"

#include <QCoreApplication>
#include <QHash>

void KXEnumNames<KXDisclosureTypeValue>::fill(KXEnumToStringTable<KXDisclosureTypeValue>& table)
{
    table.setDefault(KXDisclosureNone, QString());
    // Names must stay distinct, because two sections sharing one would also share their remembered
    // open state. They need not follow the enumerator: KXDisclosurePageNumberingText is stored as
    // "pageNumberingTextProperties".
    const std::pair<KXDisclosureTypeValue, const char*> names[] = {
        {KXDisclosureAutoDecoration, "autoDecoration"},
        {KXDisclosurePageNumbering, "pageNumbering"},
        {KXDisclosurePageNumberingGeneral, "pageNumberingGeneral"},
        {KXDisclosurePageNumberingPosition, "pageNumberingPosition"},
        {KXDisclosurePageNumberingText, "pageNumberingTextProperties"},
        {KXDisclosurePersonalEntries, "personalEntries"},
        {KXDisclosureColumnHeaders, "columnHeaders"},
        {KXDisclosureCalendarColors, "calendarColors"},
        {KXDisclosureCalendarFonts, "calendarFonts"},
        {KXDisclosureHolidays, "holidays"},
        {KXDisclosureMaskedFrame, "maskedFrame"},
        {KXDisclosureFindTemplate, "findTemplate"},
        {KXDisclosureFindClipart, "findClipart"},
        {KXDisclosureClipartColors, "clipartColors"},
        {KXDisclosureAlignObjects, "alignObjects"},
        {KXDisclosureDistributeObjects, "distributeObjects"},
        {KXDisclosureStackingOrder, "stackingOrder"},
        {KXDisclosurePages, "pages"},
        {KXDisclosureAutoLayout, "autoLayout"},
        {KXDisclosureHelpLines, "helpLines"},
        {KXDisclosureLayoutRotation, "layoutRotation"},
        {KXDisclosurePositionAndSize, "positionAndSize"},
        {KXDisclosureZoom, "zoom"},
        {KXDisclosureFotoRotation, "fotoRotation"},
        {KXDisclosureFotoBackground, "fotoBackground"},
        {KXDisclosureQuality, "quality"},
        {KXDisclosureFinding, "finding"},
        {KXDisclosurePins, "pins"},
        {KXDisclosureStartEditor, "startEditor"},
        {KXDisclosureMapRoute, "mapRoute"},
        {KXDisclosureMapStyle, "mapStyle"},
        {KXDisclosureMapMarkers, "mapMarkers"},
        {KXDisclosureMapLegend, "mapLegend"},
        {KXDisclosureMapSection, "mapSection"},
        {KXDisclosureMapLabels, "mapLabels"},
        {KXDisclosureFont, "font"},
        {KXDisclosureTextColors, "textColors"},
        {KXDisclosureTextAlignment, "textAlignment"},
        {KXDisclosureSpineTitle, "spineTitle"},
        {KXDisclosureMask, "mask"},
        {KXDisclosureMapTiles, "mapTiles"},
    };
    // fromLatin1 reads one character per byte, which fits these plain ASCII names; a name with an
    // umlaut in a UTF-8 source would come out garbled.
    for (const auto& entry : names)
        table.add(entry.first, QString::fromLatin1(entry.second));
}

QString KXDisclosureType::title() const
{
    // The key is 64 bits wide because the values are: KXDisclosureFont is 0x10000000000, which
    // would become 0 if cut to 32 bits. The table is built on the first call and holds the
    // untranslated texts, so translation happens anew on each call. translate() takes its source
    // as UTF-8, which the umlauts here rely on.
    static const QHash<qint64, const char*> titles{
        {KXDisclosureAutoDecoration, "Automatische Dekoration"},
        {KXDisclosurePageNumbering, "Seitenzahlen"},
        {KXDisclosurePageNumberingGeneral, "Allgemein"},
        {KXDisclosurePageNumberingPosition, "Position"},
        {KXDisclosurePageNumberingText, "Texteigenschaften"},
        {KXDisclosurePersonalEntries, "Persönliche Einträge"},
        {KXDisclosureColumnHeaders, "Spaltenüberschriften"},
        {KXDisclosureCalendarColors, "Kalenderfarben"},
        {KXDisclosureCalendarFonts, "Kalenderschriften"},
        {KXDisclosureHolidays, "Feiertage"},
        {KXDisclosureMaskedFrame, "Fotoform"},
        {KXDisclosureFindTemplate, "Vorlage finden"},
        {KXDisclosureFindClipart, "Clipart finden"},
        {KXDisclosureClipartColors, "Clipartfarben"},
        {KXDisclosureAlignObjects, "Objekte ausrichten"},
        {KXDisclosureDistributeObjects, "Objekte verteilen"},
        {KXDisclosureStackingOrder, "Reihenfolge"},
        {KXDisclosurePages, "Seiten"},
        {KXDisclosureAutoLayout, "Automatisches Layout"},
        {KXDisclosureHelpLines, "Hilfslinien"},
        {KXDisclosureLayoutRotation, "Drehen"},
        {KXDisclosurePositionAndSize, "Position und Größe"},
        {KXDisclosureZoom, "Zoom"},
        {KXDisclosureFotoRotation, "Foto drehen"},
        {KXDisclosureFotoBackground, "Fotohintergrund"},
        {KXDisclosureQuality, "Qualität"},
        {KXDisclosureFinding, "Suchen"},
        {KXDisclosurePins, "Markierungen"},
        {KXDisclosureStartEditor, "Foto bearbeiten"},
        {KXDisclosureMapRoute, "Route"},
        {KXDisclosureMapStyle, "Kartenstil"},
        {KXDisclosureMapMarkers, "Kartenmarkierungen"},
        {KXDisclosureMapLegend, "Legende"},
        {KXDisclosureMapSection, "Kartenausschnitt"},
        {KXDisclosureMapLabels, "Beschriftungen"},
        {KXDisclosureFont, "Schrift"},
        {KXDisclosureTextColors, "Textfarben"},
        {KXDisclosureTextAlignment, "Ausrichtung und Abstände"},
        {KXDisclosureSpineTitle, "Buchrücken"},
        {KXDisclosureMask, "Maske"},
        {KXDisclosureMapTiles, "Kartenkacheln"},
    };
    // The lookup matches a whole value, not single bits: 0x20 finds "Seitenzahlen", but 0x20 and
    // 0x40 together, 0x60, find nothing. The null default marks that case, and the section's name
    // then stands in for the heading.
    const char* title = titles.value(value(), nullptr);
    return title ? QCoreApplication::translate("KXDisclosureType", title) : encode();
}
