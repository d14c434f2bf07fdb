/*
 * Keeps one photo job per print and answers for the group by walking that list in the order the
 * prints were added. Preparation stops at the first failure, while order.txt lines and costs are
 * collected from every job. For a server bill the position element is built first, then the jobs
 * add their parts below it. Counters belong to the caller and are passed as pointers, so numbering
 * can run on from one job to the next.
 */
#include "KXOptimizeJobFotos.h"

#include "KXArticleClassPropertyManager.h"
#include "KXOCRBill.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobFoto.h"
#include "KXOrderableItem.h"
#include "KXXMLBuilder.h"

KXOptimizeJobFotos::KXOptimizeJobFotos(const KXAPMStatus& status, const KXArticleId& articleId)
    : KXOptimizeJob(status), myArticleId(articleId)
{
}

KXOptimizeJobFotos::~KXOptimizeJobFotos() = default;

void KXOptimizeJobFotos::addFotoItem(KXOrderItem* position)
{
    myFotoJobs.push_back(std::make_unique<KXOptimizeJobFoto>(apmStatus(), myArticleId, position));
    // Passes the print's progress signal on as the group's own; expectedEmitCountWorkingOnImage()
    // counts one emission per print.
    connect(myFotoJobs.back().get(), &KXOptimizeJob::workingOnImage, this, &KXOptimizeJob::workingOnImage);
}

// The pointers stay owned by this group and are valid only while it lives.
QList<KXOptimizeJobFoto*> KXOptimizeJobFotos::fotoJobs() const
{
    QList<KXOptimizeJobFoto*> jobs;
    for (const auto& job : myFotoJobs)
        jobs << job.get();
    return jobs;
}

QList<KXOrderItem*> KXOptimizeJobFotos::positions() const
{
    QList<KXOrderItem*> result;
    for (const auto& job : myFotoJobs)
        result << job->orderItem();
    return result;
}

bool KXOptimizeJobFotos::prepareHeavyStuff(KXErrorHistory* history)
{
    for (const auto& job : myFotoJobs) {
        // Nothing is undone for the prints prepared before the failure, and an empty group counts
        // as success.
        if (!job->prepareHeavyStuff(history))
            return false;
    }
    return true;
}

QStringList KXOptimizeJobFotos::toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const
{
    QStringList lines;
    for (const auto& job : myFotoJobs)
        lines << job->toOrderTxt(fileCounter, pdfCounter, supplementCounter);
    return lines;
}

int KXOptimizeJobFotos::calculatePreparationCosts() const
{
    int costs = 0;
    for (const auto& job : myFotoJobs)
        costs += job->calculatePreparationCosts();
    return costs;
}

void KXOptimizeJobFotos::buildXTCI(QDomElement& parent, int* orderPositionCounter, const KXOCRBill& bill) const
{
    const KXOCRBillPosition billPosition = bill.positionByArticleId(myArticleId.value);
    QDomElement orderPosition = createOrderPositionElement(parent, orderPositionCounter, billPosition);
    QDomElement parts = KXXMLBuilder::buildDomElement(orderPosition, QStringLiteral("parts"));
    // Starts at zero for each order position and is shared by its jobs, so a part number used by
    // one print is known to the next.
    int orderPartId = 0;
    for (const auto& job : myFotoJobs)
        job->buildXTCI(parts, &orderPartId, billPosition);
}

QDomElement KXOptimizeJobFotos::createOrderPositionElement(QDomElement& parent, int* orderPositionCounter,
                                                           const KXOCRBillPosition& billPosition) const
{
    const KXArticle article = this->article();
    const KXFotoPaperType paper = KXArticleClassPropertyManager::instance()->paperType(article.articleClass());
    QDomElement orderPosition = KXOrderableItem::buildOrderPositionElement(parent);
    KXOrderableItem::fillXTCIOrderPosition(orderPosition, billPosition.totalNumberOfFotos(), article,
                                           *orderPositionCounter, -1, KXOCRBillPosition(), nullptr);
    orderPosition.setAttribute(QStringLiteral("lab_montage"), 0);
    if (paper.value() != 0)
        orderPosition.setAttribute(QStringLiteral("paper_type"), paper.encodeForProduction());
    // Advanced only after the old value has gone into the element: called with 3, the position is
    // filled with 3 and the caller holds 4.
    ++*orderPositionCounter;
    return orderPosition;
}
