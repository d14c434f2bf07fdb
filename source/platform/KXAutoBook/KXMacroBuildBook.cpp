/*
 * Builds the book in a fixed order: the page count is settled, the map takes the last page, the
 * photos are split into one group per remaining page, and the style macro lays the groups out.
 * With a ranking controller, the groups are also rearranged between double pages before the style
 * is applied, and the frames and the cover photo are set after it. Group i belongs to page i
 * throughout, so steps that change the page list or the groups must come before those that pair
 * them.
 */
#include "KXMacroBuildBook.h"

#include "KXAreaFoto.h"
#include "KXAreaOsm.h"
#include "KXAutoBookCompiler.h"
#include "KXAutoBookRankingController.h"
#include "KXBookPageLayout.h"
#include "KXFittingLayouts.h"
#include "KXFotoAccess.h"
#include "KXFotiliModel.h"
#include "KXMacroApplyStyle.h"
#include "KXMacroChangePageCount.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageList.h"
#include "KXProgressDialogController.h"
#include "KXScene.h"
#include "KXSeparatedShots.h"
#include "KXShownFotoSettings.h"

namespace {
// The map takes the page within this share of its shorter side.
const double theMapMargin = 0.08;
// The first cover page of any kind (the title goes there too), but not the spine.
const int COVER_PAGE_TYPES = 0xF03E1;
// COVER_PAGE_TYPES contains this bit too, so that mask alone does not rule out a spine;
// putCoverFoto() checks for it separately.
const int SPINE_PAGE_TYPE = 0x40;
// The cover photo lies below the title's band.
const QRectF theCoverPhotoPlace(0.1, 0.27, 0.8, 0.65);

// Scales the relative place to the cover's size: a cover of 1000 by 800 gets a frame at 100, 216
// that is 800 wide and 520 high.
void putCoverFoto(KXModel* product, const KXFoto& foto)
{
    KXPage* cover = product->frontCoverPage(COVER_PAGE_TYPES);
    // Leaving before anything is removed keeps the present cover photo when there is no valid new
    // one.
    if (!cover || cover->isType(SPINE_PAGE_TYPE) || !foto.isValid())
        return;
    for (KXAreaAbstract* old : cover->findSomeAreas(KXAreaTypePhoto))
        cover->removeArea(old);
    const QSizeF size = cover->size();
    auto* area = new KXAreaFoto();
    area->setRect(QRectF(theCoverPhotoPlace.left() * size.width(), theCoverPhotoPlace.top() * size.height(),
                         theCoverPhotoPlace.width() * size.width(), theCoverPhotoPlace.height() * size.height()));
    area->setFoto(foto);
    cover->addPreparedArea(area);
}

// Whether every photo keeps enough of its width and height in its frame.
bool keepsEveryPhotoWhole(const KXAreaAbstractList& frames)
{
    KXFotoList fotos;
    for (const KXAreaAbstract* frame : frames)
        fotos << frame->foto();
    // The ratios are read by frame index below, so the list must hold one photo per frame in the
    // same order.
    const QVector<double> ratios = KXFotoAccess::shownRatios(fotos);
    for (int i = 0; i < frames.size(); ++i) {
        const double frame = KXFittingLayouts::ratioOf(frames.at(i)->rect().size());
        if (KXFittingLayouts::visibleShare(ratios.at(i), frame) < KXFittingLayouts::ENOUGH_VISIBLE)
            return false;
    }
    // A page without photo frames also ends here and counts as fitting, so arrangeFotos() leaves
    // it alone.
    return true;
}

// Gives each page's photos the places that suit their number and shapes,
// unless the style already put them in a bundled layout that fits them.
void arrangeFotos(const KXPageList& pages, const QList<KXFotoList>& groups, const KXDesignStyle& style,
                  KXAutoBookRankingController* ranking)
{
    for (int i = 0; i < pages.size() && i < groups.size(); ++i) {
        const KXFotoList fotos = groups.at(i);
        if (fotos.isEmpty())
            continue;
        QVector<bool> portrait;
        for (const KXPhotoAnalysis& facts : ranking->factsOf(fotos))
            portrait << facts.isPortrait();
        KXPage* page = pages.at(i);
        const KXAreaAbstractList areas = page->findSomeAreas(KXAreaTypePhoto);
        if (keepsEveryPhotoWhole(areas))
            continue;
        // The page number, counted from 1, goes into the choice so that layouts can differ from
        // page to page.
        const QList<QRectF> places = KXBookPageLayout::layoutFor(portrait, page->size(), style.margin(),
                                                                 style.spacing(), i + 1);
        for (KXAreaAbstract* area : areas) {
            auto* photo = qobject_cast<KXAreaFoto*>(area);
            // The photo's index in its group picks its place, so the order of the areas on the
            // page does not matter. An area whose photo is not in the group gets -1 and keeps its
            // frame, as does one whose index has no place.
            const int at = photo ? fotos.indexOf(photo->foto()) : -1;
            if (at >= 0 && at < places.size() && area->rect() != places.at(at))
                area->setRect(places.at(at));
        }
    }
}

void putMap(KXPage* page, const KXFotiliModel* book)
{
    // Old maps go as well as photos, so that renewing the map replaces it instead of stacking a
    // second one.
    for (KXAreaAbstract* old : page->findSomeAreas(KXAreaTypePhoto | KXAreaTypeTileMap))
        page->removeArea(old);
    const QSizeF size = page->size();
    // The shorter side sets one margin for all four edges: a page of 300 by 200 gets a margin of
    // 16 and a map of 268 by 168.
    const double margin = qMin(size.width(), size.height()) * theMapMargin;
    auto* map = new KXAreaOsm();
    map->setRect(QRectF(QPointF(margin, margin), size - QSizeF(2 * margin, 2 * margin)));
    map->setGeoPositionRect(book->mapRegion());
    map->setStyling(book->mapStyle());
    page->addPreparedArea(map);
}
}

