#pragma once

#include "KXArticle.h"
#include "KXArticleVariants.h"
#include "KXCalendariumFlow.h"
#include "KXCategorization.h"
#include "KXCssSheetTitleIdMap.h"
#include "KXDesignElementID.h"
#include "KXMultiColorConfig.h"
#include "KXOrientation.h"
#include "KXSpotColor.h"
#include "KXTemplateAreaDefinition.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Everything a template brings, before it is configured for a product: who
// it is (design element id, name, jig type), which layer of a page it fills
// (KXTemplateLayerType), where it fits (page types, articles, orientation,
// page number of variant templates), how it is sorted (categories per
// category type, keywords), what it puts on a page (areas, background colour
// or image, multi-colour config, style sheets of its design areas), and how
// it is offered (pages it needs, the next template of a bundle, shown in
// lists or not). Frame add-ons also carry their price class and part.
class KXUnconfiguredTemplate
{
public:
    enum FramePart { NoFramePart, Frame, Glass, Passepartout };

    KXUnconfiguredTemplate() = default;
    static KXUnconfiguredTemplate create(int jigType);

    bool isValid() const { return myId.isValid(); }
    KXDesignElementID designElementID() const { return myId; }
    void setDesignElementID(const KXDesignElementID& id) { myId = id; }
    QString name() const { return myName; }
    void setName(const QString& name) { myName = name; }
    int jigType() const { return myJigType; }
    void setJigType(int jigType) { myJigType = jigType; }
    int templateLayerType() const { return myLayerType; }
    void setTemplateLayerType(int layerType) { myLayerType = layerType; }

    // Page types (mask) the template is made for; 0 fits every page.
    int pageTypes() const { return myPageTypes; }
    void setPageTypes(int pageTypeMask) { myPageTypes = pageTypeMask; }
    // Article ids and classes (mask) it is limited to; empty and 0: any article.
    QList<int> articles() const { return myArticles; }
    void setArticles(const QList<int>& articleIds) { myArticles = articleIds; }
    qint64 articleClasses() const { return myArticleClasses; }
    void setArticleClasses(qint64 mask) { myArticleClasses = mask; }
    // Whether the article is among its articles and classes (any article
    // when either is unset).
    bool fitsArticle(const KXArticle& article) const;
    KXOrientation orientation() const { return myOrientation; }
    void setOrientation(const KXOrientation& orientation) { myOrientation = orientation; }
    // The page (index) a variant template is made for; -1 any page.
    int pageNumber() const { return myPageNumber; }
    void setPageNumber(int pageNumber) { myPageNumber = pageNumber; }

    KXCategorization categorization() const { return myCategorization; }
    KXThematicCategorySet thematicCategories(int categoryType) const { return myCategorization.value(categoryType); }
    void setThematicCategories(int categoryType, const KXThematicCategorySet& categories)
    {
        myCategorization.insert(categoryType, categories);
    }
    QStringList keywords() const { return myKeywords; }
    void setKeywords(const QStringList& keywords) { myKeywords = keywords; }

    QList<KXTemplateAreaDefinition> areaDefinitions() const { return myAreas; }
    void addAreaDefinition(const KXTemplateAreaDefinition& area) { myAreas << area; }
    // Background: a colour, or an image file (absolute path); neither for other templates.
    QColor backgroundColor() const { return myBackgroundColor; }
    void setBackgroundColor(const QColor& color) { myBackgroundColor = color; }
    QString backgroundImage() const { return myBackgroundImage; }
    void setBackgroundImage(const QString& path) { myBackgroundImage = path; }
    KXMultiColorConfig multiColorConfig() const { return myMultiColor; }
    void setMultiColorConfig(const KXMultiColorConfig& config) { myMultiColor = config; }
    KXCssSheetTitleIdMap cssSheets() const { return myCssSheets; }
    void setCssSheets(const KXCssSheetTitleIdMap& sheets) { myCssSheets = sheets; }

