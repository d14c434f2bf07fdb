#pragma once

#include "KXAPMStatus.h"
#include "KXOptimizeJob.h"
#include "KXShippingGroupId.h"

#include <QDomElement>
#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <atomic>

class KXErrorHistory;
class KXOCRBill;

// Runs the production jobs of an order: collects them from the cart's
// positions of the shipping groups being ordered, prepares them one after
// the other and sums what they cost. Photo prints of one article become
// one photo-print job; every other position's item makes its own job.
class KXOptimizer : public QObject
{
    Q_OBJECT

public:
    explicit KXOptimizer(const KXAPMStatus& status);

    void collectOptimizeJobs(const KXShippingGroupId& group);
    void collectOptimizeJobs(const KXShippingGroupIdList& groups);
    void collectOptimizeJobs(const KXOCRBill& bill);
    // Takes a job into the list (also the seam of the tests).
    void addJob(const KXOptimizeJobPtr& job);
    QList<KXOptimizeJobPtr> jobs() const { return myJobs; }

    // Prepares the jobs in the calling thread; true when all succeeded (and
    // without jobs). Stops after the job during which cancel() was called.
    bool run(KXErrorHistory* history);
    int preparationCosts() const;
    virtual int expectedEmitCountWorkingOnImage() const;
    void markAllJobsUndone();
    // The order.txt lines of the photo-print jobs, in job order.
    QStringList imageStuff() const;
    // Lets every photo-print job describe its prints of the bill under the
    // element, with one running counter from 0; its final value.
    int buildImageStuffXTCI(QDomElement& element, const KXOCRBill& bill) const;
    KXAPMStatus status() const { return myStatus; }

public slots:
    virtual void cancel();

signals:
    void increaseProgress(int theFinishedSteps);
    void workingOnImage(QImage image);
    void pleasePrepareInMainThread(KXOptimizeJob* theJob, KXErrorHistory* theHistory);

private:
    KXAPMStatus myStatus;
    QList<KXOptimizeJobPtr> myJobs;
    std::atomic<bool> myCancelled{false};
};
