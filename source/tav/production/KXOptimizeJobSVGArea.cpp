/*
 * Renders a design area once into a single vector PDF and then describes that file to production,
 * either as parts of the XML order or as lines of order.txt. Preparation has to come first: both
 * descriptions look at the file on disk and yield nothing while it is missing or empty. Both walk
 * the same page list with the same page test, so the two formats agree on where the design
 * appears.
 */
#include "KXOptimizeJobSVGArea.h"

#include "KXAreaSVG.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXRenderingRule.h"

KXOptimizeJobSVGArea::KXOptimizeJobSVGArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaSVG* area,
                                           const KXProductionRenderingRule& rule)
    : KXOptimizeJobArea(status, item, area, rule, QString()), myFile(QStringLiteral("svg.pdf"))
{
}

bool KXOptimizeJobSVGArea::prepareInMainThread(KXErrorHistory*)
{
    return renderAreaAsPDF(fileInPreparationDir(), KXRenderingRule(KXRenderingRule::PRODUCTION_VECTOR), "design");
}

int KXOptimizeJobSVGArea::calculatePreparationCosts() const
{
    const QSizeF size = area()->sizeInModel();
    // The cost grows with the area and is cut to a whole number: 1000 by 2100 gives 21 * 0.6 =
    // 12.6, so 12. Small designs can cost 0.
    return int(size.width() * size.height() / 100000.0 * 0.6);
}

void KXOptimizeJobSVGArea::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    const QFileInfo file = fileInPreparationDir();
    // Tested before the part is built, because building it already appends the element and uses up
    // an order part id.
    if (!isWrittenFile(file))
        return;
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("pdf"), page, effectiveZLevel());
    declareXtciBitmapFile(part, file, false, false);
    declareXtciPosition(part, effectiveRotatedRect(page), false);
    declareXtciDesignProperties(part);
}

void KXOptimizeJobSVGArea::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    // A design is placed on every page it is rendered on, without the
    // production page number test of the other areas.
    for (KXPage* page : pagesToDescribe("svg"))
        if (shouldRenderAreaOnPage(page))
            buildXTCIFilePart(parent, orderPartId, page);
}

void KXOptimizeJobSVGArea::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}

QStringList KXOptimizeJobSVGArea::toOrderTxt(int pdfNumber, KXPage* page) const
{
    const QFileInfo file = fileInPreparationDir();
    if (!isWrittenFile(file))
        return {};
    return KXOrderTxtPartBuilder::pdfPart(pdfNumber, page->productionPageNumber(), file.fileName(), effectiveZLevel(),
                                          effectiveRotatedRect(page), designPropertiesToOrderTxt());
}

QStringList KXOptimizeJobSVGArea::toOrderTxt(int*, int* pdfCounter, int*) const
{
    int ownCounter = 1;
    // Without a PDF counter from the caller the numbering starts at 1 and lasts for this call
    // only.
    int* counter = pdfCounter ? pdfCounter : &ownCounter;
    QStringList lines;
    for (KXPage* page : pagesToDescribe("svg")) {
        if (!shouldRenderAreaOnPage(page))
            continue;
        // The number moves on for each page that passes the test, even when the page adds no
        // lines. Starting at 5, two such pages get 5 and 6 and leave the counter at 7.
        lines += toOrderTxt(*counter, page);
        *counter += 1;
    }
    return lines;
}
