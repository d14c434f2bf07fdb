/*
 * Breaks a whole project down into production jobs and writes its order description. The
 * constructor collects all sub-jobs: first the pages, then the areas by kind, then extras, borders
 * and spot colours, and last the job that receives the photo jobs. Preparation restacks the areas
 * in the GUI thread and works out the main design style. toOrderTxt and the two XTCI methods then
 * put the project's own entries around those of the sub-jobs. The running date is shared with the
 * extra-content jobs and has to be restarted before every such pass.
 */
#include "KXOptimizeJobProduct.h"

#include "KXAreaClipart.h"
#include "KXAreaFoto.h"
#include "KXAreaFotoBackground.h"
#include "KXAreaLocrMap.h"
#include "KXAreaLocrMapBackground.h"
#include "KXAreaMaskable.h"
#include "KXAreaOsm.h"
#include "KXAreaQRCode.h"
#include "KXAreaSVG.h"
#include "KXAreaSVGReference.h"
#include "KXDesignProperties.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOptimizeJobBorder.h"
#include "KXOptimizeJobClipartArea.h"
#include "KXOptimizeJobFotoArea.h"
#include "KXOptimizeJobFotoBackgroundArea.h"
#include "KXOptimizeJobGPXTrack.h"
#include "KXOptimizeJobLocrMapArea.h"
#include "KXOptimizeJobLocrMapBackgroundArea.h"
#include "KXOptimizeJobOsm.h"
#include "KXOptimizeJobPage.h"
#include "KXOptimizeJobPageNumbers.h"
#include "KXOptimizeJobProductionExtraContents.h"
#include "KXOptimizeJobQRCodeArea.h"
#include "KXOptimizeJobSVGArea.h"
#include "KXOptimizeJobSpotColor.h"
#include "KXOptimizeJobTextArea.h"
#include "KXOptimizeJobVbkFile.h"
#include "KXOptimizeJobVideoInfo.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXPhotoFunPosition.h"
#include "KXProductCoordinates.h"
#include "KXScene.h"
#include "KXXMLBuilder.h"

#include <algorithm>

// A namespace of its own: the sources are compiled in batches, where
// anonymous namespaces of several files meet.
namespace productcollection {
// The areas by their place in their pages' z orders, the list's order kept
// among equal places.
KXAreaAbstractList sortedByZLayer(KXAreaAbstractList areas)
{
    // Sorts the parameter, which is a copy, so the page's or scene's own list keeps its order.
    // Areas at 5, 2 and 5 come out as 2, then the first 5, then the second.
    std::stable_sort(areas.begin(), areas.end(),
                     [](const KXAreaAbstract* a, const KXAreaAbstract* b) { return a->zPosition() < b->zPosition(); });
    return areas;
}

// Both sides must be greater than zero; an area 300 wide and 0 high is left out.
bool hasValidSize(const KXAreaAbstract* area)
{
    const QSizeF size = area->sizeInModel();
    return size.width() > 0 && size.height() > 0;
}

// One shared page is enough. An area without production pages lies on no scene and so gets none of
// the jobs built from the collected lists.
bool liesOn(const KXAreaAbstract* area, const KXScene* scene)
{
    for (const KXPage* page : area->position().productionPages()) {
        if (scene->containsPage(page))
            return true;
    }
    return false;
}

// Also true for types derived from the reference area, and false for null.
bool isSVGReference(const KXAreaAbstract* area)
{
    return qobject_cast<const KXAreaSVGReference*>(area) != nullptr;
}
}

using productcollection::hasValidSize;
using productcollection::isSVGReference;
using productcollection::liesOn;
using productcollection::sortedByZLayer;

// Sorts double pages by the production number of their left page. Those without a left page come
// first and count as equal among themselves; std::sort needs this, as an order in which two of
// them each preceded the other would be invalid.
bool smallerPageNumber(const KXScene* a, const KXScene* b)
{
    const KXPage* left = a->leftPage();
    const KXPage* right = b->leftPage();
    if (!left || !right)
        return !left && right;
    return left->productionPageNumber() < right->productionPageNumber();
}

