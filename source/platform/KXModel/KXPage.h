#pragma once

#include "KXAreaDecorationPart.h"
#include "KXAreaAbstractList.h"
#include "KXConfiguredTemplate.h"
#include "KXTemplateContext.h"
#include "KXDesignElementID.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class KXAreaBackground;
class KXModel;
class KXScene;
class KXSurroundingRenderer;

// A page of a double page; it owns its areas. Adding and removing areas
// inside a macro of the product is undoable.
class KXPage : public QObject
{
    Q_OBJECT

public:
    // The page's background exists from the start, in the page's thread:
    // production reads the page from the order worker's thread, where no
    // child of the page may be made.
    explicit KXPage(int pageType, QObject* parent = nullptr);
    int pageType() const { return myPageType; }
    // Size in page units (tenths of a millimetre).
    QSizeF size() const { return mySize; }
    void setSize(const QSizeF& size) { mySize = size; }
    KXAreaAbstractList areas() const { return myAreas; }
    // A new area of the kind (KXAreaType) on top of the page; null for a
    // kind the model does not know.
    KXAreaAbstract* addArea(int areaType);
    // Puts an area made by KXModelFactory on top of the page, undoable like
    // a new one. What was set on it while it belonged to no page needs no
    // undo steps of its own: undoing takes the whole area off.
    KXAreaAbstract* addPreparedArea(KXAreaAbstract* area);
    // Several prepared areas on top of the page, in their order, in one
    // undo command and one announcement (a page filled at once).
    void addPreparedAreas(const KXAreaAbstractList& areas);
    // The same, as the class of the kind (null when it is not one).
    template <class T>
    T* addArea(int areaType)
    {
        return qobject_cast<T*>(addArea(areaType));
    }
    // The page's areas of the kinds in the mask.
    KXAreaAbstractList findSomeAreas(int typeMask) const { return myAreas.filter(typeMask); }
    // The areas of the kinds that intersect the page: the page's own, and
    // with an intersection mode holding INTERSECT_REACHING_IN (22, 23) also
    // those of the double page's other pages that reach into it.
    KXAreaAbstractList intersectingAreas(int intersect, int typeMask) const;
    static const int INTERSECT_REACHING_IN = 0x10;
    // Takes the area off the page, and the areas following it (a map's
    // pins) off theirs; undoing puts each back in its place.
    void removeArea(KXAreaAbstract* area);

