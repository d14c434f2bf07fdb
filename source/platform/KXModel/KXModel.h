#pragma once

#include "KXModelAddOnList.h"
#include "KXConfiguredTemplate.h"
#include "KXArticle.h"
#include "KXArticleVariants.h"
#include "KXAreaType.h"
#include "KXConfiguredArticle.h"
#include "KXModelConversionResult.h"
#include "KXCheckModelResult.h"
#include "KXDesignElementID.h"
#include "KXFoto.h"
#include "KXJigKey.h"
#include "KXJigType.h"
#include "KXLocrMapConfig.h"
#include "KXPageList.h"
#include "KXPageNumberConfig.h"
#include "KXPhotoFunPosition.h"
#include "KXProjectIdentifier.h"
#include "KXRange.h"
#include "KXPageType.h"
#include "KXSpotColor.h"
#include "KXTextFormat.h"
#include "KXThematicCategorySet.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <memory>
#include <QObject>
#include <QPoint>
#include <QPointer>

class KXAreaAbstract;
class KXAreaFotoAbstract;
class KXDecorationClipart;
class KXDecorationMask;
class QMimeData;
class KXFotoSafeContainer;
class QGraphicsSceneContextMenuEvent;
class KXPage;
class KXResponsiveWait;
class KXScene;
class KXUndoController;

// A designed product: its article, title and double pages. It owns its
// double pages. KXModelSaver and KXModelLoadController write and read it.
class KXModel : public QObject
{
    Q_OBJECT

public:
    explicit KXModel(QObject* parent = nullptr);
    ~KXModel() override;

    int articleId() const { return myArticleId; }
    void setArticleId(int articleId) { myArticleId = articleId; }
    KXArticle article() const { return KXArticle::createFromArticleId(myArticleId); }
    virtual void setArticle(const KXArticle& article, bool keepScenes);
    KXArticleClass articleClass() const { return article().articleClass(); }
    bool hasArticleClass(const KXArticleClass& mask) const { return articleClass().intersects(mask); }

