#pragma once

#include "KXConfiguredTemplate.h"
#include "KXTemplateList.h"

// One calendar design as its examples are rendered: one page template
// (a simplex calendar) or two (a duplex calendar: the photo page above the
// calendarium page), and whether it is a creative calendar (freely
// designable) rather than a design calendar (fixed calendarium). A default
// one holds no template and is invalid.
class KXCalendarExampleData
{
public:
    enum TemplateType {
        SimplexPage = 0,
        // the page of a duplex calendar that carries the photos
        DuplexPhotoPage = 1,
        // the page of a duplex calendar that keeps its style sheet and layout
        DuplexCalendarPage = 2
    };

    KXCalendarExampleData() = default;
    KXCalendarExampleData(const KXConfiguredTemplate& page, bool creative);
    KXCalendarExampleData(const KXConfiguredTemplate& photoPage, const KXConfiguredTemplate& calendarPage,
                          bool creative);

    bool isValid() const { return kxtemplate().isValid(); }
    // The design's own template: the simplex page, or the calendarium page of a duplex one.
    KXConfiguredTemplate kxtemplate() const;
    // The templates to render, top to bottom.
    KXTemplateList convertToTemplateList() const;
    // The template of the type; invalid when the design has none of it.
    KXConfiguredTemplate getTemplate(TemplateType type) const;
    KXConfiguredTemplate getTemplate(int type) const { return getTemplate(TemplateType(type)); }

    bool isCreativeCalendar() const { return myCreative; }
    bool isDesignCalendar() const { return isValid() && !myCreative; }
    bool isSimplexCalendar() const { return !mySecond.isValid(); }

    bool operator==(const KXCalendarExampleData& other) const
    {
        return myFirst == other.myFirst && mySecond == other.mySecond && myCreative == other.myCreative;
    }
    bool operator!=(const KXCalendarExampleData& other) const { return !(*this == other); }

private:
    KXConfiguredTemplate myFirst;
    KXConfiguredTemplate mySecond;
    bool myCreative = false;
};
