/*
 * Turns a list of selected areas, and the observed double page, into the states of numbered
 * actions. configureAreaLayoutActions is the widest entry: it fetches the selection from
 * KXPhotoFunController and hands it to the position and content rules, and the content rules hand
 * it on to the decoration, text, background and map rules. The local helpers answer questions
 * about a list and change nothing. The rules share the observed scene and the action registry.
 * Some actions, such as 28 and 206, are set by more than one rule, so the last call decides their
 * state.
 */
#include "KXActionStateController.h"

#include <algorithm>

#include "KXActionFactoryCommon.h"
#include "KXActionRegistry.h"
#include "KXActionStateRules.h"
#include "KXAreaAbstract.h"
#include "KXAreaClipart.h"
#include "KXAreaOsm.h"
#include "KXAreaText.h"
#include "KXAutoLayoutController.h"
#include "KXBasisSettings.h"
#include "KXEditorSettings.h"
#include "KXFontFamilyAction.h"
#include "KXFontSizeAction.h"
#include "KXFotoAccess.h"
#include "KXFotoExplorerWidget.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXScalarAction.h"
#include "KXScene.h"
#include "KXTextFormatController.h"

// Rules for the selected areas: arranging, content, texts, decorations, maps,
// new areas and automatic layout.

namespace {

// Callers compare the count with the size of the list: three selected areas and a count of three
// mean that nothing else is selected.
int countFilledAreas(const KXAreaAbstractList& list, int typeMask)
{
    return list.filter(typeMask, 2, true).size();
}

// An empty list yields true, so callers add their own check of the size where an empty selection
// must not pass.
bool allAreasHaveType(const KXAreaAbstractList& list, int typeMask)
{
    for (const KXAreaAbstract* area : list) {
        if (!area->isOfType(typeMask))
            return false;
    }
    return true;
}

int combinedAbilities(const KXAreaAbstractList& list)
{
    // Starts with all bits set, so that each area can only take bits away: 0x9000 and 0x8000 leave
    // 0x8000. An empty list starts at 0 instead, otherwise it would seem to have every ability.
    int abilities = list.isEmpty() ? 0 : ~0;
    for (const KXAreaAbstract* area : list)
        abilities &= area->abilities();
    return abilities;
}

// Areas on a locked page can be neither emptied nor removed.
bool canClearOrRemoveAreas(const KXAreaAbstractList& list)
{
    // One area on a locked page refuses the whole selection. An area without a page counts as not
    // locked.
    for (const KXAreaAbstract* area : list) {
        if (area->page() && area->page()->isLocked())
            return false;
    }
    return !list.isEmpty();
}

// Whether the selected areas differ in width (true) or in height (false).
bool sizesVary(const KXAreaAbstractList& list, bool widths)
{
    // first() needs a filled list, so the empty case has to leave before it.
    if (list.isEmpty())
        return false;
    qreal lowest = widths ? list.first()->rect().width() : list.first()->rect().height();
    qreal highest = lowest;
    for (const KXAreaAbstract* area : list) {
        const qreal size = widths ? area->rect().width() : area->rect().height();
        lowest = qMin(lowest, size);
        highest = qMax(highest, size);
    }
    // The comparison is exact, without tolerance: widths 40, 40 and 55 give 40 < 55 and so true,
    // while a single area gives false.
    return lowest < highest;
}

bool anglesVary(const KXAreaAbstractList& list)
{
    // Comparing with the first angle is enough, because angles that all equal the first also equal
    // each other. With an empty list the loop body, and with it first(), is not reached.
    for (const KXAreaAbstract* area : list) {
        if (area->angle() != list.first()->angle())
            return true;
    }
    return false;
}

// The automatic image improvement works on photos, not on frames of videos.
bool canModifyABK(const KXAreaAbstractList& list)
{
    // A null entry or an area without a photo refuses the whole list. holdsFoto() is asked before
    // foto() is read.
    for (const KXAreaAbstract* area : list) {
        if (!(area && area->holdsFoto()) || area->foto().isVideo())
            return false;
    }
    return !list.isEmpty();
}

bool containsTextAreasWithSpotColor(const KXAreaAbstractList& list)
{
    // The cast gives null for areas that are not texts, so these are passed over; one text with
    // spot colour is enough.
    for (const KXAreaAbstract* area : list) {
        const auto* text = qobject_cast<const KXAreaText*>(area);
        if (text && text->effectivelyHasSpotColor())
            return true;
    }
    return false;
}

bool containsVideoFrame(const KXAreaAbstractList& list)
{
    for (const KXAreaAbstract* area : list) {
        if (area && area->holdsFoto() && area->foto().isVideo())
            return true;
    }
    return false;
}
}

