/*
 * Builds the production jobs of one page when it is constructed and later describes the page in
 * the order. The templates shown and the background become sub-jobs in a fixed order, and the
 * composite base class passes preparation and description on to them. Both forms of the
 * description append the page size after the sub-jobs' entries, and both take it from
 * productionPageRect, so they agree on it. Only collecting copes with a missing page; the size and
 * description methods need one.
 */
#include "KXOptimizeJobPage.h"

#include "KXArticle.h"
#include "KXConfiguredTemplate.h"
#include "KXOptimizeJobBackground.h"
#include "KXOptimizeJobContent.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXProductCoordinates.h"
#include "KXScene.h"
#include "KXTemplateLayerType.h"

#include <QRectF>

namespace {
// The template layers whose shown templates are produced: every layer from
// 0x2 to 0x1000 but the layout (0x200).
const int PRODUCED_TEMPLATE_LAYERS = 0x1dfe;
// Theme content on these layers replaces the foreground and the
// background masks.
const int FOREGROUND_THEME_LAYER = 0x40;
const int BACKGROUND_THEME_LAYER = 0x4;
// The page types by which a product's front cover is found.
const int COVER_PAGE_TYPES = 0xf03e1;
// A page joined to a flap, and the flap.
const int JOINED_PAGE_TYPE = 0x40000;
// This bit and the one of JOINED_PAGE_TYPE are also contained in COVER_PAGE_TYPES, so the order of
// the tests in productionPageSize matters: the cover rule for photo books comes first.
const int FLAP_PAGE_TYPE = 0x10000;
const qint64 PHOTO_BOOK_CLASS = 0x1;
}

KXOptimizeJobPage::KXOptimizeJobPage(const KXAPMStatus& status, KXItemPrintFun* item, KXPage* page)
    : KXOptimizeJobCompositum(status, item), myPage(page)
{
    // Called during construction, the virtual method runs in this class's version even where a
    // subclass overrides it.
    collectSubJobs();
}

void KXOptimizeJobPage::collectSubJobs()
{
    if (!myPage)
        return;
    for (const auto& shown : myPage->shownTemplatesWithAreas(PRODUCED_TEMPLATE_LAYERS))
        createJobForTemplate(shown.first, shown.second);
    // The background comes last, so that the content lies above it.
    const KXConfiguredTemplate background = myPage->currentTemplate(KXTemplateLayerType::Background);
    if (background.isValid())
        addSubJob(KXOptimizeJobPtr(new KXOptimizeJobBackground(apmStatus(), item(), myPage, background)));
}

// Yields no job, one job or two. Masks are left out where theme content takes their place, and a
// frame met on a page that is not the left one is skipped. The second job is for the spot colour.
void KXOptimizeJobPage::createJobForTemplate(const KXConfiguredTemplate& tmpl, KXAreaAbstract* area)
{
    if (myPage->hasThemeContent(FOREGROUND_THEME_LAYER) && tmpl.isForegroundMask())
        return;
    // A frame is made once per double page, with its first page.
    if (tmpl.isFrame() && !myPage->isLeftPage())
        return;
    if (myPage->hasThemeContent(BACKGROUND_THEME_LAYER) && tmpl.isBackgroundMask())
        return;
    addSubJob(KXOptimizeJobPtr(new KXOptimizeJobContent(apmStatus(), item(), area, tmpl, false)));
    // Both conditions are needed: a spot colour without a PDF of its own gives no second job.
    if (tmpl.spotColor().value() != 0 && !tmpl.productionPDFPathSpotColor().isEmpty())
        addSubJob(KXOptimizeJobPtr(new KXOptimizeJobContent(apmStatus(), item(), area, tmpl, true)));
}

QSize KXOptimizeJobPage::productionPageSize() const
{
    const KXScene* doublePage = myPage->scene();
    if (doublePage && myPage->isType(COVER_PAGE_TYPES) && article().hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS)))
        return doublePage->totalSizeWithBleedBorders().toSize();
    // Rounded once, after the flap is added: 2100.4 plus a flap of 800.3 gives 2900.7 and so 2901,
    // whereas rounding each part first would give 2900. The height stays the page's own.
    QSizeF size = myPage->totalSize();
    if (doublePage && myPage->isType(JOINED_PAGE_TYPE)) {
        for (const KXPage* flap : doublePage->pages()) {
            if (flap->isType(FLAP_PAGE_TYPE)) {
                size.rwidth() += flap->usableSize().width();
                // Only the first flap of the double page counts.
                break;
            }
        }
    }
    return size.toSize();
}

void KXOptimizeJobPage::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const
{
    KXOptimizeJobCompositum::buildXTCI(parent, orderPartId, billPosition);
    buildXTCICommon(parent, orderPartId);
}

void KXOptimizeJobPage::buildXTCIForOrderCalculation(QDomElement& parent, int* orderPartId) const
{
    KXOptimizeJobCompositum::buildXTCIForOrderCalculation(parent, orderPartId);
}

void KXOptimizeJobPage::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    buildXTCIPageSizePart(parent, orderPartId);
}

void KXOptimizeJobPage::buildXTCIPageSizePart(QDomElement& parent, int* orderPartId) const
{
    const QRectF rect(productionPageRect());
    // The page size is not a drawn layer; -1 stands where the page-number job passes its z layer.
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("pagesize"), myPage, -1);
    part.setAttribute(QStringLiteral("width"), KXProductCoordinates::posWidth(rect));
    part.setAttribute(QStringLiteral("height"), KXProductCoordinates::posHeight(rect));
}

QStringList KXOptimizeJobPage::buildOrderTXTPageSizePart() const
{
    return KXOrderTxtPartBuilder::pageSizePart(myPage->productionPageNumber(), productionPageRect());
}

QStringList KXOptimizeJobPage::toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const
{
    // The sub-jobs advance the caller's counters; the page-size lines use none of them, so the
    // next page goes on without a gap.
    return KXOptimizeJobCompositum::toOrderTxt(fileCounter, pdfCounter, supplementCounter)
           << buildOrderTXTPageSizePart();
}
