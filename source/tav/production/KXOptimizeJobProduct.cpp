#include "KXOptimizeJobProduct.h"

#include "KXXMLBuilder.h"

KXOptimizeJobProduct::KXOptimizeJobProduct(const KXAPMStatus& status, KXItemPrintFun* item)
    : myStatus(status), myItem(item)
{
}

QStringList KXOptimizeJobProduct::toOrderTxt(int*, int*, int*) const
{
    int partCounter = 1;
    int imageCounter = 1;
    int textCounter = 1;
    QStringList lines;
    for (const KXOptimizeJobPtr& job : mySubJobs)
        lines << job->toOrderTxt(&partCounter, &imageCounter, &textCounter);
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
