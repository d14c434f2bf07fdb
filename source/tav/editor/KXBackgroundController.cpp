/*
 * Turns slot calls for the visible or clicked pages into undoable macros that set, align, turn or
 * remove page backgrounds. The photo and map slots pick a page and a position and leave checking
 * and execution to shared private helpers. Alignment and rotation act on the page last given to
 * setCurrentlyClickedPage(), whereas photo and map commands go by visiblePages() and the active
 * area. Several changes become one undo step in two ways: collected in a KXMacroListOfCommands
 * that is executed once, or run as separate macros between its beginMacro() and endMacro().
 */
#include "KXBackgroundController.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXAreaLocrMap.h"
#include "KXDefaultTemplateDetector.h"
#include "KXGraphicsPagesView.h"
#include "KXLocrMapConfigGenerator.h"
#include "KXMacroSetLocrMapBackground.h"
#include "KXMacroSetPageTemplates.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXFotoAccess.h"
#include "KXFotoChecker.h"
#include "KXMacroChangeBackgroundProperties.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroRemoveContent.h"
#include "KXMacroSetFotoBackground.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSelectBackgroundTargetDialogController.h"

#include <QDebug>

namespace {
// KXImageBackgroundPosition
const int LEFT_PAGE = 1;
const int RIGHT_PAGE = 4;
// In targetPages() this position applies no alignment filter; setBackgroundFotoToAllPages() later
// drops half double pages for it instead.
const int PAGE_BUNDLE = 8;
// KXAreaBackgroundAlignment
const int ALIGN_LEFT = 1;
const int ALIGN_CENTRE = 2;
const int ALIGN_RIGHT = 3;
// KXPageAlignment masks and the page type of normal (content) pages.
const int LEFT_HAND_PAGES = 0x11;
const int RIGHT_HAND_PAGES = 0x22;
const int NORMAL_PAGES = 8;
// Template layers and area intersection of full-page theme content.
const int THEME_FULL_PAGE_LAYERS = 636;
const int THEME_FULL_PAGE_INTERSECTION = 23;
// KXJigType of background templates.
const int BACKGROUND_TEMPLATES = 1;
// How default templates are put on a page: insertion strategy, change rule.
const int DEFAULT_INSERTION = 0;
const int DEFAULT_CHANGE_RULE = 0;

}

// With a parent of another type no connection is made, and the model then has to come from a
// direct setModel() call.
KXBackgroundController::KXBackgroundController(QObject* parent) : KXPhotoFunSubController(parent)
{
    setObjectName(QStringLiteral("backgroundController"));
    // Made by the editor controller: it follows the editor's product.
    if (auto* editor = qobject_cast<KXPhotoFunController*>(parent))
        connect(editor, &KXPhotoFunController::modelChanged, this, [this](KXModel* product) { setModel(product); });
}

// The page is held in a QPointer, so one that is deleted while still remembered reads as null and
// the null checks in alignBackground() and rotateBackground() catch it.
void KXBackgroundController::setCurrentlyClickedPage(KXPage* thePage)
{
    myCurrentlyClickedPage = thePage;
}

// Runs the photo through the checker as a list of one. If the checker returns an empty list,
// value(0) gives a default-constructed KXFoto instead of failing, so callers must test isValid()
// on the result and go on with the returned photo, not the one they passed in.
KXFoto KXBackgroundController::checkedFoto(const KXFoto& foto) const
{
    const KXFotoList checked = KXFotoChecker::checkVariousThingsAbout(
        {foto}, KXPhotoFunController::instance()->currentSafeContainer(), nullptr);
    return checked.value(0);
}

// Common end of the three "current page" slots. A null page, which visiblePages().value(0) yields
// when nothing is visible, is ignored silently, as are a rejected photo and a page that takes no
// background image.
void KXBackgroundController::setBackgroundFoto(KXPage* page, const KXFoto& foto, int position)
{
    if (!page)
        return;
    const KXFoto checked = checkedFoto(foto);
    if (!checked.isValid() || !page->canAcceptBackgroundImage())
        return;
    KXMacroSetFotoBackground(page, checked, position).execute();
}

void KXBackgroundController::setBackgroundFotoCurrentLeftPage(KXFoto theFoto)
{
    setBackgroundFoto(visiblePages().value(0), theFoto, LEFT_PAGE);
}

void KXBackgroundController::setBackgroundFotoCurrentRightPage(KXFoto theFoto)
{
    setBackgroundFoto(KXPageList(visiblePages()).lastIgnoreSpine(), theFoto, RIGHT_PAGE);
}

void KXBackgroundController::setBackgroundFotoCurrentPageBundle(KXFoto theFoto)
{
    setBackgroundFoto(visiblePages().value(0), theFoto, PAGE_BUNDLE);
}

