#pragma once

#include "KXAngle.h"
#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXAreaDecorationPart.h"
#include "KXController.h"
#include "KXDecision.h"
#include "KXDesignStyle.h"
#include "KXFoto.h"
#include "KXJigType.h"
#include "KXModel.h"
#include "KXMoney.h"
#include "KXProgramModeID.h"
#include "KXProject.h"
#include "KXRange.h"
#include "KXSingleton.h"
#include "KXSpotColor.h"
#include "KXStoryboardLocation.h"
#include "KXTabWidgetType.h"

#include <QHash>
#include <QPair>
#include <QMetaMethod>
#include <QPointer>
#include <QTimeLine>
#include <functional>
#include <memory>
#include <optional>

class KXActionStateController;
class KXContentController;
class KXContentControllerRegistry;
class QAbstractItemModel;
class QItemSelectionModel;
class QAction;
class KXAreaFotoAbstract;
class KXFotoEditPoolItem;
class KXAreaCreationController;
class KXAreaPositionController;
class KXAreaSettingController;
class KXAutoBookController;
class KXAutoLayoutController;
class KXCalendarDesignSelectionController;
class KXBackgroundController;
class KXCutAndPasteController;
class KXDragAndDropController;
class KXGraphicsPagesView;
class KXPage;
class KXUndoController;
class KXDialogController;
class KXPageController;
class KXPageNavigationController;
class KXPageNumberingController;
class KXTemplateController;
class KXScene;
class KXFotoSafeContainer;
class KXMacroModel;
class KXPhotoFunPosition;
class KXUndoCommandAreaSetText;
class KXArticlePriceCalculator;
class KXSpotColorAction;
class KXSpotColorPriceOverlay;
class KXProactiveHelpController;

class QGraphicsSceneContextMenuEvent;
class QMenu;
class QModelIndex;
class KXItemPrintFun;
class KXOrderItem;
class QTimer;

// The editor controller: the product in use and the editor's sub-controllers.
class KXPhotoFunController : public KXController, public KXSingleton<KXPhotoFunController>
{
    Q_OBJECT
    friend class KXSingleton<KXPhotoFunController>;

public:
    // The edited product; a null product (no article, no pages) while none is open.
    KXModel* model() const;
    bool hasProduct() const;
    // Takes the product into the editor, which owns it from now on; none
    // goes back to the null product. The product held before is let go
    // (disconnected; deleted unless it is the same product again).
    virtual void setModel(KXModel* model);
    // Readies the editor for the product when the editor mode is entered.
    void setupEditor();
    // Empties the product (areas and template content off every page) as
    // one undoable step and marks it clean.
    void resetModel();
    void setModelHasBenAbandoned(bool abandoned);

