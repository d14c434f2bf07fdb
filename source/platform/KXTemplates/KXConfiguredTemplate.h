#pragma once

#include "KXArticleVariants.h"
#include "KXMirrorRule.h"
#include "KXTemplateConfiguration.h"
#include "KXUnconfiguredTemplate.h"

#include <QMetaType>
#include <QString>

class KXTemplateAnalysis;

// A template as configured for a product: the template's facts (see
// KXUnconfiguredTemplate) and its configuration (the style sheet chosen).
// Add-on templates made by id and price class (frames of wall pictures,
// variant templates) carry their id as design element id and name. Frame
// add-ons are made of a frame, a glass and a passe-partout; their templates
// say which part they are.
class KXConfiguredTemplate
{
public:
    using FramePart = KXUnconfiguredTemplate::FramePart;
    static constexpr FramePart NoFramePart = KXUnconfiguredTemplate::NoFramePart;
    static constexpr FramePart Frame = KXUnconfiguredTemplate::Frame;
    static constexpr FramePart Glass = KXUnconfiguredTemplate::Glass;
    static constexpr FramePart Passepartout = KXUnconfiguredTemplate::Passepartout;

    KXConfiguredTemplate() = default;
    KXConfiguredTemplate(const QString& id, const QString& priceClass,
                         const KXArticleVariants& variants = KXArticleVariants(), bool uprightFrame = false);
    KXConfiguredTemplate(const KXUnconfiguredTemplate& unconfigured,
                         const KXTemplateConfiguration& configuration = KXTemplateConfiguration())
        : myTemplate(unconfigured), myConfiguration(configuration)
    {
    }
    static KXConfiguredTemplate null() { return KXConfiguredTemplate(); }

    bool isValid() const { return myTemplate.isValid(); }
    QString id() const { return myTemplate.designElementID().toString(); }
    KXDesignElementID designElementID() const { return myTemplate.designElementID(); }
    // A background template is known to the order server by its design
    // element id when that is a number; any other id names no background there.
    KXDesignElementID backgroundID() const
    {
        return designElementID().id() > 0 ? designElementID() : KXDesignElementID();
    }
    KXDesignElementID backgroundIDSpotColor() const { return myTemplate.backgroundIDSpotColor(); }
    QString productionPDFPath() const { return myTemplate.productionPDFPath(); }
    QString productionPDFPathSpotColor() const { return myTemplate.productionPDFPathSpotColor(); }
    QString name() const { return myTemplate.name(); }
    void setName(const QString& name) { myTemplate.setName(name); }
    int jigType() const { return myTemplate.jigType(); }
    bool isJigType(int jigTypeMask) const { return (myTemplate.jigType() & jigTypeMask) != 0; }
    int templateLayerType() const { return myTemplate.templateLayerType(); }
    bool hasTemplateLayerType(int layerTypeMask) const { return (myTemplate.templateLayerType() & layerTypeMask) != 0; }
    // Whether one of its areas is of the area type (a KXAreaType bit).
    bool has(int areaType) const;
    QList<KXTemplateAreaDefinition> areaDefinitions() const { return myTemplate.areaDefinitions(); }
    KXTemplateAnalysis analysis() const;
    int countNeededPages() const { return myTemplate.countNeededPages(); }
    bool hasNextBundleTemplate() const { return myTemplate.nextBundleTemplate().isValid(); }
    bool isVisibleInList() const { return myTemplate.isVisibleInList(); }
    // A template of a theme layer (theme contents put on double pages).
    bool isSomeTemplateThemeContent() const;
    KXThematicCategorySet thematicCategories(int categoryType) const
    {
        return myTemplate.thematicCategories(categoryType);
    }
    // The categories per category type the template is sorted under.
    KXCategorization effectiveCategorization() const { return myTemplate.categorization(); }
    KXMultiColorConfig multiColorConfig() const { return myTemplate.multiColorConfig(); }
    bool isMultiColor() const { return myTemplate.multiColorConfig().isValid(); }
    KXTemplateConfiguration configuration() const { return myConfiguration; }
    void setConfiguration(const KXTemplateConfiguration& configuration) { myConfiguration = configuration; }
    KXCssSheetTitleIdMap availableCssSheets() const { return myTemplate.cssSheets(); }
    // Chooses the style sheet of that title; false (and no change) when the template has none of it.
    bool setCssSheetByTitle(const QString& title);
    // The title of the style sheet in use: the configured one when the
    // template offers it, else its default.
    QString effectiveCssSheetTitle() const;
    KXUnconfiguredTemplate unconfiguredTemplate() const { return myTemplate; }

