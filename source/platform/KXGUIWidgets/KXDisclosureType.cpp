#include "KXDisclosureType.h"

void KXEnumNames<KXDisclosureTypeValue>::fill(KXEnumToStringTable<KXDisclosureTypeValue>& table)
{
    table.setDefault(KXDisclosureNone, QString());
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
    for (const auto& entry : names)
        table.add(entry.first, QString::fromLatin1(entry.second));
}
