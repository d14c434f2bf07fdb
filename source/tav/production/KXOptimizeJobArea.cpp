/*
 * Describes one area and its shadow in two forms, as XTCI elements and as order.txt lines. For
 * images both forms take the same path: target pages are gathered from the positions of the area
 * and the shadow, and on each page the shadow is written before the image, each behind its own
 * render check. Shared helpers build the file, mask and position entries and write nothing for a
 * file that is absent or empty. Preparing the shadow sets the broken-progress state that the image
 * page loops test, so preparation must come before description.
 */
#include "KXOptimizeJobArea.h"

#include "KXAreaAbstract.h"
#include "KXGraphicsItem.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXPrintDensity.h"
#include "KXScene.h"

#include <QDebug>

namespace {
// Technical pages that never carry production entries.
constexpr int PAGE_TYPES_WITHOUT_ENTRIES = 0x20090;
// A page whose areas are placed relative to the page of type
// PLACING_PAGE_TYPE of its double page, whose sheet includes it.
constexpr int PLACED_ON_OTHER_PAGE_TYPE = 0x10000;
constexpr int PLACING_PAGE_TYPE = 0x40000;
constexpr int AREA_PAGE_TYPE_16 = 0x10;
constexpr KXErrorType AREA_FILE_UNWRITABLE = 256;
}

KXOptimizeJobArea::KXOptimizeJobArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                                     const KXProductionRenderingRule& rule, const QString& baseName)
    : KXOptimizeJob(status), myItem(item), myArea(area), myRule(rule),
      myShadow(std::make_unique<KXOptimizeShadow>(area, baseName))
{
}

KXOptimizeJobArea::~KXOptimizeJobArea() = default;

QRectF KXOptimizeJobArea::effectiveRect(KXPage* page) const
{
    return myArea->rectOnPrintSheet(page);
}

KXPage* KXOptimizeJobArea::sourcePage() const
{
    return myArea->position().page();
}

KXPhotoFunPosition KXOptimizeJobArea::bruttoPosition() const
{
    return myArea->grossPosition();
}

KXPageList KXOptimizeJobArea::productionPages() const
{
    // With false the filter drops pages of these types; with true, as in effectiveRotatedRect, it
    // keeps only the matching ones.
    return bruttoPosition().productionPages().filter(PAGE_TYPES_WITHOUT_ENTRIES, false);
}

KXPageList KXOptimizeJobArea::effectiveTargetPages() const
{
    KXPageList candidates = productionPages();
    // A shadow can reach pages the area does not touch, so its pages are candidates too. The
    // filter runs again because only the area's own pages have passed it so far.
    candidates.append(myShadow->shadowRectForTransmission().productionPages());
    candidates = candidates.filter(PAGE_TYPES_WITHOUT_ENTRIES, false);
    KXPageList targets;
    for (KXPage* page : qAsConst(candidates))
        if (shouldBeRenderedOn(page) && !targets.contains(page))
            targets.append(page);
    targets.makeUnique();
    return targets;
}

bool KXOptimizeJobArea::shouldRenderAreaOnPage(KXPage* page) const
{
    if (!page || !page->pageShouldBeRendered())
        return false;
    // A page of AREA_PAGE_TYPE_16 skips the area's own test, so only rendering rule 1 can bring
    // the area onto it. The same rule also overrides a refusal by shouldBePrintedOn on other
    // pages.
    if (!page->isType(AREA_PAGE_TYPE_16) && myArea->shouldBePrintedOn(page))
        return true;
    return page->productionRenderingRule() == 1;
}

bool KXOptimizeJobArea::shouldBeRenderedOn(KXPage* page) const
{
    return shouldRenderAreaOnPage(page) || myShadow->shadowShouldBeRendered(page);
}

bool KXOptimizeJobArea::renderAreaHere(KXPage* page) const
{
    // Stricter than shouldRenderAreaOnPage: a target page may be there for the shadow alone, and
    // rule 1 accepts pages the area does not lie on, so the production number must also be among
    // the area's own pages. A null page fails the first test, before its number is read.
    return shouldRenderAreaOnPage(page) && productionPages().containsPageWithProductionPageNumber(page->productionPageNumber());
}