    // The product's connections to the editor, made (true) or removed (false).
    void connectOrDisconnect(KXModel* model, KXPhotoFunController* controller, bool doConnect) const;
    void connectOrDisconnect(KXModel* model, KXPageNavigationController* navigation, bool doConnect) const;
    // The product's drop requests, to the drag-and-drop controller.
    static void connectDrops(KXModel* product, KXDragAndDropController* drops, bool doConnect);
    void connectOrDisconnect(const QObject* sender, const QMetaMethod& signal, const QObject* receiver,
                             const QMetaMethod& method, bool doConnect,
                             Qt::ConnectionType type = Qt::AutoConnection) const;
    void wireModelToController(KXModel* model, KXPhotoFunController* controller) const;
    void unwireModelAndController(KXModel* model, KXPhotoFunController* controller) const;
    KXGraphicsPagesView* graphicsPagesView() const;
    KXAreaAbstract* activeArea() const;
    KXPage* activePage() const;
    KXAreaAbstractList selectedAreas() const;
    QList<KXPage*> visiblePages() const;
    KXUndoController* currentUndoController() const;
    KXArticle article() const { return model()->article(); }
    KXArticleClass articleClass() const { return model()->articleClass(); }
    bool isCurrentArticleClass(const KXArticleClass& articleClass) const
    {
        return article().hasArticleClass(articleClass);
    }
    KXScene* coverScene() const { return model()->editorStartScene(); }
    KXContentControllerRegistry* controllerRegistry() const;
    // The photo safe container of the project (none without a product).
    KXFotoSafeContainer* safeContainer() const;
    bool selectedAreaIsSpineArea() const;
    // The user confirmed quitting the assistant.
    bool isAssistantQuitUserConfirmed() const;
    // Text, a layout template or photos on the application clipboard.
    static bool clipboardHasPasteableContent();
    // Every key of the first hash has the same value in the second (a
    // missing key counts as an empty value); keys only in the second do
    // not count.
    template <class K, class V>
    static bool areValuesEqual(const QHash<K, V>& first, const QHash<K, V>& second)
    {
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            if (second.value(it.key()) != it.value())
                return false;
        return true;
    }
    bool checkLeaveCondition(KXProgramModeAbstract* newMode) override;
    void clipboardContentChanged(QClipboard::Mode mode) override;
    void clipboardCut() override;
    void clipboardCopy() override;
    void clipboardPaste() override;
    void prepareModus() override;
    // Delete: the same as clearOrDeleteAreas().
    void removeCurrentlySelected() override;
    // Photos to add: into the photo areas of the pages in view, or like a
    // drop on the current double page. The assistant keeps its own photos.
    void addFotos(const KXFotoList& list) override;
    // The first selected area of the type, else the first of the current
    // double page; none without.
    KXAreaAbstract* guessTargetArea(int areaType) const;
    // Runs the macro and takes the areas off their pages, as one undo step.
    void removeAreas(KXMacroModel* macro, const KXAreaAbstractList& areas);
    void clearHighlightedSwapArea();
    void undo() override;
    void redo() override;
    KXScene* currentScene() const;
    KXProject* project() const override;
    KXFotoSafeContainer* currentSafeContainer() const override;
    KXActionStateController* actionStateController() const { return myActionStateController; }
    KXAreaPositionController* areaPositionController() const { return myAreaPositionController; }
    KXBackgroundController* backgroundController() const { return myBackgroundController; }
    KXDialogController* dialogController() const { return myDialogController; }
    KXAreaCreationController* areaCreationController() const { return myAreaCreationController; }
    KXDragAndDropController* dragAndDropController() const { return myDragAndDropController; }
    KXCutAndPasteController* cutAndPasteController() const { return myCutAndPasteController; }
    KXAreaSettingController* areaSettingController() const { return myAreaSettingController; }
    KXAutoLayoutController* autoLayoutController() const { return myAutoLayoutController; }
    KXPageNavigationController* pageNavigationController() const { return myPageNavigation; }
    KXPageController* pageController() const { return myPageController; }
    KXPageNumberingController* pageNumberingController() const { return myPageNumberingController; }
    KXTemplateController* templateController() const { return myTemplateController; }
    KXAutoBookController* autoBookController() const { return myAutoBookController; }
    // The double page the editor starts with is tilted by this angle.
    void setInitialTilt(const KXAngle& angle);
    // Offers the tour through the editor to a first-time user, unless an
    // assistant runs (the book's or the calendar design selection) or the
    // book assistant was started from the editor just now.
    void showTakeATour();
    // The calendar design selection, made on first use; it lives as long as
    // the program.
    KXCalendarDesignSelectionController* calendarDesignSelectionController();

    // A sub-controller by its object name ("areaPositionController", ...);
    // none while that part of the editor is not built.
    QObject* subController(const char* name) const;
    int lastRaisedTabType() const { return myLastRaisedTabType; }
    void setLastRaisedTabType(int tabType) { myLastRaisedTabType = tabType; }

    // Spine texts waiting to be copied from the title; the editor takes
    // them over. Nothing in the editor makes them yet.
    void addPendingSpineTextCommand(KXUndoCommandAreaSetText* command);
    int pendingSpineTextCommands() const { return myPendingSpineTextCommands.size(); }