void KXBackgroundController::setBackgroundFotoAllLeftPages(KXFoto theFoto)
{
    setBackgroundFotoToAllPages(theFoto, LEFT_PAGE);
}

void KXBackgroundController::setBackgroundFotoAllRightPages(KXFoto theFoto)
{
    setBackgroundFotoToAllPages(theFoto, RIGHT_PAGE);
}

void KXBackgroundController::setBackgroundFotoAllPageBundle(KXFoto theFoto)
{
    setBackgroundFotoToAllPages(theFoto, PAGE_BUNDLE);
}

// Collects the pages an "all pages" command may touch, before the user is asked about overwriting
// and before pages that refuse a background are sorted out. An unknown position gives an empty
// list.
KXPageList KXBackgroundController::targetPages(int position) const
{
    if (!model())
        return KXPageList();
    const KXPageList candidates = model()->pages().filter(NORMAL_PAGES, true);
    if (model()->isVarioProduct()) {
        // Every double page shows all parts; the photo goes on the part
        // that is being designed, whatever the position.
        const KXPage* reference = nullptr;
        // The first usable and unlocked page of the current scene stands for the part being
        // designed. If its offsetInVarioProduct() is 1, the result is the candidates with offset
        // 1; without a scene or such a page, the result stays empty.
        for (const KXPage* page : currentScene() ? currentScene()->pages() : QList<KXPage*>()) {
            if (page->isUsableAndUnlocked()) {
                reference = page;
                break;
            }
        }
        KXPageList samePart;
        for (KXPage* page : candidates) {
            if (reference && page->offsetInVarioProduct() == reference->offsetInVarioProduct())
                samePart << page;
        }
        return samePart;
    }
    switch (position) {
    case LEFT_PAGE:
        return candidates.filterAlignment(LEFT_HAND_PAGES);
    case RIGHT_PAGE:
        return candidates.filterAlignment(RIGHT_HAND_PAGES);
    case PAGE_BUNDLE:
        return candidates;
    default:
        return KXPageList();
    }
}

// Narrows the target pages in stages: the dialog's answer about existing backgrounds, then whole
// double pages for PAGE_BUNDLE, then pages that accept a background image. The photo is checked
// first, so a rejected one never brings up the question.
void KXBackgroundController::setBackgroundFotoToAllPages(const KXFoto& foto, int position)
{
    const KXFoto checked = checkedFoto(foto);
    if (!checked.isValid())
        return;
    KXPageList pages = KXSelectBackgroundTargetDialogController().askOverwriteExistingBackgrounds(targetPages(position));
    // A vario product's target pages are one part of each double page, never
    // whole double pages: reduced to those, the photo would go nowhere.
    if (position == PAGE_BUNDLE && !model()->isVarioProduct())
        pages = pages.filterAwayHalfScenes();
    QList<KXPage*> accepting;
    for (KXPage* page : pages) {
        if (page->canAcceptBackgroundImage())
            accepting << page;
    }
    // Leaving before beginMacro() avoids opening an undo bracket with nothing in it.
    if (accepting.isEmpty())
        return;
    // The page macros execute themselves inside the bracket, which joins them into one undo step;
    // beginMacro() and endMacro() must stay paired around the loop.
    KXMacroListOfCommands macro(model());
    macro.beginMacro();
    for (KXPage* page : accepting)
        KXMacroSetFotoBackground(page, checked, position).execute();
    macro.endMacro();
}

// Takes the active photo area off its page and sets its photo as background in one macro. The page
// argument receives the background, while acceptingPages lists the pages that must agree
// beforehand; a single null or refusing page cancels the whole move and leaves the area where it
// is.
void KXBackgroundController::moveActiveImageToBackground(KXPage* page, int position,
                                                         const QList<KXPage*>& acceptingPages)
{
    KXAreaAbstract* area = activeArea();
    if (!page || !(area && area->holdsFoto()) || !area->page())
        return;
    // The image is only taken off its page when the background can take it.
    for (const KXPage* needed : acceptingPages) {
        if (!needed || !needed->canAcceptBackgroundImage())
            return;
    }
    // The photo is fetched before the removal runs, because the background command needs it after
    // the area has left its page.
    const KXFoto foto = area->foto();
    KXMacroListOfCommands macro(page->model());
    macro.add(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{area}));
    // The macro receives the address of this local object, so execute() has to happen while it is
    // still in scope.
    KXMacroSetFotoBackground background(page, foto, position);
    macro.add(&background);
    macro.execute();
}

void KXBackgroundController::currentImage2BackgroundLeft()
{
    KXPage* page = visiblePages().value(0);
    moveActiveImageToBackground(page, LEFT_PAGE, {page});
}