    KXSpotColor spotColor() const { return mySpotColor; }
    // Not recorded (KXUndoCommandSetSpotColor records it); a change may
    // change the price.
    void setSpotColor(const KXSpotColor& color);
    // The pages of the double pages that allow a spot colour.
    KXPageList pagesWithSpotColorAllowed() const;
    // The product has a spot colour and a double page that shows it.
    bool hasVisibleSpotColor() const { return mySpotColor.isValid() && !pagesWithSpotColorAllowed().isEmpty(); }
    // Text areas print in the product's spot colour.
    void activateSpotColorOnTextAreas() { mySpotColorOnTexts = mySpotColor.isValid(); }
    bool spotColorOnTextAreas() const { return mySpotColorOnTexts; }
    // While an order is made from the product its pages are drawn as they
    // print, without the editor's own marks (spelling); editing draws them again.
    void prepareForPdfRendering() { myPdfRendering = true; }
    void prepareForEditorRendering() { myPdfRendering = false; }
    bool isPreparedForPdfRendering() const { return myPdfRendering; }
    KXArticleVariants productVariant() const { return myVariant; }
    virtual void setProductVariant(const KXArticleVariants& variant, bool keepTemplates, bool silently);
    // Whether a template on the pages is made for another value of one of
    // the variant's keys (a gift design made for another colour).
    bool containsNotAllowedTemplates(const KXArticleVariants& variant) const;
    // The add-on articles chosen with the product, with their variants.
    KXModelAddOnList addOns() const { return myAddOns; }
    KXModelAddOnList& addOnsRef() { return myAddOns; }
    // The add-on of the price class; the null article without one.
    KXArticle addOn(const KXPriceClass& priceClass) const;
    // With compareVariants the chosen variants must be equal too.
    bool hasAddOn(const KXArticle& article, bool compareVariants) const;
    // Adding an add-on the product has replaces it (its variants change).
    virtual void addAddOnArticle(const KXArticle& addOn);
    virtual void removeAddOnArticle(const KXArticle& addOn);
    void removeAddOn(const KXArticleClass& articleClass);
    // The price class of the spot-colour add-on the product is printed
    // with; none without a spot colour its article offers.
    KXPriceClass usedSpotColorAddOn() const;
    KXDesignElementID designElement() const { return myDesignElement; }
    QString designColor() const { return myDesignColor; }
    void applyDesignElementId(const KXDesignElementID& id, const QString& color);
    QList<KXScene*> allScenes() const { return myScenes; }
    // Whether a photo area of any page shows a video.
    bool containsVideos() const;
    // Videos of products that allow QR codes print as QR codes.
    bool qrCodeAllowed() const { return myQrCodeAllowed; }
    // The price class of the add-on that videos (their QR codes) cost.
    // None for products that cannot link videos.
    KXPriceClass videoPriceClass() const
    {
        return myQrCodeAllowed ? KXPriceClass(QStringLiteral("video")) : KXPriceClass();
    }
    // Where the product's photo copies and video conversions go; made on first use.
    KXFotoSafeContainer* safeContainer() const;
    void setQrCodeAllowed(bool allowed) { myQrCodeAllowed = allowed; }
    bool geoMapsAllowed() const { return myGeoMapsAllowed; }
    void setGeoMapsAllowed(bool allowed) { myGeoMapsAllowed = allowed; }
    int sceneNumber(const KXScene* scene) const { return myScenes.indexOf(const_cast<KXScene*>(scene)); }
    // A product with a cover starts on its first inner double page.
    bool hasCover() const;
    KXScene* editorStartScene() const;
    int editorStartSceneIndex() const;
    // Products made of cards show their cards and the sub-pages of one card.
    virtual bool useTwoStoryBoards() const { return false; }
    virtual int subPagesPerCard() const { return 1; }
    // Products whose pages cannot all be shown at once.
    virtual bool forbidsFullStoryboard() const { return false; }
    // The kinds of content the left dock offers for a double page.
    virtual KXJigType enabledSubtabs(KXScene* scene) const;
    KXScene* firstScene() const { return myScenes.isEmpty() ? nullptr : myScenes.first(); }
    // Marks the product as changed (unsaved); its price may have changed too.
    virtual void setChanged();
    // Called once a new product is set up for the editor, and once a
    // product read from a file is in the editor: either has nothing to
    // save until the user changes it (a restored copy is marked changed
    // afterwards).
    virtual void newProductComplete() { setModified(false); }
    virtual void productLoaded() { setModified(false); }
    // The product's undo history, created on first use.
    KXUndoController* undoController();
    QString title() const { return myTitle; }
    // With `asTheUserNamedIt`, the name the user knows the project by: the
    // name it was saved under, else its own title unless that only repeats
    // the article's name (then empty).
    QString title(bool asTheUserNamedIt) const;
    void setTitle(const QString& title);
    QString projectId() const { return myProjectId; }
    void setProjectId(const QString& projectId) { myProjectId = projectId; }
    KXProjectIdentifier projectIdentifier() const { return KXProjectIdentifier(myProjectId); }
    void setProjectIdentifier(const KXProjectIdentifier& id) { myProjectId = id.projectID(); }
    // The partner project produced together with this one (a photo book
    // names its slipcase, the slipcase its book); invalid without one.
    KXProjectIdentifier bundledProjectIdentifier() const { return KXProjectIdentifier(myBundledProjectId); }
    // The partner's model may be null (a partner not loaded); an invalid id
    // ends the link.
    virtual void setBundledProjectIdentifier(const KXProjectIdentifier& id, const KXModel* partner);
    void removeBundledProjectIdentifier() { setBundledProjectIdentifier(KXProjectIdentifier(), nullptr); }
    // Whether the product is made together with a partner project, and
    // whether it cannot be ordered without it.
    virtual bool belongsToBundle() const { return bundledProjectIdentifier().isValid(); }
    virtual bool bundledProjectRequired() const { return false; }
    // Makes the product one of the configured article, keeping the double
    // page shown (when it survives); silently asks nothing of the user.
    virtual KXModelConversionResult convertTo(const KXConfiguredArticle& target, KXScene* keptScene, bool silently);
    QList<KXScene*> scenes() const { return myScenes; }
    KXScene* addScene();
    // Undoable inside a macro: a double page like the last one at the end,
    // or the last double page off.
    void appendDoublePage();
    void removeLastScene();
    // The project file the product was loaded from or saved to.
    QString file() const { return myFile; }
    void setFile(const QString& file);
    // The window's caption for the product: the project's name (its file,
    // or its bundle folder, without extension) with the product's title in
    // brackets; the title alone while the product has no file.
    QString windowTitle() const;
    // The name the user gave the project: its file's (or bundle folder's)
    // name without extension; the title while the product has no file.
    QString projectName() const;
    bool isModified() const { return myModified; }
    // Saving clears the mark; the product then announces that it is clean.
    void setModified(bool modified);
    // Empties what the product derives from its content; the pages and
    // their areas are left to the caller's undoable removal.
    virtual void reset() {}
    // A product that was given up (closed without saving) is not restored.
    void setHasBeenAbandoned(bool abandoned) { myAbandoned = abandoned; }
    bool hasBeenAbandoned() const { return myAbandoned; }
    bool isAssistantRunning() const { return myAssistantRunning; }
    // Writes how full the product is (double pages, areas) to the log.
    void logFillLevel() const;
    // One double page needs no storyboard to move between pages.
    bool needsStoryboard() const { return myScenes.size() > 1; }
    // All pages of all double pages, in order.
    KXPageList pages() const;
    // The page at its place among all pages (counted from 0); null outside.
    KXPage* pageAtIndex(int index) const { return pages().value(index); }
    // The page's KXPageAlignment in the product; by default its place in its
    // double page (KXPage::pageAlignment).
    virtual int pageAlignment(const KXPage* page) const;
    // The place of the double page's first page among all pages; -1 for a
    // double page of another product.
    int indexOfFirstPageOfScene(const KXScene* scene) const;
    // The photos of the areas of the kinds (KXAreaType mask), each once, in
    // page order; with the photo-background kind also the pages' background
    // photos.
    KXFotoList fotos(int areaTypeMask) const;
    // The same, the window answering between pages (a product may hold a
    // hundred thousand photos).
    KXFotoList fotos(int areaTypeMask, KXResponsiveWait* wait) const;
    // The areas of the kinds (KXAreaType mask) on all pages, in page order.
    KXAreaAbstractList allVisibleAreas(int areaTypeMask) const { return pages().areas(areaTypeMask); }
    // The templates the pages were designed with (layouts, frames and
    // their glasses), once per page that uses them; the price of a product
    // counts each use.
    QList<KXConfiguredTemplate> allTemplates() const;
    // Name-value pairs that describe the product to production.
    virtual QMap<QString, QString> propertyMap() const;
    // The photo area (either kind) with the number; null when there is none.
    KXAreaAbstract* findFotoAreaWithId(uint areaId) const;
    // KXPageNamingStyle of card products (0x800 Skat and poker, 0x10000
    // Doppelkopf, 0x2000 quartet, 0x4000 numbered).
    int pageNamingStyle() const { return myPageNamingStyle; }
    // Undoable inside a macro.
    void setPageNamingStyle(int style);
    // A product made of several parts (panels) whose double pages each
    // show every part; a page's part is its offset in the vario product.
    bool isVarioProduct() const { return myVarioProduct; }
    void setVarioProduct(bool vario) { myVarioProduct = vario; }
    // Page types of the cover pages; they carry no page number.
    static const int COVER_PAGE_TYPES = 0x3E1;
    // All pages of the product, cover pages included.
    int pageCount() const;
    // The pages the product is sold by: all but the cover pages.
    virtual int numberedPageCount() const { return rangeOfAllNormalPages().countElements(); }
    // The cover pages as a range of page numbers: they have none, so the
    // range ends with -1.
    KXIntRange rangeOfCoverPages() const { return KXIntRange(0, -1); }
    // The page numbers of all pages that are not cover pages.
    KXIntRange rangeOfAllNormalPages() const;
    // The spot colour of the product's background template (none when it has none).
    KXSpotColor backgroundTemplateSpotColor() const { return myBackgroundSpotColor; }
    void setBackgroundTemplateSpotColor(const KXSpotColor& color) { myBackgroundSpotColor = color; }
    // The bounds the article sets on the number of pages (a maximum of 0
    // sets none).
    int minPages() const { return myMinPages; }
    int maxPages() const { return myMaxPages; }
    void setPageBounds(int minPages, int maxPages);
    bool canAddFurtherPages() const { return myMaxPages <= 0 || pageCount() < myMaxPages; }
    KXPage* lastPageOfType(int pageTypeMask) const;
    // The first page of one of the types: the front cover for cover types.
    KXPage* frontCoverPage(int pageTypeMask) const;
    // The spine, when it is of one of the types; null without a spine.
    virtual KXPage* spinePage(int pageTypeMask) const;
    // No page holds an area with content.
    bool hasOnlyEmptyPages() const;
    // Draws every page anew (after changes the pages did not announce).
    void repaintEverything() { emit modelChanged(); }
    // The book assistant was started on the product, so many times in this run.
    void recordAssistantStart() { ++myAssistantStarts; }
    int assistantStarts() const { return myAssistantStarts; }
    // Where a double page is duplicated to: the first empty double page after it (of card
    // products the front of the first empty card); none when there is none.
    KXScene* findSceneDuplicationTarget(const KXScene* scene) const;
    // Pages are added and removed in chunks of this many numbered pages.
    int pageIncrement() const { return myPageIncrement; }
    void setPageIncrement(int increment) { myPageIncrement = increment; }
    KXScene* sceneAt(int index) const { return myScenes.value(index); }
    KXScene* nextScene(const KXScene* scene) const { return sceneAt(sceneNumber(scene) + 1); }
    // Of products made of cards: the first sub-page of every card (its
    // front), and all its other sub-pages.
    QList<KXScene*> findAllFrontScenes() const;
    QList<KXScene*> findAllRearScenes() const;
    // Puts the double page at the index, not recorded: for undo commands,
    // which keep the old place themselves.
    void relocateScene(KXScene* scene, int index);
    // The title area of the cover and the spine's text area (on a page of one of the types); none without.
    KXAreaAbstract* titleArea() const;
    void setTitleArea(KXAreaAbstract* area);
    KXAreaAbstract* spineArea(int pageTypeMask) const;
    void setSpineArea(KXAreaAbstract* area);
    // A product with a spine page (a bound book) may show the maker's logo
    // on it, as a spine logo area. Switching the logo is undoable inside a
    // macro of the product: off takes the logo area off the spine, on puts
    // one there.
    bool hasSpine() const;
    bool hasSpineLogo() const;
    void setSpineLogo(bool on);
    // The book assistant can make this product.
    bool hasAssistant() const { return myHasAssistant; }
    void setHasAssistant(bool has) { myHasAssistant = has; }
    // The 3D surroundings of the product can be switched off.
    bool surroundingCanBeHiddenByUser() const { return mySurroundingHideable; }
    void setSurroundingCanBeHiddenByUser(bool can) { mySurroundingHideable = can; }
    // Spot colour can be chosen for the product.
    bool spotColorFeatureAvailable() const { return mySpotColorFeature; }
    // Every double page allows a spot colour when the product has the feature.
    void setSpotColorFeatureAvailable(bool available);
    // The spot colours the product can be given (none without the feature); with
    // printable false only those the printer has in stock today.
    QList<KXSpotColor> allowedSpotColors(bool printable) const;
    // The spot-colour categories whose design elements may not go on pages
    // of the type (forDesignElements: for cliparts, masks and the like rather
    // than whole designs): for design elements, the foils the article does
    // not name when it names any, alike on every page type.
    KXThematicCategorySet prohibitedSpotColors(const KXPageType& pageType, bool forDesignElements) const;
    // Pages are added and removed in chunks of two at the end of the book.
    QString addPageChunkToolTip() const;
    QString removePageChunkToolTip() const;
    // The product's id in the cloud store; empty while it has none.
    QString externalProjectId() const { return myExternalProjectId; }
    void setExternalProjectId(const QString& id) { myExternalProjectId = id; }
    // Page numbers: photo books may print them on their normal pages, at
    // least pageNumberMinimumMargin() millimetres from the page edges.
    virtual bool pageNumberingAllowed() const { return hasArticleClass(1) && !myPageNumbersForbidden; }
    void setPageNumbersForbidden(bool forbidden) { myPageNumbersForbidden = forbidden; }
    int pageNumberMinimumMargin() const { return 5; }
    KXPageNumberConfig pageNumberConfig() const { return myPageNumberConfig; }
    // Through KXUndoCommandSetPageNumbering; announces pageNumberingChanged().
    void applyPageNumberConfig(const KXPageNumberConfig& config);
    // The first month a calendar shows (invalid for other products); the
    // undoable change is KXUndoCommandFunModelSetDate.
    virtual QDate startDate() const { return myStartDate; }
    void setStartDate(const QDate& date) { myStartDate = date; }
    // The design elements the product uses (cliparts, masks, styles, its
    // design), for the recycle bin that must not delete them.
    KXJigKeySet collectAllJigs() const;
    // Pages from the front up to the last page with content.
    int countUsedPagesFromFront() const;
    // A click outside text editing: the spine page is shown upright again.
    void sendRequestToRestoreSpinePageOrientation();

