/*
 * Turns the positions of shipping groups into production jobs and prepares them one after another
 * in the order they were collected. Collecting comes first and appends to myJobs; run then changes
 * some shared switches, lets optimize walk the list and changes them back. The queries sum or
 * filter the same list, so their answers hold for the jobs collected so far.
 */
#include "KXOptimizer.h"

#include "KXApplicationConfig.h"
#include "KXFotoCacheManager.h"
#include "KXGeneralSettings.h"
#include "KXItemFoto.h"
#include "KXMemoryNewHandler.h"
#include "KXOCRBill.h"
#include "KXOptimizeJobCompositum.h"
#include "KXOptimizeJobFotos.h"
#include "KXOptimizeJobLogFile.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderableItem.h"
#include "KXTextSettings.h"

#include <QCoreApplication>

namespace {
// Bits 15, 16 and 17 of the class mask: 0x8000 + 0x10000 + 0x20000.
const KXArticleClass FOTO_PRINT_CLASSES(0x38000);
}

KXOptimizer::KXOptimizer(const KXAPMStatus& status) : myStatus(status) {}

void KXOptimizer::collectOptimizeJobs(const KXShippingGroupIdList& groups)
{
    for (const KXShippingGroupId& group : groups)
        collectOptimizeJobs(group);
}

void KXOptimizer::collectOptimizeJobs(const KXOCRBill& bill)
{
    collectOptimizeJobs(bill.shippingGroupId());
}

void KXOptimizer::collectOptimizeJobs(const QList<KXOCRBill>& bills)
{
    for (const KXOCRBill& bill : bills)
        collectOptimizeJobs(bill.shippingGroupId());
}

void KXOptimizer::collectOptimizeJobs(const KXShippingGroupId& group)
{
    const KXOrderItemList positions = KXOrderGroup::instance()->allActiveOrderItems().filter(group);
    for (KXOrderItem* position : positions) {
        if (position->hasArticleClass(FOTO_PRINT_CLASSES)) {
            // The position joins the shared job of its article and gets no job of its own, not
            // even when recordFotoJob refuses it and returns null.
            recordFotoJob(position);
            continue;
        }
        if (!position->orderedItem())
            continue;
        // A null result passes through: the cast below yields null for it and addJob ignores it.
        const KXOptimizeJobPtr job = position->orderedItem()->createOptimizeJob(myStatus);
        // The usage log goes with every project, as its last part.
        if (auto* composite = qobject_cast<KXOptimizeJobCompositum*>(job.data())) {
            if (sendUsagDataWithOrder())
                composite->addSubJob(KXOptimizeJobPtr(new KXOptimizeJobLogFile(myStatus)));
        }
        addJob(job);
    }
}

void KXOptimizer::addJob(const KXOptimizeJobPtr& job)
{
    if (!job)
        return;
    // The list's shared pointer keeps the job alive. The connections below are not unique, so a
    // job added twice would be prepared and reported twice.
    myJobs << job;
    connect(job.data(), &KXOptimizeJob::workingOnImage, this, &KXOptimizer::workingOnImage);
    connect(job.data(), &KXOptimizeJob::didSomeHeavyStuff, this, &KXOptimizer::increaseProgress);
    connect(job.data(), &KXOptimizeJob::pleasePrepareInMainThread, this, &KXOptimizer::pleasePrepareInMainThread);
}

int KXOptimizer::preparationCosts() const
{
    int costs = 0;
    for (const KXOptimizeJobPtr& job : myJobs)
        costs += job->preparationCosts(true);
    return costs;
}

int KXOptimizer::expectedEmitCountWorkingOnImage() const
{
    int count = 0;
    for (const KXOptimizeJobPtr& job : myJobs)
        count += job->expectedEmitCountWorkingOnImage();
    return count;
}

bool KXOptimizer::run(KXErrorHistory* history)
{
    // A cancel counts from here on; optimize called on its own still honours an earlier one.
    myCancelled = false;
    KXMemoryNewHandler::setNewHandler();
    // Both switches act outside this object and are undone after optimize, so no return may be put
    // in between.
    KXTextSettings::instance()->setForceSuppressSpellChecking(true);
    KXFotoCacheManager::setCacheClearAllowed(false);
    const bool result = optimize(history);
    KXFotoCacheManager::setCacheClearAllowed(true);
    KXTextSettings::instance()->setForceSuppressSpellChecking(false);
    return result;
}

bool KXOptimizer::optimize(KXErrorHistory* history)
{
    if (myJobs.isEmpty() || myCancelled)
        return true;
    bool result = true;
    for (const KXOptimizeJobPtr& job : myJobs) {
        // prepare stands before result in the condition so that a failure does not skip the jobs
        // after it: outcomes true, false, true give false with all three prepared.
        result = job->prepare(history) && result;
        // A cancel from the GUI arrives queued: it stops before the next job.
        QCoreApplication::processEvents();
        if (myCancelled)
            break;
    }
    return result;
}

void KXOptimizer::cancel()
{
    myCancelled = true;
    for (const KXOptimizeJobPtr& job : myJobs)
        job->setCancelled(true);
}

void KXOptimizer::markAllJobsUndone()
{
    for (const KXOptimizeJobPtr& job : myJobs)
        job->setPreparationFinished(false);
}

QStringList KXOptimizer::imageStuff()
{
    QStringList lines;
    for (KXOptimizeJobFotos* job : myJobs.filter<KXOptimizeJobFotos>())
        lines << job->toOrderTxt(nullptr, nullptr, nullptr);
    return lines;
}

int KXOptimizer::buildImageStuffXTCI(QDomElement& element, const KXOCRBill& bill) const
{
    // One counter goes through the jobs by pointer, so the numbering continues from job to job:
    // after three parts in the first, the second starts at 3.
    int counter = 0;
    for (KXOptimizeJobFotos* job : myJobs.filter<KXOptimizeJobFotos>())
        job->buildXTCI(element, &counter, bill);
    return counter;
}

bool KXOptimizer::sendUsagDataWithOrder() const
{
    if (!KXApplicationConfig::instance()->allowLogOnShutdown())
        return true;
    return KXGeneralSettings::instance()->sendTrackingDataToBrix();
}

// Finds the article's photo job or creates it, so three positions of one article end up in one
// job. The shared pointer in myJobs owns the returned job; callers must not delete it.
KXOptimizeJobFotos* KXOptimizer::jobForArticleId(const KXArticleId& articleId)
{
    for (KXOptimizeJobFotos* job : myJobs.filter<KXOptimizeJobFotos>()) {
        if (job->articleId() == articleId)
            return job;
    }
    auto job = QSharedPointer<KXOptimizeJobFotos>::create(myStatus, articleId);
    addJob(job);
    return job.data();
}

KXOptimizeJobFotos* KXOptimizer::recordFotoJob(KXOrderItem* item)
{
    if (!item || !qobject_cast<KXItemFoto*>(item->orderedItem()))
        return nullptr;
    KXOptimizeJobFotos* job = jobForArticleId(KXArticleId{item->article().articleId()});
    job->addFotoItem(item);
    return job;
}