    int countNeededPages() const { return myNeededPages; }
    void setNeededPages(int pages) { myNeededPages = pages; }
    KXDesignElementID nextBundleTemplate() const { return myNextBundle; }
    void setNextBundleTemplate(const KXDesignElementID& id) { myNextBundle = id; }
    // Calendar designs are pairs of templates: the first names its partner.
    KXDesignElementID pairedTemplate() const { return myPairedTemplate; }
    void setPairedTemplate(const KXDesignElementID& id) { myPairedTemplate = id; }
    bool isVisibleInList() const { return myVisibleInList; }
    void setVisibleInList(bool visible) { myVisibleInList = visible; }
    // A design the download portal offers that is not installed yet; such
    // templates stay out of the lists until the portal installs them.
    bool isInDownloadPortal() const { return myInDownloadPortal; }
    void setInDownloadPortal(bool inPortal) { myInDownloadPortal = inPortal; }
    bool isUserLayout() const { return myUserLayout; }
    void setUserLayout(bool user) { myUserLayout = user; }
    // An example page of a template group (calendar designs): what it shows
    // (KXThematicCategory::category0() the title page); empty for a template
    // that is no example. Examples stay out of the lists.
    KXThematicCategory exampleKey() const { return myExampleKey; }
    void setExampleKey(const KXThematicCategory& key) { myExampleKey = key; }
    // User layouts: the mirrorings the layout allows (KXMirrorRule bits),
    // and its areas replaced as a whole (photos made relative).
    int possibleMirrorings() const { return myMirrorings; }
    void setPossibleMirrorings(int mirrorRule) { myMirrorings = mirrorRule; }
    void setAreaDefinitions(const QList<KXTemplateAreaDefinition>& areas) { myAreas = areas; }

    // Lists order templates by this rank, higher first.
    int sort() const { return mySort; }
    void setSort(int sort) { mySort = sort; }
    // The spot colour the design is printed with (calendar designs in
    // metallic ink carry 16); none for most templates.
    KXSpotColor spotColor() const { return mySpotColor; }
    void setSpotColor(const KXSpotColor& color) { mySpotColor = color; }
    // Calendar templates: whether their calendariums can mark holidays and
    // show the user's own entries, and how the calendarium lays out its days.
    bool allowHolidays() const { return myAllowHolidays; }
    bool allowCustomEvents() const { return myAllowCustomEvents; }
    void setCalendarAbilities(bool holidays, bool customEvents)
    {
        myAllowHolidays = holidays;
        myAllowCustomEvents = customEvents;
    }
    KXCalendariumFlow calendariumFlow() const { return myCalendariumFlow; }
    void setCalendariumFlow(const KXCalendariumFlow& flow) { myCalendariumFlow = flow; }

    QString priceClass() const { return myPriceClass; }
    void setPriceClass(const QString& priceClass) { myPriceClass = priceClass; }
    KXArticleVariants articleVariants() const { return myVariants; }
    void setArticleVariants(const KXArticleVariants& variants) { myVariants = variants; }
    FramePart framePart() const { return myFramePart; }
    void setFramePart(FramePart part) { myFramePart = part; }
    bool frameMaterialIsUpright() const { return myUpright; }
    void setFrameMaterialUpright(bool upright) { myUpright = upright; }
    // Templates of legacy designs bring ready-made production files: a PDF
    // printed as is (absolute path; empty without one), one for the spot
    // colour's ink, and a background's id for its spot-colour part.
    QString productionPDFPath() const { return myProductionPDF; }
    void setProductionPDFPath(const QString& path) { myProductionPDF = path; }
    QString productionPDFPathSpotColor() const { return myProductionPDFSpotColor; }
    void setProductionPDFPathSpotColor(const QString& path) { myProductionPDFSpotColor = path; }
    KXDesignElementID backgroundIDSpotColor() const { return myBackgroundIdSpotColor; }
    void setBackgroundIDSpotColor(const KXDesignElementID& id) { myBackgroundIdSpotColor = id; }

private:
    KXDesignElementID myId;
    QString myName;
    int myJigType = 8;
    int myLayerType = 512;
    int myPageTypes = 0;
    QList<int> myArticles;
    qint64 myArticleClasses = 0;
    KXOrientation myOrientation;
    int myPageNumber = -1;
    KXCategorization myCategorization;
    QStringList myKeywords;
    QList<KXTemplateAreaDefinition> myAreas;
    QColor myBackgroundColor;
    QString myBackgroundImage;
    KXMultiColorConfig myMultiColor;
    KXCssSheetTitleIdMap myCssSheets;
    int myNeededPages = 1;
    KXDesignElementID myNextBundle;
    KXDesignElementID myPairedTemplate;
    bool myVisibleInList = true;
    bool myInDownloadPortal = false;
    bool myUserLayout = false;
    KXThematicCategory myExampleKey;
    int myMirrorings = 0;
    int mySort = 0;
    KXSpotColor mySpotColor;
    bool myAllowHolidays = true;
    bool myAllowCustomEvents = true;
    KXCalendariumFlow myCalendariumFlow;
    QString myPriceClass;
    KXArticleVariants myVariants;
    FramePart myFramePart = NoFramePart;
    bool myUpright = false;
    QString myProductionPDF;
    QString myProductionPDFSpotColor;
    KXDesignElementID myBackgroundIdSpotColor;
};

Q_DECLARE_METATYPE(KXUnconfiguredTemplate)

#include "KXUnconfiguredTemplateList.h"