    int sort() const { return myTemplate.sort(); }
    KXSpotColor spotColor() const { return myTemplate.spotColor(); }
    bool allowHolidays() const { return myTemplate.allowHolidays(); }
    bool allowCustomEvents() const { return myTemplate.allowCustomEvents(); }
    KXCalendariumFlow calendariumFlow() const { return myTemplate.calendariumFlow(); }
    QRectF designCalendariumRect() const { return myTemplate.designCalendariumRect(); }
    QString priceClass() const { return myTemplate.priceClass(); }
    KXArticleVariants articleVariants() const { return myTemplate.articleVariants(); }
    bool frameMaterialIsUpright() const { return myTemplate.frameMaterialIsUpright(); }
    FramePart framePart() const { return myTemplate.framePart(); }
    void setFramePart(FramePart part) { myTemplate.setFramePart(part); }
    bool isFrame() const { return framePart() == Frame; }
    bool isGlass() const { return framePart() == Glass; }
    bool isPassepartout() const { return framePart() == Passepartout; }
    bool isWallholder() const { return isJigType(WALLHOLDERS); }
    // Masks lie on template layers of their own: a foreground mask (layer
    // 2) above every content of the page, a background mask (layer 128)
    // below it.
    bool isForegroundMask() const { return hasTemplateLayerType(FOREGROUND_MASK_LAYER); }
    bool isBackgroundMask() const { return hasTemplateLayerType(BACKGROUND_MASK_LAYER); }
    // The page types (mask) the template is made for, and whether the user made it (layouts).
    bool isPageType(int pageTypeMask) const { return (myTemplate.pageTypes() & pageTypeMask) != 0; }
    void setPageTypes(int pageTypeMask) { myTemplate.setPageTypes(pageTypeMask); }
    bool isUserLayout() const { return myTemplate.isUserLayout(); }
    void setUserLayout(bool user) { myTemplate.setUserLayout(user); }
    void setDesignElementID(const KXDesignElementID& id) { myTemplate.setDesignElementID(id); }
    int possibleMirrorings() const { return myTemplate.possibleMirrorings(); }
    void setPossibleMirrorings(const KXMirrorRule& rule) { myTemplate.setPossibleMirrorings(rule.value()); }
    // The same photo and text areas in the same places (within a hundredth
    // of the page), whatever their order, name or id.
    bool hasSameLayout(const KXConfiguredTemplate& other) const;
    bool operator==(const KXConfiguredTemplate& other) const
    {
        return id() == other.id() && articleVariants() == other.articleVariants();
    }
    bool operator!=(const KXConfiguredTemplate& other) const { return !(*this == other); }
    // A stable order of templates: by design element id, then name.
    bool operator<(const KXConfiguredTemplate& other) const
    {
        if (designElementID() != other.designElementID())
            return designElementID() < other.designElementID();
        return name() < other.name();
    }

private:
    static const int WALLHOLDERS = 1024;
    static const int FOREGROUND_MASK_LAYER = 2;
    static const int BACKGROUND_MASK_LAYER = 128;
    KXUnconfiguredTemplate myTemplate;
    KXTemplateConfiguration myConfiguration;
};

Q_DECLARE_METATYPE(KXConfiguredTemplate)

#include "KXTemplateList.h"
