/*
 * Turns a chosen template into macros on pages, and a page back into a position in the content
 * lists. Placing has two stages: the target pages are worked out first, by redirecting a double
 * click or by asking KXDragAndDropChecker, and then a KXMacroListOfCommands collects the page
 * macros and runs them together. setTemplatesOnPage goes another way and hands its list to the
 * drag-and-drop controller. Finding starts from a visible page's current template or design style
 * and ends in a jump in the matching controller.
 */
#include "KXTemplateController.h"

#include "KXAreaSVG.h"
#include "KXAreaType.h"
#include "KXBookTemplatePagesSelectionController.h"
#include "KXContentControllerRegistry.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"
#include "KXDesignStyleRegistry.h"
#include "KXDockWidgetManager.h"
#include "KXDragAndDropChecker.h"
#include "KXDragAndDropController.h"
#include "KXGraphicsPagesView.h"
#include "KXMacroDropTemplates.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroSetPageTemplates.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunPosition.h"
#include "KXRequestModel.h"
#include "KXScene.h"
#include "KXSelectBackgroundTargetDialogController.h"
#include "KXTemplateLayerType.h"

#include <QDebug>

namespace {
// Goes to the checker that picks the pages as well as to the macros that fill them, so both work
// under one rule.
const int CHANGE_TEMPLATE_RULE = 20;
const int DOUBLE_CLICK_STRATEGY = 0;
const KXArticleClass PHOTO_BOOK_CLASS(1);
const qint64 CARDS = 8;
// A jig type that happens to equal CARDS, which is an article class; the two are not
// interchangeable.
const int LAYOUTS = 8;
const int DESIGN_STYLES_TAB = 11;
// A layer value that showBookTemplatePage replaces with the layout layer before it looks up the
// page's template.
const int BOOK_TEMPLATE_LAYERS = 767;

bool isCards(const KXModel* product)
{
    return product && product->hasArticleClass(KXArticleClass(CARDS));
}
}

KXTemplateController::KXTemplateController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("templateController"));
}

KXModel* KXTemplateController::model() const
{
    return KXPhotoFunController::instance()->model();
}

KXPageList KXTemplateController::visiblePages() const
{
    return KXPhotoFunController::instance()->visiblePages();
}

// Theme layers on cards start at the first page of the current scene, even when another page is in
// view. Anything else starts at the first visible page, or gives null when no page is visible.
KXPage* KXTemplateController::startingPage(const KXConfiguredTemplate& configured) const
{
    KXModel* product = model();
    if (isCards(product) && configured.hasTemplateLayerType(KXTemplateLayerType::ThemeLayers))
        return product->pageAtIndex(product->indexOfFirstPageOfScene(KXPhotoFunController::instance()->currentScene()));
    return visiblePages().value(0);
}

KXPage* KXTemplateController::targetPage(int alignment) const
{
    const KXPageList pages = visiblePages();
    if (pages.isEmpty())
        return nullptr;
    // Left, top and left-top mean the first visible page, and every other value the last. With a
    // single visible page, 1 and 2 therefore reach the same page.
    return (alignment == 1 || alignment == 16 || alignment == 17) ? pages.first() : pages.last();
}

// An active area decides for its own page alone; without one all visible pages are targets and the
// first leads. Theme content replaces this choice with the whole scene of the page the article
// redirects to. False means there is nowhere to put the template.
bool KXTemplateController::findChangeTemplateTargetPages(KXPage*& page, KXPageList& pages,
                                                         const KXConfiguredTemplate& configured) const
{
    const KXAreaAbstract* active = KXPhotoFunController::instance()->graphicsPagesView()->activeArea();
    if (active && active->page()) {
        page = active->page();
        pages = KXPageList{page};
    } else {
        pages = visiblePages();
        if (pages.isEmpty())
            return false;
        page = pages.first();
    }
    if (!configured.isSomeTemplateThemeContent())
        return true;
    KXModel* product = model();
    // The article's redirect works on indexes of the edited product, so a page of another model
    // asks for -1 instead of an index that would mean a different page here.
    KXPage* redirected = product ? product->pageAtIndex(page->model() == product
                                                            ? product->article().contentDropRedirect(page->pageIndex())
                                                            : -1)
                                 : nullptr;
    if (!redirected || !redirected->scene())
        return false;
    page = redirected;
    pages = redirected->scene()->pages();
    return true;
}

