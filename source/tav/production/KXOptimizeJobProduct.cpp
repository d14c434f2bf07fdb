#include "KXOptimizeJobProduct.h"

#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXXMLBuilder.h"

KXOptimizeJobProduct::KXOptimizeJobProduct(const KXAPMStatus& status, KXItemPrintFun* item)
    : myStatus(status), myItem(item)
{
}

QStringList KXOptimizeJobProduct::toOrderTxt(int*, int*, int*) const
{
    const KXModel* model = myItem ? myItem->model() : nullptr;
    QStringList lines;
    if (model) {
        lines << KXOrderTxtPartBuilder::formPart(model->productVariant().toString());
        // Photo books (class 1) name their page count.
        if (myItem->article().hasArticleClass(KXArticleClass(0x1)))
            lines << KXOrderTxtPartBuilder::albumPagePart(model->pageCount(), 0);
    }
    int imageCounter = 1;
    int pdfCounter = 1;
    int supplementCounter = 1;
    for (const KXOptimizeJobPtr& job : mySubJobs)
        lines << job->toOrderTxt(&imageCounter, &pdfCounter, &supplementCounter);
    // The project's supplements go on from the numbers that wall holders and
    // frames of the pages took, so that no supplement number repeats.
    if (model) {
        for (const KXArticle& supplement : myItem->appliedSupplements().articles())
            lines << KXOrderTxtPartBuilder::supplementPart(supplementCounter++, supplement.priceClass(), 1,
                                                           supplement.selectedVariants());
        KXOrderStatistic bought = myItem->boughtMaps();
        bought.add(myItem->boughtPagePackages());
        for (const KXArticle& supplement : bought.articles())
            lines << KXOrderTxtPartBuilder::supplementPart(supplementCounter++, supplement.priceClass(),
                                                           bought.countItems(supplement, 0),
                                                           supplement.selectedVariants());
    }
    lines << KXOrderTxtPartBuilder::alPositioningPart(3);
    return lines;
}

bool KXOptimizeJobProduct::prepare(KXErrorHistory* history)
{
    bool result = true;
    for (const KXOptimizeJobPtr& job : mySubJobs) {
        if (isCancelled())
            return false;
        result = job->prepare(history) && result;
    }
    return result;
}

int KXOptimizeJobProduct::preparationCosts() const
{
    int costs = 1;
    for (const KXOptimizeJobPtr& job : mySubJobs)
        costs += job->preparationCosts();
    return costs;
}

int KXOptimizeJobProduct::expectedEmitCountWorkingOnImage() const
{
    int count = 0;
    for (const KXOptimizeJobPtr& job : mySubJobs)
        count += job->expectedEmitCountWorkingOnImage();
    return count;
}

void KXOptimizeJobProduct::buildXTCI(QDomElement& orderPosition, int* counter, const KXOCRBillPosition&) const
{
    QDomElement parts = KXXMLBuilder::buildDomElement(orderPosition, QStringLiteral("parts"));
    for (const KXOptimizeJobPtr& job : mySubJobs)
        job->buildImageStuffXTCI(parts, counter);
}

void KXOptimizeJobProduct::buildXTCIForOrderCalculation(QDomElement& orderPosition, int* counter) const
{
    QDomElement parts = KXXMLBuilder::buildDomElement(orderPosition, QStringLiteral("parts"));
    for (const KXOptimizeJobPtr& job : mySubJobs)
        job->buildImageStuffXTCI(parts, counter);
    if (!parts.hasChildNodes())
        orderPosition.removeChild(parts);
}
