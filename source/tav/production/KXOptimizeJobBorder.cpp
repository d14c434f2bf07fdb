#include "KXOptimizeJobBorder.h"

#include "KXAreaAbstract.h"
#include "KXGraphicsItem.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"

#include <QDebug>

namespace {
constexpr int BORDER_RENDERING_RULE = 549663104;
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
    return item->borderGraphicsItem()->renderAreaAsPDF(fileInPreparationDir(), KXRenderingRule(BORDER_RENDERING_RULE));
}

int KXOptimizeJobBorder::calculatePreparationCosts() const
{
    const QSizeF size = area()->sizeInModel();
    return int(size.width() * size.height()) / 10000;
}

void KXOptimizeJobBorder::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    const QFileInfo file = fileInPreparationDir();
    if (!renderAreaHere(page) || !isWrittenFile(file))
        return;
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("pdf"), page, effectiveZLevel(BORDER_LEVEL));
    declareXtciBitmapFile(part, file, false, false);
    declareXtciPosition(part, effectiveRotatedRect(page), false);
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
    const QFileInfo file = fileInPreparationDir();
    if (!renderAreaHere(page) || !isWrittenFile(file))
        return {};
    return KXOrderTxtPartBuilder::pdfPart(pdfNumber, page->productionPageNumber(), file.fileName(),
                                          effectiveZLevel(BORDER_LEVEL), effectiveRotatedRect(page),
                                          designPropertiesToOrderTxt());
}

QStringList KXOptimizeJobBorder::toOrderTxt(int*, int* pdfCounter, int*) const
{
    int ownCounter = 1;
    int* counter = pdfCounter ? pdfCounter : &ownCounter;
    QStringList lines;
    for (KXPage* page : pagesToDescribe("border")) {
        lines += toOrderTxt(0, *counter, page);
        *counter += 1;
    }
    return lines;
}
