#pragma once

#include "KXContentFilterAbstract.h"
#include "KXContentFilterParameter.h"
#include "KXJigStatusFilter.h"


// The rules every template pane applies, for the jig type of its kind: the
// template is of that kind and shown in lists; it fits the page types and
// the article; its categories meet the chosen ones of every category type
// (the fixed choices "all", favourites and recycle bin restrict by the
// element's status instead); its name, keywords or id hold the keyword; its
// id is allowed. Elements in the recycle bin show only when it is chosen.
// A kind adds its own rules in acceptsKind().
class KXTemplateFilterAbstract : public KXContentFilterAbstract
{
public:
    const KXContentFilterParameter& parameter() const { return myParameter; }
    int jigType() const { return myJigType; }
    bool accepts(const KXConfiguredTemplate& configured) const final;

protected:
    KXTemplateFilterAbstract(const KXContentFilterParameter& parameter, int jigType);
    virtual bool acceptsKind(const KXConfiguredTemplate&) const { return true; }
    // The statuses (KXJigStatus bits) shown: the recycle bin alone, the
    // favourites alone, or normal and favourite elements (3).
    virtual int shownJigStatuses() const;

private:
    bool fitsStatus(const KXConfiguredTemplate& configured) const;
    bool fitsProduct(const KXConfiguredTemplate& configured) const;
    bool fitsCategories(const KXConfiguredTemplate& configured) const;
    bool fitsKeyword(const KXConfiguredTemplate& configured) const;

    // A chosen category type as every template is tested against it.
    struct CategoryRule
    {
        int type;
        bool userLayoutsOnly;
        KXThematicCategorySet own;
    };

    KXContentFilterParameter myParameter;
    int myJigType;
    KXJigStatusFilter myStatuses;
    // Read from the parameter once: a list asks for every template.
    KXDesignElementIDSet myAllowed;
    int myPageTypes;
    KXArticle myArticle;
    KXArticleVariants myVariants;
    QList<CategoryRule> myCategoryRules;
    QString myKeyword;
    mutable int myShownStatuses = -1;
};
