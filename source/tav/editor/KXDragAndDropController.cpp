/*
 * Puts dropped photos, templates, styles, book templates, masks and cliparts onto the edited
 * product. dropMimeData passes a canvas drop to the handler of the first kind of content it
 * recognises, while drops on an area or on the storyboard enter their handlers directly. The
 * handlers work out the target area or page range and leave the change to macros, often bracketed
 * by beginMacro and endMacro so that it counts as one step. A clipart dropped on a map is kept in
 * the last-drop members while a menu is open, and these are cleared afterwards. For cliparts and
 * for masks put on an existing area, adjustSpotColor settles the colour once the decoration is in
 * place.
 */
#include "KXDragAndDropController.h"

#include "KXAreaAbstract.h"
#include "KXAreaClipart.h"
#include "KXAreaCreationController.h"
#include "KXAreaMaskable.h"
#include "KXUndoCommandAreaSetMask.h"
#include "KXObjectCatcher.h"
#include "KXAreaWithClipart.h"
#include "KXBookTemplateListModel.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXDesignStyleList.h"
#include "KXDesignStyleRegistry.h"
#include "KXEditorCommon.h"
#include "KXEditorSettings.h"
#include "KXFotoListDropControllerOffArea.h"
#include "KXFotoListDropControllerOnArea.h"
#include "KXFotoSafeContainer.h"
#include "KXGraphicsPagesView.h"
#include "KXLogger.h"
#include "KXMacroApplyStyle.h"
#include "KXMacroCreateAndFillClipartArea.h"
#include "KXMacroDropTemplates.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroModel.h"
#include "KXMacroRemoveStyle.h"
#include "KXMenuFactory.h"
#include "KXModel.h"
#include "KXModelBaseSettings.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXProgressDialogController.h"
#include "KXRequestEditor.h"
#include "KXScene.h"
#include "KXTemplateListMimeData.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

#include <QCursor>
#include <QMenu>
#include <QMimeData>
#include <memory>

namespace {
using KXEditorCommon::COVER_PAGE;
// Design styles are never applied by a drop on pages of these types.
const int NO_STYLE_PAGE_TYPES = 0xF0000;
// A mask dropped beside areas brings a photo area of this size, centred on the drop point.
const QSizeF MASK_AREA_SIZE(1500, 1000);
// Cliparts dropped together step down and to the right by this much.
const qreal CLIPART_STEP = 100;
// Only a starting value: the frame is scaled to a third of the page with its proportions kept, so
// another positive width would give the same result.
const qreal CLIPART_WIDTH = 100;
// Spot-colour decisions.
const int ASK = 0;
// The stored setting changeSpotColorDecision is compared with these values and returned as it is,
// so the numbers have to match the ones kept there.
const int KEEP_PRODUCT_SPOT_COLOR = 1;
const int TAKE_NEW_SPOT_COLOR = 2;
const int WITHOUT_SPOT_COLOR = 4;
// The spot colour a product takes for dropped ones where its article offers it.
const int METALLIC = 16;

// A mask as the areas carry it, with its own clipart configuration.
KXConfiguredDecoration maskDecoration(const KXDecorationMask* mask)
{
    return KXConfiguredDecoration(mask->designElementID(), KXClipartConfiguration());
}

using KXEditorCommon::editor;

// The style (one of its double pages, when index and alternative say so) goes
// on the pages of the range, as a change of the macro that is open.
void putStyle(const KXDesignStyle& style, KXModel* model, const KXIntRange& range, int doublePageIndex = -1,
              int alternativeIndex = 0)
{
    KXMacroApplyStyle(style, model, nullptr, range, doublePageIndex, KXFotosForScenePack(true), alternativeIndex)
        .execute();
}

// A book template named only by its id (as a drag carries it) brings its
// double pages from the registry.
KXDesignStyle withDoublePages(const KXDesignStyle& bookTemplate)
{
    if (!bookTemplate.doublePages().isEmpty())
        return bookTemplate;
    const KXDesignStyle known =
        KXDesignStyleRegistry::instance()->findStyleByDesignElementId(bookTemplate.designElementID());
    // An id the registry doesn't know gives back the template as it came, not an invalid style.
    return known.isValid() ? known : bookTemplate;
}
}