bool KXOptimizeJobArea::renderShadowHere(KXPage* page) const
{
    return myShadow->renderShadowHere(page);
}

KXRotatedRect KXOptimizeJobArea::effectiveRotatedRect(KXPage* page) const
{
    // Only the reference for the rectangle changes; the caller's page still names the part.
    // Without a placing page in the scene, the given page stays the reference.
    if (page && page->isType(PLACED_ON_OTHER_PAGE_TYPE) && page->scene()) {
        const KXPageList placing = KXPageList(page->scene()->pages()).filter(PLACING_PAGE_TYPE, true);
        if (!placing.isEmpty())
            page = placing.first();
    }
    return KXRotatedRect(effectiveRect(page), myArea->rotation());
}

int KXOptimizeJobArea::effectiveZLevel() const
{
    // Each z position spans five layers: with an adding of 3000, position 2 gives 3010 and
    // position 3 gives 3015, so offsets 0 to 4 stay below the next position.
    return layerForZPosition(myArea->zPosition(), zLevelAdding());
}

int KXOptimizeJobArea::effectiveZLevel(KXZLevelOffset offset) const
{
    return effectiveZLevel() + offset;
}

int KXOptimizeJobArea::backgroundContentDependentZLevelAdding() const
{
    // The gap of 2000 equals 400 z positions of five layers, so background content stays below
    // other content unless its z position is at least 400 higher.
    return myArea->isBackgroundContent() ? 1000 : 3000;
}

QDomElement KXOptimizeJobArea::buildXTCIFilePartWorker(QDomElement& parent, int* orderPartId, const KXRotatedRect& rect,
                                                       KXPage* page, int zLevel, bool optimize, bool redEye,
                                                       const QFileInfo& file, const QFileInfo& mask) const
{
    // The null element tells the caller that nothing was added; parent and orderPartId are still
    // unchanged.
    if (!isWrittenFile(file))
        return QDomElement();
    QDomElement filePart = buildPartElement(parent, orderPartId, QStringLiteral("file"), page, zLevel);
    declareXtciBitmapFile(filePart, file, optimize, redEye);
    declareXtciPosition(filePart, rect, true);
    if (isWrittenFile(mask)) {
        // KXOptimizeFile gives one-bit stencils a PNG name, so the suffix tells the two kinds of
        // mask apart.
        const QString type = mask.suffix().toLower() == QLatin1String("png") ? QStringLiteral("stencilmask")
                                                                             : QStringLiteral("alphamask");
        // Built after the file part because the mask refers back to that part's order_part_id.
        // Layer -1 declares no layer for the mask.
        QDomElement maskPart = buildPartElement(parent, orderPartId, type, page, -1);
        declareXtciFile(maskPart, mask);
        maskPart.setAttribute(QStringLiteral("reference_order_part_id"),
                              filePart.attribute(QStringLiteral("order_part_id")).toInt());
    }
    return filePart;
}

QStringList KXOptimizeJobArea::buildOrderTxtImagePart(int partNumber, const KXRotatedRect& rect, KXPage* page,
                                                      int zLevel, bool optimize, bool redEye, const QFileInfo& file,
                                                      const QFileInfo& mask) const
{
    if (!isWrittenFile(file))
        return {};
    // The caller's info may have been cached before the mask was written, so a copy is refreshed
    // from disk.
    QFileInfo currentMask(mask);
    currentMask.refresh();
    // The page must not be null here, as its production number goes into the position lines.
    return KXOrderTxtPartBuilder::filePart(partNumber, file, optimize, redEye) +
           KXOrderTxtPartBuilder::alphaFilePart(partNumber, currentMask) +
           KXOrderTxtPartBuilder::positionPart(partNumber, page->productionPageNumber(), rect, zLevel);
}

bool KXOptimizeJobArea::prepareShadow(ShadowResultType type, KXErrorHistory* history)
{
    const bool ok = myShadow->prepareShadow(type, history, sourceFileName());
    // The outcome is stored as well as returned: after a failed shadow the image page loops leave
    // out the whole area, not just its shadow.
    setProgressBroken(!ok);
    return ok;
}

bool KXOptimizeJobArea::prepareShadowFromImage(QImage& image, ShadowResultType type, KXErrorHistory* history)
{
    const bool ok = myShadow->prepareShadowfromImage(image, type, history, sourceFileName());
    setProgressBroken(!ok);
    return ok;
}

