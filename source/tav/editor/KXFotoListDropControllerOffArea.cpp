/*
 * Places photos dropped on a free spot of a page. drop() chooses the route by count and product:
 * fewer than five fill empty areas or become new ones, more go through the many-photos dialog of a
 * photo book or become one collage elsewhere. On the dialog route the inner pages are served
 * first, by a design style or by collages, and the cover afterwards. Routes with several changes
 * wrap them in macros, nested where one method calls another, so that they undo together. The page
 * is taken from the drop position, and the singleton controllers do the actual building.
 */
#include "KXFotoListDropControllerOffArea.h"

#include "KXActionRegistry.h"
#include "KXAreaAbstract.h"
#include "KXAreaCreationController.h"
#include "KXAreaFoto.h"
#include "KXAutoBookCompiler.h"
#include "KXDesignStyleRegistry.h"
#include "KXEditorCommon.h"
#include "KXManyFotosTargetSelectionDialog.h"
#include "KXMacroAdaptDecorations.h"
#include "KXMacroApplyStyle.h"
#include "KXMacroChangePageCount.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXModelBaseSettings.h"
#include "KXNewFotoDecisions.h"
#include "KXShownFotoSettings.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXRequestEditor.h"
#include "KXScene.h"
#include "KXSettingsBatch.h"

#include <QAction>

namespace {
const int MANY_FOTOS = 5;
const int MIN_MEANINGFUL_FOTOS = 3;
const int PHOTO_BOOK_CLASS = 1;
using KXEditorCommon::ADAPTED_DECORATION;
using KXEditorCommon::DEFAULT_DECORATION;
const int COVER_PAGE_TYPES = 0xF03E1;
// A cover of this type only wraps the book: it takes no photos.
const int WRAPPING_COVER_TYPE = 1;
const int AREAS_WITH_CONTENT = 2;
const char* const FALLBACK_STYLE = "125115";
}

KXFotoListDropControllerOffArea::KXFotoListDropControllerOffArea(const KXFotoList& fotos,
                                                                 const KXPhotoFunPosition& position)
    : KXFotoListDropController(fotos), myPosition(position)
{
}

void KXFotoListDropControllerOffArea::drop()
{
    // Four photos still take the first branch, five are already many.
    const int count = fotoCount();
    if (count < MANY_FOTOS) {
        const KXAreaAbstractList empty = emptyFotoAreasOnPage();
        // Existing areas are used only when they hold the whole drop: three photos with two empty
        // areas make three new areas, and the two stay empty. The first empty area is passed on as
        // the one to start with.
        if (isAutolayoutActive() && empty.size() >= count)
            fillExistingAreas(empty.value(0));
        else
            createAreasOnCurrentPage(myPosition);
    } else if (targetModel()->hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS))) {
        dropManyFotosApplyingStyle();
    } else {
        const int limit = maximumMeaningfulFotosOnOnePage();
        // The limit itself is still allowed. With a limit of 20, 20 photos become a collage and 21
        // bring the warning, which places nothing.
        if (count > limit)
            KXRequestEditor::instance()->warnToManyFotosInDropEvent(limit, fotos());
        else
            makeCollage();
    }
    // Runs after each route, also when the dialog was cancelled or the drop ended in a warning.
    onFotosDroppedOffArea();
}

int KXFotoListDropControllerOffArea::maximumMeaningfulFotosOnOnePage() const
{
    KXPage* page = targetPage();
    // Without a page or scene the size is the invalid QSize, -1 by -1. Its product is a tiny
    // positive number, so the result falls back to the minimum of 3.
    const QSize usable = page && page->scene() ? page->scene()->usableSize() : QSize();
    const double share = (usable.height() / 100.0) * (usable.width() / 100.0) / 20.0;
    // The integer division rounds down to full tens. 2500 by 2000 units give 25 * 20 / 20 = 25,
    // hence 20; 1000 by 1500 give 7.5, hence 0, which the last line lifts to 3.
    const int limit = (int(share) / 10) * 10;
    return qMax(limit, MIN_MEANINGFUL_FOTOS);
}

