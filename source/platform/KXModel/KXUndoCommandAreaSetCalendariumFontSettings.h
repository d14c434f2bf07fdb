/*
 * Ties the calendarium part template to the getter and setter of the font settings, which are
 * replaced as one value.
 */
#pragma once

#include "KXUndoCommandAreaSetCalendariumPart.h"

// Gives a calendarium other fonts.
class KXUndoCommandAreaSetCalendariumFontSettings : public KXUndoCommandAreaSetCalendariumPart<KXCalendariumFontSettings>
{
public:
    KXUndoCommandAreaSetCalendariumFontSettings(KXAreaCalendarium* area, const KXCalendariumFontSettings& settings)
        : KXUndoCommandAreaSetCalendariumPart(area, settings, &KXCalendariumAppearance::fontSettings,
                                              &KXCalendariumAppearance::setFontSettings)
    {
    }
};
