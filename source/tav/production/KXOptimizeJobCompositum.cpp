/*
 * Runs a group of jobs as if it were one: its own part first, then the sub-jobs of the first
 * phase, then the others. The results are joined into one flag, which a cancel also turns to
 * false. The order output walks mySubJobs in the order of adding, so the shuffle used for
 * preparing does not show there.
 */
#include "KXOptimizeJobCompositum.h"

#include <QCoreApplication>

#include <cstdlib>

KXOptimizeJobCompositum::KXOptimizeJobCompositum(const KXAPMStatus& status, KXItemPrintFun* item)
    : KXOptimizeJobItemPrintFun(status, item)
{
}

void KXOptimizeJobCompositum::addSubJob(const KXOptimizeJobPtr& job)
{
    if (!job)
        return;
    mySubJobs << job;
    connect(job.data(), &KXOptimizeJob::didSomeHeavyStuff, this, &KXOptimizeJob::didSomeHeavyStuff);
    connect(job.data(), &KXOptimizeJob::workingOnImage, this, &KXOptimizeJob::workingOnImage);
    connect(job.data(), &KXOptimizeJob::pleasePrepareInMainThread, this, &KXOptimizeJob::pleasePrepareInMainThread);
    // The count is read once, here. A composite must therefore have its own sub-jobs before it is
    // added to another one, or their images are missing from the sum.
    myAnnouncedImages += job->expectedEmitCountWorkingOnImage();
}

bool KXOptimizeJobCompositum::prepare(KXErrorHistory* history)
{
    bool ok = KXOptimizeJob::prepare(history);
    // The same sequence of orders after every start: the generator is
    // never seeded.
    KXOptimizeJobList shuffled = mySubJobs;
    // A Fisher-Yates shuffle on a copy: with three jobs, i = 1 swaps with 0 or 1, then i = 2 with
    // 0, 1 or 2. Fewer than two jobs skip the loop.
    for (int i = 1; i < shuffled.size(); ++i) {
        const int j = std::rand() % (i + 1);
        if (j != i)
            shuffled.swapItemsAt(i, j);
    }
    KXOptimizeJobList first;
    KXOptimizeJobList second;
    for (const KXOptimizeJobPtr& job : shuffled)
        (job->istFirstPhase() ? first : second) << job;
    ok = prepareSequentially(history, first) && ok;
    ok = prepareSequentially(history, second) && ok;
    // A loop ended by a cancel can still return true, so the flag is checked once more.
    if (ok && cancelled())
        ok = false;
    return ok;
}

bool KXOptimizeJobCompositum::prepareSequentially(KXErrorHistory* history, const KXOptimizeJobList& jobs)
{
    bool ok = true;
    for (const KXOptimizeJobPtr& job : jobs) {
        // The call stands left of the && so that one failed job does not keep the later ones from
        // being prepared.
        ok = job->prepare(history) && ok;
        // A cancel from the GUI arrives queued: it stops after this job.
        QCoreApplication::processEvents();
        if (cancelled())
            break;
    }
    return ok;
}

void KXOptimizeJobCompositum::setCancelled(bool cancelled)
{
    for (const KXOptimizeJobPtr& job : mySubJobs)
        job->setCancelled(cancelled);
    KXOptimizeJobItemPrintFun::setCancelled(cancelled);
}

QStringList KXOptimizeJobCompositum::toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const
{
    QStringList lines;
    for (const KXOptimizeJobPtr& job : mySubJobs)
        lines << job->toOrderTxt(fileCounter, pdfCounter, supplementCounter);
    return lines;
}

void KXOptimizeJobCompositum::buildXTCI(QDomElement& element, int* orderPartId,
                                         const KXOCRBillPosition& billPosition) const
{
    for (const KXOptimizeJobPtr& job : mySubJobs)
        job->buildXTCI(element, orderPartId, billPosition);
}

void KXOptimizeJobCompositum::buildXTCIForOrderCalculation(QDomElement& element, int* orderPartId) const
{
    for (const KXOptimizeJobPtr& job : mySubJobs)
        job->buildXTCIForOrderCalculation(element, orderPartId);
}

void KXOptimizeJobCompositum::setPreparationFinished(bool finished)
{
    KXOptimizeJobItemPrintFun::setPreparationFinished(finished);
    // Only "undone" goes down. A finished mark covers just the own part, so preparationFinished()
    // stays false until each sub-job reports itself finished too.
    if (!finished) {
        for (const KXOptimizeJobPtr& job : mySubJobs)
            job->setPreparationFinished(false);
    }
}

bool KXOptimizeJobCompositum::preparationFinished() const
{
    for (const KXOptimizeJobPtr& job : mySubJobs) {
        if (!job->preparationFinished())
            return false;
    }
    return KXOptimizeJobItemPrintFun::preparationFinished();
}

int KXOptimizeJobCompositum::preparationCosts(bool withSubJobs) const
{
    // Sub-jobs costing 5 and 7 give 13 with them and 1 without.
    int costs = 1;
    if (withSubJobs) {
        for (const KXOptimizeJobPtr& job : mySubJobs)
            costs += job->preparationCosts(true);
    }
    return costs;
}