KXDragAndDropController::KXDragAndDropController(KXGraphicsPagesView* canvas, QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dragAndDropController"));
    // The drops reach it through the edited product's signals.
    Q_UNUSED(canvas);
}

KXModel* KXDragAndDropController::model() const
{
    // Asked from the editor at each call instead of being kept, so a change of product needs no
    // update in this class.
    return editor()->model();
}

// The order of the tests decides when the data carries several kinds: the first match wins and the
// rest are not looked at. Except for cliparts, true means that the content was recognised, not
// that the product changed. A style dropped on a page that takes none, or a mask for which no area
// could be made, still returns true.
bool KXDragAndDropController::dropMimeData(const QMimeData* theMimeData, const KXPhotoFunPosition& thePosition,
                                           bool comesFromOutside)
{
    if (!theMimeData || thePosition.pages().isEmpty())
        return false;
    // Photos dragged within the editor are moved by the canvas itself.
    if (comesFromOutside && KXFotoList::containsFotos(theMimeData)) {
        handleFotoListDropEventOnPage(thePosition,
                                      KXFotoList(theMimeData, editor()->currentSafeContainer()));
        return true;
    }
    if (KXTemplateListMimeData::containsTemplates(theMimeData)) {
        handleTemplateListDropEventOnPage(thePosition, KXTemplateListMimeData::templatesIn(theMimeData));
        return true;
    }
    if (KXDesignStyleList::containsStyle(theMimeData)) {
        handleStyleDropEventOnPage(thePosition, theMimeData);
        return true;
    }
    if (KXBookTemplateListModel::containsBookTemplate(theMimeData)) {
        handleBookTemplateDrop(theMimeData);
        return true;
    }
    if (KXDecorationRegistry::instance()->findMask(theMimeData)) {
        dropMask(thePosition, theMimeData);
        return true;
    }
    return dropCliparts(thePosition, theMimeData);
}

// Differs from the other overload only in the order of its arguments; the null test is done there.
void KXDragAndDropController::handleFotoListDropEventOnArea(const KXFotoList& theFotos, KXAreaAbstract* theArea)
{
    handleFotoListDropEventOnArea(theArea, theFotos);
}

void KXDragAndDropController::handleFotoListDropEventOnArea(KXAreaAbstract* theImageArea, const KXFotoList& theFotos)
{
    if (theImageArea)
        KXFotoListDropControllerOnArea(theFotos, theImageArea).run();
}

void KXDragAndDropController::handleFotoListDropEventOnPage(const KXFotoList& theFotos, KXPage* thePage,
                                                            const QPointF& thePoint)
{
    handleFotoListDropEventOnPage(KXPhotoFunPosition(thePage, thePoint), theFotos);
}

void KXDragAndDropController::handleFotoListDropEventOnPage(const KXPhotoFunPosition& thePosition,
                                                            const KXFotoList& theFotos)
{
    // compensateSceneRotation changes the position in place, so it is applied to a copy and the
    // caller's position stays as it was.
    KXPhotoFunPosition position = thePosition;
    position.compensateSceneRotation();
    KXFotoListDropControllerOffArea(theFotos, position).run();
}

void KXDragAndDropController::handleTemplateListDropEventOnPage(const KXPhotoFunPosition& thePosition,
                                                                const KXTemplateList& theTemplates)
{
    KXPage* page = thePosition.normalized().page();
    if (theTemplates.isEmpty() || !page || !page->model())
        return;
    KXMacroDropTemplates(page, theTemplates).execute();
    // Sent whatever the macro returned, so receivers can't take it as proof that a template really
    // changed.
    emit templatesInBookChanged();
}