bool KXActionStateController::allSelectedAreasCould(int ability) const
{
    // Outside the full editor no ability counts. Inside it an empty selection passes the loop and
    // yields true, which is why most callers also test the number of areas.
    if (!isFullEditorActive())
        return false;
    for (const KXAreaAbstract* area : KXPhotoFunController::instance()->selectedAreas()) {
        if (!area->allows(ability))
            return false;
    }
    return true;
}

void KXActionStateController::configureAreaLayoutActions()
{
    // The rules below work on this list, but allSelectedAreasCould and configureAutoLayoutActions
    // ask the controller again. The selection must therefore not change while this method runs.
    const KXAreaAbstractList selection = KXPhotoFunController::instance()->selectedAreas();
    const int k = selection.size();
    const bool free = !isAssistantRunning();
    const bool locked = myScene && myScene->hasLockedPages();
    // Also true for an empty selection in the full editor; the row for 142 tests k > 0 as well, so
    // this has no effect there.
    const bool allVideos = isFullEditorActive() && allAreasHaveType(selection, KXAreaTypeQRCode);
    const bool canvasSelection = graphicsPagesView() && !graphicsPagesView()->selectedAreas().isEmpty();
    // A single area can be copied even if the double page has locked pages; several areas cannot.
    const bool copy = allSelectedAreasCould(128) && free && (k == 1 || !locked);
    // The row for 369 calls first(), so its k > 0 has to stand before that call. Action 2 builds
    // on the copy rule and asks for one more ability, so it is off whenever 3 is off.
    enableActions({
        {3, copy},
        {2, copy && allSelectedAreasCould(64)},
        {7, allSelectedAreasCould(16) && k > 0},
        {8, allSelectedAreasCould(16) && k > 0},
        {142, allSelectedAreasCould(8) && k > 0 && canvasSelection && !allVideos},
        {369, allSelectedAreasCould(8) && k > 0 && selection.first()->leadingArea()},
        {28, k > 0 && free && canClearOrRemoveAreas(selection)},
    });
    // Aligning one area aligns it on its page, several areas to each other.
    for (int type : {20, 21, 22, 23, 25, 24, 138})
        renameToolTip(type, KXActionFactoryCommon::text(type, k > 1));

    // Two areas of 40 x 30 and 40 x 50 differ in height alone: given the abilities, 139 and 140
    // are enabled and 141 stays disabled.
    const bool widthsVary = sizesVary(selection, true);
    const bool heightsVary = sizesVary(selection, false);
    setActionEnabled(138, anglesVary(selection) && allSelectedAreasCould(16) && k > 1);
    setActionEnabled(139, allSelectedAreasCould(3) && k > 1 && (widthsVary || heightsVary));
    setActionEnabled(141, allSelectedAreasCould(3) && k > 1 && widthsVary);
    setActionEnabled(140, allSelectedAreasCould(3) && k > 1 && heightsVary);
    setGroupEnabled(41, k > 0);
    setGroupEnabled(45, allSelectedAreasCould(8) && k > 2);
    // Here 45 is an action type, in the line before it is a group. The test k > 1 also keeps out
    // the empty list, for which allAreasHaveType yields true.
    setActionEnabled(45, k > 1 && allAreasHaveType(selection, KXAreaTypePhoto | KXAreaTypePhotoBackground));

    updatePositionRelatedActionsForAreaList(selection);
    // Runs the text rules, which hand the format of the first selected text to
    // KXTextFormatController. The lines below query that same controller, so they have to come
    // after this call.
    updateContentRelatedActionsForAreaList(selection);
    // Texts printed in the product's ink take no colour or outline of their own.
    setActionEnabled(107, KXTextFormatController::instance()->fontColorEnabled());
    setActionEnabled(513, KXTextFormatController::instance()->outlineEnabled());
    setActionEnabled(514, KXTextFormatController::instance()->outlineEnabled());
    // The cover's title and the spine text have their own action.
    const bool titleOrSpine = model()
                              && ((model()->titleArea() && selection.contains(model()->titleArea()))
                                  || (model()->spineArea(KXActionStateRules::PAGE_TYPE_SPECIAL_FIRST)
                                      && selection.contains(
                                          model()->spineArea(KXActionStateRules::PAGE_TYPE_SPECIAL_FIRST))));
    // The enabled state can be a plain true, since a hidden action is disabled in any case.
    configureAction(520, titleOrSpine, true);
    // The content rules have already armed the timer; the deferred work is merged, so this second
    // call adds no second run.
    armDebounce();
    configureMapActions(selection);
    configureAddMapMenuActions();
    configureAutoLayoutActions();
}