KXOptimizeJobProduct::KXOptimizeJobProduct(const KXAPMStatus& status, KXItemPrintFun* item)
    : KXOptimizeJobCompositum(status, item)
{
    // The jobs are fixed from here on: areas added to the project later get none from this object.
    collectSubJobs();
}

void KXOptimizeJobProduct::collectSubJobs()
{
    KXModel* model = this->model();
    if (!model)
        return;
    for (KXPage* page : model->pages()) {
        if (pageGetsPageJob(page))
            addSubJob(KXOptimizeJobPtr(new KXOptimizeJobPage(apmStatus(), item(), page)));
    }
    // Built once: each collector picks its kinds of areas from these lists.
    const KXAreaAbstractList allAreas = collectRelevantAreas(collectPageBundles());
    // The collectors get one of two lists: this one holds only areas with content, allAreas also
    // the empty ones.
    KXAreaAbstractList areas;
    for (KXAreaAbstract* area : allAreas) {
        if (area->hasContent())
            areas << area;
    }
    // The two photo collectors return their jobs as well as adding them, because the last job
    // below needs the list of them all. Background jobs come first in it.
    QList<KXOptimizeJobFotoContainer*> fotoJobs = collectBackgroundImageJobs();
    fotoJobs << collectImageJobs(areas);
    // Gets the list with the empty areas too, so a mask frame is produced even around an area
    // without content.
    collectFrameMaskJobs(allAreas);
    collectClipartJobs(areas);
    collectTextAreaJobs();
    collectLocrAreaJobs(areas);
    collectOsmAreaJobs(areas);
    collectQRCodeAreaJobs(areas);
    collectSVGAreaJobs(areas);
    collectProductionExtraJobs();
    collectBorderJobs(areas);
    collectSpotColorJobs();
    addSubJob(KXOptimizeJobPtr(new KXOptimizeJobVbkFile(apmStatus(), model, fotoJobs)));
}

// The tests run from general to special: unproduced page types never get a job, then pages without
// user content drop out for the picture box classes, and then covers are left out when the cover
// has a special colour. The only covers kept in that last case are the slipcase's own.
bool KXOptimizeJobProduct::pageGetsPageJob(KXPage* page) const
{
    if (page->isType(UNPRODUCED_PAGE_TYPES))
        return false;
    if (!page->hasAnyUserDefinedContent() && article().hasArticleClass(KXArticleClass(PICTURE_BOX_CLASSES)))
        return false;
    if (page->isType(COVER_PAGE_TYPES) && hasSpecialFrontCoverColor()) {
        // A slipcase's cover pages are printed even on a fixed-colour cover.
        const bool slipcaseCover = page->article().hasArticleClass(KXArticleClass(SLIPCASE_PAGE_CLASS))
            && page->isType(SLIPCASE_COVER_PAGE_TYPES);
        return slipcaseCover;
    }
    return true;
}

QList<KXScene*> KXOptimizeJobProduct::collectPageBundles() const
{
    QList<KXScene*> scenes;
    for (KXScene* scene : model()->allScenes()) {
        // Keeps each double page once, so its areas are not collected twice, and leaves out scenes
        // that carry spot colour only.
        if (!scenes.contains(scene) && !scene->isSpotColorOnly())
            scenes << scene;
    }
    std::sort(scenes.begin(), scenes.end(), smallerPageNumber);
    return scenes;
}

// The result is ordered by double page first and by z position within each, and the collectors
// that filter it add their jobs in that order.
KXAreaAbstractList KXOptimizeJobProduct::collectRelevantAreas(const QList<KXScene*>& scenes) const
{
    KXAreaAbstractList relevant;
    for (KXScene* scene : scenes) {
        for (KXAreaAbstract* area : sortedByZLayer(scene->areas())) {
            if (hasValidSize(area) && liesOn(area, scene))
                relevant << area;
        }
    }
    return relevant;
}

KXProductionRenderingRule KXOptimizeJobProduct::renderingRule(KXAreaAbstract* area) const
{
    KXPage* page = area->position().page();
    // An area without a page gets rule 0, which textAreasOfPage treats as each page producing its
    // own areas.
    return KXProductionRenderingRule(page ? page->productionRenderingRule() : 0);
}