    KXScene* scene() const;
    // The page's place among all pages of the product, counted from 0
    // (within its double page when it belongs to no product).
    int pageIndex() const;
    // The parts of the page's frame construction by their jig type (frame 128,
    // passe-partout 256, glass 512, wallholder 1024); invalid when none.
    // Setting one is undoable inside the product's macro and announced by
    // frameChanged.
    KXConfiguredTemplate frameConstructionPart(int jigType) const { return myFrameConstruction.value(jigType); }
    void setFrameConstructionPart(int jigType, const KXConfiguredTemplate& part);
    QMap<int, KXConfiguredTemplate> frameConstruction() const { return myFrameConstruction; }
    KXConfiguredTemplate templateFrame() const { return frameConstructionPart(FramePart); }
    void setTemplateFrame(const KXConfiguredTemplate& frame) { setFrameConstructionPart(FramePart, frame); }
    KXConfiguredTemplate templateFrameGlass() const { return frameConstructionPart(GlassPart); }
    void setTemplateFrameGlass(const KXConfiguredTemplate& glass) { setFrameConstructionPart(GlassPart, glass); }
    KXConfiguredTemplate templateFramePassepartout() const { return frameConstructionPart(PassepartoutPart); }
    KXConfiguredTemplate templateWallholder() const { return frameConstructionPart(WallholderPart); }
    static const int FramePart = 128;
    static const int PassepartoutPart = 256;
    static const int GlassPart = 512;
    static const int WallholderPart = 1024;
    // How the page is named to the user ("Seite 3", "Umschlag 1"); the
    // style is kept for other namings and 0 is the only one so far.
    QString description(int style) const;
    KXModel* model() const;
    // A locked page keeps its layout: areas can only be filled there.
    bool isLocked() const { return myLocked; }
    void setLocked(bool locked) { myLocked = locked; }
    // Pages of type 1 take no design of their own, nor pages made unusable.
    bool isUsable() const { return myUsable && myPageType != 1; }
    // Puts the area at the index of the page's z order (0 lowest); undoable.
    void moveAreaToIndex(KXAreaAbstract* area, int index);
    // Hands the area to another page at the index of its z order, not
    // recorded: for undo commands, which keep the old place themselves.
    void transferArea(KXAreaAbstract* area, KXPage* target, int index);
    int indexOfArea(const KXAreaAbstract* area) const { return myAreas.indexOf(const_cast<KXAreaAbstract*>(area)); }
    // Empty photo areas below all others but the background photos and maps,
    // in their order; not recorded, as empty areas print nothing.
    void restackEmptyFotoAreasToBack();
    // Puts the page's areas into this z order (0 lowest), not recorded; a
    // list that is not an order of exactly the page's areas is ignored.
    void restackAreas(const KXAreaAbstractList& order);
    // The page's background, created on first use.
    KXAreaBackground* backgroundArea() const;
    // Some pages (a spine, a cover flap) take no background photo.
    bool canAcceptBackgroundImage() const { return myAcceptsBackgroundImage; }
    void setCanAcceptBackgroundImage(bool accepts) { myAcceptsBackgroundImage = accepts; }
    // KXPageAlignment of the page within its double page: 0x01 left-hand,
    // 0x02 right-hand (the last page of a double page of several), 0x04 a
    // page between them; masks 0x11 and 0x22 find the left and right ones.
    int pageAlignment() const;
    // A page of a product part that can be designed, and is not locked.
    bool isUsableAndUnlocked() const;
    // In a vario product, which part of it the page shows: its place in
    // its double page.
    int offsetInVarioProduct() const;
    // Margins along the edges that should stay free of content.
    QMarginsF safetyMargins() const { return mySafetyMargins; }
    void setSafetyMargins(const QMarginsF& margins) { mySafetyMargins = margins; }
    // Where a new area goes when nothing else decides: a square of a third
    // of the shorter side, centred.
    QRectF findRectForNewArea() const;
    // A size for content of the given size that suits the page: at most a
    // third of its width and half of its height, keeping the proportions;
    // smaller content keeps its size.
    QSizeF reasonableSizeFor(qreal width, qreal height) const;
    // The design style applied to the page (invalid when none); undoable
    // inside a macro of the product.
    KXDesignElementID designStyleID() const { return myDesignStyle; }
    void setDesignStyleID(const KXDesignElementID& style);
    // The style for pages of one product at once (a book restyled in one
    // go): one undo command and one announcement for all of them.
    static void setDesignStyleIDs(const QList<KXPage*>& pages, const KXDesignElementID& style);
    bool hasDesignStyle() const { return myDesignStyle.isValid(); }
    // The page's style, as the style registry knows it, gives its areas the part.
    bool styleDefinesDecorationPart(const KXAreaDecorationPart& part) const;
    // The templates the page was designed with, one per template layer
    // (KXTemplateLayerType: 1 background, 4 to 64 the theme layers, 512
    // the layout). A mask of several layers finds the template of the
    // lowest of them. Invalid when none.
    KXConfiguredTemplate currentTemplate(int layerType = 512) const;
    // Undoable inside a macro of the product; an invalid template empties the layer.
    void setCurrentTemplate(const KXConfiguredTemplate& configured, int layerType);
    QMap<int, KXConfiguredTemplate> currentTemplates() const { return myTemplates; }
    // The templates the page shows on the layers of the mask, each with an
    // area it shows through: the page's areas (in z order) that a template
    // placed on one of those layers, with the page's template of that layer.
    // A template without an area on the page is not shown there.
    QList<QPair<KXConfiguredTemplate, KXAreaAbstract*>> shownTemplatesWithAreas(int layerMask) const;
    // Theme content on a layer of the mask: a template of the page on such a
    // layer, or theme content of its double page.
    bool hasThemeContent(int layerMask) const;
    // The layout template dropped on the page last (the layout layer).
    KXConfiguredTemplate layoutTemplate() const { return currentTemplate(LAYOUT_LAYER); }
    void setLayoutTemplate(const KXConfiguredTemplate& layout) { setCurrentTemplate(layout, LAYOUT_LAYER); }
    static const int LAYOUT_LAYER = 512;
    // A layout with fewer photo areas than the page shows photos would
    // take photos off the page: the user is asked first.
    bool mustAskToOverrideContent(const KXConfiguredTemplate& configured) const;
    // The double page of the book template the page was made from; -1 none.
    // Undoable inside a macro of the product.
    int bookTemplateDoublePageIndex() const { return myBookTemplateDoublePage; }
    void setBookTemplateDoublePageIndex(int index);
    // The price classes of the page's frame (none without a frame).
    QStringList frameConstructionPriceClasses() const;
    // How the product hangs (the product variant "mounting"); invalid when
    // the product names none. Production orders a frame with it.
    KXArticleVariants mountingVariant() const;
    // The background may print in the product's spot colour where its
    // double page allows a spot colour.
    bool isSpotColorBackgroundAllowed() const;
    // The page number printed on the page; 0 for pages without one (covers).
    int visiblePageNumber() const;
    // The page's place in production: its index among the product's pages,
    // covers first (0 the front cover of a book); -1 without a product.
    int productionPageNumber() const;
    bool isType(int pageTypeMask) const { return (myPageType & pageTypeMask) != 0; }
    // Production: whether the page is rendered at all, and its rendering
    // rule (1 prints every area on it, also those that only touch it).
    bool pageShouldBeRendered() const { return myShouldBeRendered; }
    void setPageShouldBeRendered(bool rendered) { myShouldBeRendered = rendered; }
    int productionRenderingRule() const { return myProductionRenderingRule; }
    void setProductionRenderingRule(int rule) { myProductionRenderingRule = rule; }
    // Inner pages: the left and right pages of double pages and single pages.
    static const int NORMAL_PAGE_TYPES = 0x2 | 0x4 | 0x8;
    // Technical pages (spine, inner cover) cannot be designed.
    void setUsable(bool usable) { myUsable = usable; }
    bool hasAnyUserDefinedContent() const { return !myAreas.withContent().isEmpty(); }
    // The page is shown in 3D surroundings (a room, a stand).
    bool surrounding() const { return mySurrounding; }
    // What draws around the page in previews (a calendar's wooden strip);
    // one renderer serves every page.
    KXSurroundingRenderer* surroundingRenderer() const;
    void setSurrounding(bool shown) { mySurrounding = shown; }