void KXDragAndDropController::handleStyleDropEventOnPage(const KXPhotoFunPosition& thePosition,
                                                         const QMimeData* theMimeData)
{
    const KXDesignStyle style = KXDesignStyleList::firstStyleIn(theMimeData);
    KXPage* page = thePosition.normalized().page();
    if (!page || !page->model() || (page->pageType() & NO_STYLE_PAGE_TYPES))
        return;
    KXModel* product = page->model();
    // A book template goes on the covers and the normal pages wherever it lands. A design style
    // dropped on a cover page goes on the cover pages, and elsewhere on the pages of the double
    // page it was dropped on.
    QList<KXIntRange> ranges;
    if (style.isBookTemplate()) {
        ranges << product->rangeOfCoverPages() << product->rangeOfAllNormalPages();
    } else if (page->pageType() & KXModel::COVER_PAGE_TYPES) {
        ranges << product->rangeOfCoverPages();
    } else {
        const QList<KXPage*> pages = page->scene()->pages();
        int first = pages.first()->visiblePageNumber();
        int last = pages.last()->visiblePageNumber();
        // An end numbered 0 takes the number of the other end, so 0 and 1 become the range 1 to 1,
        // and 24 and 0 become 24 to 24.
        if (first == 0)
            first = last;
        if (last == 0)
            last = first;
        ranges << KXIntRange(first, last);
    }
    applyStyle(style, ranges, KXSpotColor::readFrom(theMimeData));
}

void KXDragAndDropController::handleDesignStyleDropEventOnStoryBoard(const KXDesignStyle& theStyle,
                                                                     const KXSpotColor& theSpotColor, bool theOnCover)
{
    // The caller chooses between covers and normal pages, and a book template too goes only there;
    // a drop on the canvas would put it on both.
    KXModel* product = model();
    applyStyle(theStyle, {theOnCover ? product->rangeOfCoverPages() : product->rangeOfAllNormalPages()},
               theSpotColor);
}

void KXDragAndDropController::applyStyleOnEntireProduct(const KXDesignStyle& theStyle,
                                                        const KXSpotColor& theSpotColor)
{
    // Ignored without a message while an assistant is running. Otherwise the editor does the work,
    // and applyStyle below has no part in it.
    if (editor()->isAssistantRunning())
        return;
    editor()->applyStylePartially(theStyle, theSpotColor);
}

void KXDragAndDropController::applyStyle(const KXDesignStyle& style, const QList<KXIntRange>& ranges,
                                         const KXSpotColor& spotColor)
{
    KXModel* product = model();
    if (!product || ranges.isEmpty())
        return;
    const QString title = tr("%1 anwenden").arg(style.isBookTemplate() ? tr("Buchvorlage") : tr("Designstil"));
    auto* progress = new KXProgressDialogController();
    progress->openProgress(title, product->pageCount(), nullptr, false);
    // Stopping between the removal and the application would leave pages with no style, so the
    // dialog offers no button for it.
    progress->removeCancelAndCloseButtons();
    KXMacroListOfCommands macro(product);
    macro.beginMacro();
    // Each range is cleared and styled before the next one starts. All of them share one macro, so
    // the covers and normal pages of a book template are undone together.
    for (const KXIntRange& range : ranges) {
        KXMacroRemoveStyle(product, range, progress).execute();
        KXMacroApplyStyle application(style, product, progress, range, -1, KXFotosForScenePack(true), 0);
        // Has to be set before execute, which does the work.
        application.setSelectedUsingSpotColor(spotColor);
        application.execute();
    }
    macro.endMacro();
    progress->closeProgress();
    logStyleDrop(style, ranges);
    // The macros in the loop were given this pointer, so it is freed only after the last of them
    // has run.
    delete progress;
}