    // The assistant keeps whether it runs; the editor passes it on.
    bool isAssistantRunning() const;
    void startAssistantFromEditor();
    void selectAllAreas();
    void restoreUIStatesForSelectedObjects();

public slots:
    // Clears or deletes the selected areas; with nothing selected, takes the
    // theme content off the pages in view. The assistant keeps its photos.
    void clearOrDeleteAreas();
    // Takes the photos out of the selected photo areas, which stay empty on
    // the page; one undo step.
    void removeFotosFromAreas();
    // The photos of the two selected photo areas change places, each fitted
    // anew into its new frame; one undo step.
    void swapFotos();
    // Automatic image optimisation on for the selected photos.
    void autoImproveFotos();
    // Remembers the areas the product reported as added last.
    void onAreasAddedNotified(const KXAreaAbstractList& theAreasList);
    void selectLastAddedAreas();
    void handleModelReset();
    // Runs after the mode change was announced; only the editor mode counts.
    void initEditor(KXProgramModeID theProgramMode);
    void setModelDirty(bool isDirty);
    bool isDirty() const { return myDirty; }
    void selectAreas(const KXAreaAbstractList& theAreas);
    // The title texts of the selection are followed for copying to the spine.
    void onSelectedAreasChanged(const KXAreaAbstractList& theAreas);
    void updateGraphicsPagesView();
    void clearUndoStack();
    // Saves the product to its project file; without one, asks for a name.
    bool save();
    // The same, but an existing project file is written in the background
    // (the save action): a failed write is reported when it ends.
    bool saveInBackground();
    bool saveAs();
    void checkUndoState();
    void showPriceList();
    // ---- spot colour
    // Spot colour for the selected texts (on) or off; a hint when a text's font changed with it.
    void enableSpotColor(bool enable);
    // Opens the pop-up of the spot colour action, which the action states own.
    void showSpotColorPopUp();
    // Has the canvas highlight the spot-colour areas, where the double page uses a spot colour.
    void handleAnimateSpotColor(int theDuration) const;
    // The spot-colour menu for the border, clipart colour and decoration pages.
    void openSpotColorMenu();
    // The prices of the colours 1, 4, 2 and 8 into the spot-colour action.
    void updateSpotColorPrices();
    // The colour becomes the product's as one undo step (with the spot
    // colour on for the selected texts when it is a colour).
    void spotColorSelected(const KXSpotColor& theSpotColor);

public:
    bool isSpotColorAllowedHere() const;
    bool isSpotColorEnabledHere() const;
    // Action 335; null without one.
    KXSpotColorAction* spotColorAction() const;
    // The action shows the product's colour and chooses through spotColorSelected.
    void setupSpotColor() const;
    // The colour's price as text; without a calculator one for the product's article.
    QString spotColorPrice(const KXSpotColor& color, const KXArticlePriceCalculator* calculator = nullptr) const;
    void setSpotColorPriceOverlayVisible(bool visible, const KXMoney& price);
    KXSpotColorPriceOverlay* spotColorPriceOverlay() const { return mySpotColorPriceOverlay.get(); }
    // While the assistant runs: the colour's price over it when it differs from the one shown last.
    void showPriceHasChangedPopup(const KXSpotColor& color);
    // spotColorSelected, and the action shows the colour the product took.
    void setSpotColor(const KXSpotColor& color);
    // A request for a colour (none keeps the product's) and the product's recommendations.
    void spotColorChangeRequested(const KXSpotColor& color);
    void spotColorsChangeRequested(const QList<KXSpotColor>& colors);
    // The font family of every text area of the current double page.
    QHash<KXAreaAbstract*, QString> areasFontFamilies() const;
    void notifyFontFamilyMightHaveChanged(const KXSpotColor& color, const QHash<KXAreaAbstract*, QString>& before) const;
    // Gold after another colour on the cover has no gloss: the hint says so.
    void notifySpotColorGloss(const KXSpotColor& color);

public slots:
    // A clipart of the cliparts tab onto the middle of the current double page.
    void addClipart(const QString& designElementId);
    // The canvas's context menu: the one for the selection and the page,
    // with the active area's extra menus.
    void showContextMenu(QGraphicsSceneContextMenuEvent* theEvent);
    // The assistant's photo screen asks for the video information.
    void onRequestVideoAdvertisingDialog();
    // Replaces the photo areas of the page (or of its whole double page) by
    // a collage of the photos, as one undo step.
    void makeCollage(const KXFotoList& fotos, KXPage* page, bool wholeScene);
    // A collage of the photos of the selected areas, on the page that holds
    // them; a selection across the fold lets the user choose the page.
    void makeCollageFromSelectedFotos();
    // The drop menu's replays of the remembered drop.
    void addFotosOnLastDropPosition();
    void addClipartOnLastDropPosition();
    void swapMapAndFoto();
    // Photos dropped on a map: the menu of what to do with them.
    void showMenuForDragDropEvent(KXAreaAbstract* theTargetArea, const KXFotoList& theList,
                                  const KXPhotoFunPosition& thePhotoFunPosition, const QPoint& theMousePosition,
                                  bool theListIsFromOutside);
    // Photos dropped on a double page of the storyboard.
    void handleDropOnStoryboard(const KXFotoList& theFotos, KXScene* theTarget);
    // Searches photos like the one of the active photo area (its original)
    // and shows them in the photos tab.
    void findSimilarImages();