void KXActionStateController::updatePositionRelatedActionsForAreaList(const KXAreaAbstractList& list)
{
    // One area can go back while something lies below it on its page, and to the front while something lies above.
    const KXPage* page = list.size() == 1 ? list.first()->page() : nullptr;
    // The index is the place in the page's stack, counted from the bottom. It stays -1 without
    // exactly one area on a page, which disables both actions. With three areas, index 0 allows 70
    // alone, index 1 both, index 2 71 alone.
    const int index = page ? page->areas().indexOf(list.first()) : -1;
    const bool free = !isAssistantRunning() && isNotInLargeStoryboardMode();
    setActionEnabled(71, free && index > 0);
    // index >= 0 implies that page is not null, so it has to be tested before page->areas().
    setActionEnabled(70, free && index >= 0 && index < page->areas().size() - 1);
    emit actionStatesChanged();
}

void KXActionStateController::updateContentRelatedActionsForAreaList(const KXAreaAbstractList& list)
{
    const int k = list.size();
    const int photos = countFilledAreas(list, KXAreaTypePhoto | KXAreaTypePhotoBackground);
    const int videos = countFilledAreas(list, KXAreaTypeQRCode);
    const int cliparts = countFilledAreas(list, KXAreaTypeClipart);
    const int abilities = combinedAbilities(list);
    // Every selected area has to be a filled photo, and all of them have to share the ability
    // 0x8000.
    const bool onlyPhotos = k > 0 && photos == k && (abilities & 0x8000);
    const bool fotoEditor = photos == 1 && KXPlatformIndependent::instance()->offersFotoEditor();
    const bool improvable = k == 1 && photos > 0 && canModifyABK(list);
    // Two filled photos and one text give k = 3 and photos = 2: 12 is enabled, 9 and 10 are not
    // because of the text, and 11 and 44 are not because they need a single area. The row for 28
    // repeats the rule of configureAreaLayoutActions; change both together.
    enableActions({
        {9, onlyPhotos},
        {10, onlyPhotos},
        {31, list.canZoomIn()},
        {32, list.canZoomOut()},
        {12, photos > 0},
        {11, k == 1 && (photos == 1 || videos == 1)},
        {44, k == 1
                 && (fotoEditor || videos == 1
                     || countFilledAreas(list, KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground) == 1
                     || cliparts == 1 || list.filter(KXAreaTypeCalendarium).size() == 1)},
        {28, k > 0 && !isAssistantRunning() && canClearOrRemoveAreas(list)},
        {69, (abilities & 0x1000) && !containsVideoFrame(list) && photos > 0},
        {68, improvable && (abilities & 0x800)},
    });
    emit qualityChanged(list.quality());
    // improvable implies exactly one area, so first() is valid here. In all other cases the check
    // mark is removed.
    setActionChecked(68, improvable && list.first()->abkEnabled());
    configureDecorationActions(list);
    updateTextRelatedActions(list);
    configureCurrentImageToBackgroundActions(list);
    configureMapActions(list);
    configureAddMapMenuActions();
    armDebounce();
}

