#pragma once

#include "KXAngle.h"
#include "KXAreaAbstractList.h"
#include "KXArticle.h"
#include "KXDesignElementID.h"
#include "KXFoto.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>

class KXGraphicsAdorner;
class KXModel;
class KXPage;
class QPainter;

// A double page of a product; it owns its pages.
class KXScene : public QObject
{
    Q_OBJECT

public:
    explicit KXScene(QObject* parent = nullptr) : QObject(parent) {}
    QList<KXPage*> pages() const { return myPages; }
    KXPage* addPage(int pageType);
    KXModel* model() const;
    KXPage* leftPage() const { return myPages.value(0); }
    KXPage* rightPage() const { return myPages.size() > 1 ? myPages.at(1) : nullptr; }
    KXAreaAbstractList areas() const;
    // The areas of the kinds in the mask (KXAreaType bits).
    KXAreaAbstractList areas(int areaTypeMask) const { return areas().filter(areaTypeMask); }
    // Whether every page of the double page shows the same template on the
    // layer (KXTemplateLayerType); false for a double page of one page
    // and for pages without such a template.
    bool haveSameBackground(int templateLayerType) const;
    // The size that can be designed: the pages side by side, in page units.
    QSize usableSize() const;
    // The usable size with the pages' bleed around it.
    QSizeF totalSizeWithBleedBorders() const;
    // The QR-code areas that stand for a video of the photo.
    KXAreaAbstractList qrCodeAreas(const KXFoto& foto) const;
    int index() const;
    // Double pages may be shown tilted (upright frames, custom sizes).
    void toggleTilt() { myTilted = !myTilted; }
    void setTilted(bool tilted) { myTilted = tilted; }
    bool isTilted() const { return myTilted; }
    void applySceneRotation() { myRotationApplied = myTilted; }
    bool rotationApplied() const { return myRotationApplied; }
    void setTiltAngle(int angle) { myTiltAngle = angle; }
    // The editor's own tilt (the spine close-up): shown while not zero.
    void setUserTilt(int angle)
    {
        myTiltAngle = angle;
        myTilted = angle % 360 != 0;
    }
    int tiltAngle() const { return myTiltAngle; }
    bool isSpotColorAllowed() const { return mySpotColorAllowed; }
    void setSpotColorAllowed(bool allowed) { mySpotColorAllowed = allowed; }
    bool isSpotColorOnly() const { return mySpotColorOnly; }
    // Allowed here and the product has a spot colour.
    bool hasSpotColor() const;
    // The double page of the cover (a page of type 1).
    bool isCover() const;
    void setSpotColorOnly(bool only) { mySpotColorOnly = only; }
    // The product's article; the null article without product.
    KXArticle article() const;
    // A double page without pages.
    bool isEmpty() const { return myPages.isEmpty(); }
    // Which content the double page takes.
    bool masksAllowed() const { return myMasksAllowed; }
    bool clipartsAllowed() const { return myClipartsAllowed; }
    bool backgroundsAllowed() const { return myBackgroundsAllowed; }
    void setContentAllowed(bool masks, bool cliparts, bool backgrounds);
    // The second page of a regular advent calendar keeps the first page's layout.
    bool layoutsAreForbiddenBecauseThisIsTheSecondPageOfARegularAdventcalendar() const { return myLayoutsForbidden; }
    void setLayoutsForbidden(bool forbidden) { myLayoutsForbidden = forbidden; }
    // The double page drawn to fill an image of the size: white pages, and
    // their areas as rectangles in the area's custom colour (grey without
    // one). The rendering rule (what to draw) makes no difference here.
    QImage renderIntoImage(const QSize& size, int renderingRule) const;
    // One page of the double page, drawn into an image of the size.
    QImage renderPageIntoImage(const QSize& size, const KXPage* page, int renderingRule) const;
    // The rendering rule of the last render asked of the double page.
    int lastRenderingRule() const { return myLastRenderingRule; }
    // The double page drawn into the painter, fitted into the target
    // keeping its proportions (KXSceneRenderer::renderInto).
    void render(QPainter* painter, const QRectF& target) const;
    // While a proof of the double page is drawn it is drawn as it prints,
    // without the editor's own marks; editing draws them again.
    void prepareForPdfRendering() { myPdfRendering = true; }
    void prepareForEditorRendering() { myPdfRendering = false; }
    bool isPreparedForPdfRendering() const { return myPdfRendering; }