    // ---- checks before the editor is left
    // The article's page bounds hold; a damaged project file may break them.
    virtual bool hasPossibleNumberOfPages() const;
    // Numbered pages at the end, in whole double pages without content and
    // whole page chunks, that can go without breaking the article's minimum;
    // none of a calendar, whose sheets are its cover and its months.
    int countEmptyRemovablePages() const;
    // Empty photo areas go behind the other areas of their page. They print
    // nothing, so the product does not change by it.
    void moveEmptyFotosToBack();
    // The product's own check before it goes into the cart.
    virtual KXCheckModelResult checkModel() const;
    // Legacy map areas of the pages get map data that is still offered;
    // the plain product draws none.
    virtual void handleOutOfDateLocrMaps(const QSet<int>& pageNumbers) { Q_UNUSED(pageNumbers) }
    KXPage* firstPageOfType(int pageTypeMask) const;
    // The page n pages behind the page (all pages count); none past the end.
    KXPage* nPagesBehind(KXPage* page, int n) const;
    // A product of a known article, or one that was saved under a name of
    // the user's choice (the save-as marks it).
    bool isValid() const { return myMarkedValid || article().isValid(); }
    void markValid(bool valid) { myMarkedValid = valid; }
    bool isMarkedValid() const { return myMarkedValid; }
    QString orderTxtName() const { return article().orderTxtName(); }
    // The short description of the product the editor's bottom line shows.
    virtual QString productDescription() const { return article().editorName(); }
    // Frees the disk space of the product's safe region that it no longer
    // needs: copies there that no area of the product shows any more.
    void cleanupSafeRegions();
    // The text set on the spine: a text on a spine page, or the cover's
    // text of the spine role (KXAreaText text type 32).
    bool isSpineText(const KXAreaAbstract* area) const;
    static const int SPINE_TEXT_TYPE = 32;

public slots:
    // The photo book assistant works on the product; its changes are its own.
    void setAssistantRunningState(bool running) { myAssistantRunning = running; }
    // Called for every logged line; the plain product keeps no record of it.
    virtual void somethingHappened() {}

signals:
    void windowTitleChanged(const QString& title);
    void modelAboutToBeReset();
    void modelReset();
    void sceneMoved(KXScene* scene);
    void modelChanged();
    // The storyboard and the views of the product draw the double page
    // anew (null: every double page).
    void updateStoryBoard(KXScene* scene);
    // true after every change, false when the product was saved.
    void modelIsDirty(bool isDirty);
    // What the product is charged for may have changed: emitted by every
    // change (setChanged) and by a new spot colour.
    void priceMayHaveChanged();
    // A page's design style changed (also by undo): what the panes offer
    // as fitting the style may change.
    void checkDesignElementFittingToStyle();
    void pageNumberingChanged();
    // Content with these spot colours went into the product; the editor decides.
    void pleaseHandleRecommendedSpotColorsChanged(const QList<KXSpotColor>& colors);
    // A conversion left content that does not suit the new article: a
    // headline and a text for the user (both empty: nothing to say).
    void convertionCompatibilityNotified(const QString& headline, const QString& text);
    // The canvas showing the product asks for its context menu.
    void contextMenuRequested(QGraphicsSceneContextMenuEvent* event);
    // The spine text is edited (true) or no longer (false): the editor
    // shows it readably or goes back.
    void pleaseZoomSpineText(bool zoomIn);
    void pleaseRestoreSpinePageOrientation();
    // The format of the marked part of a text being edited, with the font
    // sizes it spans and its smallest line height.
    void textFormatChanged(const KXTextFormat& format, const KXIntRange& fontSizeRange, int minLineHeight);
    // A design style is about to be applied to pages of the product.
    void applyingStyleAboutToStart();
    // The user moved, resized or turned areas of the product on the canvas.
    void fireAreaActionPerformed();