    // ---- layouts and areas of the current double page, each one undo step
    // With nothing selected, every area of the double page is mirrored.
    void mirrorLayoutHorizontally();
    void mirrorLayoutVertically();
    // The other page becomes the mirror image of the copied one.
    void copyLeftLayoutToRight();
    void copyRightLayoutToLeft();
    // Canvases and posters print to the edge without the frame layout.
    void removePhotoFrame();
    void toggleSpineLogo();
    // Red eyes of the photos in the selected areas are corrected in print.
    void removeRedEyes();
    // Action 520 stays on only while the spine says what the title says.
    void onAreaContentChanged(KXAreaAbstract* theArea);
    // The arguments of a text document's change: whether the pending
    // spine texts still say the title.
    void onTitleAreaModified(int thePosition, int charsRemoved, int charsAdded);
    // Runs the first pending spine text as one undo step, while the option
    // is on and the title (one line) is shorter than 100 characters.
    void copyTitleContentToSpine();
    // Each page of the current double page as "test<n>.pdf" in the home
    // folder, for checking what is printed; existing files are kept.
    void writeCurrentSceneToPdf();
    // Shows the layout of the active page (or of the active area's page)
    // in the template file format.
    virtual void printLayoutOnActivePage() const;

    // ---- design styles, the left dock's tabs and calendar dates
    // Asks for the page ranges (none for a null style) and applies the style there.
    void applyStylePartially(const KXDesignStyle& theStyle, const KXSpotColor& theSpotColor);
    // One undo step and one usage line, also for no ranges at all.
    void applyStyleToPageRanges(const QList<KXIntRange>& thePageRanges, const KXDesignStyle& theStyle,
                                const KXSpotColor& theSpotColor);
    // Asks for page ranges and takes the current double page's style off them.
    void removeStyle() const;
    void logStyleApply(const QList<KXIntRange>& thePageRanges, const KXDesignStyle& theStyle) const;
    // The usage line of an applied style: the line's %1 to %6 filled in.
    static QString fillStyleLogLine(const QString& line, const QList<KXIntRange>& thePageRanges,
                                    const KXDesignStyle& theStyle, int thePageCount);
    void onDesignStyleDroppedOnStoryBoard(const KXDesignStyle& theDesignStyle, bool isCover,
                                          const KXSpotColor& theSpotColor);
    void onApplyingStyleAboutToStart();
    // Raises the book-templates tab for a book template.
    void showBookTemplatePages(const KXDesignStyle& theStyle) const;
    // Whether the first styled page of the current double page gives its
    // areas the first of the parts.
    bool pageStyleHasAreaDeco(const QList<KXAreaDecorationPart>& theParts) const;
    // The design chooser for a new product, applied to the cover and all pages.
    void startFotoBookTemplateSelectionDialog(const KXSpotColor& theSpotcolor);
    // The chooser's three content controllers (design styles, book
    // templates of both forms), made on first use for the life of the program.
    QList<KXContentController*> designSelectionDialogControllersForMVD() const;
    // Each controller's list model with its jig type and selection model,
    // the product's article set on the controller first.
    QHash<QAbstractItemModel*, QPair<KXJigType, QItemSelectionModel*>> designSelectionDialogModelsForMVD();
    // The first chooser controller of the jig type offers more designs.
    void handleDownloadMoreForDesignSelectionDialog(const KXJigType& theJigType) const;
    // A calendar shows its holidays and its theme pane its template group.
    void setupCalendarModel();
    void scrollToDesignStyle(const KXDesignElementID& theID) const;
    void onAutoBookDefaultStyleApplied(const KXDesignElementID& theId) const;
    void updateLeftSideTabs(bool firstStart);
    void onTabRaise(const KXTabWidgetType& theTabWidgetType);
    void onTabRaiseOnDlpClosed(const KXTabWidgetType& theTabWidgetType);
    // Only the book assistant raises tabs this way.
    void handleRaiseTab(const KXTabWidgetType& theTabWidgetType);
    void raiseComponentsTab(const KXTabWidgetType& theTabWidgetType) const;
    // The active area's photo, clipart or mask, shown in its tab.
    void findFotoOnLeftHandSide();
    void findDesignElementOnLeftSide();
    void findOriginalClipartOnLeftSide();
    // Keeps the day of the current start date, clamped to the new month.
    void setStartMonth(int theMonth, int theYear, bool stickPageContent);