    // The tilt in which the double page is shown.
    KXAngle tilt() const { return KXAngle(myTiltAngle); }
    // The double page's rectangle in its own coordinates.
    QRectF sceneRect() const { return QRectF(QPointF(0, 0), QSizeF(usableSize())); }
    // Pages side by side (true) or one above the other.
    bool isHorizontal() const { return myHorizontal; }
    void setHorizontal(bool horizontal) { myHorizontal = horizontal; }
    // The scale the double page was drawn at last (1 is 100 per cent); a
    // canvas showing it sets it.
    double scale() const { return myScale; }
    void setScale(double scale) { myScale = scale; }
    // The spine between the pages (empty without spine) and the rectangle
    // within which content is safe from the cut; both with inclusive edges.
    QRect spineRect() const { return mySpineRect; }
    void setSpineRect(const QRect& rect) { mySpineRect = rect; }
    QRect safeOutRect() const;
    void setSafeOutRect(const QRect& rect) { mySafeOutRect = rect; }
    // One of the double page's pages as a PDF file of the page's size (page
    // units are tenths of a millimetre). Two rendering rules draw one layer
    // of the page for production, in vectors with its texts as text:
    // PAGE_TEXTS_RULE its text areas and its page number, SPOT_COLOR_RULE
    // the areas printed in the spot colour. Every other rule draws the page
    // as the canvas shows it. False when the file cannot be written.
    bool renderPageAsPDF(const QString& fileName, const KXPage* page, int renderingRule) const;
    static const int PAGE_TEXTS_RULE = 12738944;
    static const int SPOT_COLOR_RULE = 12824960;
    // Where the page lies: 1 left, 3 right (side by side), 4 top, 6 bottom.
    int scenePageAlignment(const KXPage* page) const;
    // How far the second page lies from the first one.
    QPointF offsetBetween(const KXPage* from, const KXPage* to) const;
    // Moves areas on the canvas; created on first use, owned by the double page.
    KXGraphicsAdorner* graphicsAdorner();
    bool hasLockedPages() const;
    QList<KXPage*> usableAndUnlockedPages() const;
    KXPage* firstUsableAndUnlockedPage() const;
    // Areas of one of the kinds with the content status (1 empty, 2 filled).
    bool hasArea(int typeMask, int contentStatus) const;
    // The double page was built from a design template.
    bool containsDesignTemplate() const { return myDesignTemplate; }
    void setContainsDesignTemplate(bool contains) { myDesignTemplate = contains; }

    // The first page that takes an area of one of the kinds; locked pages
    // take none.
    KXPage* firstPageThatCanCreateArea(int areaTypeMask) const;
    // The part of the page inside its safety margins, in page units.
    QRectF usablePageRect(const KXPage* page) const;
    bool hasUsableAndUnlockedLeftPage() const;
    bool hasUsableAndUnlockedRightPage() const;
    bool containsPage(const KXPage* page) const;
    // An area of the kinds can be put on a designable page; every kind by default.
    bool canCreateArea(int areaTypeMask) const;
    void setCreatableAreaTypes(int areaTypeMask) { myCreatableAreaTypes = areaTypeMask; }
    // A background that comes with the product and cannot be replaced.
    bool hasFixedBackground() const { return myFixedBackground; }
    void setFixedBackground(bool fixed) { myFixedBackground = fixed; }
    // Theme content placed on the double page, by template layer (mask): set
    // for the double page, or areas of its pages on such a layer. And
    // whether a design style or a book template shapes it.
    bool hasThemeContent(int templateLayerMask) const;
    void setThemeContentLayers(int templateLayerMask) { myThemeContentLayers = templateLayerMask; }
    // A page of the double page carries a design style that brings no
    // pages of its own (hasStyle), or a book template (hasBookTemplate);
    // the setters mark it without a style on the pages.
    bool hasStyle() const;
    void setHasStyle(bool style) { myStyle = style; }
    bool hasBookTemplate() const;
    // The design style of the first page that has one (invalid when none).
    KXDesignElementID styleId() const;
    bool containsStyleTemplate() const { return styleId().isValid(); }
    // The style brings no design elements of its own, only its layout rules:
    // nothing else fits to it.
    bool containsBasicStyle() const;
    void setHasBookTemplate(bool bookTemplate) { myBookTemplate = bookTemplate; }
    // Only a double page with a tilt angle can be shown tilted.
    bool canToggleTilt() const { return myTiltAngle != 0; }

private:
    QList<KXPage*> myPages;
    bool myTilted = false;
    bool myRotationApplied = false;
    int myTiltAngle = 0;
    bool myPdfRendering = false;
    bool mySpotColorAllowed = false;
    bool mySpotColorOnly = false;
    bool myMasksAllowed = true;
    bool myClipartsAllowed = true;
    bool myBackgroundsAllowed = true;
    bool myLayoutsForbidden = false;
    bool myHorizontal = true;
    double myScale = 1.0;
    QRect mySpineRect;
    QRect mySafeOutRect;
    KXGraphicsAdorner* myAdorner = nullptr;
    bool myDesignTemplate = false;
    int myCreatableAreaTypes = ~0;
    bool myFixedBackground = false;
    int myThemeContentLayers = 0;
    bool myStyle = false;
    bool myBookTemplate = false;
    mutable int myLastRenderingRule = 0;
};