void KXDragAndDropController::logStyleDrop(const KXDesignStyle& style, const QList<KXIntRange>& ranges) const
{
    // The page count below is read from the model, so there has to be a product.
    if (!editor()->hasProduct())
        return;
    KXLogger::instance()->legacyLog(KXPhotoFunController::fillStyleLogLine(
        QStringLiteral("ACTION:appyStyle METHOD:droptarget TYPE:%1 COVER:%2 %3 MAXPAGES:%4 DESIGNELEMENTID:%5 NAME:%6"),
        ranges, style, model()->pageCount()));
}

// The storyboard names the target scene itself, while applyBookTemplatePage takes the current one;
// both end in applyBookTemplatePageTo.
void KXDragAndDropController::handleBookTemplatePageDropEventOnStoryBoard(const KXDesignStyle& theBookTemplate,
                                                                          int theDoublePageIndex,
                                                                          KXScene* theTargetScene,
                                                                          const KXSpotColor& theSpotColor,
                                                                          int theDoublePageAlternativeIndex)
{
    applyBookTemplatePageTo(theBookTemplate, theTargetScene, theSpotColor, theDoublePageIndex,
                            theDoublePageAlternativeIndex);
}

void KXDragAndDropController::applyBookTemplatePage(const KXDesignStyle& theBookTemplate, int theDoublePageIndex,
                                                    const KXSpotColor& theSpotColor, int theDoublePageAlternativeIndex)
{
    applyBookTemplatePageTo(theBookTemplate, editor()->currentScene(), theSpotColor, theDoublePageIndex,
                            theDoublePageAlternativeIndex);
}

void KXDragAndDropController::handleBookTemplateDrop(const QMimeData* theMimeData)
{
    KXDesignStyle bookTemplate;
    // Remains -1 unless the data names a double page. With a negative index the template is passed
    // on as it is, without looking up its double pages in the registry.
    int doublePageIndex = -1;
    int alternativeIndex = 0;
    if (!KXBookTemplateListModel::readMimeData(theMimeData, bookTemplate, doublePageIndex, alternativeIndex))
        return;
    // A drop on the canvas goes to the double page shown, wherever it lands.
    applyBookTemplatePageTo(bookTemplate, editor()->currentScene(), KXSpotColor::readFrom(theMimeData),
                            doublePageIndex, alternativeIndex);
}

void KXDragAndDropController::applyBookTemplatePageTo(const KXDesignStyle& bookTemplate, KXScene* target,
                                                      const KXSpotColor& spotColor, int doublePageIndex,
                                                      int alternativeIndex)
{
    KXModel* product = model();
    if (!editor()->hasProduct() || !target)
        return;
    // One cover page is enough for the whole target to count as cover. Otherwise the range runs
    // from the first to the last page that usableAndUnlockedPages returns: if pages 4 and 5 are
    // shown and only 5 comes back, it is 5 to 5.
    bool cover = false;
    for (KXPage* page : target->pages())
        cover = cover || page->pageType() == COVER_PAGE;
    const QList<KXPage*> usable = target->usableAndUnlockedPages();
    const KXIntRange range = cover || usable.isEmpty()
        ? product->rangeOfCoverPages()
        : KXIntRange(usable.first()->visiblePageNumber(), usable.last()->visiblePageNumber());
    // Taking the old style off and putting the double page on are two steps.
    KXMacroListOfCommands removal(product);
    removal.beginMacro();
    KXMacroRemoveStyle(product, range, nullptr).execute();
    removal.endMacro();
    // Because of the second bracket, the first undo takes off the new double page and a further
    // one brings back the old style.
    KXMacroListOfCommands application(product);
    application.beginMacro();
    putStyle(doublePageIndex >= 0 ? withDoublePages(bookTemplate) : bookTemplate, product, range, doublePageIndex,
             alternativeIndex);
    application.endMacro();
    // The editor decides about the page's colour once the page is on.
    if (spotColor.isValid())
        emit product->pleaseHandleRecommendedSpotColorsChanged({spotColor});
}