QFileInfo KXOptimizeJobArea::blackShadowFileInPreparationDir() const
{
    return myShadow->blackShadowFileInPreparationDir();
}

QFileInfo KXOptimizeJobArea::alphaShadowFileInPreparationDir(QImage* image) const
{
    return myShadow->alphaShadowFileInPreparationDir(image);
}

KXRotatedRect KXOptimizeJobArea::calculateShadowRectForTransmission(KXPage* page) const
{
    return myShadow->createShadowRectForTransmission(page);
}

void KXOptimizeJobArea::recordUnwritableFileIfNecessary(const QString& text, KXErrorHistory* history) const
{
    // Reports only a failure already flagged as broken progress. The text needs a %1 for the
    // source file name, and a null history is allowed.
    if (myProgressBroken && history)
        history->append(AREA_FILE_UNWRITABLE, text.arg(sourceFileName()));
}

void KXOptimizeJobArea::setAreaDensity(QImage& image) const
{
    // Without an area there is no model size to set, and the image stays as it is.
    if (myArea)
        KXPrintDensity::setModelSize(image, myArea->sizeInModel());
}

bool KXOptimizeJobArea::cutsOutCorners() const
{
    return !myArea->decoration().cornersConfiguration().isVoid();
}

KXPageList KXOptimizeJobArea::pagesToDescribe(const char* kind) const
{
    const KXPageList pages = productionPages();
    // An empty list only causes a warning and is still returned, so a loop over it simply writes
    // nothing.
    if (pages.isEmpty())
        qWarning().noquote() << QStringLiteral("strange: %1 is on no page!").arg(QLatin1String(kind));
    return pages;
}

QStringList KXOptimizeJobArea::orderTxtOfPages(const KXPageList& pages, int* imageCounter, int* pdfCounter,
                                               const std::function<QStringList(int, int, KXPage*)>& linesOfPage) const
{
    // Where the caller keeps no counter, a local one starting at 1 supplies the numbers for this
    // call.
    int ownImageCounter = 1;
    int ownPdfCounter = 1;
    int* images = imageCounter ? imageCounter : &ownImageCounter;
    int* pdfs = pdfCounter ? pdfCounter : &ownPdfCounter;
    QStringList lines;
    for (KXPage* page : pages) {
        // The callback gets the numbers by value, and both move on after each page even if it
        // returned no lines: three pages starting at 1 leave both counters at 4.
        lines += linesOfPage(*images, *pdfs, page);
        *pdfs += 1;
        *images += 1;
    }
    return lines;
}

void KXOptimizeJobArea::buildXTCIShadowPart(QDomElement& parent, int* orderPartId, KXPage* page, int zLevel) const
{
    // The two false values switch off optimizing and red-eye reduction, which apply to the photo
    // and not to its shadow.
    if (renderShadowHere(page))
        buildXTCIFilePartWorker(parent, orderPartId, calculateShadowRectForTransmission(page), page, zLevel, false,
                                false, blackShadowFileInPreparationDir(), alphaShadowFileInPreparationDir(nullptr));
}

QStringList KXOptimizeJobArea::orderTxtShadowPart(int imageNumber, KXPage* page, int zLevel) const
{
    if (!renderShadowHere(page))
        return {};
    return buildOrderTxtImagePart(imageNumber, calculateShadowRectForTransmission(page), page, zLevel, false, false,
                                  blackShadowFileInPreparationDir(), alphaShadowFileInPreparationDir(nullptr));
}

QDomElement KXOptimizeJobArea::buildXTCIImageEntries(QDomElement& parent, int* orderPartId, KXPage* page,
                                                     const ImageEntry& image) const
{
    // Offset 0 puts the shadow one layer below its image at offset 1, for instance 3010 and 3011.
    buildXTCIShadowPart(parent, orderPartId, page, effectiveZLevel(0));
    if (!renderAreaHere(page))
        return QDomElement();
    QDomElement part = buildXTCIFilePartWorker(parent, orderPartId, effectiveRotatedRect(page), page,
                                               effectiveZLevel(1), myArea->abkEnabled(), image.redEye, image.file,
                                               image.mask);
    // Design properties go on the image part alone. The result can be null although a shadow part
    // was added, since it stands only for the image.
    if (!part.isNull())
        declareXtciDesignProperties(part);
    return part;
}

