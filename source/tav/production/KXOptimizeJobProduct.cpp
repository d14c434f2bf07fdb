#include "KXOptimizeJobProduct.h"

#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXXMLBuilder.h"

KXOptimizeJobProduct::KXOptimizeJobProduct(const KXAPMStatus& status, KXItemPrintFun* item)
    : KXOptimizeJobCompositum(status, item)
{
}

QStringList KXOptimizeJobProduct::toOrderTxt(int*, int*, int*) const
{
    const KXModel* model = this->model();
    KXItemPrintFun* cartItem = item();
    QStringList lines;
    if (model) {
        lines << KXOrderTxtPartBuilder::formPart(model->productVariant().toString());
        // Photo books (class 1) name their page count.
        if (cartItem->article().hasArticleClass(KXArticleClass(0x1)))
            lines << KXOrderTxtPartBuilder::albumPagePart(model->pageCount(), 0);
    }
    lines << insertSpecialFrontCoverColor2OrderTxt();
    int imageCounter = 1;
    int pdfCounter = 1;
    int supplementCounter = 1;
    lines << KXOptimizeJobCompositum::toOrderTxt(&imageCounter, &pdfCounter, &supplementCounter);
    // The project's supplements go on from the numbers that wall holders and
    // frames of the pages took, so that no supplement number repeats.
    if (model) {
        for (const KXArticle& supplement : cartItem->appliedSupplements().articles())
            lines << KXOrderTxtPartBuilder::supplementPart(supplementCounter++, supplement.priceClass(), 1,
                                                           supplement.selectedVariants());
        KXOrderStatistic bought = cartItem->boughtMaps();
        bought.add(cartItem->boughtPagePackages());
        for (const KXArticle& supplement : bought.articles())
            lines << KXOrderTxtPartBuilder::supplementPart(supplementCounter++, supplement.priceClass(),
                                                           bought.countItems(supplement, 0),
                                                           supplement.selectedVariants());
    }
    lines << KXOrderTxtPartBuilder::alPositioningPart(3);
    return lines;
}

void KXOptimizeJobProduct::buildXTCI(QDomElement& orderPosition, int* orderPartId,
                                     const KXOCRBillPosition& billPosition) const
{
    QDomElement parts = KXXMLBuilder::buildDomElement(orderPosition, QStringLiteral("parts"));
    insertSpecialFrontCoverColor2XTCI(orderPosition);
    KXOptimizeJobCompositum::buildXTCI(parts, orderPartId, billPosition);
    addSupplements(parts, orderPartId, billPosition);
}

void KXOptimizeJobProduct::buildXTCIForOrderCalculation(QDomElement& orderPosition, int* orderPartId) const
{
    QDomElement parts = KXXMLBuilder::buildDomElement(orderPosition, QStringLiteral("parts"));
    KXOptimizeJobCompositum::buildXTCIForOrderCalculation(parts, orderPartId);
    addSupplements2XTCIForOrderCalculation(parts, orderPartId);
    if (!parts.hasChildNodes())
        orderPosition.removeChild(parts);
}