void KXActionStateController::configureCurrentImageToBackgroundActions(const KXAreaAbstractList& theSelectedAreas)
{
    // Stays false unless exactly one area with a valid photo, not a video, is selected; every row
    // of the table below depends on it.
    bool ok = false;
    if (theSelectedAreas.size() == 1 && theSelectedAreas.first() && theSelectedAreas.first()->holdsFoto()) {
        const KXFoto foto = theSelectedAreas.first()->foto();
        ok = foto.isValid() && !foto.isVideo() && canCreate(KXAreaTypePhoto);
    }
    const bool large = isCurrentArticleClass(0x4000);
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    const int n = countUsableAndUnlockedPages();
    const bool leftRight = workingOnLeftToRightProduct();
    const bool topBottom = workingOnTopToBottomProduct();
    // The product's direction decides which rows are visible, the pages which are enabled. On a
    // left-to-right product with two pages, the left one locked, n is 1: 81 is enabled, 79 and 82
    // are not. Articles of class 0x4000 get no single side, but 82 also accepts three pages there.
    configureActions({
        {79, leftRight, ok && left && !large},
        {81, leftRight, ok && right && !large},
        {82, leftRight, ok && (n == 2 || (n == 3 && large))},
        {78, topBottom, ok && left},
        {80, topBottom, ok && right},
        {168, topBottom, ok && n == 2},
        {83, workingOnOnePageProduct(), ok && n == 1},
    });
    emit actionStatesChanged();
}

void KXActionStateController::configureMapActions(const KXAreaAbstractList& theSelectedAreas)
{
    // Without an observed scene the list is empty, so the map and photo tests below come out false
    // without further checks.
    const KXAreaAbstractList areas = myScene ? myScene->areas() : KXAreaAbstractList();
    const bool allowed = model() && model()->geoMapsAllowed();
    const bool shown = weAreInTheEditor() && allowed;
    const bool tileMaps = !areas.filter(KXAreaTypeTileMap).isEmpty();
    const bool photos = !areas.filter(KXAreaTypePhoto | KXAreaTypePhotoBackground, 2, true).isEmpty();
    // value(0) gives null if there is no tile map, and the cast passes that on. Pins and tracks
    // are looked for on the first map alone.
    const auto* firstMap = qobject_cast<const KXAreaOsm*>(areas.filter(KXAreaTypeTileMap).value(0));
    const bool pinsOrTracks = firstMap
        && (firstMap->trackSelection().containsAnyMarking() || !firstMap->findFollowerInformation().isEmpty());
    configureAction(521, shown, isFullEditorActive() && canCreate(KXAreaTypeTileMap));
    configureAction(371, shown, pinsOrTracks);
    configureAction(362, shown, tileMaps && photos);
    configureAction(206, shown && KXBasisSettings::instance()->runsInMasterMode(),
                    isFullEditorActive() && canCreate(KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground));
    configureLocrMapBackgroundActions(theSelectedAreas);
    emit actionStatesChanged();
    // Reports what the product permits, independent of the program mode and of the selection.
    emit geoMapFunctionsAvailable(allowed);
}