    // ---- the embedded photo editor
    // Follows the photo editor's entering and leaving, and sends videos
    // chosen for it to the area creation.
    void observeFotoEditor();
    // The editor's menus are off while the photo editor is shown.
    void enteringFotoEditor();
    void leavingFotoEditor();
    // A photo edited in the photo editor goes back into its area, found by
    // the item's source location "area:<id>"; other items are not ours.
    void fotoEdited(const KXFotoEditPoolItem& theFoto);
    void addEditedFoto(const KXFoto& foto, KXAreaFotoAbstract* area);
    // Whether the area's photo is to be fitted anew: the edit changed the
    // photo's shape with an effect that can do so.
    bool updatingAspectRatioRecommended(const KXFoto& foto, KXAreaFotoAbstract* area) const;

    // ---- actions, assistant hand-over and the view
    // Wiring made once when the controller is built.
    void wireWithSelectionControllers();
    void connectStyleSelectionControllers();
    void connectAutoBookController();
    void observeDockWidgetManager();
    void observeApplicationController();
    // The extra menus for the canvas's active area.
    QList<QMenu*> createAdditionalContextMenus(QWidget* parent) const;
    void updateTextRelatedActions();
    QAction* action(int actionType) const;
    // Undo history, docks and help follow the assistant's start and end.
    void onAssistantRunning(bool theIsRunning);
    // The assistant started from a split page with a design; no tour skipped afterwards.
    void startAssistantFromSplitPage(const KXDesignElementID& dId);
    // The assistant has left: the window, the tour and the details dock are the editor's again.
    void leavingAssistant();
    // Quits the assistant as if the user cancelled it.
    void leaveAssistant() const;
    // The tour closes in every other program mode.
    void hideTakeATour(KXProgramModeID theMode);
    KXProactiveHelpController* proactiveHelp() const;
    bool skipsNextTour() const { return mySkipNextTour; }
    // A filled photo area selected by the user: help on its decorations.
    void handleProactiveHelpForDecorations();
    void gotoHomePage() const;
    // The calendar design selection was shown or left: the actions follow,
    // and after leaving the tour is offered 2 seconds later.
    void onCalendarAssistantIsRunningChanged();
    // The theme pane shows the calendar's new design, the left dock its tabs.
    void updateLeftSideAfterCalendarDesignChange(const KXConfiguredTemplate& theTemplate);
    void onAreaActionPerformed();
    void onFotosDroppedOffArea();