// Goes through the pages rather than the collected lists, so it tests for content itself and takes
// the rendering rule straight from the page at hand.
QList<KXOptimizeJobFotoContainer*> KXOptimizeJobProduct::collectBackgroundImageJobs()
{
    QList<KXOptimizeJobFotoContainer*> jobs;
    for (KXPage* page : model()->pages()) {
        const KXAreaAbstractList areas = sortedByZLayer(page->areas().filter(PHOTO_BACKGROUND_AREAS));
        for (KXAreaFotoBackground* area : areas.filter<KXAreaFotoBackground>()) {
            if (!area->hasContent())
                continue;
            auto* job = new KXOptimizeJobFotoBackgroundArea(apmStatus(), item(), area,
                                                            KXProductionRenderingRule(page->productionRenderingRule()));
            // The list holds plain pointers, while the job itself is handed to the sub-jobs in the
            // next step. The pointers are good only as long as the sub-jobs exist.
            jobs << job;
            addSubJob(KXOptimizeJobPtr(job));
        }
    }
    return jobs;
}

QList<KXOptimizeJobFotoContainer*> KXOptimizeJobProduct::collectImageJobs(const KXAreaAbstractList& areas)
{
    QList<KXOptimizeJobFotoContainer*> jobs;
    for (KXAreaFoto* area : areas.filter<KXAreaFoto>()) {
        auto* job = new KXOptimizeJobFotoArea(apmStatus(), item(), area, renderingRule(area));
        jobs << job;
        addSubJob(KXOptimizeJobPtr(job));
    }
    return jobs;
}

// These jobs come in addition to the area's own: a photo with a mask frame gets one job for the
// photo and one for the frame.
void KXOptimizeJobProduct::collectFrameMaskJobs(const KXAreaAbstractList& areas)
{
    for (KXAreaMaskable* area : areas.filter<KXAreaMaskable>()) {
        if (area->hasMaskFrame())
            addSubJob(KXOptimizeJobPtr(new KXOptimizeJobClipartArea(apmStatus(), item(), area, renderingRule(area))));
    }
}

void KXOptimizeJobProduct::collectClipartJobs(const KXAreaAbstractList& areas)
{
    for (KXAreaClipart* area : areas.filter<KXAreaClipart>())
        addSubJob(KXOptimizeJobPtr(new KXOptimizeJobClipartArea(apmStatus(), item(), area, renderingRule(area))));
}

// Decides which page produces a text. With two texts on the left page and one on the right, rule 0
// gives them 2 and 1, rule 1 gives 3 and 0. Under any other rule, or without a scene, a page gets
// none.
KXAreaAbstractList KXOptimizeJobProduct::textAreasOfPage(KXPage* page) const
{
    KXScene* scene = page->scene();
    if (!scene)
        return {};
    KXAreaAbstractList areas;
    switch (page->productionRenderingRule()) {
    case 0:
        for (KXAreaAbstract* area : scene->areas(TEXT_AREAS)) {
            // A position names a single page here, so a text reaching over the fold is produced by
            // one page and not by both.
            if (area->position().normalized().page() == page)
                areas << area;
        }
        break;
    case 1:
        // The left page takes the texts of the whole double page.
        if (scene->leftPage() == page)
            areas = scene->areas(TEXT_AREAS);
        break;
    default:
        break;
    }
    // A template's reference area is printed with its template.
    areas.erase(std::remove_if(areas.begin(), areas.end(), &isSVGReference), areas.end());
    return sortedByZLayer(areas);
}

// A page is skipped only if its texts are all empty, it has no calendar grid and no page number is
// due. Once one of these holds, every text area of the page gets its job, the empty ones included.
void KXOptimizeJobProduct::collectTextAreaJobs()
{
    const bool pageNumbersVisible = model()->pageNumberConfig().isVisible();
    for (KXPage* page : relevantPages()) {
        const KXAreaAbstractList textAreas = textAreasOfPage(page);
        // Covers carry no page number even where the project shows them.
        const bool pageNumberDue = pageNumbersVisible && !page->isType(COVER_PAGE_TYPES);
        if (textAreas.allAreasAreEmpty() && textAreas.filter(CALENDAR_GRID_AREAS, true).isEmpty() && !pageNumberDue)
            continue;
        for (KXAreaAbstract* area : textAreas)
            addSubJob(KXOptimizeJobPtr(new KXOptimizeJobTextArea(apmStatus(), item(), area, renderingRule(area))));
        if (pageNumberDue)
            addSubJob(KXOptimizeJobPtr(new KXOptimizeJobPageNumbers(apmStatus(), item(), textAreas, page)));
    }
}