bool KXDragAndDropController::dropMask(const KXPhotoFunPosition& thePosition, const QMimeData* theMimeData)
{
    KXDecorationMask* mask = KXDecorationRegistry::instance()->findMask(theMimeData);
    if (!mask)
        return false;
    // Holds the new area, its mask and the border check together. Each way out after beginMacro
    // has to call endMacro itself, as the early return below does.
    KXMacroListOfCommands bracket(model());
    bracket.beginMacro();
    KXPhotoFunPosition position = thePosition;
    // Centres the area on the drop point: a drop at (2000, 1200) gives a rectangle that starts at
    // (1250, 700) and measures 1500 x 1000.
    position.setRect(QRectF(thePosition.point() - QPointF(MASK_AREA_SIZE.width() / 2, MASK_AREA_SIZE.height() / 2),
                            MASK_AREA_SIZE));
    position.compensateSceneRotation();
    KXAreaCreationController creation;
    KXAreaAbstract* area = creation.newArea(KXAreaTypePhoto, position, QString(), KXLocrMapConfig(), nullptr);
    // Without a new area there is nothing to put the mask on.
    if (!area) {
        bracket.endMacro();
        return false;
    }
    KXMacroListOfCommands setMask(model());
    setMask.add(new KXUndoCommandAreaSetMask(KXAreaAbstractList{area}, maskDecoration(mask), true));
    setMask.execute();
    // Caught at the border within the drop's step: one undo takes it all back.
    KXObjectCatcher::checkAreas(KXAreaAbstractList{area}, KXObjectCatcher::POSITIONED);
    bracket.endMacro();
    return true;
}

void KXDragAndDropController::handleMaskDropEventOnImageArea(KXAreaAbstract* theArea, KXDecorationMask* theMask,
                                                             const KXSpotColor& theSpotColor)
{
    if (!theArea || !theMask || !theArea->model())
        return;
    // Mask and spot colour go into one bracket, so a colour change that comes with the mask is
    // part of the same step.
    KXMacroListOfCommands bracket(theArea->model());
    bracket.beginMacro();
    auto* command = new KXUndoCommandAreaSetMask(KXAreaAbstractList{theArea}, maskDecoration(theMask), true);
    // An empty command is deleted here because no macro receives it. A filled one is handed to
    // setMask and must not be deleted afterwards. The spot colour is adjusted in both cases, so
    // the drop can have an effect even when the mask command is empty.
    if (command->isEmpty()) {
        delete command;
    } else {
        KXMacroListOfCommands setMask(theArea->model());
        setMask.add(command);
        setMask.execute();
    }
    adjustSpotColor(theArea, theSpotColor);
    bracket.endMacro();
}

bool KXDragAndDropController::dropCliparts(const KXPhotoFunPosition& thePosition, const QMimeData* theMimeData)
{
    const QList<KXDecorationClipart*> cliparts = KXDecorationRegistry::instance()->findCliparts(theMimeData);
    KXPage* page = thePosition.page();
    if (cliparts.isEmpty() || !page || !page->model())
        return false;
    // Comes before the bracket because a drop on a map is settled through a menu, and no clipart
    // area is made for it here.
    if (dropClipartOnMap(thePosition, cliparts))
        return true;
    // Each clipart opens a macro of its own inside this one; the outer bracket makes the whole
    // drop a single step.
    KXMacroListOfCommands bracket(page->model());
    bracket.beginMacro();
    const KXSpotColor spotColor = KXSpotColor::readFrom(theMimeData);
    KXPhotoFunPosition position = thePosition;
    for (KXDecorationClipart* clipart : cliparts) {
        handleClipartDropEventOnPage(position, clipart, spotColor);
        // The handler works on its own copy, so a clipart that is pushed back into the page
        // doesn't shift the start of the next. From a rectangle at (500, 500), the following ones
        // start at (600, 600) and (700, 700).
        position.setRect(position.rect().translated(CLIPART_STEP, CLIPART_STEP));
    }
    bracket.endMacro();
    return true;
}