void KXBackgroundController::currentImage2BackgroundRight()
{
    KXPage* page = visiblePages().isEmpty() ? nullptr : visiblePages().last();
    moveActiveImageToBackground(page, RIGHT_PAGE, {page});
}

void KXBackgroundController::currentImage2BackgroundBoth()
{
    // All visible pages are passed as acceptors, so one page that refuses a background stops the
    // move for the double page.
    moveActiveImageToBackground(visiblePages().value(0), PAGE_BUNDLE, visiblePages());
}

void KXBackgroundController::alignBackground(int alignment)
{
    if (!myCurrentlyClickedPage)
        return;
    KXMacroChangeBackgroundProperties(KXChangeBackgroundPropertiesInstruction::alignment(
                                          myCurrentlyClickedPage->backgroundArea(), alignment))
        .execute();
}

void KXBackgroundController::alignBackgroundLeft()
{
    alignBackground(ALIGN_LEFT);
}

void KXBackgroundController::alignBackgroundCenter()
{
    alignBackground(ALIGN_CENTRE);
}

void KXBackgroundController::alignBackgroundRight()
{
    alignBackground(ALIGN_RIGHT);
}

// Adds a relative turn to the current rotation. Angles that are no multiple of 90 are refused with
// a warning before the page is looked at.
void KXBackgroundController::rotateBackground(int angle)
{
    if (angle % 90 != 0) {
        qWarning() << "Rotation nicht um 90 Grad.";
        return;
    }
    if (!myCurrentlyClickedPage) {
        qWarning() << "Keine Seite getroffen.";
        return;
    }
    KXAreaBackground* background = myCurrentlyClickedPage->backgroundArea();
    // The sum is passed on without reduction: a background at 270 turned by 90 is given as 360.
    KXMacroChangeBackgroundProperties(
        KXChangeBackgroundPropertiesInstruction::rotation(background, background->backgroundRotation() + angle))
        .execute();
}

void KXBackgroundController::rotateBackgroundCW()
{
    rotateBackground(90);
}

void KXBackgroundController::rotateBackgroundCCW()
{
    // A quarter turn back is expressed as three quarter turns forward, so the angle handed over
    // stays positive.
    rotateBackground(270);
}

// Returns false without touching the undo history when there is no active area or it has no page
// or model. moveLocrAreaToBackground() calls this inside its own bracket, which makes the removal
// part of that step.
bool KXBackgroundController::removeActiveAreaFromPage()
{
    KXAreaAbstract* area = activeArea();
    if (!area || !area->page() || !area->model())
        return false;
    KXMacroListOfCommands macro(area->model());
    macro.add(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{area}));
    return macro.execute();
}

// Picks the background templates out of a page's default templates and sets them again, gathering
// all pages in one macro. A page whose defaults hold no background template contributes no command
// and keeps what it has.
void KXBackgroundController::resetBackgroundTemplates(const QList<KXPage*>& pages)
{
    if (pages.isEmpty() || !model())
        return;
    KXMacroListOfCommands macro(model());
    for (KXPage* page : pages) {
        for (const KXConfiguredTemplate& background : findDefaultTemplates(page)) {
            if (background.isJigType(BACKGROUND_TEMPLATES))
                macro.adopt(new KXMacroSetPageTemplates(page, KXTemplateList{background}, DEFAULT_INSERTION,
                                                        DEFAULT_CHANGE_RULE));
        }
    }
    macro.execute();
}

void KXBackgroundController::removeBackgroundTemplateOnVisiblePages()
{
    // A clicked page takes precedence, so a command from its menu changes that page alone and not
    // its visible neighbour.
    if (myCurrentlyClickedPage)
        resetBackgroundTemplates({myCurrentlyClickedPage.data()});
    else
        resetBackgroundTemplates(visiblePages());
}

void KXBackgroundController::removeThemeFullPageContentOnVisiblePages()
{
    removeThemeFullPageContentOnVisiblePages(true);
}

// Removes the theme content of the visible pages and, if asked, puts default templates back in the
// same macro. The removals are added first so that the defaults are set on pages already cleared.
// The signal follows whatever execute() returns, but is not sent when there is no model.
void KXBackgroundController::removeThemeFullPageContentOnVisiblePages(bool setDefaultTemplate)
{
    if (!model())
        return;
    KXMacroListOfCommands macro(model());
    QList<KXMacroRemoveContent*> removals;
    for (KXPage* page : visiblePages()) {
        auto* removal = new KXMacroRemoveContent(page, THEME_FULL_PAGE_LAYERS, true, THEME_FULL_PAGE_INTERSECTION);
        removals << removal;
        macro.add(removal);
    }
    if (setDefaultTemplate) {
        QList<KXPage*> targets;
        // A removal names its own target pages, and two removals can name the same one. The
        // contains() test keeps such a page from getting its defaults twice.
        for (const KXMacroRemoveContent* removal : removals) {
            for (KXPage* page : removal->targetPages()) {
                if (!targets.contains(page))
                    targets << page;
            }
        }
        for (KXPage* page : targets) {
            // Pages with a one-sided template set get just their default layout, the others their
            // full list of default templates.
            const KXTemplateList defaults =
                page->hasOneSidedTemplateSet() ? findDefaultLayouts(page) : findDefaultTemplates(page);
            macro.adopt(new KXMacroSetPageTemplates(page, defaults, DEFAULT_INSERTION, DEFAULT_CHANGE_RULE));
        }
    }
    macro.execute();
    emit templatesInBookChanged();
}