    // Zoom in per cent, kept around the selection.
    void setEditorZoomFactor(int zoomFactor);
    void onZoomFactorChange(int theZoomFactor);
    void setZoomFactor(double factor);
    int currentZoomFactor() const;
    // The spine close-up: the cover turned so that the spine text reads
    // across, and zoomed until it fills nine tenths of the canvas.
    void zoomSpineText(bool zoomIn);
    void unzoomSpineText();
    // A tilt frame: the start double page's tilt, normalised to [0, 360).
    void onTiltChange(int theTilt);
    void onZoomFinish();
    void onTiltFinish();
    void tiltView();
    bool currentSceneIsOrthogonallyTilted() const;
    void showAdorner(bool visible);
    void hideAdorner();
    void checkIfZoomIsRequired();
    int spineIdealZoomFactor() const;
    int spineWidthInView() const;
    int tiltToShowSpineHorizontal() const;
    void applySpineZoom();
    void applySpineTilt();
    void runTimeLine(QTimeLine* timeLine, QTimeLine::Direction direction);
    bool spineTiltApplied() const { return mySpineTiltApplied; }
    bool spineZoomApplied() const { return mySpineZoomApplied; }
    int zoomBeforeSpineZoom() const { return myZoomBeforeSpineZoom; }
    int spineZoomTarget() const { return mySpineZoomTarget; }
    // Sets and wires the canvas.
    void setGraphicsView(KXGraphicsPagesView* view);
    // The storyboard location in force for the product.
    KXStoryboardLocation effectiveStoryboardLocation() const;
    void onStoryBoardIconDoubleClicked(const QModelIndex& index);
    void pressedAnywhereButNotAnyTextEditingControll();
    void highlightFotoInView(const KXFoto& foto) override;
    void hideStoryboardTemporarily();
    // ---- saving, the cart and conversion
    // Chooses save-as (exactly Shift held, no file yet, a file in the
    // temporary folder) or saving to the product's file; false while a
    // save runs or must wait.
    bool savePhotoFunProduct();
    // Asks for a file and saves there; a new file is a new project id,
    // whose registry entry is cloned from the old one.
    bool savePhotoFunProductAs();
    // Writes the product's own file; the dirty flag and the registry are
    // the caller's.
    bool savePhotoFunProductWhenFileExists();
    // Writes the project file of the bundle partner that lies in the cart.
    bool savePhotoFunBundledProject();
    void uploadProject();
    void updateOnlineProject();
    void downloadProject();
    // The names of the cloud photo store's projects, the open one marked.
    void showOnlineProjects();
    // The product (with its bundle partner) into the cart; false when it
    // or a required partner could not go in.
    bool putCurrentModelIntoCart() const;
    // Opens a copy of the cart's product, converted to the article, as a
    // new project; the product itself and its file stay as they are.
    void editCopy(KXModel* theModel, KXArticle theTargetArticle);
    // The conversion hint: both texts show it, none closes it.
    void notifyConvertionCompatibility(const QString& headline, const QString& text);

public:
    // False while a save must wait: during the zoom animation, which
    // starts the one retry 300 ms later, and while that retry is pending.
    bool canWeSaveNow();
    bool modelFileInTemporaryDirectory() const;
    void updateRegistry(const KXProjectIdentifier& id);
    // A new project is not made inside a bundle folder but beside it.
    static QString fixIfXvbk(const QString& folder);
    // A copy of the product as a new project in the cart folder, with its
    // preview, into the cart; false when the copy could not be written or
    // the cart refused it (nothing of it is left then).
    bool putModelIntoCart(KXModel* product) const;
    void putItemIntoCart(KXItemPrintFun* item) const;
    // The partner already in the cart (never for a photo book); null.
    KXModel* findBundledModelInOrder(KXModel* product) const;
    // The partner read from its file and linked when the two fit; the
    // caller owns it. Null otherwise (a partner that does not fit unlinks).
    KXModel* loadBundledModel(KXModel* product) const;
    // A bundle already ordered once goes in again as two new projects.
    void ensureUniqueBundleIds(KXModel* product, KXModel* partner) const;
    KXModelConversionResult convert(const KXConfiguredArticle& target, bool silently);
    // The keyboard state a save asks for (the real one unless set).
    void setKeyboardModifierSource(std::function<Qt::KeyboardModifiers()> source);
    // The zoom and tilt animations of the spine close-up; made once, owned
    // by the controller.
    QTimeLine* zoomTimeLine() const { return myZoomTimeLine; }
    QTimeLine* tiltTimeLine() const { return myTiltTimeLine; }
    QTimer* productSavingDelay() const { return myProductSavingDelay; }