void KXFotoListDropControllerOffArea::createAreasOnCurrentPage(const KXPhotoFunPosition& position)
{
    KXPage* page = targetPage();
    KXAreaCreationController* creation = areaCreationController();
    // Nothing to place leaves no empty step in the undo history.
    if (fotos().isEmpty() || !page || !creation)
        return;
    KXMacroListOfCommands macro(page->model());
    macro.beginMacro();
    // Has to be read before the new areas exist; otherwise they would be among the areas whose
    // decoration is taken as the pattern.
    const KXAreaAbstractList existing = findSomeFotoAreas();
    const KXAreaAbstractList created = creation->createAndFill(fotos(), position);
    // Creation, decoration, map handling and layout all lie between beginMacro() and endMacro(),
    // so one undo takes back the whole drop. The selection follows outside of it.
    rescueDecorations(existing, created);
    handleOptionalGeoMapStuff();
    fireAutoLayout();
    macro.endMacro();
    selectArea(created.isEmpty() ? nullptr : created.last());
}

void KXFotoListDropControllerOffArea::rescueDecorations(const KXAreaAbstractList& existing,
                                                        const KXAreaAbstractList& created)
{
    KXModelBaseSettings* settings = KXModelBaseSettings::instance();
    // With neither of the two named settings, the new areas are set to a default-constructed
    // decoration instead of keeping the one they were created with.
    switch (settings->currentAutoDecorationConfig()) {
    case DEFAULT_DECORATION:
        applyDecoration(settings->defaultAreaDecoration(), created);
        break;
    case ADAPTED_DECORATION:
        KXMacroAdaptDecorations(existing, created).execute();
        break;
    default:
        applyDecoration(KXAreaDecoration(), created);
        break;
    }
}

void KXFotoListDropControllerOffArea::applyDecoration(const KXAreaDecoration& decoration,
                                                      const KXAreaAbstractList& areas)
{
    // The model comes from the first area, so an empty list has to leave before that.
    if (areas.isEmpty())
        return;
    KXMacroListOfCommands macro(areas.first()->model());
    macro.beginMacro();
    for (KXAreaAbstract* area : areas)
        area->setDecoration(decoration);
    macro.endMacro();
}

KXAreaAbstractList KXFotoListDropControllerOffArea::findSomeFotoAreas() const
{
    // Pins are no design areas of their own here, so none need leaving out.
    KXPage* page = targetPage();
    return page ? page->findSomeAreas(KXAreaTypePhoto) : KXAreaAbstractList();
}

KXAreaAbstractList KXFotoListDropControllerOffArea::emptyFotoAreasOnPage() const
{
    // Without a page the list is empty, which sends drop() on to createAreasOnCurrentPage(), and
    // that gives up for the same reason.
    KXPage* page = targetPage();
    if (!page)
        return {};
    return page->intersectingAreas(6, KXAreaTypePhoto).filter(KXAreaTypePhoto, 1, true);
}

void KXFotoListDropControllerOffArea::dropManyFotosApplyingStyle()
{
    // A rejected dialog leaves the product as it is.
    KXManyFotosTargetSelectionDialog dialog(nullptr, targetPage(), fotoCount());
    if (!KXRequest::execDialog(&dialog))
        return;
    // Inner pages and cover share one macro. With both chosen, the cover gets a selection, as the
    // inner pages already take all the photos; with the cover alone, all of them go there in a
    // collage, and putCollageOnCover() opens its own macro.
    if (dialog.usesInnerPages()) {
        KXMacroListOfCommands macro(targetModel());
        macro.beginMacro();
        putFotosOnInnerPages(dialog);
        if (dialog.usesCover())
            putAnyFotosOnCover();
        macro.endMacro();
    } else if (dialog.usesCover()) {
        putCollageOnCover(fotos());
    }
}

