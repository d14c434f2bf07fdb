#pragma once

#include "KXAreaDecorationPart.h"
#include "KXBookTemplateDoublePage.h"
#include "KXDesignElementID.h"
#include "KXDesignElementIDSet.h"
#include "KXSpotColor.h"
#include "KXThematicCategory.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <algorithm>

#include <QMetaType>
#include <QString>

// A design style: a coordinated set of layouts, backgrounds and decorations
// applied to ranges of pages. A book template is a design style that brings
// the content of whole double pages.
class KXDesignStyle
{
public:
    KXDesignStyle() = default;
    KXDesignStyle(const KXDesignElementID& id, const QString& visibleName, bool bookTemplate = false)
        : myId(id), myName(visibleName), myBookTemplate(bookTemplate)
    {
    }
    bool isValid() const { return myId.isValid(); }
    bool isNull() const { return !isValid(); }
    KXDesignElementID designElementID() const { return myId; }
    QString visibleName() const { return myName; }
    bool isBookTemplate() const { return myBookTemplate; }
    // The style's page layouts: at most this many photos on a page (0 sets
    // no limit), kept apart from the page edges and from each other by
    // these shares of the page's shorter side.
    int maxFotosPerPage() const { return myMaxFotosPerPage; }
    double margin() const { return myMargin; }
    double spacing() const { return mySpacing; }
    void setLayoutRules(int maxFotosPerPage, double margin, double spacing)
    {
        myMaxFotosPerPage = maxFotosPerPage;
        myMargin = margin;
        mySpacing = spacing;
    }
    // The decoration parts the style's pages give their areas.
    KXAreaDecorationPart decorationParts() const { return myDecorationParts; }
    void setDecorationParts(const KXAreaDecorationPart& parts) { myDecorationParts = parts; }
    // The design elements the style needs on its pages, and the layouts
    // (collection) its pages take.
    KXDesignElementIDSet requiredDesignElementIDs() const { return myRequired; }
    void setRequiredDesignElementIDs(const KXDesignElementIDSet& ids) { myRequired = ids; }
    KXDesignElementIDSet layoutCollectionIDs() const { return myLayouts; }
    void setLayoutCollectionIDs(const KXDesignElementIDSet& ids) { myLayouts = ids; }
    // The collection's layouts made for one side of a spread: left pages
    // carry even page numbers, right pages odd ones; pages without a number
    // (covers) have none. A style may make sides of their own for products
    // of one shape (the article's orientation: 1 portrait, 2 landscape, ...);
    // other shapes take the sides made for all. The page count leaves them
    // alike here.
    KXDesignElementIDSet layoutCollectionIDsForPage(int visiblePageNumber, int maxPages, int orientation) const;
    void setLayoutCollectionIDsForSides(const KXDesignElementIDSet& left, const KXDesignElementIDSet& right,
                                        int orientation = 0)
    {
        mySides.insert(orientation, qMakePair(left, right));
    }
    // The elements the style needs that are not installed yet (the portal
    // still delivers them).
    KXDesignElementIDSet missingDesignElementIDs() const { return myMissing; }
    void setMissingDesignElementIDs(const KXDesignElementIDSet& ids) { myMissing = ids; }
    // A basic design is a style that every product of its kind can take
    // without further choices.
    bool isBasicDesign() const { return myBasicDesign; }
    void setBasicDesign(bool basic) { myBasicDesign = basic; }
    // The keywords the style is found under: categories of category type 1;
    // no other type is kept.
    QList<KXThematicCategory> thematicCategories(int categoryType = 1) const
    {
        return categoryType == 1 ? myKeywords : QList<KXThematicCategory>();
    }
    void setKeywords(const QList<KXThematicCategory>& keywords) { myKeywords = keywords; }
    // The spot colours the style's designs are made for.
    QList<KXSpotColor> spotColors() const { return mySpotColors; }
    void setSpotColors(const QList<KXSpotColor>& colors) { mySpotColors = colors; }
    // A book template's ready-made double pages, each followed by its
    // alternatives, in page order; empty for other styles.
    QList<KXBookTemplateDoublePage> doublePages() const { return myDoublePages; }
    void setDoublePages(const QList<KXBookTemplateDoublePage>& pages) { myDoublePages = pages; }
    // The double pages of the style's design example: a book template's
    // own (without alternatives), another style's layouts two to a double
    // page in id order; at least one, blank when there is nothing to show.
    QList<KXBookTemplateDoublePage> exampleDoublePages() const;
    bool operator==(const KXDesignStyle& other) const { return myId == other.myId; }
    bool operator!=(const KXDesignStyle& other) const { return !(*this == other); }

private:
    KXDesignElementID myId;
    QString myName;
    bool myBookTemplate = false;
    int myMaxFotosPerPage = 0;
    double myMargin = 0.05;
    double mySpacing = 0.02;
    KXAreaDecorationPart myDecorationParts;
    KXDesignElementIDSet myRequired;
    KXDesignElementIDSet myLayouts;
    // Left and right sides by the orientation they are made for, 0 for all.
    QMap<int, QPair<KXDesignElementIDSet, KXDesignElementIDSet>> mySides;
    KXDesignElementIDSet myMissing;
    bool myBasicDesign = false;
    QList<KXThematicCategory> myKeywords;
    QList<KXSpotColor> mySpotColors;
    QList<KXBookTemplateDoublePage> myDoublePages;
};

inline KXDesignElementIDSet KXDesignStyle::layoutCollectionIDsForPage(int visiblePageNumber, int maxPages,
                                                                      int orientation) const
{
    Q_UNUSED(maxPages)
    if (visiblePageNumber < 1)
        return KXDesignElementIDSet();
    const auto sides = mySides.value(mySides.contains(orientation) ? orientation : 0);
    return visiblePageNumber % 2 == 0 ? sides.first : sides.second;
}

inline QList<KXBookTemplateDoublePage> KXDesignStyle::exampleDoublePages() const
{
    QList<KXBookTemplateDoublePage> pages;
    for (const KXBookTemplateDoublePage& page : myDoublePages) {
        if (!page.isAlternative())
            pages << page;
    }
    if (!myBookTemplate) {
        QList<KXDesignElementID> layouts = myLayouts.values();
        std::sort(layouts.begin(), layouts.end());
        for (int i = 0; i < layouts.size(); i += 2)
            pages << KXBookTemplateDoublePage(pages.size(), 0, QString(), layouts.at(i), layouts.value(i + 1));
    }
    if (pages.isEmpty())
        pages << KXBookTemplateDoublePage(0, 0, QString(), KXDesignElementID(), KXDesignElementID());
    return pages;
}

Q_DECLARE_METATYPE(KXDesignStyle)