QStringList KXOptimizeJobArea::orderTxtImageEntries(int* partNumber, KXPage* page, const ImageEntry& image) const
{
    QStringList lines = orderTxtShadowPart(*partNumber, page, effectiveZLevel(0));
    // The number moves on only if the shadow took it: starting at 4, shadow and image get 4 and 5,
    // while an image without a shadow gets 4. The image's own number is not passed here;
    // orderTxtOfImagePages steps past it after the page.
    if (!lines.isEmpty())
        *partNumber += 1;
    if (renderAreaHere(page)) {
        const QStringList entry =
            buildOrderTxtImagePart(*partNumber, effectiveRotatedRect(page), page, effectiveZLevel(1),
                                   myArea->abkEnabled(), image.redEye, image.file, image.mask);
        // Design elements repeat the image's part number, which ties them to it, and are left out
        // when the image has no entry.
        if (!entry.isEmpty())
            lines += entry + KXOrderTxtPartBuilder::fileDesignElementPart(*partNumber, designPropertiesToOrderTxt());
    }
    return lines;
}

QStringList KXOptimizeJobArea::orderTxtOfImagePages(int* partNumber,
                                                    const std::function<QStringList(int*, KXPage*)>& linesOfPage) const
{
    // Stops before the first page, so the caller's counter stays unchanged for a broken image.
    if (progressBroken()) {
        qWarning() << "skipping broken Image";
        return {};
    }
    int ownCounter = 1;
    int* counter = partNumber ? partNumber : &ownCounter;
    QStringList lines;
    for (KXPage* page : effectiveTargetPages()) {
        // The callback gets the counter itself, unlike in orderTxtOfPages, because one page can
        // use two numbers, one for the shadow and one for the image.
        lines += linesOfPage(counter, page);
        *counter += 1;
    }
    return lines;
}

void KXOptimizeJobArea::buildXTCIOfImagePages(const std::function<void(KXPage*)>& describePage) const
{
    // Leaves the document untouched, so no part refers to files of a failed preparation.
    if (progressBroken()) {
        qWarning() << "broken Image";
        return;
    }
    for (KXPage* page : effectiveTargetPages())
        describePage(page);
}

QDomElement KXOptimizeJobArea::buildXTCIPdfPart(QDomElement& parent, int* orderPartId, KXPage* page,
                                                const QFileInfo& pdf, int zLevel) const
{
    // A page that is a target only for the shadow gets no PDF part, and a null page ends here as
    // well.
    if (!renderAreaHere(page) || !isWrittenFile(pdf))
        return QDomElement();
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("pdf"), page, zLevel);
    declareXtciBitmapFile(part, pdf, false, false);
    // Unlike an image part, a PDF part is positioned without a size.
    declareXtciPosition(part, effectiveRotatedRect(page), false);
    return part;
}

QStringList KXOptimizeJobArea::orderTxtPdfPart(int pdfNumber, KXPage* page, const QFileInfo& pdf, int zLevel) const
{
    if (!renderAreaHere(page) || !isWrittenFile(pdf))
        return {};
    // These lines carry the bare file name, whereas filePart receives the whole QFileInfo.
    return KXOrderTxtPartBuilder::pdfPart(pdfNumber, page->productionPageNumber(), pdf.fileName(), zLevel,
                                          effectiveRotatedRect(page), designPropertiesToOrderTxt());
}

bool KXOptimizeJobArea::renderAreaAsPDF(const QFileInfo& pdf, const KXRenderingRule& rule, const char* kind) const
{
    // The cast yields null for a missing item and for one of another type; both return false
    // without a warning, unlike a failed write.
    auto* output = myArea ? qobject_cast<KXGraphicsItem*>(myArea->outputGraphicsItem()) : nullptr;
    if (!output)
        return false;
    // The renderer's own success is not enough: the PDF parts are written only for a file that
    // exists and is not empty, so the same test decides here.
    if (!output->renderAreaAsPDF(pdf, rule) || !isWrittenFile(pdf)) {
        qWarning() << kind << "could not be written:" << pdf.absoluteFilePath();
        return false;
    }
    return true;
}
