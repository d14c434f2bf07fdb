/*
 * Switches a calendarium between the new font settings and those it had when the command was
 * built.
 */
#include "KXUndoCommandAreaSetCalendariumFontSettings.h"

#include "KXAreaCalendarium.h"

KXUndoCommandAreaSetCalendariumFontSettings::KXUndoCommandAreaSetCalendariumFontSettings(
    KXAreaCalendarium* area, const KXCalendariumFontSettings& settings)
    : KXUndoCommandFunModel(area ? area->model() : nullptr), myArea(area), mySettings(settings)
{
    // Saved before the first redo(), as undo() has no other source for the old fonts.
    if (area)
        myOldSettings = area->appearance().fontSettings();
}

void KXUndoCommandAreaSetCalendariumFontSettings::apply(const KXCalendariumFontSettings& settings)
{
    if (!myArea)
        return;
    // Only the fonts of this copy change; the rest goes back as the area has it now.
    KXCalendariumAppearance appearance = myArea->appearance();
    appearance.setFontSettings(settings);
    myArea->applyAppearance(appearance);
}

void KXUndoCommandAreaSetCalendariumFontSettings::redo()
{
    apply(mySettings);
}

void KXUndoCommandAreaSetCalendariumFontSettings::undo()
{
    apply(myOldSettings);
}
