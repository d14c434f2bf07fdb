#pragma once

#include "KXCategorization.h"
#include "KXDesignElementIDSet.h"
#include "KXMultiColorConfig.h"
#include "KXOrientation.h"
#include "KXTemplateContext.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a pane's filter tests its content against: the product and page type
// (context), the chosen categories, a search keyword, and the settings a
// kind adds (allowed design elements, colours, photo-area count, page
// orientation, frame price classes, page number, the page types an article
// class takes instead of the context's). Unset settings restrict nothing.
// The check-basic-designs flag is carried for the design-style panes;
// template filters do not look at it.
class KXContentFilterParameter
{
public:
    KXContentFilterParameter(const KXTemplateContext& context, const KXCategorization& categorization,
                             const QString& keyword, bool checkBasicDesigns)
        : myContext(context), myCategorization(categorization), myKeyword(keyword), myCheckBasicDesigns(checkBasicDesigns)
    {
    }

    KXTemplateContext context() const { return myContext; }
    KXCategorization categorization() const { return myCategorization; }
    QString keyword() const { return myKeyword; }
    bool checkBasicDesigns() const { return myCheckBasicDesigns; }

    // Empty: every design element.
    KXDesignElementIDSet allowedDesignElementIDs() const { return myAllowedIDs; }
    void setAllowedDesignElementIDs(const KXDesignElementIDSet& ids) { myAllowedIDs = ids; }
    // Whether multi-colour backgrounds alone are wanted, and the colours chosen.
    bool multiColor() const { return myMultiColor; }
    KXMultiColorConfig multiColorConfig() const { return myMultiColorConfig; }
    void setMultiColorConfig(bool multiColor, const KXMultiColorConfig& config)
    {
        myMultiColor = multiColor;
        myMultiColorConfig = config;
    }
    // -1: any number of photo areas.
    int numberOfFotoAreas() const { return myNumberOfFotoAreas; }
    void setNumberOfFotoAreas(int count) { myNumberOfFotoAreas = count; }
    // The orientation set, else the context article's: its pages stand
    // (portraits, tall panoramas) or lie (landscapes, wide panoramas).
    KXOrientation orientation() const { return myOrientation.isAny() ? articleOrientation() : myOrientation; }
    void setOrientation(const KXOrientation& orientation) { myOrientation = orientation; }
    QStringList frameConstructionPriceClasses() const { return myPriceClasses; }
    void setFrameConstructionPriceClasses(const QStringList& priceClasses) { myPriceClasses = priceClasses; }
    // -1: no page number.
    int currentPageNumber() const { return myPageNumber; }
    void setCurrentPageNumber(int pageNumber) { myPageNumber = pageNumber; }
    QMap<qint64, QList<int>> targetPageTypesForArticleClass() const { return myTargetPageTypes; }
    void setTargetPageTypesForArticleClass(const QMap<qint64, QList<int>>& pageTypes) { myTargetPageTypes = pageTypes; }
    // The page types templates must fit: those the table gives the context
    // article's class, else the context's own page type (0: any).
    int effectivePageTypes() const;

private:
    KXOrientation articleOrientation() const;

    KXTemplateContext myContext;
    KXCategorization myCategorization;
    QString myKeyword;
    bool myCheckBasicDesigns;
    KXDesignElementIDSet myAllowedIDs;
    bool myMultiColor = false;
    KXMultiColorConfig myMultiColorConfig;
    int myNumberOfFotoAreas = -1;
    KXOrientation myOrientation;
    QStringList myPriceClasses;
    int myPageNumber = -1;
    QMap<qint64, QList<int>> myTargetPageTypes;
};