bool KXDragAndDropController::dropClipartOnMap(const KXPhotoFunPosition& thePosition,
                                               const QList<KXDecorationClipart*>& theCliparts)
{
    // Only a single clipart with an anchor point can go on a map; several at once, or one without
    // an anchor, become ordinary clipart areas.
    if (theCliparts.size() != 1 || !theCliparts.first() || !theCliparts.first()->hasAnchorPoint())
        return false;
    const KXPhotoFunPosition position = thePosition.normalizeToFirstPageOfScene();
    const KXScene* scene = position.page() ? position.page()->scene() : nullptr;
    const QPointF centre = position.rect().center();
    // Only the topmost area under the centre of the drop counts. A photo that lies over a map
    // therefore makes this an ordinary clipart drop.
    KXAreaAbstract* top = nullptr;
    // The areas lie in drawing order: the last one found is on top.
    for (KXAreaAbstract* area : scene ? scene->areas() : KXAreaAbstractList()) {
        if (area->rectInModel().contains(centre))
            top = area;
    }
    // A legacy map as the page background is a map too.
    const bool onMap = top && top->isOfType(KXAreaTypeTileMap | KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground);
    if (onMap) {
        // The menu is created without being told about the drop, so area, clipart and position
        // have to be stored before it opens and kept until execMenu returns.
        registerLastDrop(top, theCliparts.first(), position);
        std::unique_ptr<QMenu> menu(KXMenuFactory::instance()->createMenuForDragDropClipart(nullptr));
        if (menu)
            KXRequest::execMenu(menu.get(), QCursor::pos());
    }
    // Also reached when the drop missed a map, so anything an earlier drop left behind is cleared
    // as well.
    resetLastDrop();
    // Stays true when the user closes the menu without choosing; otherwise dropCliparts would go
    // on and place a clipart area there.
    return onMap;
}

void KXDragAndDropController::handleClipartDropEventOnPage(const KXPhotoFunPosition& thePosition,
                                                           KXDecorationClipart* theClipart,
                                                           const KXSpotColor& theSpotColor)
{
    KXPhotoFunPosition position = thePosition.normalized();
    if (!theClipart || !position.page())
        return;
    const QSizeF usable = position.usablePageSize();
    const QSizeF largest(usable.width() / 3, usable.height() / 3);
    // The clipart fills as much of a third of the page in each direction as its shape allows. On a
    // usable page of 3000 x 2400 the limit is 1000 x 800: a height-to-width ratio of 0.5 gives
    // 1000 x 500, and a ratio of 2 gives 400 x 800.
    const QSizeF size =
        QSizeF(CLIPART_WIDTH, CLIPART_WIDTH * theClipart->heightToWidthRatio()).scaled(largest, Qt::KeepAspectRatio);
    // The order counts: the frame gets its size, then the scene's rotation is compensated, and
    // only this final frame is moved into the page.
    position.setRect(QRectF(position.point(), size));
    position.compensateSceneRotation();
    position.moveTopLeftRotatedIntoPage();
    KXMacroListOfCommands macro(position.page()->model());
    macro.beginMacro();
    // Cliparts are dropped mirrored as the clipart pane's mirror rule says.
    KXMacroCreateAndFillClipartArea create(position, theClipart,
                                           KXContentControllerRegistry::instance()->clipartSelectionController()->mirrorRule());
    const bool created = create.execute();
    if (created)
        adjustSpotColor(create.createdArea(), theSpotColor);
    // Closed before the result is tested, so a failed creation doesn't leave the macro open.
    macro.endMacro();
    if (!created)
        return;
    editor()->selectAreas(KXAreaAbstractList{create.createdArea()});
}

// Each of the two overloads sets only its own content: registering photos leaves an earlier
// clipart in place, and the reverse. Calling resetLastDrop between drops keeps them from mixing.
void KXDragAndDropController::registerLastDrop(KXAreaAbstract* theArea, const KXFotoList& theFotos,
                                               const KXPhotoFunPosition& thePosition)
{
    myLastTargetArea = theArea;
    myLastFotoList = theFotos;
    myLastDropPosition = thePosition;
}