// Theme content outside covers must find enough pages from this one on. If it needs 4 and only 2
// pages are left, cards give 2 and other products 0, which makes the double click do nothing. The
// caller tests only whether the result is above zero.
int KXTemplateController::countTargetPages(const KXConfiguredTemplate& configured, const KXPage* page) const
{
    const int needed = configured.countNeededPages();
    if (!configured.isSomeTemplateThemeContent() || page->isType(COVER_PAGE_TYPES))
        return needed;
    const KXModel* product = page->model();
    const int first = page->pageIndex();
    for (int examined = 0; examined < needed; ++examined) {
        const KXPage* next = product ? product->pageAtIndex(first + examined) : nullptr;
        if (!next)
            return isCards(product) ? examined : 0;
        // Content of the user's own makes the template go on regardless.
        if (next->hasAnyUserDefinedContent())
            return needed;
    }
    return needed;
}

void KXTemplateController::changeTemplateByDoubleClick(const KXConfiguredTemplate& theTemplate)
{
    KXPage* page = nullptr;
    KXPageList targets;
    if (!findChangeTemplateTargetPages(page, targets, theTemplate) || countTargetPages(theTemplate, page) <= 0)
        return;
    KXMacroListOfCommands macros(model());
    for (KXPage* target : targets) {
        if (target->isType(NO_DOUBLE_CLICK_PAGE_TYPES))
            continue;
        // Tested before the question below, so the user is not asked about a page that cannot take
        // the template. A refusal skips that page and leaves the others in the run.
        if (!KXDragAndDropChecker(target, {}).canAcceptThisTemplate(theTemplate))
            continue;
        if (target->mustAskToOverrideContent(theTemplate) &&
            !KXRequestModel::instance()->askOverwriteContentWithLayout(
                theTemplate.hasTemplateLayerType(KXTemplateLayerType::Background)))
            continue;
        macros.adopt(new KXMacroSetPageTemplates(target, KXTemplateList{theTemplate}, DOUBLE_CLICK_STRATEGY,
                                                 CHANGE_TEMPLATE_RULE));
    }
    macros.execute();
    // Sent even if every page was skipped, so listeners should read it as a cue to refresh and not
    // as proof of a change.
    emit templatesInBookChanged();
}

void KXTemplateController::setTemplateOnAllPages(const KXConfiguredTemplate& theTemplate, int insertionStrategy)
{
    if (!theTemplate.isValid())
        return;
    KXPage* start = startingPage(theTemplate);
    if (!start)
        return;
    // The strategy selects the pages here. With 3, for instance, the checker is asked for the left
    // pages, and each page it returns is later filled with strategy 1.
    KXPageList pages =
        KXDragAndDropChecker(start, {}).affectedPages(theTemplate, insertionStrategy, CHANGE_TEMPLATE_RULE);
    if (isCards(model())) {
        // Cards hand the strategy on unchanged, so a bundle's 7 reaches the macro instead of being
        // replaced by 1.
        putTemplateOnPages(theTemplate, pages, insertionStrategy);
        return;
    }
    const bool wholeDoublePage = insertionStrategy == 1 || insertionStrategy == 8 || insertionStrategy == 9;
    // Strategies 1, 8 and 9 and all layouts go ahead without the question. For the others the
    // user's answer can shrink the list, down to nothing.
    if (!wholeDoublePage && !theTemplate.isJigType(LAYOUTS))
        pages = askOverwriteExistingBackgrounds(pages);
    if (pages.isEmpty())
        return;
    // Whatever chose the pages, each page takes the template as one page does.
    putTemplateOnPages(theTemplate, pages, 1);
    emit templatesInBookChanged();
}

void KXTemplateController::putTemplateOnPages(const KXConfiguredTemplate& configured, const KXPageList& pages,
                                              int strategy) const
{
    if (pages.isEmpty())
        return;
    // The list of commands runs on the first page's model, so all pages passed in must belong to
    // one product.
    KXMacroListOfCommands macros(pages.first()->model());
    for (KXPage* page : pages) {
        macros.adopt(new KXMacroSetPageTemplates(page, KXTemplateList{configured}, strategy, CHANGE_TEMPLATE_RULE));
        // A bundle continues on the pages after the first by itself.
        if (configured.hasNextBundleTemplate())
            break;
    }
    macros.execute();
}

// Works on the model passed in, which need not be the one being edited. A null model or one
// without pages is left alone, and no signal is sent.
void KXTemplateController::setTemplateToFirstPage(KXModel* theModel, const KXConfiguredTemplate& theTemplate,
                                                  int strategy)
{
    KXPage* first = theModel ? theModel->pageAtIndex(0) : nullptr;
    if (!first)
        return;
    putTemplateOnPages(theTemplate, KXPageList{first}, strategy);
    emit templateSetToFirstPage(theModel, theTemplate);
}

