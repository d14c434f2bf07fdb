/*
 * Derives a calendar design's calendarium, its place, type and looks, from the template's facts
 * and the style sheet in use.
 */
#include "KXDesignCalendarium.h"

#include "KXCssSheetRules.h"

namespace {
const QString STYLE_CLASS = QStringLiteral("calendarium");
const int MONTH_GRID = 1;
const int MONTH_LINE = 2;
}

KXDesignCalendarium KXDesignCalendarium::of(const KXConfiguredTemplate& design)
{
    KXDesignCalendarium calendarium;
    // An invalid design gives a default-constructed calendarium.
    if (!design.isValid())
        return calendarium;
    calendarium.myRect = design.designCalendariumRect();
    // Tests one bit, so combined flags with Linear among them give a line too; everything else,
    // None included, becomes a grid.
    const bool line = design.calendariumFlow().testFlag(KXCalendariumFlow::Linear);
    calendarium.myType = line ? MONTH_LINE : MONTH_GRID;
    // A reference, so that the setters below change the result and not a copy.
    KXCalendariumAppearance& appearance = calendarium.myAppearance;
    appearance.setType(line ? KXCalendariumAppearanceMonthLine
                            : KXCalendariumAppearanceMonthGrid | KXCalendariumAppearanceColumnHeaders);
    const KXCssSheetRules looks(design.availableCssSheets().rules(design.effectiveCssSheetTitle()));
    appearance.setTextColor(looks.color(STYLE_CLASS));
    appearance.setBackgroundColor(looks.backgroundColor(STYLE_CLASS));
    appearance.setFontSettings(looks.fontFamily(STYLE_CLASS));
    return calendarium;
}