KXMacroBuildBook::KXMacroBuildBook(KXFotiliModel* bookModel, KXModel* product, KXAutoBookRankingController* ranking,
                                   KXProgressDialogController* progress)
    : KXMacroModel(product), myBookModel(bookModel), myRanking(ranking), myProgress(progress)
{
}

bool KXMacroBuildBook::doCoreAction()
{
    // The book model is held by a QPointer, which turns null if the model is destroyed before the
    // macro runs.
    if (!myBookModel || !model())
        return false;
    // The photos the build places come in as photos put in by hand do,
    // in their final frames; one the book showed before keeps its
    // optimisation and red-eye correction.
    const KXShownFotoSettings shownBefore(model()->pages().areas(KXAreaTypePhoto));
    const bool built = buildPages();
    // This runs even after a failed build, because buildPages() can have changed photo areas
    // before it returns false.
    shownBefore.giveToNewAreas(model()->pages().areas(KXAreaTypePhoto));
    return built;
}

bool KXMacroBuildBook::buildPages()
{
    KXModel* product = model();
    const bool mapOnly = myBookModel->takeLandMapOnly();
    // A map-only run must not change the page count, and neither does a model whose count is zero
    // or already matches.
    if (!mapOnly && myBookModel->pageCount() > 0
        && product->rangeOfAllNormalPages().countElements() != myBookModel->pageCount())
        KXMacroChangePageCount(product, myBookModel->pageCount(), true).execute();

    // The pages are fetched only now because the page count macro above can change which pages
    // exist.
    const KXPageList numbered = product->pages().filterStyleRange(product->rangeOfAllNormalPages());
    if (numbered.isEmpty())
        return false;
    // The map goes on the last page; the photos fill the pages before it.
    const bool withMap = myBookModel->addMap() && numbered.size() > 1;
    // A book of a single page gets no map, so at least one page is left for photos.
    if (withMap)
        putMap(numbered.last(), myBookModel);
    // A map-only run also succeeds when no map was put in, because the book wants none or has only
    // one page.
    if (mapOnly)
        return true;

    // This is at least 1, which the divisions below rely on. For example, 24 pages with a map
    // leave 23 for photos.
    const int photoPages = numbered.size() - (withMap ? 1 : 0);
    const KXFotoList fotos = myBookModel->taggedFotos();
    const KXDesignStyle style = myBookModel->designStyleV2();
    const KXAutoBookParameters parameters(myBookModel->addMap(), double(fotos.size()) / photoPages, fotos.size(),
                                          myBookModel->minimumStars(), style, photoPages, -1, -1, false,
                                          myBookModel->bookTitle());
    QList<KXFotoList> groups;
    if (myRanking) {
        // The photo-selection library plans the pages: moments together, in capture order.
        const int limit = style.maxFotosPerPage() > 0 ? style.maxFotosPerPage() : INT_MAX;
        // The average is rounded up and one is added as slack, within the style's limit: 50 photos
        // on 23 pages give 3 + 1 = 4, or 3 if the style allows only 3.
        const int perPage = qMin(limit, (fotos.size() + photoPages - 1) / photoPages + 1);
        groups = myRanking->pagePlan(photoPages, perPage);
        // The limit is applied again to the finished plan; photos cut from the end of a group are
        // not moved to another page.
        for (KXFotoList& group : groups) {
            if (group.size() > limit)
                group.erase(group.begin() + limit, group.end());
        }
    } else {
        const KXAutoBookCompiler compiler(parameters, myBookModel->article(), fotos, myRanking, myProgress);
        for (const KXPageModification& page : compiler.distributeFotosToPages())
            groups << page.fotos();
    }
    // Pages the photos do not reach are emptied of photos too.
    while (groups.size() < photoPages)
        groups << KXFotoList();
    if (myRanking) {
        QVector<int> doublePageOf;
        QHash<const KXScene*, int> numbers;
        for (int i = 0; i < photoPages && i < numbered.size(); ++i) {
            const KXScene* scene = numbered.at(i)->scene();
            // Scenes are numbered from 0 in the order they first appear, so pages in scenes A, B,
            // B, C get 0, 1, 1, 2.
            if (!numbers.contains(scene))
                numbers.insert(scene, numbers.size());
            doublePageOf << numbers.value(scene);
        }
        // This exchanges photos within the groups in place, so it has to happen before they are
        // packed for the style macro.
        KXSeparatedShots::separate(groups, doublePageOf, myRanking->momentsOfPhotos());
    }
    // The range counts from 1 and ends before the map page, which keeps the style macro off the
    // map.
    const KXIntRange range(1, photoPages);
    KXMacroApplyStyle apply(style, product, myProgress, range, -1, KXFotosForScenePack(groups, false), 0);
    apply.setSelectedUsingSpotColor(myBookModel->spotColor());
    const bool applied = apply.execute();
    if (myRanking) {
        // The frames can be adjusted only after the style macro has created them, so the pages are
        // fetched again here.
        arrangeFotos(product->pages().filterStyleRange(range), groups, style, myRanking);
        putCoverFoto(product, myRanking->coverFoto());
    }
    // The map page counts as a step too, since the loop runs over all normal pages.
    if (myProgress) {
        for (int i = 0; i < numbered.size(); ++i)
            myProgress->advance();
    }
    // Only the style macro decides the result; arranging the frames and setting the cover do not
    // affect it.
    return applied;
}