void KXOptimizeJobProduct::collectLocrAreaJobs(const KXAreaAbstractList& areas)
{
    for (KXAreaLocrMapAbstract* area : areas.filter<KXAreaLocrMapAbstract>()) {
        if (auto* map = qobject_cast<KXAreaLocrMap*>(area))
            addSubJob(KXOptimizeJobPtr(new KXOptimizeJobLocrMapArea(apmStatus(), item(), map, renderingRule(area))));
        else if (auto* background = qobject_cast<KXAreaLocrMapBackground*>(area))
            addSubJob(KXOptimizeJobPtr(
                new KXOptimizeJobLocrMapBackgroundArea(apmStatus(), item(), background, renderingRule(area))));
        // Tracks on these maps are a job of their own, next to the map's. Tile maps need none,
        // since KXOptimizeJobOsm paints the tracks into the map picture.
        if (area->trackSelection().containsAnyMarking())
            addSubJob(KXOptimizeJobPtr(new KXOptimizeJobGPXTrack(apmStatus(), item(), area, renderingRule(area))));
    }
}

void KXOptimizeJobProduct::collectOsmAreaJobs(const KXAreaAbstractList& areas)
{
    for (KXAreaOsm* area : areas.filter<KXAreaOsm>())
        addSubJob(KXOptimizeJobPtr(new KXOptimizeJobOsm(apmStatus(), item(), area, renderingRule(area))));
}

void KXOptimizeJobProduct::collectQRCodeAreaJobs(const KXAreaAbstractList& areas)
{
    // Areas showing the same frames of the same video share the prepared clip.
    struct Clip
    {
        KXFoto video;
        KXIntRange frames;
        QSharedPointer<KXOptimizeJobVideoInfo> info;
    };
    // Three areas with one video, two showing frames 0 to 100 and one 50 to 80, give two entries:
    // the first two areas share an info, the third gets its own.
    QList<Clip> clips;
    for (KXAreaQRCode* area : areas.filter<KXAreaQRCode>()) {
        const KXFoto video = area->video();
        const KXIntRange frames = area->decoration().frameBounds();
        QSharedPointer<KXOptimizeJobVideoInfo> info;
        for (const Clip& clip : clips) {
            if (clip.video == video && clip.frames == frames) {
                info = clip.info;
                break;
            }
        }
        // The first area with a new combination creates the info and later ones find it. The list
        // ends with this method, but each job holds a shared pointer, so the info lives on with
        // the jobs.
        if (!info) {
            info = QSharedPointer<KXOptimizeJobVideoInfo>::create();
            clips << Clip{video, frames, info};
        }
        addSubJob(KXOptimizeJobPtr(new KXOptimizeJobQRCodeArea(apmStatus(), item(), area, renderingRule(area), info)));
    }
}

void KXOptimizeJobProduct::collectSVGAreaJobs(const KXAreaAbstractList& areas)
{
    // A reference area is printed by its page's template (the page job), not as a design of its own.
    for (KXAreaSVG* area : areas.filter<KXAreaSVG>()) {
        if (!isSVGReference(area))
            addSubJob(KXOptimizeJobPtr(new KXOptimizeJobSVGArea(apmStatus(), item(), area, renderingRule(area))));
    }
}

// All extra jobs are given a pointer to the same date. The date object must therefore outlive them
// and must not be replaced, which a second run of this method would do.
void KXOptimizeJobProduct::collectProductionExtraJobs()
{
    myRunningDate = std::make_unique<QDate>();
    KXOptimizeJobProductionExtraContents::restartRunningDate(myRunningDate.get(), model());
    for (const KXProductionExtraPageGroup& group : article().extraProductionContents())
        addSubJob(KXOptimizeJobPtr(
            new KXOptimizeJobProductionExtraContents(apmStatus(), model(), group, myRunningDate.get())));
}

