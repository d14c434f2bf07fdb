/*
 * Draws an area's border into a PDF and refers to that file from XTCI and order.txt.
 * prepareInMainThread() must have written the file before the entries are built. Both formats walk
 * the same page list and use the same z level, so their entries stay in step.
 */
#include "KXOptimizeJobBorder.h"

#include "KXAreaAbstract.h"
#include "KXGraphicsItem.h"
#include "KXPage.h"

#include <QDebug>

namespace {
// Four is the highest offset below the next z position, as positions are 5 apart: with equal
// additions, position 2 starts at 10, its border lies at 14 and position 3 starts at 15.
constexpr KXZLevelOffset BORDER_LEVEL = 4;
}

KXOptimizeJobBorder::KXOptimizeJobBorder(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                                         const KXProductionRenderingRule& rule)
    : KXOptimizeJobArea(status, item, area, rule, QStringLiteral("border")), myFile(QStringLiteral("border.pdf"))
{
}

bool KXOptimizeJobBorder::prepareInMainThread(KXErrorHistory*)
{
    if (!area())
        return false;
    auto* item = qobject_cast<KXGraphicsItem*>(area()->outputGraphicsItem());
    if (!item)
        return false;
    // Failure shows only in the return value; nothing is added to the error history here.
    return item->borderGraphicsItem()->renderAreaAsPDF(fileInPreparationDir(),
                                                       KXRenderingRule(KXRenderingRule::PRODUCTION_VECTOR));
}

int KXOptimizeJobBorder::calculatePreparationCosts() const
{
    const QSizeF size = area()->sizeInModel();
    // The product is cut to a whole number and then divided as integers: 250 by 90 gives 22500 and
    // a cost of 2, and anything below 10000 costs 0.
    return int(size.width() * size.height()) / 10000;
}

void KXOptimizeJobBorder::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    buildXTCIPdfPart(parent, orderPartId, page, fileInPreparationDir(), effectiveZLevel(BORDER_LEVEL));
}

void KXOptimizeJobBorder::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    for (KXPage* page : pagesToDescribe("border"))
        buildXTCIFilePart(parent, orderPartId, page);
}

void KXOptimizeJobBorder::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}

QStringList KXOptimizeJobBorder::toOrderTxt(int, int pdfNumber, KXPage* page) const
{
    return orderTxtPdfPart(pdfNumber, page, fileInPreparationDir(), effectiveZLevel(BORDER_LEVEL));
}

QStringList KXOptimizeJobBorder::toOrderTxt(int*, int* pdfCounter, int*) const
{
    // The border numbers PDFs only: its image counter is a local one.
    return orderTxtOfPages(pagesToDescribe("border"), nullptr, pdfCounter,
                           [this](int image, int pdf, KXPage* page) { return toOrderTxt(image, pdf, page); });
}
