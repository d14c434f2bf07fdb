#pragma once

#include "KXContentFilterAbstract.h"
#include "KXContentFilterParameter.h"
#include "KXJigStatusFilter.h"

class KXDesignStyle;

// Which design styles a design-style pane shows: the kind the parameter's
// check of basic designs asks for, the statuses and keywords of the chosen
// thematic categories, and the search keyword (or the design elements found
// for it). While the book assistant runs, styles that still miss design
// elements are left out: the assistant could not put them on pages.
class KXDesignStyleDisplayingFilter : public KXContentFilterAbstract
{
public:
    KXDesignStyleDisplayingFilter(const KXContentFilterParameter& parameter, bool assistantRunning);
    // Templates are never design styles.
    bool accepts(const KXConfiguredTemplate&) const override { return false; }
    bool acceptsStyle(const KXDesignStyle& style) const;
    KXContentFilterParameter parameter() const { return myParameter; }
    bool assistantRunning() const { return myAssistantRunning; }

private:
    bool fitsCategories(const KXDesignStyle& style) const;
    bool fitsKeyword(const KXDesignStyle& style) const;

    KXContentFilterParameter myParameter;
    bool myAssistantRunning;
    KXJigStatusFilter myStatuses;
};