void KXOptimizeJobProduct::collectBorderJobs(const KXAreaAbstractList& areas)
{
    // The list passed in holds areas with content only, so an empty area gets no border job even
    // with its border enabled.
    for (KXAreaAbstract* area : areas.filter(BORDERED_AREAS, true)) {
        if (area->borderConfig().isEnabled())
            addSubJob(KXOptimizeJobPtr(new KXOptimizeJobBorder(apmStatus(), item(), area, renderingRule(area))));
    }
}

void KXOptimizeJobProduct::collectSpotColorJobs()
{
    KXModel* model = this->model();
    if (!model->hasVisibleSpotColor())
        return;
    const KXPageList allowed = model->pagesWithSpotColorAllowed();
    // Counts the jobs, not the pages: if only the second and fourth page have areas with spot
    // colour, their jobs get the numbers 1 and 2.
    int number = 1;
    for (KXPage* page : model->pages()) {
        if (!allowed.contains(page))
            continue;
        KXAreaAbstractList areas;
        for (KXAreaAbstract* area : page->areas()) {
            // Reference areas are left out here as in the text and SVG collectors.
            if (area->spotColorApplied() && !isSVGReference(area))
                areas << area;
        }
        if (areas.isEmpty())
            continue;
        addSubJob(KXOptimizeJobPtr(new KXOptimizeJobSpotColor(apmStatus(), item(), areas, page, number++)));
    }
}

bool KXOptimizeJobProduct::prepareInMainThread(KXErrorHistory*)
{
    // The sub-jobs place their layers by the areas' z positions; the model
    // belongs to the GUI thread, so they are renumbered here.
    if (KXModel* model = this->model()) {
        for (KXPage* page : model->pages())
            page->restackAreas(page->areas());
    }
    return true;
}

bool KXOptimizeJobProduct::prepareDesignProperties()
{
    // The design style most pages carry; the first one met wins a tie.
    QList<QPair<KXDesignElementID, int>> counts;
    // Pages without a valid style do not vote. The entries stay in the order in which the styles
    // were first met, which the choice below relies on.
    for (KXPage* page : relevantPages()) {
        const KXDesignElementID style = page->designStyleID();
        if (!style.isValid())
            continue;
        auto known = std::find_if(counts.begin(), counts.end(), [&style](const QPair<KXDesignElementID, int>& entry) {
            return entry.first == style;
        });
        if (known == counts.end())
            counts.append({style, 1});
        else
            ++known->second;
    }
    KXDesignElementID mostUsed;
    int highest = 0;
    for (const QPair<KXDesignElementID, int>& entry : counts) {
        // Strictly greater, so that the earlier entry wins a tie: for pages styled A, B, B, A both
        // count 2 and A is taken.
        if (entry.second > highest) {
            mostUsed = entry.first;
            highest = entry.second;
        }
    }
    // Without any valid style no property is added, and the step still succeeds.
    if (mostUsed.isValid()) {
        KXDesignProperties properties{KXJigType(DESIGN_STYLE_JIG)};
        properties.insertDesignElementID(mostUsed);
        addDesignProperties(properties);
    }
    return true;
}