void KXDragAndDropController::registerLastDrop(KXAreaAbstract* theArea, KXDecorationClipart* theClipart,
                                               const KXPhotoFunPosition& thePosition)
{
    myLastTargetArea = theArea;
    myLastClipart = theClipart;
    myLastDropPosition = thePosition;
}

void KXDragAndDropController::resetLastDrop()
{
    myLastDropPosition = KXPhotoFunPosition();
    myLastTargetArea = nullptr;
    myLastFotoList = KXFotoList();
    myLastClipart = nullptr;
}

void KXDragAndDropController::adjustSpotColor(KXAreaAbstract* theArea, const KXSpotColor& dropped)
{
    // Cliparts and the frames of masked areas print in a spot colour of their own.
    auto* area = qobject_cast<KXAreaWithClipart*>(theArea);
    // Such areas keep their spot-colour setting untouched, unlike those on a scene that allows no
    // spot colour, where it is switched off below.
    if (!area || !dropped.isValid() || area->spotColorOnUserElementDisabled())
        return;
    KXScene* scene = area->page() ? area->page()->scene() : nullptr;
    if (!scene || !scene->isSpotColorAllowed()) {
        area->setUsesSpotColor(false);
        return;
    }
    // Provisional, since the decision below sets the flag again in every case.
    if (area->decorationPreferredSpotColor().isValid())
        area->setUsesSpotColor(true);
    const int decision = decideSpotColorAdaption(area, dropped);
    // Keeping the product's colour and taking the new one both leave the area printing in spot
    // colour; only WITHOUT_SPOT_COLOR switches it off. With KEEP_PRODUCT_SPOT_COLOR the flag is
    // on, the product's colour stays and the method ends at the next test.
    area->setUsesSpotColor(decision != WITHOUT_SPOT_COLOR);
    if (decision != TAKE_NEW_SPOT_COLOR)
        return;
    // From here on the change concerns the whole product, not just the area.
    editor()->setSpotColor(spotColorTakenFor(dropped));
    editor()->showSpotColorPopUp();
}

KXSpotColor KXDragAndDropController::spotColorTakenFor(const KXSpotColor& dropped) const
{
    const KXSpotColor metallic(METALLIC);
    // Where the article offers metallic, it replaces whatever colour was dropped; otherwise the
    // dropped one is taken as it is.
    return editor()->article().availableSpotColors().contains(metallic) ? metallic : dropped;
}

// Returns one of the decisions above and changes nothing itself. A product without a colour takes
// the dropped one unasked; an equal colour, or released artwork restrictions, keeps the present
// one. Only after these tests do the stored setting and the question to the user come in.
int KXDragAndDropController::decideSpotColorAdaption(KXAreaAbstract* area, const KXSpotColor& dropped) const
{
    KXModel* product = area->model();
    const KXSpotColor current = product->spotColor();
    if (!current.isValid())
        return TAKE_NEW_SPOT_COLOR;
    if (current == dropped || KXModelBaseSettings::instance()->releaseArtworkRestrictions())
        return KEEP_PRODUCT_SPOT_COLOR;
    // A stored 1 or 4 is returned without a question. A stored 2 is too, unless the background
    // template has a valid spot colour; then the user is asked, as with 0.
    const int stored = KXEditorSettings::instance()->changeSpotColorDecision();
    // Taking the new colour over a background template in another colour needs the user's word.
    const bool ask = stored == ASK || (stored == TAKE_NEW_SPOT_COLOR && product->backgroundTemplateSpotColor().isValid());
    if (!ask)
        return stored;
    // The answer is returned unchanged, so the dialog has to reply with one of the decision
    // values. The area must lie on a page with a scene, which adjustSpotColor has tested before
    // calling.
    return KXRequestEditor::instance()->askChangeSpotColor(current, dropped, product->backgroundTemplateSpotColor(),
                                                           product->article().availableSpotColors(),
                                                           area->page()->scene()->isSpotColorOnly());
}