void KXTemplateController::setTemplatesOnPage(int theAlignment, const KXTemplateList& theTemplates) const
{
    // Treated as a drop at the page's origin, so the drag-and-drop controller decides what becomes
    // of the templates.
    if (KXPage* page = targetPage(theAlignment))
        KXPhotoFunController::instance()->dragAndDropController()->handleTemplateListDropEventOnPage(
            KXPhotoFunPosition(page, QPointF()), theTemplates);
}

void KXTemplateController::addTemplatesToAllPages(const KXTemplateList& templates)
{
    if (templates.isEmpty())
        return;
    KXModel* product = model();
    KXMacroListOfCommands macros(product);
    // Without a product the loop runs over an empty list and no macro is added.
    for (KXPage* page : product ? product->pages() : KXPageList())
        macros.adopt(new KXMacroDropTemplates(page, templates));
    macros.execute();
    emit templatesAddedToAllPages(templates);
    emit templatesInBookChanged();
}

KXPageList KXTemplateController::askOverwriteExistingBackgrounds(const KXPageList& pages) const
{
    return KXSelectBackgroundTargetDialogController().askOverwriteExistingBackgrounds(pages);
}

void KXTemplateController::showTemplate(bool firstPage, int templateLayerType)
{
    // Raised before the search, because findUsedTemplate may switch to the design styles tab, and
    // that choice has to win.
    KXDockWidgetManager::instance()->raiseTabFor(templateLayerType);
    findUsedTemplate(firstPage, templateLayerType);
    emit templateShown(firstPage, templateLayerType);
}

void KXTemplateController::findUsedTemplate(bool firstPage, int templateLayerType)
{
    const KXPageList pages = visiblePages();
    KXPage* page = pages.isEmpty() ? nullptr : (firstPage ? pages.first() : pages.last());
    if (!page)
        return;
    KXModel* product = model();
    // In a photo book the theme layers lead to the page's design style, so no single template is
    // looked up.
    if (templateLayerType == KXTemplateLayerType::ThemeLayers && product &&
        product->hasArticleClass(PHOTO_BOOK_CLASS)) {
        KXDockWidgetManager::instance()->raiseComponentsTab(KXTabWidgetType(DESIGN_STYLES_TAB));
        qDebug().noquote() << "Jump to " + page->designStyleID().toString();
        KXContentControllerRegistry::instance()->designStyleSelectionController()->jumpTo(page->designStyleID());
        return;
    }
    // The page is asked for one layer, so the combined theme layers (124) become the layout layer
    // (512); other values are used as given.
    const int layer =
        templateLayerType == KXTemplateLayerType::ThemeLayers ? int(KXTemplateLayerType::Layout) : templateLayerType;
    const KXConfiguredTemplate used = page->currentTemplate(layer);
    QString cssSheet;
    const KXAreaAbstractList designs = page->findSomeAreas(KXAreaTypeSVG);
    // The first SVG area supplies the style sheet for the whole page. Without such an area the
    // name stays empty.
    if (!designs.isEmpty())
        cssSheet = static_cast<const KXAreaSVG*>(designs.first())->currentCssSheetName();
    if (used.isValid())
        KXContentControllerRegistry::instance()->scrollTo(used, cssSheet);
    else
        showBookTemplatePage(page, templateLayerType);
}

void KXTemplateController::findUsedThemeTemplate()
{
    findUsedTemplate(true, KXTemplateLayerType::ThemeLayers);
}

void KXTemplateController::selectFirstPageTemplate()
{
    findUsedThemeTemplate();
}

void KXTemplateController::selectSecondPageTemplate()
{
    findUsedTemplate(false, KXTemplateLayerType::ThemeLayers);
}

void KXTemplateController::findUsedBackgroundTemplate()
{
    // Goes through showTemplate and so raises the tab as well, which the theme slots above do not
    // do for themselves.
    showTemplate(true, KXTemplateLayerType::Background);
}

void KXTemplateController::showBookTemplatePage(KXPage* thePage, int theTemplateLayer)
{
    if (!thePage)
        return;
    const int layer = theTemplateLayer == BOOK_TEMPLATE_LAYERS ? int(KXTemplateLayerType::Layout) : theTemplateLayer;
    if (!thePage->currentTemplate(layer).isValid())
        return;
    const KXDesignStyle style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(thePage->designStyleID());
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    emit panes->bookTemplatesSelectionController()->showBookTemplatePages(style);
    // A negative index means there is no double page to jump to, and only the style is shown.
    if (thePage->bookTemplateDoublePageIndex() >= 0)
        panes->bookTemplatePagesSelectionController()->jumpTo(thePage->bookTemplateDoublePageIndex());
}