    // The design's base colour was asked for on the canvas (a double click
    // on a design element that carries it): the editor offers its colours
    // at the screen position.
    void customColorConfigRequested(const QPoint& theScreenPosition);

    // Asked of the product by the canvas showing it; the editor carries
    // them out. A double click on an area asks for its content's editing.
    void editContentRequested(KXAreaAbstract* theArea);
    // Photos dropped on a map: the editor offers what they can become there.
    void menuForDragDropEventRequestet(KXAreaAbstract* theTargetArea, const KXFotoList& theFotos,
                                       const KXPhotoFunPosition& thePosition, const QPoint& theMousePosition,
                                       bool comesFromOutside);
    // Areas that were put into the product last (a paste), to be selected.
    void notifyNewAreasAdded(const KXAreaAbstractList& theAreas);
    void pleaseHandleFotoListDropEventOnArea(KXAreaFotoAbstract* theArea, const KXFotoList& theFotos);
    void pleaseHandleFotoListDropEventOnPage(const KXPhotoFunPosition& thePosition, const KXFotoList& theFotos);
    void pleaseHandleTemplateListDropEventOnPage(const KXPhotoFunPosition& thePosition,
                                                 const KXTemplateList& theTemplates);
    void pleaseHandleClipartDropEventOnPage(const KXPhotoFunPosition& thePosition, KXDecorationClipart* theClipart,
                                            const KXSpotColor& theSpotColor);
    void pleaseHandleMaskDropEventOnArea(KXAreaAbstract* theArea, KXDecorationMask* theMask,
                                         const KXSpotColor& theSpotColor);
    // Anything else dropped on a page of the product.
    void pleaseDropMimeData(const QMimeData* theMimeData, const KXPhotoFunPosition& thePosition,
                            bool comesFromOutside);
    void pleaseCreateArea(KXAreaType theAreaType, const KXPhotoFunPosition& thePosition, const QString& theText,
                          const KXLocrMapConfig& theLocrMapConfig, KXScene* theTargetScene);

private:
    void notifyFrameCompatibility(const QSizeF& oldFormat);