void KXActionStateController::configureAddMapMenuActions() const
{
    // One selected photo with a valid position is enough, provided that its page belongs to the
    // observed scene.
    bool geo = false;
    if (myScene && graphicsPagesView()) {
        for (const KXAreaAbstract* area : graphicsPagesView()->selectedAreas()) {
            if (area && area->holdsFoto() && myScene->containsPage(area->page())
                && KXFotoAccess::geoPosition(area->foto(), 0, false).isValid())
                geo = true;
        }
    }
    // Existing maps are looked up on the view's current scene, whereas the photos above are
    // checked against myScene. Without a view, 364 stays disabled.
    const KXScene* current = graphicsPagesView() ? graphicsPagesView()->currentScene() : nullptr;
    const bool maps = current && !current->areas().filter(KXAreaTypeTileMap | KXAreaTypeLegacyMap).isEmpty();
    const bool allowed = model() && model()->geoMapsAllowed();
    const bool full = isFullEditorActive();
    for (int type : {361, 370}) {
        setActionVisible(type, allowed);
        setActionEnabled(type, geo && full);
    }
    setActionVisible(364, allowed);
    setActionEnabled(364, geo && maps && full);
    setActionVisible(275, false);
}

void KXActionStateController::configureAutoLayoutActions()
{
    const int k = KXPhotoFunController::instance()->selectedAreas().size();
    const bool jigLayouts = article().supportsJigType(8);
    KXAutoLayoutController* layout = KXPhotoFunController::instance()->autoLayoutController();
    // canModel can be true only if layout is not null; the activation at the end relies on this.
    const bool canModel = layout && layout->canWorkOnModel(model());
    const bool canScene = layout && layout->canWorkOnThisScene(currentScene());
    const bool on = KXEditorSettings::instance()->autoLayoutEnabled();
    const bool free = !isAssistantRunning();
    const bool small = isNotInLargeStoryboardMode();
    const bool ready = free && small && canScene;
    const bool editor = weAreInTheEditor();

    configureActions({
        {40, jigLayouts, k > 0 && free && small},
        {103, editor && canModel, ready},
        {102, editor && canModel, ready},
        {509, jigLayouts, ready},
        {510, jigLayouts, ready},
        {511, model() && model()->hasArticleClass(KXArticleClass(1)), true},
        {512, model() && model()->hasArticleClass(KXArticleClass(1)), true},
    });
    // This step only switches the automatic layout on. If the setting is off, the check mark of
    // 102 and the controller are left as they are.
    if (canModel && on) {
        setActionChecked(102, true);
        layout->activateAutoLayout(true);
    }
    emit actionStatesChanged();
}

void KXActionStateController::configureNewAreaActions()
{
    // Without an observed scene the actions keep their last states; the signal is sent all the
    // same.
    if (myScene) {
        const bool ok = !isAssistantRunning() && isNotInLargeStoryboardMode();
        setActionEnabled(26, ok && canCreate(KXAreaTypePhoto));
        setActionEnabled(27, ok && canCreate(KXAreaTypeText));
        setActionEnabled(206, ok && canCreate(KXAreaTypeTileMap | KXAreaTypeLegacyMap));
        for (int type : {601, 602, 603})
            setActionEnabled(type, ok);
    }
    emit actionStatesChanged();
}

