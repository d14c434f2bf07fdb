#pragma once

#include "KXArticle.h"
#include "KXConfiguredTemplate.h"

#include <QPointer>

class KXModel;

// Makes a calendar product one of a design. Ours puts a design template
// (a template whose calendar is part of its design, without calendarium
// areas) on every usable sheet, where it replaces the sheet's layout and
// its calendariums; each month sheet gets the design's own month grid
// (KXDesignCalendarium: its place, layout and colours), which shows the
// sheet's month; the design becomes the product's design element. All as
// one undo step.
class KXProductConverterCalendar
{
public:
    KXProductConverterCalendar(KXModel* model, const KXArticle& article) : myModel(model), myArticle(article) {}

    // False (and no change) for an invalid template or without product.
    bool applyTemplate(const KXConfiguredTemplate& design);
    // The calendar strip (an add-on article of the calendar's article) is
    // put on (wanted) or taken off the product, as one undo step; nothing
    // happens when the product has it already as wanted.
    void updateCalendarStrip(const KXArticle& strip, bool wanted);

private:
    QPointer<KXModel> myModel;
    KXArticle myArticle;
};
