#pragma once

#include "KXCalendariumAppearance.h"
#include "KXConfiguredTemplate.h"

#include <QRectF>

// The month grid that a design calendar's design draws on each month sheet.
// It is no area of the design's template (a template with calendarium areas
// is a freely designable calendar), but part of the design: it lies where
// the template's calendarium element puts it, lays out the days as the
// design's flow says (Linear as one line of days, every other flow as a
// month grid) and takes its colours and font from the "calendarium" rule
// of the design's style sheet in use, so that each colour of a design has
// its grid in that colour.
class KXDesignCalendarium
{
public:
    static KXDesignCalendarium of(const KXConfiguredTemplate& design);

    // The design draws a month.
    bool isValid() const { return !myRect.isEmpty(); }
    // In fractions of the page.
    QRectF rect() const { return myRect; }
    // KXAreaCalendarium's kinds: 1 month grid, 2 month line.
    int calendariumType() const { return myType; }
    KXCalendariumAppearance appearance() const { return myAppearance; }

private:
    QRectF myRect;
    int myType = 1;
    KXCalendariumAppearance myAppearance;
};
