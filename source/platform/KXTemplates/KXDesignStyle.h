#pragma once

#include "KXAreaDecorationPart.h"
#include "KXDesignElementID.h"
#include "KXDesignElementIDSet.h"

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
    // (covers) have none. Page count and orientation leave them alike here.
    KXDesignElementIDSet layoutCollectionIDsForPage(int visiblePageNumber, int maxPages, int orientation) const;
    void setLayoutCollectionIDsForSides(const KXDesignElementIDSet& left, const KXDesignElementIDSet& right)
    {
        myLeftLayouts = left;
        myRightLayouts = right;
    }
    bool operator==(const KXDesignStyle& other) const { return myId == other.myId; }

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
    KXDesignElementIDSet myLeftLayouts;
    KXDesignElementIDSet myRightLayouts;
};

inline KXDesignElementIDSet KXDesignStyle::layoutCollectionIDsForPage(int visiblePageNumber, int maxPages,
                                                                      int orientation) const
{
    Q_UNUSED(maxPages)
    Q_UNUSED(orientation)
    if (visiblePageNumber < 1)
        return KXDesignElementIDSet();
    return visiblePageNumber % 2 == 0 ? myLeftLayouts : myRightLayouts;
}

Q_DECLARE_METATYPE(KXDesignStyle)