    int myArticleId = 0;
    QString myTitle;
    KXPageNumberConfig myPageNumberConfig;
    bool myPageNumbersForbidden = false;
    QString myProjectId;
    QString myBundledProjectId;
    QList<KXScene*> myScenes;
    bool myModified = false;
    bool myAbandoned = false;
    bool myMarkedValid = false;
    bool myAssistantRunning = false;
    int myAssistantStarts = 0;
    bool myQrCodeAllowed = false;
    bool myGeoMapsAllowed = false;
    QString myFile;
    KXSpotColor mySpotColor;
    bool mySpotColorOnTexts = false;
    bool myPdfRendering = false;
    KXArticleVariants myVariant;
    KXModelAddOnList myAddOns;
    KXDesignElementID myDesignElement;
    QString myDesignColor;
    KXUndoController* myUndoController = nullptr;
    int myPageNamingStyle = 0x4000;
    bool myVarioProduct = false;
    KXSpotColor myBackgroundSpotColor;
    int myMinPages = 0;
    int myMaxPages = 0;
    int myPageIncrement = 2;
    mutable std::unique_ptr<KXFotoSafeContainer> mySafeContainer;
    void insertScene(KXScene* scene);
    void takeScene(KXScene* scene);
    QPointer<KXAreaAbstract> myTitleArea;
    QPointer<KXAreaAbstract> mySpineArea;
    bool myHasAssistant = true;
    bool mySurroundingHideable = false;
    bool mySpotColorFeature = false;
    QString myExternalProjectId;
    QDate myStartDate;
};
