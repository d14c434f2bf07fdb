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
#include <QSharedData>
#include <QSharedDataPointer>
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

    bool isValid() const { return myData->myId.isValid(); }
    KXDesignElementID designElementID() const { return myData->myId; }
    void setDesignElementID(const KXDesignElementID& id) { myData->myId = id; }
    QString name() const { return myData->myName; }
    void setName(const QString& name) { myData->myName = name; }
    int jigType() const { return myData->myJigType; }
    void setJigType(int jigType) { myData->myJigType = jigType; }
    int templateLayerType() const { return myData->myLayerType; }
    void setTemplateLayerType(int layerType) { myData->myLayerType = layerType; }

    // Page types (mask) the template is made for; 0 fits every page.
    int pageTypes() const { return myData->myPageTypes; }
    void setPageTypes(int pageTypeMask) { myData->myPageTypes = pageTypeMask; }
    // Article ids and classes (mask) it is limited to; empty and 0: any article.
    QList<int> articles() const { return myData->myArticles; }
    void setArticles(const QList<int>& articleIds) { myData->myArticles = articleIds; }
    qint64 articleClasses() const { return myData->myArticleClasses; }
    void setArticleClasses(qint64 mask) { myData->myArticleClasses = mask; }
    // Whether the article is among its articles and classes (any article
    // when either is unset).
    bool fitsArticle(const KXArticle& article) const;
    KXOrientation orientation() const { return myData->myOrientation; }
    void setOrientation(const KXOrientation& orientation) { myData->myOrientation = orientation; }
    // The page (index) a variant template is made for; -1 any page.
    int pageNumber() const { return myData->myPageNumber; }
    void setPageNumber(int pageNumber) { myData->myPageNumber = pageNumber; }

    KXCategorization categorization() const { return myData->myCategorization; }
    KXThematicCategorySet thematicCategories(int categoryType) const { return myData->myCategorization.value(categoryType); }
    void setThematicCategories(int categoryType, const KXThematicCategorySet& categories)
    {
        myData->myCategorization.insert(categoryType, categories);
    }
    QStringList keywords() const { return myData->myKeywords; }
    void setKeywords(const QStringList& keywords) { myData->myKeywords = keywords; }

    QList<KXTemplateAreaDefinition> areaDefinitions() const { return myData->myAreas; }
    void addAreaDefinition(const KXTemplateAreaDefinition& area) { myData->myAreas << area; }
    // Background: a colour, or an image file (absolute path); neither for other templates.
    QColor backgroundColor() const { return myData->myBackgroundColor; }
    void setBackgroundColor(const QColor& color) { myData->myBackgroundColor = color; }
    QString backgroundImage() const { return myData->myBackgroundImage; }
    void setBackgroundImage(const QString& path) { myData->myBackgroundImage = path; }
    KXMultiColorConfig multiColorConfig() const { return myData->myMultiColor; }
    void setMultiColorConfig(const KXMultiColorConfig& config) { myData->myMultiColor = config; }
    KXCssSheetTitleIdMap cssSheets() const { return myData->myCssSheets; }
    void setCssSheets(const KXCssSheetTitleIdMap& sheets) { myData->myCssSheets = sheets; }

    int countNeededPages() const { return myData->myNeededPages; }
    void setNeededPages(int pages) { myData->myNeededPages = pages; }
    KXDesignElementID nextBundleTemplate() const { return myData->myNextBundle; }
    void setNextBundleTemplate(const KXDesignElementID& id) { myData->myNextBundle = id; }
    // Calendar designs are pairs of templates: the first names its partner.
    KXDesignElementID pairedTemplate() const { return myData->myPairedTemplate; }
    void setPairedTemplate(const KXDesignElementID& id) { myData->myPairedTemplate = id; }
    bool isVisibleInList() const { return myData->myVisibleInList; }
    void setVisibleInList(bool visible) { myData->myVisibleInList = visible; }
    // A design the download portal offers that is not installed yet; such
    // templates stay out of the lists until the portal installs them.
    bool isInDownloadPortal() const { return myData->myInDownloadPortal; }
    void setInDownloadPortal(bool inPortal) { myData->myInDownloadPortal = inPortal; }
    bool isUserLayout() const { return myData->myUserLayout; }
    void setUserLayout(bool user) { myData->myUserLayout = user; }
    // An example page of a template group (calendar designs): what it shows
    // (KXThematicCategory::category0() the title page); empty for a template
    // that is no example. Examples stay out of the lists.
    KXThematicCategory exampleKey() const { return myData->myExampleKey; }
    void setExampleKey(const KXThematicCategory& key) { myData->myExampleKey = key; }
    // User layouts: the mirrorings the layout allows (KXMirrorRule bits),
    // and its areas replaced as a whole (photos made relative).
    int possibleMirrorings() const { return myData->myMirrorings; }
    void setPossibleMirrorings(int mirrorRule) { myData->myMirrorings = mirrorRule; }
    void setAreaDefinitions(const QList<KXTemplateAreaDefinition>& areas) { myData->myAreas = areas; }

    // Lists order templates by this rank, higher first.
    int sort() const { return myData->mySort; }
    void setSort(int sort) { myData->mySort = sort; }
    // The spot colour the design is printed with (calendar designs in
    // metallic ink carry 16); none for most templates.
    KXSpotColor spotColor() const { return myData->mySpotColor; }
    void setSpotColor(const KXSpotColor& color) { myData->mySpotColor = color; }
    // Calendar templates: whether their calendariums can mark holidays and
    // show the user's own entries, and how the calendarium lays out its days.
    bool allowHolidays() const { return myData->myAllowHolidays; }
    bool allowCustomEvents() const { return myData->myAllowCustomEvents; }
    void setCalendarAbilities(bool holidays, bool customEvents)
    {
        myData->myAllowHolidays = holidays;
        myData->myAllowCustomEvents = customEvents;
    }
    KXCalendariumFlow calendariumFlow() const { return myData->myCalendariumFlow; }
    void setCalendariumFlow(const KXCalendariumFlow& flow) { myData->myCalendariumFlow = flow; }
    // Where a design calendar's design draws its month on a month sheet,
    // in fractions of the page; empty for a template that draws none
    // (KXDesignCalendarium).
    QRectF designCalendariumRect() const { return myData->myDesignCalendarium; }
    void setDesignCalendariumRect(const QRectF& rect) { myData->myDesignCalendarium = rect; }

    QString priceClass() const { return myData->myPriceClass; }
    void setPriceClass(const QString& priceClass) { myData->myPriceClass = priceClass; }
    KXArticleVariants articleVariants() const { return myData->myVariants; }
    void setArticleVariants(const KXArticleVariants& variants) { myData->myVariants = variants; }
    FramePart framePart() const { return myData->myFramePart; }
    void setFramePart(FramePart part) { myData->myFramePart = part; }
    bool frameMaterialIsUpright() const { return myData->myUpright; }
    void setFrameMaterialUpright(bool upright) { myData->myUpright = upright; }
    // Templates of legacy designs bring ready-made production files: a PDF
    // printed as is (absolute path; empty without one), one for the spot
    // colour's ink, and a background's id for its spot-colour part.
    QString productionPDFPath() const { return myData->myProductionPDF; }
    void setProductionPDFPath(const QString& path) { myData->myProductionPDF = path; }
    QString productionPDFPathSpotColor() const { return myData->myProductionPDFSpotColor; }
    void setProductionPDFPathSpotColor(const QString& path) { myData->myProductionPDFSpotColor = path; }
    KXDesignElementID backgroundIDSpotColor() const { return myData->myBackgroundIdSpotColor; }
    void setBackgroundIDSpotColor(const KXDesignElementID& id) { myData->myBackgroundIdSpotColor = id; }

private:
    // The facts are shared between copies until one of them changes: lists,
    // panes and filters copy templates by the hundred.
    struct Data : QSharedData
    {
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
        QRectF myDesignCalendarium;
        QString myPriceClass;
        KXArticleVariants myVariants;
        FramePart myFramePart = NoFramePart;
        bool myUpright = false;
        QString myProductionPDF;
        QString myProductionPDFSpotColor;
        KXDesignElementID myBackgroundIdSpotColor;
    };
    static QSharedDataPointer<Data> emptyData();
    QSharedDataPointer<Data> myData = emptyData();
};

Q_DECLARE_METATYPE(KXUnconfiguredTemplate)

#include "KXUnconfiguredTemplateList.h"
