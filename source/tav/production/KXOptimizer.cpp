#include "KXOptimizer.h"

#include "KXOCRBill.h"
#include "KXOptimizeJobFotos.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderableItem.h"

#include <QCoreApplication>

namespace {
const KXArticleClass FOTO_PRINT_CLASSES(0x38000);
}

KXOptimizer::KXOptimizer(const KXAPMStatus& status) : myStatus(status) {}

void KXOptimizer::collectOptimizeJobs(const KXShippingGroupId& group)
{
    const KXOrderItemList positions = KXOrderGroup::instance()->allActiveOrderItems().filter(group);
    QList<KXArticle> fotoArticles;
    for (KXOrderItem* position : positions) {
        if (position->hasArticleClass(FOTO_PRINT_CLASSES)) {
            if (!fotoArticles.contains(position->article()))
                fotoArticles << position->article();
            continue;
        }
        if (!position->orderedItem())
            continue;
        if (const KXOptimizeJobPtr job = position->orderedItem()->createOptimizeJob(myStatus))
            addJob(job);
    }
    for (const KXArticle& article : fotoArticles)
        addJob(KXOptimizeJobPtr(new KXOptimizeJobFotos(myStatus, article, positions.filter(article))));
}

void KXOptimizer::collectOptimizeJobs(const KXShippingGroupIdList& groups)
{
    for (const KXShippingGroupId& group : groups)
        collectOptimizeJobs(group);
}

void KXOptimizer::collectOptimizeJobs(const KXOCRBill& bill)
{
    collectOptimizeJobs(bill.shippingGroupId());
}

void KXOptimizer::addJob(const KXOptimizeJobPtr& job)
{
    if (job)
        myJobs << job;
}

bool KXOptimizer::run(KXErrorHistory* history)
{
    myCancelled = false;
    bool result = true;
    for (const KXOptimizeJobPtr& job : myJobs) {
        if (!job->isDone()) {
            const bool prepared = job->prepare(history);
            if (prepared)
                job->markDone();
            result = prepared && result;
            emit increaseProgress(job->preparationCosts());
        }
        QCoreApplication::processEvents();
        if (myCancelled)
            break;
    }
    return result;
}

int KXOptimizer::preparationCosts() const
{
    int costs = 0;
    for (const KXOptimizeJobPtr& job : myJobs)
        costs += job->preparationCosts();
    return costs;
}

int KXOptimizer::expectedEmitCountWorkingOnImage() const
{
    int count = 0;
    for (const KXOptimizeJobPtr& job : myJobs)
        count += job->expectedEmitCountWorkingOnImage();
    return count;
}

void KXOptimizer::cancel()
{
    myCancelled = true;
    for (const KXOptimizeJobPtr& job : myJobs)
        job->cancel();
}

void KXOptimizer::markAllJobsUndone()
{
    for (const KXOptimizeJobPtr& job : myJobs)
        job->markUndone();
}

QStringList KXOptimizer::imageStuff() const
{
    QStringList lines;
    for (const KXOptimizeJobPtr& job : myJobs) {
        if (job->isFotoJob())
            lines << job->toOrderTxt(nullptr, nullptr, nullptr);
    }
    return lines;
}

int KXOptimizer::buildImageStuffXTCI(QDomElement& element, const KXOCRBill& bill) const
{
    int counter = 0;
    for (const KXOptimizeJobPtr& job : myJobs) {
        auto* fotos = dynamic_cast<KXOptimizeJobFotos*>(job.data());
        if (fotos && KXOrderItemList(fotos->positions()).filter(bill.shippingGroupId()).size() > 0)
            job->buildImageStuffXTCI(element, &counter);
    }
    return counter;
}