KXTemplateList KXBackgroundController::findDefaultTemplates(KXPage* page) const
{
    if (!page)
        return {};
    return KXDefaultTemplateDetector(article()).defaultTemplatesForPage(page->pageContext(), -1);
}

// An invalid layout becomes an empty list, so callers never receive a list holding an unusable
// template.
KXTemplateList KXBackgroundController::findDefaultLayouts(KXPage* page) const
{
    if (!page)
        return {};
    const KXConfiguredTemplate layout =
        KXDefaultTemplateDetector(article()).defaultLayoutTemplateForPage(page->pageContext(), -1);
    return layout.isValid() ? KXTemplateList{layout} : KXTemplateList();
}

void KXBackgroundController::newLocrMapBackgroundLeft()
{
    newLocrMapBackground(visiblePages().value(0), false);
}

void KXBackgroundController::newLocrMapBackgroundRight()
{
    newLocrMapBackground(visiblePages().isEmpty() ? nullptr : visiblePages().last(), false);
}

void KXBackgroundController::newLocrMapBackgroundBoth()
{
    newLocrMapBackground(visiblePages().value(0), true);
}

// Builds a map configuration from the places of the photos in the canvas's important areas. Photos
// without a valid position are skipped; with no canvas or no positions the bounding box is
// computed from an empty list and the map is still set.
bool KXBackgroundController::newLocrMapBackground(KXPage* thePage, bool theUseCompleteBundle)
{
    if (!thePage)
        return false;
    KXScene* scene = thePage->scene();
    // The map is sized for the whole scene only when both pages are wanted and the page has a
    // scene; otherwise the page's own usable size applies.
    const QSizeF size = theUseCompleteBundle && scene ? QSizeF(scene->usableSize()) : thePage->usableSize();
    QList<KXGeoPosition> positions;
    KXGraphicsPagesView* canvas = graphicsPagesView();
    for (const KXAreaAbstractList& areas : canvas ? canvas->cascadingImportantAreas() : QList<KXAreaAbstractList>()) {
        for (const KXFoto& foto : areas.fotos()) {
            const KXGeoPosition position = KXFotoAccess::geoPosition(foto, 0, false);
            if (position.isValid())
                positions << position;
        }
    }
    const KXGeoPositionRect box = KXLocrMapConfigGenerator::findReasonableBoundingBox(positions);
    return runMacroSetLocrMapBackgroundArea(thePage, KXLocrMapConfig(box, size, QString()), KXGPXTrackSelection(),
                                            theUseCompleteBundle);
}

bool KXBackgroundController::runMacroSetLocrMapBackgroundArea(KXPage* page, const KXLocrMapConfig& config,
                                                              const KXGPXTrackSelection& tracks, bool completeBundle)
{
    return KXMacroSetLocrMapBackground(page, config, tracks, completeBundle).execute();
}

void KXBackgroundController::currentLocrMap2BackgroundLeft()
{
    moveLocrAreaToBackground(visiblePages().value(0), false);
}

void KXBackgroundController::currentLocrMap2BackgroundRight()
{
    moveLocrAreaToBackground(visiblePages().isEmpty() ? nullptr : visiblePages().last(), false);
}

void KXBackgroundController::currentLocrMap2BackgroundBoth()
{
    moveLocrAreaToBackground(visiblePages().value(0), true);
}

// Reuses the configuration and tracks of the active map, so the background shows the same map
// instead of one computed from photos.
bool KXBackgroundController::moveLocrAreaToBackground(KXPage* targetPage, bool useCompleteBundle)
{
    auto* map = qobject_cast<KXAreaLocrMap*>(activeArea());
    if (!targetPage || !map || !targetPage->model())
        return false;
    // Map off, background on: one undo step, and the map goes only when its background came.
    KXMacroListOfCommands bracket(targetPage->model());
    bracket.beginMacro();
    const bool set =
        runMacroSetLocrMapBackgroundArea(targetPage, map->mapConfig(), map->trackSelection(), useCompleteBundle);
    if (set)
        removeActiveAreaFromPage();
    bracket.endMacro();
    return set;
}