    // Queries of automatic layout. The page's own size is what can be
    // designed; the bleed around it is cut off in production, so a page
    // with bleed lies inside its total size at the bleeding offset.
    QSizeF usableSize() const { return mySize; }
    QSizeF totalSize() const;
    QPointF bleedingOffset() const { return myBleedingOffset; }
    void setBleedingOffset(const QPointF& offset) { myBleedingOffset = offset; }
    // The first page of a double page is its left one, the last its right
    // one: a double page of one page has a page that is both.
    bool isLeftPage() const;
    bool isRightPage() const;
    KXArticle article() const;
    // What the page's layouts are looked up for: the product's article and
    // variants and the page's type.
    KXTemplateContext templateContext() const;
    // What the page's default templates are looked up for (its template context).
    KXTemplateContext pageContext() const { return templateContext(); }
    // A page that is the only page of its double page takes its design as
    // one-sided templates (a layout of its own, not a page of a spread).
    bool hasOneSidedTemplateSet() const;
    // Whether one of the page's current templates is of a jig type in the mask.
    bool hasTemplateOfType(int jigTypeMask) const;

signals:
    void areasChanged();
    // The areas that were put on or taken off the page.
    void areasContentsChanged(KXPage* thePage, KXAreaAbstractList theAreaList);
    // Areas were raised or lowered on the page.
    void areasPositionsChanged(KXPage* thePage);
    void frameChanged(bool hasFrame);
    // A template of one of the page's layers came or went.
    void templatesChanged();

private:
    // Puts the template under its key in one of the page's template maps, or
    // takes the key out for an invalid one; undoable inside the product's
    // macro. announce runs after every change, undo and redo included.
    void setKeyedTemplate(QMap<int, KXConfiguredTemplate> KXPage::*templates, int key,
                          const KXConfiguredTemplate& configured, void (*announce)(KXPage*));
    friend class KXUndoCommandPageRemoveArea;
    friend class KXUndoCommandPagePutArea;
    friend class KXUndoCommandPageStyles;
    void insertArea(int index, KXAreaAbstract* area) { insertAreas(index, KXAreaAbstractList{area}); }
    void takeArea(KXAreaAbstract* area) { takeAreas(KXAreaAbstractList{area}); }
    void insertAreas(int index, const KXAreaAbstractList& areas);
    void takeAreas(const KXAreaAbstractList& areas);
    // Tells the listeners which areas came or went.
    void announceAreas(const KXAreaAbstractList& areas);

    int myPageType;
    QSizeF mySize{2100, 2970};
    KXAreaAbstractList myAreas;
    QMap<int, KXConfiguredTemplate> myFrameConstruction;
    KXAreaBackground* myBackground;
    bool myAcceptsBackgroundImage = true;
    bool myLocked = false;
    QMarginsF mySafetyMargins;
    KXDesignElementID myDesignStyle;
    QMap<int, KXConfiguredTemplate> myTemplates;
    int myBookTemplateDoublePage = -1;
    bool myUsable = true;
    bool mySurrounding = false;
    QPointF myBleedingOffset;
    bool myShouldBeRendered = true;
    int myProductionRenderingRule = 0;
};