// The caller's counters are not used: each project numbers its images, PDFs and supplements from
// 1. The project's own lines come first, then the sub-jobs', the supplements and the closing
// positioning part.
QStringList KXOptimizeJobProduct::toOrderTxt(int*, int*, int*) const
{
    const KXModel* model = this->model();
    KXItemPrintFun* cartItem = item();
    QStringList lines;
    if (!model)
        return lines;
    // Every pass names the same week PDFs.
    if (myRunningDate)
        KXOptimizeJobProductionExtraContents::restartRunningDate(myRunningDate.get(), this->model());
    lines << KXOrderTxtPartBuilder::formPart(model->productVariant().toString());
    if (article().hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS)))
        lines << KXOrderTxtPartBuilder::albumPagePart(model->pageCount(), 0);
    lines << KXOrderTxtPartBuilder::designElementPart(designPropertiesToOrderTxt());
    lines << insertSpecialFrontCoverColor2OrderTxt();
    // The sub-jobs share these counters through pointers and leave them at the next free number.
    // Only the supplement counter is used again after them.
    int imageCounter = 1;
    int pdfCounter = 1;
    int supplementCounter = 1;
    lines << KXOptimizeJobCompositum::toOrderTxt(&imageCounter, &pdfCounter, &supplementCounter);
    // The project's supplements go on from the numbers that wall holders and
    // frames of the pages took, so that no supplement number repeats.
    for (const KXArticle& supplement : cartItem->appliedSupplements().articles())
        lines << KXOrderTxtPartBuilder::supplementPart(supplementCounter++, supplement.priceClass(), 1,
                                                       supplement.selectedVariants());
    // Bought maps and page packages are put into one statistic and listed with their counted
    // quantity, whereas the applied supplements above are listed with quantity 1 each. If the
    // pages took two numbers and two supplements were applied, these lines start at 5.
    KXOrderStatistic bought = cartItem->boughtMaps();
    bought.add(cartItem->boughtPagePackages());
    for (const KXArticle& supplement : bought.articles())
        lines << KXOrderTxtPartBuilder::supplementPart(supplementCounter++, supplement.priceClass(),
                                                       bought.countItems(supplement, 0),
                                                       supplement.selectedVariants());
    lines << KXOrderTxtPartBuilder::alPositioningPart(3);
    return lines;
}

void KXOptimizeJobProduct::addAttributesToXTCIOrderPosition(QDomElement& position) const
{
    insertSpecialFrontCoverColor2XTCI(position);
    position.setAttribute(QStringLiteral("units_per_mm"), KXProductCoordinates::productionUPM());
    // A photo book states its page count; every other article gets a content id instead, never
    // both.
    if (article().hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS)))
        position.setAttribute(QStringLiteral("pages"), model()->pageCount());
    else
        position.setAttribute(QStringLiteral("content_id"), QStringLiteral("design"));
    position.setAttribute(QStringLiteral("lab_montage"), 1);
    position.setAttribute(QStringLiteral("bleed_difference"), QStringLiteral("3"));
}

// Writes what belongs to the position itself and returns the still empty "parts" element, into
// which buildXTCI then puts the sub-jobs' parts and the supplements.
QDomElement KXOptimizeJobProduct::buildXTCICommon(QDomElement& position) const
{
    QDomElement parts = KXXMLBuilder::buildDomElement(position, QStringLiteral("parts"));
    addAttributesToXTCIOrderPosition(position);
    declareXtciDesignProperties(position);
    if (model())
        declareXtciVariantProperties(position, model()->productVariant());
    return parts;
}

void KXOptimizeJobProduct::buildXTCI(QDomElement& orderPosition, int* orderPartId,
                                     const KXOCRBillPosition& billPosition) const
{
    // Each pass starts again from the same date; otherwise this description could name other week
    // files than toOrderTxt does.
    if (myRunningDate)
        KXOptimizeJobProductionExtraContents::restartRunningDate(myRunningDate.get(), model());
    QDomElement parts = buildXTCICommon(orderPosition);
    // The supplements follow the sub-jobs and go on with the same part id counter.
    KXOptimizeJobCompositum::buildXTCI(parts, orderPartId, billPosition);
    addSupplements(parts, orderPartId, billPosition);
}

// The reduced description for the price: it holds only the parts, without the position's
// attributes, design properties and variant.
void KXOptimizeJobProduct::buildXTCIForOrderCalculation(QDomElement& orderPosition, int* orderPartId) const
{
    if (myRunningDate)
        KXOptimizeJobProductionExtraContents::restartRunningDate(myRunningDate.get(), model());
    QDomElement parts = KXXMLBuilder::buildDomElement(orderPosition, QStringLiteral("parts"));
    KXOptimizeJobCompositum::buildXTCIForOrderCalculation(parts, orderPartId);
    addSupplements2XTCIForOrderCalculation(parts, orderPartId);
    // A project without any priced part leaves no empty "parts" element behind. The test has to
    // come after the supplements, which may be the only parts.
    if (!parts.hasChildNodes())
        orderPosition.removeChild(parts);
}