    // ---- leaving the editor and the preview
    // The checks and questions before the editor is left for the target
    // mode (none: the program ends); true when it may be left.
    virtual bool checkLeaveConditionInternal(KXProgramModeAbstract* target);
    // A multi-card product with one designed card on its way to the cart may
    // become that single card: 0 go on, 1 check again, 2 stay.
    KXDecision handleCardSpecificBehaviourOnLeave(KXProgramModeAbstract* target);
    // A broken page count is told to the user; true then.
    bool hasImpossibleNumberOfPages() const;

public slots:
    // The product full screen, read-only, following the current double page.
    void showPreview() override;
    // Draws the current double page anew (own calendar entries changed).
    void repaintEverything();

signals:
    void modelChanged(KXModel* model);
    // The set-up editor works on this product now.
    void photoFunModelChanged(KXModel* model);
    // The storyboard location changed.
    void storyBoardViewChanged();
    void articleChanged(const KXArticle& article);
    void priceMayHaveChanged();
    // The design elements must be tested against the current double page's style.
    void checkDesignElementFittingToStyle();
    void spotColorChanged(const KXSpotColor& color);
    void undoStateChanged();
    void assistantIsRunning(bool running);
    void updateEditorLayout();
    void allAreasSelected();
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void applyingStyleAboutToStart();
    void bookTemplatesOrStylesTabActive(bool theIsBookTemplatesTabActive);
    void pageTiltChanged();
    // The storyboards' icon size, as the editor asks for it.
    void storyBoardIconZoomChanged(int zoom);
    void resetStoryBoardZoomFactor(int zoom);

private:
    KXPhotoFunController();
    ~KXPhotoFunController() override;
    void setupInstance() override;
    void connectActionStateController();
    // The collage dialog for a selection across the fold: 1 right, 2 left,
    // 3 both pages, 0 cancelled.
    int askCollageSide() const;
    void mirrorLayout(int mirrorRule);
    void copyLayout(int fromIndex, int toIndex);
    void updateAreaContentWatcher(const KXAreaAbstractList& areas);
    void updateCopyTitleTextToSpineOption();
    bool isCopyTitleTextToSpineOptionActive() const;
    // Title areas are not followed further than the selection's content.
    void connectOrDisconnectTitleArea(KXAreaAbstract* area, bool connect) const;
    QString titleTextForSpine() const;
    void clearPendingSpineTextCommands();

    KXModel* myNullModel;
    QPointer<KXModel> myModel;
    // The canvas moves into the editor's widget, which may go first.
    QPointer<QObject> myGraphicsPagesView;
    std::unique_ptr<KXProject> myProject;
    KXActionStateController* myActionStateController = nullptr;
    KXAreaPositionController* myAreaPositionController = nullptr;
    KXBackgroundController* myBackgroundController = nullptr;
    KXPageController* myPageController = nullptr;
    KXDialogController* myDialogController = nullptr;
    KXAreaCreationController* myAreaCreationController = nullptr;
    KXDragAndDropController* myDragAndDropController = nullptr;
    KXCutAndPasteController* myCutAndPasteController = nullptr;
    KXAreaSettingController* myAreaSettingController = nullptr;
    KXAutoBookController* myAutoBookController = nullptr;
    KXAutoLayoutController* myAutoLayoutController = nullptr;
    KXTemplateController* myTemplateController = nullptr;
    KXPageNumberingController* myPageNumberingController = nullptr;
    KXPageNavigationController* myPageNavigation = nullptr;
    bool myDirty = false;
    KXAreaAbstractList myLastAddedAreas;
    // The selection whose content changes are followed for action 520.
    KXAreaAbstractList myWatchedAreas;
    QList<KXUndoCommandAreaSetText*> myPendingSpineTextCommands;
    int myLastRaisedTabType = 0;
    bool myDetailsDockVisible = false;
    std::unique_ptr<KXSpotColorPriceOverlay> mySpotColorPriceOverlay;
    // The colour the gloss hint compares with; none before the first hint.
    std::optional<KXSpotColor> myPreviousGlossSpotColor;
    // The spot-colour price shown last in the assistant.
    KXMoney myLastSpotColorPrice;
    // ---- actions, assistant hand-over and the view
    // Set by a start of the assistant from the editor: the tour after it is skipped once.
    bool mySkipNextTour = false;
    KXCalendarDesignSelectionController* myCalendarDesignSelectionController = nullptr;
    // The double page that holds the spine text of the close-up: turned
    // and back, and its handles hidden meanwhile.
    QPointer<KXScene> mySpineScene;
    KXScene* spineScene() const;
    int myZoomBeforeSpineZoom = 0;
    int mySpineZoomTarget = 200;
    bool mySpineTiltApplied = false;
    bool mySpineZoomApplied = false;
    // ---- saving, the cart and conversion
    // A written save: final id, registry entry, fill level, clean flag.
    void completeSave();
    void createZoomTimeLine();
    void createTiltTimeLine();
    // The cart's answer to the item: its position, null when it refused it.
    KXOrderItem* addItemToCart(KXItemPrintFun* item) const;
    QTimeLine* myZoomTimeLine = nullptr;
    QTimeLine* myTiltTimeLine = nullptr;
    // A save asked for during the zoom animation runs once it is over.
    QTimer* myProductSavingDelay = nullptr;
    std::function<Qt::KeyboardModifiers()> myKeyboardModifiers;
    // Set while saveInBackground() runs.
    bool myWriteInBackground = false;
};