void KXFotoListDropControllerOffArea::putFotosOnInnerPages(const KXManyFotosTargetSelectionDialog& dialog)
{
    const QList<KXIntRange> ranges = dialog.innerTargetPages();
    if (ranges.isEmpty())
        return;
    // The first range alone is used.
    const KXIntRange range = ranges.first();
    // Must come before the pages are filtered, since pages the book does not have yet would be
    // missing from the list. qMax keeps a negative last page from turning into a huge unsigned
    // number.
    expandBookIfNecessary(unsigned(qMax(0, range.last())));
    const KXPageList pages = targetModel()->pages().filterPageNumbers(range);
    if (pages.isEmpty())
        return;
    const KXDesignStyle style = detectTargetStyle(pages);
    // Photos already on the chosen pages join the dropped ones before sorting, so old and new are
    // mixed by date. The pack relies on this order.
    KXFotoList all = fotos();
    all << dialog.existingFotos();
    all = all.sorted(KXFotoSortDateTaken, true);
    const KXFotosForScenePack pack = createFotosForScenePack(all, style, range);
    // The style is applied only if the pack fits both the number of pages and the number of
    // photos. If either check fails, the same pages get collages of the same photos.
    if (pack.checkCountPages(range.countElements()) && pack.checkCountFotos(all.size())) {
        // The dropped photos come in as added ones; those the pages showed keep what they had.
        const KXShownFotoSettings shownBefore(targetModel()->pages().areas(KXAreaTypePhoto));
        // The settings of the shown photos were read just above, before the style changes the
        // areas; the areas are asked for again afterwards to hand those settings over.
        KXMacroApplyStyle(style, targetModel(), nullptr, range, -1, pack, 0).execute();
        shownBefore.giveToNewAreas(targetModel()->pages().areas(KXAreaTypePhoto));
    } else {
        createManyCollages(pages, all);
    }
}

void KXFotoListDropControllerOffArea::expandBookIfNecessary(unsigned lastPage)
{
    KXModel* product = targetModel();
    // The book only grows: with 26 pages and a last page of 30 it is changed to 30, with 40 pages
    // it stays as it is.
    if (unsigned(product->rangeOfAllNormalPages().countElements()) < lastPage)
        KXMacroChangePageCount(product, int(lastPage), true).execute();
}

KXDesignStyle KXFotoListDropControllerOffArea::detectTargetStyle(const KXPageList& pages) const
{
    const KXDesignStyleRegistry* registry = KXDesignStyleRegistry::instance();
    KXDesignStyle style = pages.isEmpty() ? KXDesignStyle()
                                          : registry->findStyleByDesignElementId(pages.first()->designStyleID());
    // A book template is turned down like an invalid style, even if the page really uses it. The
    // fallback style is checked for validity alone.
    if (!style.isValid() || style.isBookTemplate())
        style = registry->findStyleByDesignElementId(KXDesignElementID(QString::fromLatin1(FALLBACK_STYLE)));
    if (!style.isValid())
        style = registry->firstStyle();
    return style;
}

KXFotosForScenePack KXFotoListDropControllerOffArea::createFotosForScenePack(const KXFotoList& fotos,
                                                                             const KXDesignStyle& style,
                                                                             const KXIntRange& range) const
{
    const int pageCount = range.countElements();
    // The cast comes before the division, so 45 photos on 10 pages give 4.5 and not 4. An empty
    // range gives 0 instead of a division by zero.
    const double perPage = pageCount > 0 ? double(fotos.size()) / pageCount : 0.0;
    const KXAutoBookParameters parameters(false, perPage, fotos.size(), 0, style, pageCount, -1, -1, false, QString());
    const KXAutoBookCompiler compiler(parameters, targetModel()->article(), fotos, nullptr, nullptr);
    // A range from page 4 to 9 starts on an even page, one from 5 to 9 does not.
    return createFotosForScenePack(compiler, range.first() % 2 == 0);
}