void KXActionStateController::updateTextRelatedActions(const KXAreaAbstractList& theSelectedAreas)
{
    const bool onlyText = !theSelectedAreas.isEmpty() && allAreasHaveType(theSelectedAreas, KXAreaTypeText | KXAreaTypeText2);
    // The first area's page speaks for the whole selection when deciding whether spot colour is
    // the sole colour.
    const KXPage* firstPage = theSelectedAreas.isEmpty() ? nullptr : theSelectedAreas.first()->page();
    const bool spotOnly = firstPage && firstPage->scene() && firstPage->scene()->isSpotColorOnly();
    const bool grey = article().productImageFXsAreGray();
    setGroupEnabled(5, onlyText);
    setActionEnabled(132, onlyText && !spotOnly && !grey);
    if (onlyText) {
        if (auto* fontSize = qobject_cast<KXFontSizeAction*>(myRegistry->action(162))) {
            // Keeps the action from sending signals while its range is set, so that a mere change
            // of selection does not reach listeners as a font size chosen by the user.
            const QSignalBlocker blocker(fontSize);
            fontSize->setFontSizeRange(theSelectedAreas.fontSizeRange());
        }
        if (auto* fontFamily = qobject_cast<KXFontFamilyAction*>(myRegistry->action(106)))
            fontFamily->setSpotColorMode(containsTextAreasWithSpotColor(theSelectedAreas));
    }
    // No text may get a line height below what its font allows.
    int minimumLineHeight = 0;
    // Texts in a mixed selection count too. Minimum heights of 90 and 120 give 120, which every
    // selected text can take; without any text the limit falls back to 0.
    const QList<KXAreaText*> texts = theSelectedAreas.filter<KXAreaText>();
    for (const KXAreaText* text : texts)
        minimumLineHeight = qMax(minimumLineHeight, text->minLineHeight());
    if (auto* lineHeight = qobject_cast<KXScalarAction*>(myRegistry->action(522)))
        lineHeight->setMinimumPercent(minimumLineHeight);
    // The text tools start from the format of the first selected text.
    if (onlyText && !texts.isEmpty())
        KXTextFormatController::instance()->updateTextControls(texts.first()->textFormat(),
                                                               theSelectedAreas.fontSizeRange(), minimumLineHeight);
    emit actionStatesChanged();
}

void KXActionStateController::configureDecorationActions(const KXAreaAbstractList& list)
{
    // Null for no area as well as for several. The cast below then gives null too, and 516 and 523
    // are hidden.
    const KXAreaAbstract* single = list.size() == 1 ? list.first() : nullptr;
    const bool permitted = single && single->mayBeSavedByUser();
    setActionEnabled(277, permitted);
    setActionEnabled(517, permitted);
    const auto* clipart = qobject_cast<const KXAreaClipart*>(single);
    if (clipart && clipart->hasContent()) {
        // Unchanged colours show 516 alone. Changed colours show 523, and 516 next to it only if
        // the clipart is the user's own element.
        const bool changes = clipart->clipartConfigurationHasChanges();
        // Changed colours of a clipart are saved, unless it is the user's own element.
        configureAction(516, !changes || clipart->isUserElement(), true);
        configureAction(523, changes, true);
    } else {
        configureAction(516, false, false);
        configureAction(523, false, false);
    }
}

void KXActionStateController::configureLocrMapBackgroundActions(const KXAreaAbstractList& theSelectedAreas)
{
    // The first and the last visible page take the map, or both together.
    const QList<KXPage*> pages = myScene ? myScene->pages() : QList<KXPage*>();
    // Accepts null, because value(0) yields null for an empty list of pages.
    auto takes = [](const KXPage* page) {
        return page && page->isUsable() && !page->isLocked() && page->canAcceptBackgroundImage();
    };
    const bool left = takes(pages.value(0));
    const bool right = !pages.isEmpty() && takes(pages.last());
    // all_of is true for an empty range, hence the test for emptiness. With three pages and the
    // middle one locked, left and right can be true while both is false.
    const bool both = !pages.isEmpty() && std::all_of(pages.cbegin(), pages.cend(), takes);
    const bool shown = weAreInTheEditor() && model() && model()->geoMapsAllowed();
    const bool editing = isFullEditorActive();
    // Compares the exact type, so a legacy map that already is a background does not match.
    const bool legacyMap = theSelectedAreas.size() == 1 && theSelectedAreas.first()
        && theSelectedAreas.first()->areaType() == KXAreaTypeLegacyMap;
    // With a single page, left, right and both give the same answer, so the rows for the last page
    // and for all pages are hidden. 210 to 212 repeat the conditions of 207 to 209 and also need
    // the selected legacy map.
    configureActions({
        {207, shown, editing && left},
        {208, shown && pages.size() > 1, editing && right},
        {209, shown && pages.size() > 1, editing && both},
        {210, shown, editing && legacyMap && left},
        {211, shown && pages.size() > 1, editing && legacyMap && right},
        {212, shown && pages.size() > 1, editing && legacyMap && both},
    });
}