KXFotosForScenePack KXFotoListDropControllerOffArea::createFotosForScenePack(const KXAutoBookCompiler& compiler,
                                                                             bool startsOnEvenPage) const
{
    // One group per page modification, in the compiler's order. A background photo is appended to
    // its page's group, so that it is counted with the others when the caller checks the pack
    // against the number of photos.
    QList<KXFotoList> groups;
    for (const KXPageModification& modification : compiler.distributeFotosToPages()) {
        KXFotoList group = modification.fotos();
        if (modification.hasBackgroundFoto())
            group << modification.backgroundFoto();
        groups << group;
    }
    return KXFotosForScenePack(groups, startsOnEvenPage);
}

void KXFotoListDropControllerOffArea::createManyCollages(const KXPageList& pages, const KXFotoList& fotos)
{
    const QList<KXFotoList> groups = fotos.splitEvenly(pages.size());
    // Each collage sets an editor setting for its duration: one write of
    // the settings file for all of them.
    const KXSettingsBatch oneWrite;
    // Group and page are paired by index, so there must not be more groups than pages. The last
    // argument is false because each page gets its own collage, unlike in makeCollage().
    for (int i = 0; i < groups.size(); ++i)
        KXPhotoFunController::instance()->makeCollage(groups.at(i), pages.at(i), false);
}

KXPageList KXFotoListDropControllerOffArea::currentCoverPages() const
{
    // The first filter keeps the cover types, the second takes the wrapping cover out of what is
    // left.
    return targetModel()->pages().filter(COVER_PAGE_TYPES, true).filter(WRAPPING_COVER_TYPE, false);
}

KXFotoList KXFotoListDropControllerOffArea::fotosOnCover() const
{
    // Uses the cover list with the wrapping type still in it, unlike currentCoverPages(). A
    // product without covers gives an empty list.
    const KXPageList covers = targetModel()->pages().filter(COVER_PAGE_TYPES, true);
    if (covers.isEmpty())
        return KXFotoList();
    return covers.findAreas(covers.first(), KXAreaTypePhoto, AREAS_WITH_CONTENT).fotos();
}

void KXFotoListDropControllerOffArea::putCollageOnCover(const KXFotoList& fotos)
{
    KXMacroListOfCommands macro(targetModel());
    macro.beginMacro();
    KXFotoList all = fotos;
    // The photos on the cover are read before the collages are built and go behind the new ones,
    // so they are part of the new collage.
    all << fotosOnCover();
    createManyCollages(currentCoverPages(), all);
    macro.endMacro();
}

void KXFotoListDropControllerOffArea::putAnyFotosOnCover()
{
    const QList<KXAreaFoto*> areas = currentCoverPages().areas(KXAreaTypePhoto).filter<KXAreaFoto>();
    if (areas.isEmpty()) {
        putCollageOnCover(fotos());
        return;
    }
    // With three areas and 40 photos, three are picked. The loop runs over the picked photos, so
    // with fewer photos than areas the remaining areas keep their content.
    const KXFotoList chosen = fotos().representativeSubset(areas.size());
    KXMacroListOfCommands macro(targetModel());
    macro.beginMacro();
    // The cover's photos come in like added ones (fitting, optimisation, red eyes).
    for (int i = 0; i < chosen.size(); ++i) {
        areas.at(i)->setFoto(chosen.at(i));
        KXNewFotoDecisions::applyTo(areas.at(i));
    }
    macro.endMacro();
}

void KXFotoListDropControllerOffArea::makeCollage()
{
    // The whole double page of the drop's page gets the collage.
    KXPhotoFunController::instance()->makeCollage(fotos(), targetPage(), true);
}

void KXFotoListDropControllerOffArea::onFotosDroppedOffArea()
{
    KXPhotoFunController::instance()->onFotosDroppedOffArea();
}
